<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppFolders</name>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. Have it moved away (by its owner, or root); Halvane then makes a new one of yours.</source>
        <translation>Halvane verwendet den Ordner %1 nicht für file.txt und user.txt: %2. Listen, die ein anderer Benutzer dort ablegen könnte, würden bestimmen, welche Ihrer Dateien freigegeben werden und für wen: Dort wird nichts gelesen oder geschrieben, und die Listen werden nicht gespeichert. Lassen Sie ihn (von seinem Eigentümer oder root) woandershin verschieben; Halvane legt dann einen neuen an, der Ihnen gehört.</translation>
    </message>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. To use it, make it yours alone: %3, then start Halvane again.</source>
        <translation>Halvane verwendet den Ordner %1 nicht für file.txt und user.txt: %2. Listen, die ein anderer Benutzer dort ablegen könnte, würden bestimmen, welche Ihrer Dateien freigegeben werden und für wen: Dort wird nichts gelesen oder geschrieben, und die Listen werden nicht gespeichert. Um ihn zu verwenden, entziehen Sie allen anderen das Schreibrecht: %3, und starten Sie Halvane dann neu.</translation>
    </message>
    <message>
        <source>The folder for file.txt and user.txt cannot be made (%1): the lists will not be kept.</source>
        <translation>Der Ordner für file.txt und user.txt kann nicht angelegt werden (%1): Die Listen werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>ArchiveWords</name>
    <message>
        <source>%1 is too large to download as one archive (at most %2 files and folders, %3 levels deep). Share the folders inside it instead.</source>
        <translation>%1 ist zu groß, um als ein Archiv heruntergeladen zu werden (höchstens %2 Dateien und Ordner, %3 Ebenen tief). Geben Sie stattdessen die Ordner darin frei.</translation>
    </message>
    <message>
        <source>another user&apos;s: %1</source>
        <translation>eines anderen Benutzers: %1</translation>
    </message>
    <message>
        <source>pipes, sockets or devices: %1</source>
        <translation>Pipes, Sockets oder Geräte: %1</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source>folder loops: %1</source>
        <translation>Ordnerschleifen: %1</translation>
    </message>
    <message>
        <source>names that lead out of the archive: %1</source>
        <translation>Namen, die aus dem Archiv hinausführen: %1</translation>
    </message>
    <message>
        <source>The archive of %1 leaves out %2.</source>
        <translation>Das Archiv von %1 lässt weg: %2.</translation>
    </message>
</context>
<context>
    <name>ArrivalDlg</name>
    <message>
        <source>Files from %1</source>
        <translation>Dateien von %1</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Empfangene Dateien</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>&amp;Open folder</source>
        <translation>&amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>arrived</source>
        <translation>angekommen</translation>
    </message>
    <message>
        <source>%1 of %2, %3/s</source>
        <translation>%1 von %2, %3/s</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2, %3 arrived:</source>
        <translation>1 Datei wird von %1 in %2 empfangen, bereits %3 angekommen:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2, %3 arrived:</source>
        <translation>
            <numerusform>%n Datei wird von %1 in %2 empfangen, bereits %3 angekommen:</numerusform>
            <numerusform>%n Dateien werden von %1 in %2 empfangen, bereits %3 angekommen:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2:</source>
        <translation>1 Datei wird von %1 in %2 empfangen:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2:</source>
        <translation>
            <numerusform>%n Datei wird von %1 in %2 empfangen:</numerusform>
            <numerusform>%n Dateien werden von %1 in %2 empfangen:</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch from %1 in %2 ended before every file came. 1 file arrived whole:</source>
        <translation>Eine Übertragung von %1 in %2 endete, bevor alle Dateien ankamen. 1 Datei ist vollständig angekommen:</translation>
    </message>
    <message numerus="yes">
        <source>A batch from %1 in %2 ended before every file came. %n files arrived whole:</source>
        <translation>
            <numerusform>Eine Übertragung von %1 in %2 endete, bevor alle Dateien ankamen. %n Datei ist vollständig angekommen:</numerusform>
            <numerusform>Eine Übertragung von %1 in %2 endete, bevor alle Dateien ankamen. %n Dateien sind vollständig angekommen:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arrived from %1 in %2:</source>
        <translation>1 Datei von %1 in %2 empfangen:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arrived from %1 in %2:</source>
        <translation>
            <numerusform>%n Datei von %1 in %2 empfangen:</numerusform>
            <numerusform>%n Dateien von %1 in %2 empfangen:</numerusform>
        </translation>
    </message>
    <message>
        <source>Files arriving from %1</source>
        <translation>Eingehende Dateien von %1</translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>Dateien von %1 empfangen</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Halvane</source>
        <translation>Über Halvane</translation>
    </message>
    <message>
        <source>Halvane Version %1</source>
        <translation>Halvane Version %1</translation>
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
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Benutzerinformationen</translation>
    </message>
</context>
<context>
    <name>CLinkStatic</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Das Betriebssystem hat nicht genug
Arbeitsspeicher oder Ressourcen.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Die angegebene Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Der angegebene Pfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Das Betriebssystem hat den Zugriff
auf die angegebene Datei verweigert.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Für den Vorgang war nicht genug Arbeitsspeicher verfügbar.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Die .EXE-Datei ist ungültig
(keine Win32-.EXE oder Fehler im .EXE-Abbild).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Es ist eine Freigabeverletzung aufgetreten. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Die Dateizuordnung ist
unvollständig oder ungültig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Die DDE-Transaktion konnte nicht
abgeschlossen werden, da die Anforderung das Zeitlimit überschritten hat.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Die DDE-Transaktion ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Die DDE-Transaktion konnte nicht
abgeschlossen werden, da gerade andere DDE-Transaktionen
verarbeitet wurden.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Der angegebenen Dateinamenerweiterung
ist keine Anwendung zugeordnet.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Die angegebene DLL wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Ein unbekannter Fehler (%1) ist aufgetreten.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Der Link konnte nicht geöffnet werden:

%1</translation>
    </message>
</context>
<context>
    <name>CShareDlg</name>
    <message>
        <source>&amp;Enable</source>
        <translation>&amp;Aktivieren</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Deaktivieren</translation>
    </message>
    <message>
        <source>&amp;White List</source>
        <translation>&amp;Whitelist</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Another program holds both ports: stop it, then restart Halvane.</source>
        <translation>Lauschen auf Port 80 oder 81 nicht möglich: %1. Ein anderes Programm belegt beide Ports: Beenden Sie es und starten Sie Halvane dann neu.</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Allow them with: %2, then restart Halvane.</source>
        <translation>Lauschen auf Port 80 oder 81 nicht möglich: %1. Erlauben Sie die Ports mit: %2, und starten Sie Halvane dann neu.</translation>
    </message>
    <message>
        <source>Listening on port %1, but this machine has no network address besides loopback (%2). Connect it to a network: its addresses appear here.</source>
        <translation>Halvane lauscht auf Port %1, aber dieser Rechner hat außer Loopback (%2) keine Netzwerkadresse. Verbinden Sie ihn mit einem Netzwerk: Seine Adressen erscheinen dann hier.</translation>
    </message>
    <message>
        <source>File Transfer Area: drag and drop the files to the list below or remove them by right click</source>
        <translation>Dateiübertragung: Dateien in die Liste unten ziehen oder per Rechtsklick entfernen</translation>
    </message>
    <message>
        <source>Public URLs: use one of the following URLs to download the above files</source>
        <translation>Öffentliche URLs: die obigen Dateien über eine dieser URLs herunterladen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>User Authentication Area: right click on the selected item and change the user&apos;s status</source>
        <translation>Benutzerauthentifizierung: per Rechtsklick auf den ausgewählten Eintrag den Status des Benutzers ändern</translation>
    </message>
    <message>
        <source>User Authentication Area</source>
        <translation>Benutzerauthentifizierung</translation>
    </message>
    <message>
        <source>Clients that asked for access; the menu key sets their status</source>
        <translation>Clients, die Zugriff angefragt haben; die Menütaste ändert ihren Status</translation>
    </message>
    <message>
        <source>File Transfer Area</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Shared files and their downloads; Delete removes the selected files</source>
        <translation>Freigegebene Dateien und ihre Downloads; Entf entfernt die ausgewählten Dateien</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>Öffentliche URLs</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Benutzerinformationen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Lokaler Pfad</translation>
    </message>
    <message>
        <source>Remote User</source>
        <translation>Entfernter Benutzer</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Are you sure exit?</source>
        <translation>Möchten Sie Halvane wirklich beenden?</translation>
    </message>
    <message>
        <source>&amp;About Halvane...</source>
        <translation>Ü&amp;ber Halvane ...</translation>
    </message>
</context>
<context>
    <name>KnockNotifier</name>
    <message>
        <source>%1 asks for access</source>
        <translation>%1 bittet um Zugriff</translation>
    </message>
</context>
<context>
    <name>OfferDlg</name>
    <message>
        <source>Saved as</source>
        <translation>Gespeichert als</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>%1 offers to send 1 file, %2 in all.</source>
        <translation>%1 möchte 1 Datei senden, insgesamt %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 offers to send %n files, %2 in all.</source>
        <translation>
            <numerusform>%1 möchte %n Datei senden, insgesamt %2.</numerusform>
            <numerusform>%1 möchte %n Dateien senden, insgesamt %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The user list holds no information about it.</source>
        <translation>Die Benutzerliste enthält keine Angaben zu dieser Adresse.</translation>
    </message>
    <message>
        <source>It typed &quot;%1&quot; at its knock (not verified: anyone can type any name).</source>
        <translation>Bei der Zugriffsanfrage wurde „%1“ eingegeben (nicht überprüft: Jeder kann einen beliebigen Namen eingeben).</translation>
    </message>
    <message>
        <source>The disk does not have room for them: make room before accepting.</source>
        <translation>Auf dem Datenträger ist dafür nicht genug Platz: Geben Sie vor dem Annehmen Speicherplatz frei.</translation>
    </message>
    <message>
        <source>The disk keeps %1 free after them.</source>
        <translation>Danach bleiben auf dem Datenträger %1 frei.</translation>
    </message>
    <message>
        <source>They will be saved under these names:</source>
        <translation>Sie werden unter diesen Namen gespeichert:</translation>
    </message>
    <message>
        <source>Files offered by %1</source>
        <translation>Von %1 angebotene Dateien</translation>
    </message>
    <message>
        <source>Files offered</source>
        <translation>Angebotene Dateien</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Annehmen</translation>
    </message>
    <message>
        <source>Accept from %1 &amp;until Halvane ends</source>
        <translation>Von %1 annehmen, &amp;solange Halvane läuft</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>A&amp;blehnen</translation>
    </message>
</context>
<context>
    <name>PublicUrls</name>
    <message>
        <source>Show QR Codes</source>
        <translation>QR-Codes anzeigen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>QrCodesDlg</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy this URL to the clipboard</source>
        <translation>Diese URL in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>Öffentliche URLs</translation>
    </message>
    <message>
        <source>Send files to this computer:</source>
        <translation>Dateien an diesen Computer senden:</translation>
    </message>
</context>
<context>
    <name>ReceivingPanel</name>
    <message>
        <source>&amp;Receive files in</source>
        <translation>&amp;Dateien empfangen in</translation>
    </message>
    <message>
        <source>Receive files</source>
        <translation>Dateien empfangen</translation>
    </message>
    <message>
        <source>Lets allowed clients offer files to send here; each offer is asked about. Off at every start</source>
        <translation>Erlaubte Clients können Ihnen Dateien anbieten; Sie werden bei jedem Angebot gefragt. Beim Start immer aus</translation>
    </message>
    <message>
        <source>Folder of received files</source>
        <translation>Ordner für empfangene Dateien</translation>
    </message>
    <message>
        <source>Receiving stays off: %1 cannot be used (%2).</source>
        <translation>Empfang bleibt aus: %1 kann nicht verwendet werden (%2).</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Accept from %1 until Halvane ends</source>
        <translation>Von %1 annehmen, solange Halvane läuft</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1 in %2</source>
        <translation>
            <numerusform>%n Datei, %1 in %2</numerusform>
            <numerusform>%n Dateien, %1 in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>Dateien von %1 empfangen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>SendPage</name>
    <message>
        <source>Send to this PC</source>
        <translation>An diesen PC senden</translation>
    </message>
    <message>
        <source>Choose files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Send other files</source>
        <translation>Weitere Dateien senden</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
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
        <translation>Erneut senden</translation>
    </message>
    <message>
        <source>Choose the files to send.</source>
        <translation>Wählen Sie die Dateien aus, die Sie senden möchten.</translation>
    </message>
    <message numerus="yes">
        <source>These are %n files: send at most %1 at a time.</source>
        <translation>
            <numerusform>Sie haben %n Datei ausgewählt: Senden Sie höchstens %1 auf einmal.</numerusform>
            <numerusform>Sie haben %n Dateien ausgewählt: Senden Sie höchstens %1 auf einmal.</numerusform>
        </translation>
    </message>
    <message>
        <source>The names of these files are too long to send together: choose fewer files.</source>
        <translation>Die Namen dieser Dateien sind zu lang, um sie zusammen zu senden: Wählen Sie weniger Dateien aus.</translation>
    </message>
    <message>
        <source>1 file, %1.</source>
        <translation>1 Datei, %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1.</source>
        <translation>
            <numerusform>%n Datei, %1.</numerusform>
            <numerusform>%n Dateien, insgesamt %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering the files…</source>
        <translation>Dateien werden angeboten …</translation>
    </message>
    <message>
        <source>Waiting for the owner of this computer to accept the files…</source>
        <translation>Warten, bis der Besitzer dieses Computers die Dateien annimmt …</translation>
    </message>
    <message>
        <source>An offer from this phone is already waiting: try again in a moment.</source>
        <translation>Ein Angebot von diesem Telefon wartet bereits: Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The computer refused the files (%1).</source>
        <translation>Der Computer hat die Dateien abgelehnt (%1).</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and try again.</source>
        <translation>Der Computer ist nicht erreichbar: Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The owner declined the files, or did not answer in time.</source>
        <translation>Der Besitzer hat die Dateien abgelehnt oder nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>This computer stopped receiving files.</source>
        <translation>Dieser Computer empfängt keine Dateien mehr.</translation>
    </message>
    <message>
        <source>This computer no longer knows the offer: send the files again.</source>
        <translation>Dieser Computer kennt das Angebot nicht mehr: Senden Sie die Dateien erneut.</translation>
    </message>
    <message>
        <source>The computer gave an answer this page does not know (%1).</source>
        <translation>Der Computer hat unerwartet geantwortet (%1).</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and send the files again.</source>
        <translation>Der Computer war nicht erreichbar: Prüfen Sie die Verbindung und senden Sie die Dateien erneut.</translation>
    </message>
    <message>
        <source>The computer cannot be reached right now: still trying…</source>
        <translation>Der Computer ist gerade nicht erreichbar: Es wird weiter versucht …</translation>
    </message>
    <message>
        <source>Accepted. Sending: keep this page open until the files have arrived.</source>
        <translation>Angenommen. Die Dateien werden gesendet: Lassen Sie diese Seite geöffnet, bis sie angekommen sind.</translation>
    </message>
    <message>
        <source>Waiting to be sent</source>
        <translation>Wartet auf Senden</translation>
    </message>
    <message>
        <source>The file has arrived.</source>
        <translation>Die Datei ist angekommen.</translation>
    </message>
    <message numerus="yes">
        <source>All %n files have arrived.</source>
        <translation>
            <numerusform>%n Datei ist angekommen.</numerusform>
            <numerusform>Alle %n Dateien sind angekommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file did not arrive: send it again.</source>
        <translation>Die Datei ist nicht angekommen: Senden Sie sie erneut.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not arrive: send them again.</source>
        <translation>
            <numerusform>%1 von %n Datei nicht angekommen: Senden Sie sie erneut.</numerusform>
            <numerusform>%1 von %n Dateien nicht angekommen: Senden Sie sie erneut.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Wird gesendet</translation>
    </message>
    <message>
        <source>Arrived as %1</source>
        <translation>Angekommen als %1</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Angekommen</translation>
    </message>
    <message>
        <source>The computer is busy: sending again in a moment</source>
        <translation>Der Computer ist ausgelastet: Gleich neuer Versuch</translation>
    </message>
    <message>
        <source>There is no room for this file on the computer.</source>
        <translation>Auf dem Computer ist nicht genug Platz für diese Datei.</translation>
    </message>
    <message>
        <source>The file was refused (%1).</source>
        <translation>Die Datei wurde abgelehnt (%1).</translation>
    </message>
    <message>
        <source>Asking how much has arrived</source>
        <translation>Übertragungsstand wird abgefragt</translation>
    </message>
    <message>
        <source>The computer did not say how much has arrived.</source>
        <translation>Der Computer hat nicht mitgeteilt, wie viel angekommen ist.</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Unterbrochen</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Nicht gesendet</translation>
    </message>
    <message>
        <source>The owner stopped receiving files.</source>
        <translation>Der Besitzer hat den Dateiempfang beendet.</translation>
    </message>
    <message>
        <source>This batch is over: send the files again.</source>
        <translation>Diese Übertragung ist beendet: Senden Sie die Dateien erneut.</translation>
    </message>
</context>
<context>
    <name>SessionShell</name>
    <message>
        <source>&amp;Show Halvane</source>
        <translation>Halvane &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Receive files</source>
        <translation>Dateien &amp;empfangen</translation>
    </message>
    <message>
        <source>&amp;Keep sharing when closed</source>
        <translation>Beim Schließen weiter &amp;freigeben</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Beim &amp;Anmelden starten</translation>
    </message>
    <message>
        <source>&amp;Quit Halvane</source>
        <translation>Halvane &amp;beenden</translation>
    </message>
    <message>
        <source>The setting cannot be saved in %1: %2. It holds until Halvane ends.</source>
        <translation>Die Einstellung kann nicht in %1 gespeichert werden: %2. Sie gilt, bis Halvane endet.</translation>
    </message>
    <message>
        <source>Halvane cannot start at login: %1.</source>
        <translation>Halvane kann nicht beim Anmelden starten: %1.</translation>
    </message>
    <message>
        <source>Halvane still starts at login: %1.</source>
        <translation>Halvane startet weiterhin beim Anmelden: %1.</translation>
    </message>
    <message>
        <source>Halvane: sharing; nothing is being sent or received</source>
        <translation>Halvane: gibt frei; nichts wird gesendet oder empfangen</translation>
    </message>
    <message>
        <source>Halvane: sending or receiving (open connections: %1)</source>
        <translation>Halvane: sendet oder empfängt (offene Verbindungen: %1)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Quit Halvane</source>
        <translation>Halvane beenden</translation>
    </message>
    <message>
        <source>Halvane keeps sharing</source>
        <translation>Halvane gibt weiter frei</translation>
    </message>
    <message>
        <source>Its window is closed; downloads, knocks and files sent to you go on. To show the window again, start Halvane from the applications menu.</source>
        <translation>Das Fenster ist geschlossen; Downloads, Anfragen und an Sie gesendete Dateien gehen weiter. Um das Fenster wieder anzuzeigen, starten Sie Halvane erneut aus dem Anwendungsmenü.</translation>
    </message>
</context>
<context>
    <name>ShareSession</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... und %n weitere.</numerusform>
            <numerusform>... und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2 was not loaded: %3. Only a file of yours that nobody else may write is loaded; the next save replaces it.</source>
        <translation>%1 in %2 wurde nicht geladen: %3. Geladen wird nur eine eigene Datei, in die niemand sonst schreiben darf; beim nächsten Speichern wird sie ersetzt.</translation>
    </message>
    <message>
        <source>file.txt has 1 line with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>file.txt enthält 1 Zeile mit einem Steuerzeichen (etwa einem Zeilenumbruch) im Namen, die Halvane nicht freigibt; beim nächsten Speichern wird sie weggelassen:</translation>
    </message>
    <message numerus="yes">
        <source>file.txt has %n lines with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>
            <numerusform>file.txt enthält %n Zeile mit einem Steuerzeichen (etwa einem Zeilenumbruch) im Namen, die Halvane nicht freigibt; beim nächsten Speichern wird sie weggelassen:</numerusform>
            <numerusform>file.txt enthält %n Zeilen mit einem Steuerzeichen (etwa einem Zeilenumbruch) im Namen, die Halvane nicht freigibt; beim nächsten Speichern werden sie weggelassen:</numerusform>
        </translation>
    </message>
    <message>
        <source>file.txt lists more than %1 files, the most Halvane shares. These rows are shown but not shared, and file.txt keeps only the first %1 from now on:</source>
        <translation>file.txt enthält mehr als %1 Dateien; mehr gibt Halvane nicht frei. Diese Zeilen werden angezeigt, aber nicht freigegeben, und file.txt behält ab jetzt nur die ersten %1:</translation>
    </message>
    <message>
        <source>More than %1 addresses are allowed, the most Halvane lets download at once. These rows are not allowed, whatever their status reads, and user.txt keeps only the first %1 from now on:</source>
        <translation>Es sind mehr als %1 Adressen erlaubt; mehr lässt Halvane nicht gleichzeitig herunterladen. Diese Zeilen sind unabhängig vom angezeigten Status nicht erlaubt, und user.txt behält ab jetzt nur die ersten %1:</translation>
    </message>
    <message>
        <source>%1 cannot be saved in %2: %3.

The lists stay as this window shows them and are saved again with your next change. Until a save succeeds, what changed is lost when Halvane ends.</source>
        <translation>%1 kann nicht in %2 gespeichert werden: %3.

Die Listen bleiben so, wie dieses Fenster sie zeigt, und werden bei Ihrer nächsten Änderung erneut gespeichert. Solange das Speichern nicht gelingt, gehen die Änderungen beim Beenden von Halvane verloren.</translation>
    </message>
    <message>
        <source>%1 was not marked %2: Halvane lets at most %3 addresses download at once. Set another address to Disabled or remove it first.</source>
        <translation>%1 wurde nicht auf %2 gesetzt: Halvane lässt höchstens %3 Adressen gleichzeitig herunterladen. Deaktivieren oder entfernen Sie zuerst eine andere Adresse.</translation>
    </message>
    <message numerus="yes">
        <source>These files were not added: their names hold a control character (such as a line break), which Halvane does not share.</source>
        <translation>
            <numerusform>Diese Datei wurde nicht hinzugefügt: Ihr Name enthält ein Steuerzeichen (etwa einen Zeilenumbruch); solche Dateien gibt Halvane nicht frei.</numerusform>
            <numerusform>Diese Dateien wurden nicht hinzugefügt: Ihre Namen enthalten ein Steuerzeichen (etwa einen Zeilenumbruch); solche Dateien gibt Halvane nicht frei.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>1 Datei wurde nicht hinzugefügt: Halvane gibt höchstens %1 Dateien frei. Entfernen Sie einige, um andere hinzuzufügen.</translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>
            <numerusform>%n Datei wurde nicht hinzugefügt: Halvane gibt höchstens %1 Dateien frei. Entfernen Sie einige, um andere hinzuzufügen.</numerusform>
            <numerusform>%n Dateien wurden nicht hinzugefügt: Halvane gibt höchstens %1 Dateien frei. Entfernen Sie einige, um andere hinzuzufügen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Whitelist</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
</context>
<context>
    <name>TransferProgressView</name>
    <message>
        <source>Sent %1 of %2 (%3)</source>
        <translation>%1 von %2 (%3) gesendet</translation>
    </message>
    <message>
        <source>Sent %1 of %2 (%3) to %4</source>
        <translation>%1 von %2 (%3) an %4 gesendet</translation>
    </message>
    <message>
        <source>Sent %1 of %2</source>
        <translation>%1 von %2 gesendet</translation>
    </message>
    <message>
        <source>Sent %1 of %2 to %3</source>
        <translation>%1 von %2 an %3 gesendet</translation>
    </message>
    <message>
        <source>Sent %1</source>
        <translation>%1 gesendet</translation>
    </message>
    <message>
        <source>Sent %1 to %2</source>
        <translation>%1 an %2 gesendet</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>Abgeschlossen.</translation>
    </message>
    <message>
        <source>Running: %1/s, about %2 left.</source>
        <translation>Läuft: %1/s, noch etwa %2.</translation>
    </message>
    <message>
        <source>Running: %1/s.</source>
        <translation>Läuft: %1/s.</translation>
    </message>
    <message>
        <source>Running.</source>
        <translation>Läuft.</translation>
    </message>
    <message>
        <source>Not moving: nothing sent for 2 s.</source>
        <translation>Stockt: seit 2 s nichts gesendet.</translation>
    </message>
    <message>
        <source>A resumed download counts from the point where it resumed: the bar shows the part sent on this connection.</source>
        <translation>Ein fortgesetzter Download zählt ab der Stelle, an der er fortgesetzt wurde: Der Balken zeigt den über diese Verbindung gesendeten Teil.</translation>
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
        <translation>%1 Std. %2 min</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A byte count and the percentage of the file it is: &quot;512.0 MiB, 73 %&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
