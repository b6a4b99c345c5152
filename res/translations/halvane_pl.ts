<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AppFolders</name>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. Have it moved away (by its owner, or root); Halvane then makes a new one of yours.</source>
        <translation>Halvane nie używa katalogu %1 na pliki file.txt i user.txt: %2. Listy, które mógłby tam umieścić inny użytkownik, decydowałyby, które z twoich plików są udostępniane i komu: nic nie jest tam odczytywane ani zapisywane, a listy nie zostaną zachowane. Niech jego właściciel lub root przeniesie go w inne miejsce; Halvane utworzy wtedy nowy, należący do ciebie.</translation>
    </message>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. To use it, make it yours alone: %3, then start Halvane again.</source>
        <translation>Halvane nie używa katalogu %1 na pliki file.txt i user.txt: %2. Listy, które mógłby tam umieścić inny użytkownik, decydowałyby, które z twoich plików są udostępniane i komu: nic nie jest tam odczytywane ani zapisywane, a listy nie zostaną zachowane. Aby z niego korzystać, przyznaj dostęp do niego wyłącznie sobie: %3, a następnie ponownie uruchom program Halvane.</translation>
    </message>
    <message>
        <source>The folder for file.txt and user.txt cannot be made (%1): the lists will not be kept.</source>
        <translation>Nie można utworzyć katalogu na pliki file.txt i user.txt (%1): listy nie zostaną zachowane.</translation>
    </message>
</context>
<context>
    <name>ArchiveWords</name>
    <message>
        <source>%1 is too large to download as one archive (at most %2 files and folders, %3 levels deep). Share the folders inside it instead.</source>
        <translation>%1 jest zbyt duży, aby pobrać go jako jedno archiwum (najwyżej %2 plików i folderów, %3 poziomów zagłębienia). Udostępnij zamiast tego foldery, które zawiera.</translation>
    </message>
    <message>
        <source>another user&apos;s: %1</source>
        <translation>innego użytkownika: %1</translation>
    </message>
    <message>
        <source>pipes, sockets or devices: %1</source>
        <translation>potoki, gniazda lub urządzenia: %1</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>nieczytelne: %1</translation>
    </message>
    <message>
        <source>folder loops: %1</source>
        <translation>pętle folderów: %1</translation>
    </message>
    <message>
        <source>names that lead out of the archive: %1</source>
        <translation>nazwy prowadzące poza archiwum: %1</translation>
    </message>
    <message>
        <source>The archive of %1 leaves out %2.</source>
        <translation>Archiwum %1 pomija %2.</translation>
    </message>
</context>
<context>
    <name>ArrivalDlg</name>
    <message>
        <source>Files from %1</source>
        <translation>Pliki od %1</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Odebrane pliki</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Odebrano</translation>
    </message>
    <message>
        <source>&amp;Open folder</source>
        <translation>&amp;Otwórz katalog</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>oczekiwanie</translation>
    </message>
    <message>
        <source>arrived</source>
        <translation>ukończono</translation>
    </message>
    <message>
        <source>%1 of %2, %3/s</source>
        <translation>%1 z %2, %3/s</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2, %3 arrived:</source>
        <translation>Odbieranie 1 pliku od %1 do %2 (odebrano: %3):</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2, %3 arrived:</source>
        <translation>
            <numerusform>Odbieranie %n pliku od %1 do %2 (odebrano: %3):</numerusform>
            <numerusform>Odbieranie %n plików od %1 do %2 (odebrano: %3):</numerusform>
            <numerusform>Odbieranie %n plików od %1 do %2 (odebrano: %3):</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2:</source>
        <translation>Odbieranie 1 pliku od %1 do %2:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2:</source>
        <translation>
            <numerusform>Odbieranie %n pliku od %1 do %2:</numerusform>
            <numerusform>Odbieranie %n plików od %1 do %2:</numerusform>
            <numerusform>Odbieranie %n plików od %1 do %2:</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch from %1 in %2 ended before every file came. 1 file arrived whole:</source>
        <translation>Przesyłanie od %1 do %2 zakończyło się, zanim dotarły wszystkie pliki. W całości dotarł 1 plik:</translation>
    </message>
    <message numerus="yes">
        <source>A batch from %1 in %2 ended before every file came. %n files arrived whole:</source>
        <translation>
            <numerusform>Przesyłanie od %1 do %2 zakończyło się, zanim dotarły wszystkie pliki. W całości dotarł %n plik:</numerusform>
            <numerusform>Przesyłanie od %1 do %2 zakończyło się, zanim dotarły wszystkie pliki. W całości dotarły %n pliki:</numerusform>
            <numerusform>Przesyłanie od %1 do %2 zakończyło się, zanim dotarły wszystkie pliki. W całości dotarło %n plików:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arrived from %1 in %2:</source>
        <translation>Odebrano 1 plik od %1 do %2:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arrived from %1 in %2:</source>
        <translation>
            <numerusform>Odebrano %n plik od %1 do %2:</numerusform>
            <numerusform>Odebrano %n pliki od %1 do %2:</numerusform>
            <numerusform>Odebrano %n plików od %1 do %2:</numerusform>
        </translation>
    </message>
    <message>
        <source>Files arriving from %1</source>
        <translation>Odbieranie plików od %1</translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>Pliki odebrane od %1</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Halvane</source>
        <translation>O programie Halvane</translation>
    </message>
    <message>
        <source>Halvane Version %1</source>
        <translation>Halvane, wersja %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CInputDlg</name>
    <message>
        <source>Input Dialog Box</source>
        <translation>Wprowadzanie danych</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Informacje o użytkowniku</translation>
    </message>
</context>
<context>
    <name>CLinkStatic</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>System operacyjny wyczerpał
pamięć lub zasoby.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Nie znaleziono podanego pliku.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Nie znaleziono podanej ścieżki.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>System operacyjny odmówił
dostępu do podanego pliku.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Za mało pamięci, aby ukończyć operację.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Plik .EXE jest nieprawidłowy
(plik .EXE inny niż Win32 lub błąd w obrazie .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Wystąpiło naruszenie zasad udostępniania. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Skojarzenie nazwy pliku jest
niekompletne lub nieprawidłowe.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Nie można było ukończyć transakcji DDE,
ponieważ upłynął limit czasu żądania.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Transakcja DDE nie powiodła się.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Nie można było ukończyć transakcji DDE,
ponieważ były przetwarzane
inne transakcje DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Z podanym rozszerzeniem nazwy pliku
nie jest skojarzona żadna aplikacja.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Nie znaleziono podanej biblioteki dołączanej dynamicznie.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Wystąpił nieznany błąd (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Nie można otworzyć odnośnika:

%1</translation>
    </message>
</context>
<context>
    <name>CShareDlg</name>
    <message>
        <source>&amp;Enable</source>
        <translation>&amp;Włącz</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>W&amp;yłącz</translation>
    </message>
    <message>
        <source>&amp;White List</source>
        <translation>&amp;Biała lista</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Another program holds both ports: stop it, then restart Halvane.</source>
        <translation>Nie można nasłuchiwać ani na porcie 80, ani na 81: %1. Oba porty zajmuje inny program: zatrzymaj go, a następnie ponownie uruchom program Halvane.</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Allow them with: %2, then restart Halvane.</source>
        <translation>Nie można nasłuchiwać ani na porcie 80, ani na 81: %1. Zezwól na nie poleceniem: %2, a następnie ponownie uruchom program Halvane.</translation>
    </message>
    <message>
        <source>Listening on port %1, but this machine has no network address besides loopback (%2). Connect it to a network: its addresses appear here.</source>
        <translation>Nasłuchiwanie na porcie %1, ale ten komputer nie ma adresu sieciowego poza adresem pętli zwrotnej (%2). Połącz go z siecią: jego adresy pojawią się tutaj.</translation>
    </message>
    <message>
        <source>File Transfer Area: drag and drop the files to the list below or remove them by right click</source>
        <translation>Obszar przesyłania plików: przeciągnij i upuść pliki na poniższą listę lub usuń je prawym przyciskiem myszy</translation>
    </message>
    <message>
        <source>Public URLs: use one of the following URLs to download the above files</source>
        <translation>Publiczne adresy URL: użyj jednego z poniższych adresów URL, aby pobrać powyższe pliki</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>User Authentication Area: right click on the selected item and change the user&apos;s status</source>
        <translation>Obszar uwierzytelniania użytkowników: kliknij zaznaczony element prawym przyciskiem myszy i zmień stan użytkownika</translation>
    </message>
    <message>
        <source>User Authentication Area</source>
        <translation>Obszar uwierzytelniania użytkowników</translation>
    </message>
    <message>
        <source>Clients that asked for access; the menu key sets their status</source>
        <translation>Klienci, którzy poprosili o dostęp; klawisz Menu ustawia ich stan</translation>
    </message>
    <message>
        <source>File Transfer Area</source>
        <translation>Obszar przesyłania plików</translation>
    </message>
    <message>
        <source>Shared files and their downloads; Delete removes the selected files</source>
        <translation>Udostępnione pliki i ich pobieranie; klawisz Delete usuwa zaznaczone pliki</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>Publiczne adresy URL</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Informacje o użytkowniku</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Ścieżka lokalna</translation>
    </message>
    <message>
        <source>Remote User</source>
        <translation>Użytkownik zdalny</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>Are you sure exit?</source>
        <translation>Czy na pewno zamknąć program?</translation>
    </message>
    <message>
        <source>&amp;About Halvane...</source>
        <translation>&amp;O programie Halvane...</translation>
    </message>
</context>
<context>
    <name>KnockNotifier</name>
    <message>
        <source>%1 asks for access</source>
        <translation>%1 prosi o dostęp</translation>
    </message>
</context>
<context>
    <name>OfferDlg</name>
    <message>
        <source>Saved as</source>
        <translation>Zapisany jako</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>%1 offers to send 1 file, %2 in all.</source>
        <translation>%1 chce wysłać 1 plik, łącznie %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 offers to send %n files, %2 in all.</source>
        <translation>
            <numerusform>%1 chce wysłać %n plik, łącznie %2.</numerusform>
            <numerusform>%1 chce wysłać %n pliki, łącznie %2.</numerusform>
            <numerusform>%1 chce wysłać %n plików, łącznie %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The user list holds no information about it.</source>
        <translation>Lista użytkowników nie zawiera informacji o tym kliencie.</translation>
    </message>
    <message>
        <source>It typed &quot;%1&quot; at its knock (not verified: anyone can type any name).</source>
        <translation>Przy prośbie o dostęp wpisano „%1” (niezweryfikowane: każdy może wpisać dowolną nazwę).</translation>
    </message>
    <message>
        <source>The disk does not have room for them: make room before accepting.</source>
        <translation>Na dysku nie ma na nie miejsca: zwolnij miejsce przed przyjęciem.</translation>
    </message>
    <message>
        <source>The disk keeps %1 free after them.</source>
        <translation>Po ich zapisaniu na dysku pozostanie %1 wolnego miejsca.</translation>
    </message>
    <message>
        <source>They will be saved under these names:</source>
        <translation>Zostaną zapisane pod tymi nazwami:</translation>
    </message>
    <message>
        <source>Files offered by %1</source>
        <translation>Pliki oferowane przez %1</translation>
    </message>
    <message>
        <source>Files offered</source>
        <translation>Oferowane pliki</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Przyjmij</translation>
    </message>
    <message>
        <source>Accept from %1 &amp;until Halvane ends</source>
        <translation>Przyjmuj od %1 &amp;do zamknięcia Halvane</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Odrzuć</translation>
    </message>
</context>
<context>
    <name>PublicUrls</name>
    <message>
        <source>Show QR Codes</source>
        <translation>Pokaż kody QR</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>QrCodesDlg</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy this URL to the clipboard</source>
        <translation>Skopiuj ten adres URL do schowka</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>Publiczne adresy URL</translation>
    </message>
    <message>
        <source>Send files to this computer:</source>
        <translation>Wyślij pliki na ten komputer:</translation>
    </message>
</context>
<context>
    <name>ReceivingPanel</name>
    <message>
        <source>&amp;Receive files in</source>
        <translation>&amp;Odbieraj pliki do</translation>
    </message>
    <message>
        <source>Receive files</source>
        <translation>Odbieranie plików</translation>
    </message>
    <message>
        <source>Lets allowed clients offer files to send here; each offer is asked about. Off at every start</source>
        <translation>Pozwala uprawnionym klientom proponować przesłanie tu plików; każda propozycja wymaga zgody. Wyłączone przy każdym uruchomieniu</translation>
    </message>
    <message>
        <source>Folder of received files</source>
        <translation>Katalog odebranych plików</translation>
    </message>
    <message>
        <source>Receiving stays off: %1 cannot be used (%2).</source>
        <translation>Odbieranie pozostaje wyłączone: nie można użyć %1 (%2).</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Przyjmij</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Accept from %1 until Halvane ends</source>
        <translation>Przyjmuj od %1 do zamknięcia Halvane</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 w %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1 in %2</source>
        <translation>
            <numerusform>%n plik, %1 w %2</numerusform>
            <numerusform>%n pliki, %1 w %2</numerusform>
            <numerusform>%n plików, %1 w %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>Pliki odebrane od %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz katalog</translation>
    </message>
</context>
<context>
    <name>SendPage</name>
    <message>
        <source>Send to this PC</source>
        <translation>Wyślij na ten komputer</translation>
    </message>
    <message>
        <source>Choose files</source>
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Send other files</source>
        <translation>Wyślij inne pliki</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 bajt</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Wyślij ponownie</translation>
    </message>
    <message>
        <source>Choose the files to send.</source>
        <translation>Wybierz pliki do wysłania.</translation>
    </message>
    <message numerus="yes">
        <source>These are %n files: send at most %1 at a time.</source>
        <translation>
            <numerusform>Wybrano %n plik: naraz możesz wysłać najwyżej %1.</numerusform>
            <numerusform>Wybrano %n pliki: naraz możesz wysłać najwyżej %1.</numerusform>
            <numerusform>Wybrano %n plików: naraz możesz wysłać najwyżej %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The names of these files are too long to send together: choose fewer files.</source>
        <translation>Nazwy tych plików są zbyt długie, by wysłać je razem: wybierz mniej plików.</translation>
    </message>
    <message>
        <source>1 file, %1.</source>
        <translation>1 plik, %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1.</source>
        <translation>
            <numerusform>%n plik, %1.</numerusform>
            <numerusform>%n pliki, %1.</numerusform>
            <numerusform>%n plików, %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering the files…</source>
        <translation>Wysyłanie listy plików…</translation>
    </message>
    <message>
        <source>Waiting for the owner of this computer to accept the files…</source>
        <translation>Oczekiwanie na przyjęcie plików przez właściciela tego komputera…</translation>
    </message>
    <message>
        <source>An offer from this phone is already waiting: try again in a moment.</source>
        <translation>Prośba z tego telefonu już czeka na odpowiedź: spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>The computer refused the files (%1).</source>
        <translation>Komputer odrzucił pliki (%1).</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and try again.</source>
        <translation>Nie można połączyć się z komputerem: sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The owner declined the files, or did not answer in time.</source>
        <translation>Właściciel odrzucił pliki lub nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>This computer stopped receiving files.</source>
        <translation>Ten komputer przestał odbierać pliki.</translation>
    </message>
    <message>
        <source>This computer no longer knows the offer: send the files again.</source>
        <translation>Ten komputer nie rozpoznaje już tej prośby: wyślij pliki ponownie.</translation>
    </message>
    <message>
        <source>The computer gave an answer this page does not know (%1).</source>
        <translation>Komputer zwrócił odpowiedź, której ta strona nie rozpoznaje (%1).</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and send the files again.</source>
        <translation>Nie można połączyć się z komputerem: sprawdź połączenie i wyślij pliki ponownie.</translation>
    </message>
    <message>
        <source>The computer cannot be reached right now: still trying…</source>
        <translation>Chwilowo brak połączenia z komputerem: ponawianie prób…</translation>
    </message>
    <message>
        <source>Accepted. Sending: keep this page open until the files have arrived.</source>
        <translation>Przyjęto. Wysyłanie: nie zamykaj tej strony, dopóki pliki nie dotrą.</translation>
    </message>
    <message>
        <source>Waiting to be sent</source>
        <translation>Oczekuje na wysłanie</translation>
    </message>
    <message>
        <source>The file has arrived.</source>
        <translation>Plik dotarł.</translation>
    </message>
    <message numerus="yes">
        <source>All %n files have arrived.</source>
        <translation>
            <numerusform>Dotarł %n plik.</numerusform>
            <numerusform>Dotarły wszystkie %n pliki.</numerusform>
            <numerusform>Dotarło wszystkich %n plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file did not arrive: send it again.</source>
        <translation>Plik nie dotarł: wyślij go ponownie.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not arrive: send them again.</source>
        <translation>
            <numerusform>Nie wszystkie pliki dotarły (brakuje %1 z %n): wyślij brakujące ponownie.</numerusform>
            <numerusform>Nie wszystkie pliki dotarły (brakuje %1 z %n): wyślij brakujące ponownie.</numerusform>
            <numerusform>Nie wszystkie pliki dotarły (brakuje %1 z %n): wyślij brakujące ponownie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>Arrived as %1</source>
        <translation>Dotarł jako %1</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Dotarł</translation>
    </message>
    <message>
        <source>The computer is busy: sending again in a moment</source>
        <translation>Komputer jest zajęty: ponowna próba za chwilę</translation>
    </message>
    <message>
        <source>There is no room for this file on the computer.</source>
        <translation>Na komputerze nie ma miejsca na ten plik.</translation>
    </message>
    <message>
        <source>The file was refused (%1).</source>
        <translation>Odrzucono plik (%1).</translation>
    </message>
    <message>
        <source>Asking how much has arrived</source>
        <translation>Sprawdzanie, ile już dotarło</translation>
    </message>
    <message>
        <source>The computer did not say how much has arrived.</source>
        <translation>Komputer nie podał, ile już dotarło.</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Przerwano</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Nie wysłano</translation>
    </message>
    <message>
        <source>The owner stopped receiving files.</source>
        <translation>Właściciel wyłączył odbieranie plików.</translation>
    </message>
    <message>
        <source>This batch is over: send the files again.</source>
        <translation>To przesyłanie zostało zakończone: wyślij pliki ponownie.</translation>
    </message>
</context>
<context>
    <name>SessionShell</name>
    <message>
        <source>&amp;Show Halvane</source>
        <translation>&amp;Pokaż Halvane</translation>
    </message>
    <message>
        <source>&amp;Receive files</source>
        <translation>&amp;Odbieraj pliki</translation>
    </message>
    <message>
        <source>&amp;Keep sharing when closed</source>
        <translation>&amp;Udostępniaj dalej po zamknięciu</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Uruchamiaj przy &amp;logowaniu</translation>
    </message>
    <message>
        <source>&amp;Quit Halvane</source>
        <translation>&amp;Zakończ Halvane</translation>
    </message>
    <message>
        <source>The setting cannot be saved in %1: %2. It holds until Halvane ends.</source>
        <translation>Nie można zapisać ustawienia w %1: %2. Obowiązuje do zakończenia Halvane.</translation>
    </message>
    <message>
        <source>Halvane cannot start at login: %1.</source>
        <translation>Halvane nie może uruchamiać się przy logowaniu: %1.</translation>
    </message>
    <message>
        <source>Halvane still starts at login: %1.</source>
        <translation>Halvane nadal uruchamia się przy logowaniu: %1.</translation>
    </message>
    <message>
        <source>Halvane: sharing; nothing is being sent or received</source>
        <translation>Halvane: udostępnia; nic nie jest wysyłane ani odbierane</translation>
    </message>
    <message>
        <source>Halvane: sending or receiving (open connections: %1)</source>
        <translation>Halvane: wysyła lub odbiera (otwarte połączenia: %1)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Quit Halvane</source>
        <translation>Zakończ Halvane</translation>
    </message>
    <message>
        <source>Halvane keeps sharing</source>
        <translation>Halvane nadal udostępnia</translation>
    </message>
    <message>
        <source>Its window is closed; downloads, knocks and files sent to you go on. To show the window again, start Halvane from the applications menu.</source>
        <translation>Okno jest zamknięte; pobierania, prośby o dostęp i wysyłane do Ciebie pliki trwają dalej. Aby znów pokazać okno, uruchom Halvane ponownie z menu aplikacji.</translation>
    </message>
</context>
<context>
    <name>ShareSession</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... i jeszcze %n.</numerusform>
            <numerusform>... i jeszcze %n.</numerusform>
            <numerusform>... i jeszcze %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2 was not loaded: %3. Only a file of yours that nobody else may write is loaded; the next save replaces it.</source>
        <translation>Nie wczytano pliku %1 z katalogu %2: %3. Wczytywany jest tylko plik należący do ciebie, którego nikt inny nie może modyfikować; następny zapis go zastąpi.</translation>
    </message>
    <message>
        <source>file.txt has 1 line with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>Plik file.txt zawiera 1 wiersz ze znakiem sterującym (np. podziałem wiersza) w nazwie; Halvane nie udostępnia takich plików, a następny zapis go pominie:</translation>
    </message>
    <message numerus="yes">
        <source>file.txt has %n lines with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>
            <numerusform>Plik file.txt zawiera %n wiersz ze znakiem sterującym (np. podziałem wiersza) w nazwie; Halvane nie udostępnia takich plików, a następny zapis go pominie:</numerusform>
            <numerusform>Plik file.txt zawiera %n wiersze ze znakiem sterującym (np. podziałem wiersza) w nazwie; Halvane nie udostępnia takich plików, a następny zapis je pominie:</numerusform>
            <numerusform>Plik file.txt zawiera %n wierszy ze znakiem sterującym (np. podziałem wiersza) w nazwie; Halvane nie udostępnia takich plików, a następny zapis je pominie:</numerusform>
        </translation>
    </message>
    <message>
        <source>file.txt lists more than %1 files, the most Halvane shares. These rows are shown but not shared, and file.txt keeps only the first %1 from now on:</source>
        <translation>Plik file.txt wymienia więcej niż %1 plików, a Halvane udostępnia najwyżej tyle. Te wiersze są wyświetlane, ale nie są udostępniane, a od teraz plik file.txt zachowa tylko pierwszych %1:</translation>
    </message>
    <message>
        <source>More than %1 addresses are allowed, the most Halvane lets download at once. These rows are not allowed, whatever their status reads, and user.txt keeps only the first %1 from now on:</source>
        <translation>Dozwolonych jest więcej niż %1 adresów, a Halvane pozwala pobierać naraz najwyżej tylu. Te wiersze nie są dozwolone bez względu na wyświetlany stan, a od teraz plik user.txt zachowa tylko pierwszych %1:</translation>
    </message>
    <message>
        <source>%1 cannot be saved in %2: %3.

The lists stay as this window shows them and are saved again with your next change. Until a save succeeds, what changed is lost when Halvane ends.</source>
        <translation>Nie można zapisać pliku %1 w katalogu %2: %3.

Listy pozostają takie, jak pokazuje to okno, i zostaną ponownie zapisane przy następnej zmianie. Dopóki zapis się nie powiedzie, zmiany zostaną utracone po zamknięciu programu Halvane.</translation>
    </message>
    <message>
        <source>%1 was not marked %2: Halvane lets at most %3 addresses download at once. Set another address to Disabled or remove it first.</source>
        <translation>Nie ustawiono stanu %2 dla %1: Halvane pozwala pobierać naraz najwyżej %3 adresom. Najpierw wyłącz lub usuń inny adres.</translation>
    </message>
    <message numerus="yes">
        <source>These files were not added: their names hold a control character (such as a line break), which Halvane does not share.</source>
        <translation>
            <numerusform>Nie dodano tego pliku: jego nazwa zawiera znak sterujący (np. podział wiersza), a Halvane nie udostępnia takich plików.</numerusform>
            <numerusform>Nie dodano tych plików: ich nazwy zawierają znak sterujący (np. podział wiersza), a Halvane nie udostępnia takich plików.</numerusform>
            <numerusform>Nie dodano tych plików: ich nazwy zawierają znak sterujący (np. podział wiersza), a Halvane nie udostępnia takich plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>Nie dodano 1 pliku: Halvane udostępnia najwyżej %1 plików. Usuń niektóre, aby dodać inne.</translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>
            <numerusform>Nie dodano %n pliku: Halvane udostępnia najwyżej %1 plików. Usuń niektóre, aby dodać inne.</numerusform>
            <numerusform>Nie dodano %n plików: Halvane udostępnia najwyżej %1 plików. Usuń niektóre, aby dodać inne.</numerusform>
            <numerusform>Nie dodano %n plików: Halvane udostępnia najwyżej %1 plików. Usuń niektóre, aby dodać inne.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>Enabled</source>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Biała lista</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączony</translation>
    </message>
</context>
<context>
    <name>TransferProgressView</name>
    <message>
        <source>Sent %1 of %2 (%3)</source>
        <translation>Wysłano %1 z %2 (%3)</translation>
    </message>
    <message>
        <source>Sent %1 of %2 (%3) to %4</source>
        <translation>Wysłano %1 z %2 (%3) do %4</translation>
    </message>
    <message>
        <source>Sent %1 of %2</source>
        <translation>Wysłano %1 z %2</translation>
    </message>
    <message>
        <source>Sent %1 of %2 to %3</source>
        <translation>Wysłano %1 z %2 do %3</translation>
    </message>
    <message>
        <source>Sent %1</source>
        <translation>Wysłano %1</translation>
    </message>
    <message>
        <source>Sent %1 to %2</source>
        <translation>Wysłano %1 do %2</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>Ukończono.</translation>
    </message>
    <message>
        <source>Running: %1/s, about %2 left.</source>
        <translation>W toku: %1/s, pozostało około %2.</translation>
    </message>
    <message>
        <source>Running: %1/s.</source>
        <translation>W toku: %1/s.</translation>
    </message>
    <message>
        <source>Running.</source>
        <translation>W toku.</translation>
    </message>
    <message>
        <source>Not moving: nothing sent for 2 s.</source>
        <translation>Bez postępu: nic nie wysłano od 2 s.</translation>
    </message>
    <message>
        <source>A resumed download counts from the point where it resumed: the bar shows the part sent on this connection.</source>
        <translation>Wznowione pobieranie jest liczone od miejsca wznowienia: pasek pokazuje część wysłaną przez to połączenie.</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 TiB</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 PiB</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%1 EiB</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A byte count and the percentage of the file it is: &quot;512.0 MiB, 73 %&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
