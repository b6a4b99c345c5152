<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AppFolders</name>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. Have it moved away (by its owner, or root); Halvane then makes a new one of yours.</source>
        <translation>Halvane non usa la cartella %1 per file.txt e user.txt: %2. Gli elenchi che un altro utente potrebbe mettervi deciderebbero quali dei tuoi file vengono condivisi, e con chi: lì non viene letto né scritto nulla e gli elenchi non verranno conservati. Falla spostare altrove (dal suo proprietario o da root); Halvane ne creerà poi una nuova di tua proprietà.</translation>
    </message>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. To use it, make it yours alone: %3, then start Halvane again.</source>
        <translation>Halvane non usa la cartella %1 per file.txt e user.txt: %2. Gli elenchi che un altro utente potrebbe mettervi deciderebbero quali dei tuoi file vengono condivisi, e con chi: lì non viene letto né scritto nulla e gli elenchi non verranno conservati. Per usarla, rendila solo tua: %3, poi riavvia Halvane.</translation>
    </message>
    <message>
        <source>The folder for file.txt and user.txt cannot be made (%1): the lists will not be kept.</source>
        <translation>Impossibile creare la cartella per file.txt e user.txt (%1): gli elenchi non verranno conservati.</translation>
    </message>
</context>
<context>
    <name>ArchiveWords</name>
    <message>
        <source>%1 is too large to download as one archive (at most %2 files and folders, %3 levels deep). Share the folders inside it instead.</source>
        <translation>%1 è troppo grande per essere scaricata come un unico archivio (al massimo %2 file e cartelle, %3 livelli di profondità). Condividi invece le cartelle che contiene.</translation>
    </message>
    <message>
        <source>another user&apos;s: %1</source>
        <translation>di un altro utente: %1</translation>
    </message>
    <message>
        <source>pipes, sockets or devices: %1</source>
        <translation>pipe, socket o dispositivi: %1</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>illeggibili: %1</translation>
    </message>
    <message>
        <source>folder loops: %1</source>
        <translation>cicli di cartelle: %1</translation>
    </message>
    <message>
        <source>names that lead out of the archive: %1</source>
        <translation>nomi che portano fuori dall&apos;archivio: %1</translation>
    </message>
    <message>
        <source>The archive of %1 leaves out %2.</source>
        <translation>L&apos;archivio di %1 esclude %2.</translation>
    </message>
</context>
<context>
    <name>ArrivalDlg</name>
    <message>
        <source>Files from %1</source>
        <translation>File da %1</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>File ricevuti</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ricevuto</translation>
    </message>
    <message>
        <source>&amp;Open folder</source>
        <translation>&amp;Apri cartella</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>arrived</source>
        <translation>arrivato</translation>
    </message>
    <message>
        <source>%1 of %2, %3/s</source>
        <translation>%1 di %2, %3/s</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2, %3 arrived:</source>
        <translation>1 file in arrivo da %1 in %2 (arrivati: %3):</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2, %3 arrived:</source>
        <translation>
            <numerusform>%n file in arrivo da %1 in %2 (arrivati: %3):</numerusform>
            <numerusform>%n file in arrivo da %1 in %2 (arrivati: %3):</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2:</source>
        <translation>1 file in arrivo da %1 in %2:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2:</source>
        <translation>
            <numerusform>%n file in arrivo da %1 in %2:</numerusform>
            <numerusform>%n file in arrivo da %1 in %2:</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch from %1 in %2 ended before every file came. 1 file arrived whole:</source>
        <translation>Un invio da %1 in %2 si è interrotto prima che arrivassero tutti i file. 1 file è arrivato per intero:</translation>
    </message>
    <message numerus="yes">
        <source>A batch from %1 in %2 ended before every file came. %n files arrived whole:</source>
        <translation>
            <numerusform>Un invio da %1 in %2 si è interrotto prima che arrivassero tutti i file. %n file è arrivato per intero:</numerusform>
            <numerusform>Un invio da %1 in %2 si è interrotto prima che arrivassero tutti i file. %n file sono arrivati per intero:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arrived from %1 in %2:</source>
        <translation>È arrivato 1 file da %1 in %2:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arrived from %1 in %2:</source>
        <translation>
            <numerusform>È arrivato %n file da %1 in %2:</numerusform>
            <numerusform>Sono arrivati %n file da %1 in %2:</numerusform>
        </translation>
    </message>
    <message>
        <source>Files arriving from %1</source>
        <translation>File in arrivo da %1</translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>File ricevuti da %1</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Halvane</source>
        <translation>Informazioni su Halvane</translation>
    </message>
    <message>
        <source>Halvane Version %1</source>
        <translation>Halvane versione %1</translation>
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
        <translation>Inserimento dati</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Informazioni utente</translation>
    </message>
</context>
<context>
    <name>CLinkStatic</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Il sistema operativo ha esaurito
la memoria o le risorse.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Impossibile trovare il file specificato.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Impossibile trovare il percorso specificato.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Il sistema operativo ha negato
l&apos;accesso al file specificato.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Memoria insufficiente per completare l&apos;operazione.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Il file .EXE non è valido
(.EXE non Win32 o errore nell&apos;immagine .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Si è verificata una violazione di condivisione. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>L&apos;associazione dei file è
incompleta o non valida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>La transazione DDE non è stata
completata perché la richiesta è scaduta.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transazione DDE non è riuscita.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>La transazione DDE non è stata
completata perché erano in corso
altre transazioni DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Nessuna applicazione è associata
all&apos;estensione del nome file indicata.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Impossibile trovare la libreria a collegamento dinamico specificata.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Si è verificato un errore sconosciuto (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Impossibile aprire il collegamento:

%1</translation>
    </message>
</context>
<context>
    <name>CShareDlg</name>
    <message>
        <source>&amp;Enable</source>
        <translation>A&amp;bilita</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Disabilita</translation>
    </message>
    <message>
        <source>&amp;White List</source>
        <translation>&amp;Lista bianca</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Another program holds both ports: stop it, then restart Halvane.</source>
        <translation>Impossibile mettersi in ascolto né sulla porta 80 né sulla 81: %1. Un altro programma occupa entrambe le porte: chiudilo, poi riavvia Halvane.</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Allow them with: %2, then restart Halvane.</source>
        <translation>Impossibile mettersi in ascolto né sulla porta 80 né sulla 81: %1. Consentile con: %2, poi riavvia Halvane.</translation>
    </message>
    <message>
        <source>Listening on port %1, but this machine has no network address besides loopback (%2). Connect it to a network: its addresses appear here.</source>
        <translation>In ascolto sulla porta %1, ma questo computer non ha indirizzi di rete oltre al loopback (%2). Collegalo a una rete: i suoi indirizzi compariranno qui.</translation>
    </message>
    <message>
        <source>File Transfer Area: drag and drop the files to the list below or remove them by right click</source>
        <translation>Area trasferimento file: trascina i file nell&apos;elenco qui sotto o rimuovili con il clic destro</translation>
    </message>
    <message>
        <source>Public URLs: use one of the following URLs to download the above files</source>
        <translation>URL pubblici: usa uno dei seguenti URL per scaricare i file qui sopra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>User Authentication Area: right click on the selected item and change the user&apos;s status</source>
        <translation>Area autenticazione utenti: fai clic destro sull&apos;elemento selezionato e cambia lo stato dell&apos;utente</translation>
    </message>
    <message>
        <source>User Authentication Area</source>
        <translation>Area autenticazione utenti</translation>
    </message>
    <message>
        <source>Clients that asked for access; the menu key sets their status</source>
        <translation>Client che hanno chiesto l&apos;accesso; il tasto Menu ne imposta lo stato</translation>
    </message>
    <message>
        <source>File Transfer Area</source>
        <translation>Area trasferimento file</translation>
    </message>
    <message>
        <source>Shared files and their downloads; Delete removes the selected files</source>
        <translation>File condivisi e relativi download; Canc rimuove i file selezionati</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>URL pubblici</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Informazioni utente</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Inviato</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Percorso locale</translation>
    </message>
    <message>
        <source>Remote User</source>
        <translation>Utente remoto</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>Are you sure exit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>&amp;About Halvane...</source>
        <translation>&amp;Informazioni su Halvane...</translation>
    </message>
</context>
<context>
    <name>KnockNotifier</name>
    <message>
        <source>%1 asks for access</source>
        <translation>%1 chiede l&apos;accesso</translation>
    </message>
</context>
<context>
    <name>OfferDlg</name>
    <message>
        <source>Saved as</source>
        <translation>Salvato come</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>%1 offers to send 1 file, %2 in all.</source>
        <translation>%1 vuole inviare 1 file, %2 in totale.</translation>
    </message>
    <message numerus="yes">
        <source>%1 offers to send %n files, %2 in all.</source>
        <translation>
            <numerusform>%1 vuole inviare %n file, %2 in totale.</numerusform>
            <numerusform>%1 vuole inviare %n file, %2 in totale.</numerusform>
        </translation>
    </message>
    <message>
        <source>The user list holds no information about it.</source>
        <translation>L&apos;elenco utenti non contiene informazioni su questo client.</translation>
    </message>
    <message>
        <source>It typed &quot;%1&quot; at its knock (not verified: anyone can type any name).</source>
        <translation>Nella richiesta di accesso ha scritto &quot;%1&quot; (non verificato: chiunque può scrivere qualsiasi nome).</translation>
    </message>
    <message>
        <source>The disk does not have room for them: make room before accepting.</source>
        <translation>Sul disco non c&apos;è spazio sufficiente: libera spazio prima di accettare.</translation>
    </message>
    <message>
        <source>The disk keeps %1 free after them.</source>
        <translation>Dopo averli salvati, sul disco resteranno liberi %1.</translation>
    </message>
    <message>
        <source>They will be saved under these names:</source>
        <translation>Verranno salvati con questi nomi:</translation>
    </message>
    <message>
        <source>Files offered by %1</source>
        <translation>File proposti da %1</translation>
    </message>
    <message>
        <source>Files offered</source>
        <translation>File proposti</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Accetta</translation>
    </message>
    <message>
        <source>Accept from %1 &amp;until Halvane ends</source>
        <translation>Accetta da %1 &amp;fino alla chiusura di Halvane</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Rifiuta</translation>
    </message>
</context>
<context>
    <name>PublicUrls</name>
    <message>
        <source>Show QR Codes</source>
        <translation>Mostra codici QR</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>QrCodesDlg</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy this URL to the clipboard</source>
        <translation>Copia questo URL negli appunti</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>URL pubblici</translation>
    </message>
    <message>
        <source>Send files to this computer:</source>
        <translation>Invia file a questo computer:</translation>
    </message>
</context>
<context>
    <name>ReceivingPanel</name>
    <message>
        <source>&amp;Receive files in</source>
        <translation>&amp;Ricevi file in</translation>
    </message>
    <message>
        <source>Receive files</source>
        <translation>Ricevi file</translation>
    </message>
    <message>
        <source>Lets allowed clients offer files to send here; each offer is asked about. Off at every start</source>
        <translation>Consente ai client autorizzati di proporre file da inviare qui; ogni proposta va confermata. Disattivato a ogni avvio</translation>
    </message>
    <message>
        <source>Folder of received files</source>
        <translation>Cartella dei file ricevuti</translation>
    </message>
    <message>
        <source>Receiving stays off: %1 cannot be used (%2).</source>
        <translation>La ricezione resta disattivata: impossibile usare %1 (%2).</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Accept from %1 until Halvane ends</source>
        <translation>Accetta da %1 fino alla chiusura di Halvane</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1 in %2</source>
        <translation>
            <numerusform>%n file, %1 in %2</numerusform>
            <numerusform>%n file, %1 in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>File ricevuti da %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
</context>
<context>
    <name>SendPage</name>
    <message>
        <source>Send to this PC</source>
        <translation>Invia a questo PC</translation>
    </message>
    <message>
        <source>Choose files</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Send other files</source>
        <translation>Invia altri file</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n byte</numerusform>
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
        <translation>Invia di nuovo</translation>
    </message>
    <message>
        <source>Choose the files to send.</source>
        <translation>Scegli i file da inviare.</translation>
    </message>
    <message numerus="yes">
        <source>These are %n files: send at most %1 at a time.</source>
        <translation>
            <numerusform>Hai scelto %n file: puoi inviarne al massimo %1 alla volta.</numerusform>
            <numerusform>Hai scelto %n file: puoi inviarne al massimo %1 alla volta.</numerusform>
        </translation>
    </message>
    <message>
        <source>The names of these files are too long to send together: choose fewer files.</source>
        <translation>I nomi di questi file sono troppo lunghi per inviarli insieme: scegli meno file.</translation>
    </message>
    <message>
        <source>1 file, %1.</source>
        <translation>1 file, %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1.</source>
        <translation>
            <numerusform>%n file, %1.</numerusform>
            <numerusform>%n file, %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering the files…</source>
        <translation>Invio dell&apos;elenco dei file…</translation>
    </message>
    <message>
        <source>Waiting for the owner of this computer to accept the files…</source>
        <translation>In attesa che il proprietario di questo computer accetti i file…</translation>
    </message>
    <message>
        <source>An offer from this phone is already waiting: try again in a moment.</source>
        <translation>C&apos;è già una richiesta in attesa da questo telefono: riprova tra poco.</translation>
    </message>
    <message>
        <source>The computer refused the files (%1).</source>
        <translation>Il computer ha rifiutato i file (%1).</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and try again.</source>
        <translation>Impossibile raggiungere il computer: controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>The owner declined the files, or did not answer in time.</source>
        <translation>Il proprietario ha rifiutato i file o non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>This computer stopped receiving files.</source>
        <translation>Questo computer non riceve più file.</translation>
    </message>
    <message>
        <source>This computer no longer knows the offer: send the files again.</source>
        <translation>Questo computer non riconosce più la richiesta: invia di nuovo i file.</translation>
    </message>
    <message>
        <source>The computer gave an answer this page does not know (%1).</source>
        <translation>Il computer ha dato una risposta che questa pagina non riconosce (%1).</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and send the files again.</source>
        <translation>Impossibile raggiungere il computer: controlla la connessione e invia di nuovo i file.</translation>
    </message>
    <message>
        <source>The computer cannot be reached right now: still trying…</source>
        <translation>Il computer al momento non è raggiungibile: sto riprovando…</translation>
    </message>
    <message>
        <source>Accepted. Sending: keep this page open until the files have arrived.</source>
        <translation>Richiesta accettata. Invio in corso: tieni aperta questa pagina finché i file non saranno arrivati.</translation>
    </message>
    <message>
        <source>Waiting to be sent</source>
        <translation>In attesa di invio</translation>
    </message>
    <message>
        <source>The file has arrived.</source>
        <translation>Il file è arrivato.</translation>
    </message>
    <message numerus="yes">
        <source>All %n files have arrived.</source>
        <translation>
            <numerusform>%n file è arrivato.</numerusform>
            <numerusform>Tutti i %n file sono arrivati.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file did not arrive: send it again.</source>
        <translation>Il file non è arrivato: invialo di nuovo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not arrive: send them again.</source>
        <translation>
            <numerusform>Non tutti i file sono arrivati: %1 su %n da inviare di nuovo.</numerusform>
            <numerusform>Non tutti i file sono arrivati: %1 su %n da inviare di nuovo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Invio in corso</translation>
    </message>
    <message>
        <source>Arrived as %1</source>
        <translation>Arrivato come %1</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Arrivato</translation>
    </message>
    <message>
        <source>The computer is busy: sending again in a moment</source>
        <translation>Il computer è occupato: nuovo invio tra poco</translation>
    </message>
    <message>
        <source>There is no room for this file on the computer.</source>
        <translation>Sul computer non c&apos;è spazio per questo file.</translation>
    </message>
    <message>
        <source>The file was refused (%1).</source>
        <translation>Il file è stato rifiutato (%1).</translation>
    </message>
    <message>
        <source>Asking how much has arrived</source>
        <translation>Verifica di quanto è già arrivato</translation>
    </message>
    <message>
        <source>The computer did not say how much has arrived.</source>
        <translation>Il computer non ha indicato quanto è già arrivato.</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Non inviato</translation>
    </message>
    <message>
        <source>The owner stopped receiving files.</source>
        <translation>Il proprietario ha disattivato la ricezione dei file.</translation>
    </message>
    <message>
        <source>This batch is over: send the files again.</source>
        <translation>Questo invio è terminato: invia di nuovo i file.</translation>
    </message>
</context>
<context>
    <name>SessionShell</name>
    <message>
        <source>&amp;Show Halvane</source>
        <translation>&amp;Mostra Halvane</translation>
    </message>
    <message>
        <source>&amp;Receive files</source>
        <translation>&amp;Ricevi file</translation>
    </message>
    <message>
        <source>&amp;Keep sharing when closed</source>
        <translation>Continua a &amp;condividere alla chiusura</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Avvia all’&amp;accesso</translation>
    </message>
    <message>
        <source>&amp;Quit Halvane</source>
        <translation>&amp;Esci da Halvane</translation>
    </message>
    <message>
        <source>The setting cannot be saved in %1: %2. It holds until Halvane ends.</source>
        <translation>L’impostazione non può essere salvata in %1: %2. Vale finché Halvane non termina.</translation>
    </message>
    <message>
        <source>Halvane cannot start at login: %1.</source>
        <translation>Halvane non può avviarsi all’accesso: %1.</translation>
    </message>
    <message>
        <source>Halvane still starts at login: %1.</source>
        <translation>Halvane si avvia ancora all’accesso: %1.</translation>
    </message>
    <message>
        <source>Halvane: sharing; nothing is being sent or received</source>
        <translation>Halvane: condivisione attiva; nulla viene inviato o ricevuto</translation>
    </message>
    <message>
        <source>Halvane: sending or receiving (open connections: %1)</source>
        <translation>Halvane: invio o ricezione in corso (connessioni aperte: %1)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Quit Halvane</source>
        <translation>Esci da Halvane</translation>
    </message>
    <message>
        <source>Halvane keeps sharing</source>
        <translation>Halvane continua a condividere</translation>
    </message>
    <message>
        <source>Its window is closed; downloads, knocks and files sent to you go on. To show the window again, start Halvane from the applications menu.</source>
        <translation>La finestra è chiusa; download, richieste di accesso e file inviati a te continuano. Per mostrare di nuovo la finestra, avvia ancora Halvane dal menu delle applicazioni.</translation>
    </message>
</context>
<context>
    <name>ShareSession</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... e %n altro.</numerusform>
            <numerusform>... e altri %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2 was not loaded: %3. Only a file of yours that nobody else may write is loaded; the next save replaces it.</source>
        <translation>%1 in %2 non è stato caricato: %3. Viene caricato solo un file di tua proprietà che nessun altro può modificare; il prossimo salvataggio lo sostituirà.</translation>
    </message>
    <message>
        <source>file.txt has 1 line with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>file.txt contiene 1 riga con un carattere di controllo (ad esempio un a capo) nel nome: Halvane non condivide questi file e il prossimo salvataggio la escluderà:</translation>
    </message>
    <message numerus="yes">
        <source>file.txt has %n lines with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>
            <numerusform>file.txt contiene %n riga con un carattere di controllo (ad esempio un a capo) nel nome: Halvane non condivide questi file e il prossimo salvataggio la escluderà:</numerusform>
            <numerusform>file.txt contiene %n righe con un carattere di controllo (ad esempio un a capo) nel nome: Halvane non condivide questi file e il prossimo salvataggio le escluderà:</numerusform>
        </translation>
    </message>
    <message>
        <source>file.txt lists more than %1 files, the most Halvane shares. These rows are shown but not shared, and file.txt keeps only the first %1 from now on:</source>
        <translation>file.txt elenca più di %1 file, il massimo che Halvane condivide. Queste righe sono mostrate ma non condivise, e d&apos;ora in poi file.txt conserverà solo le prime %1:</translation>
    </message>
    <message>
        <source>More than %1 addresses are allowed, the most Halvane lets download at once. These rows are not allowed, whatever their status reads, and user.txt keeps only the first %1 from now on:</source>
        <translation>Sono consentiti più di %1 indirizzi, il massimo che Halvane lascia scaricare contemporaneamente. Queste righe non sono consentite, qualunque stato indichino, e d&apos;ora in poi user.txt conserverà solo le prime %1:</translation>
    </message>
    <message>
        <source>%1 cannot be saved in %2: %3.

The lists stay as this window shows them and are saved again with your next change. Until a save succeeds, what changed is lost when Halvane ends.</source>
        <translation>Impossibile salvare %1 in %2: %3.

Gli elenchi restano come li mostra questa finestra e verranno salvati di nuovo alla prossima modifica. Finché un salvataggio non riesce, le modifiche andranno perse alla chiusura di Halvane.</translation>
    </message>
    <message>
        <source>%1 was not marked %2: Halvane lets at most %3 addresses download at once. Set another address to Disabled or remove it first.</source>
        <translation>%1 non è stato impostato su %2: Halvane lascia scaricare al massimo %3 indirizzi contemporaneamente. Prima disabilita o rimuovi un altro indirizzo.</translation>
    </message>
    <message numerus="yes">
        <source>These files were not added: their names hold a control character (such as a line break), which Halvane does not share.</source>
        <translation>
            <numerusform>Questo file non è stato aggiunto: il suo nome contiene un carattere di controllo (ad esempio un a capo), che Halvane non condivide.</numerusform>
            <numerusform>Questi file non sono stati aggiunti: i loro nomi contengono un carattere di controllo (ad esempio un a capo), che Halvane non condivide.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>1 file non è stato aggiunto: Halvane condivide al massimo %1 file. Rimuovine alcuni per aggiungerne altri.</translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>
            <numerusform>%n file non è stato aggiunto: Halvane condivide al massimo %1 file. Rimuovine alcuni per aggiungerne altri.</numerusform>
            <numerusform>%n file non sono stati aggiunti: Halvane condivide al massimo %1 file. Rimuovine alcuni per aggiungerne altri.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>Enabled</source>
        <translation>Abilitato</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Lista bianca</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabilitato</translation>
    </message>
</context>
<context>
    <name>TransferProgressView</name>
    <message>
        <source>Sent %1 of %2 (%3)</source>
        <translation>Inviati %1 di %2 (%3)</translation>
    </message>
    <message>
        <source>Sent %1 of %2 (%3) to %4</source>
        <translation>Inviati %1 di %2 (%3) a %4</translation>
    </message>
    <message>
        <source>Sent %1 of %2</source>
        <translation>Inviati %1 di %2</translation>
    </message>
    <message>
        <source>Sent %1 of %2 to %3</source>
        <translation>Inviati %1 di %2 a %3</translation>
    </message>
    <message>
        <source>Sent %1</source>
        <translation>Inviati %1</translation>
    </message>
    <message>
        <source>Sent %1 to %2</source>
        <translation>Inviati %1 a %2</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>Completato.</translation>
    </message>
    <message>
        <source>Running: %1/s, about %2 left.</source>
        <translation>In corso: %1/s, mancano circa %2.</translation>
    </message>
    <message>
        <source>Running: %1/s.</source>
        <translation>In corso: %1/s.</translation>
    </message>
    <message>
        <source>Running.</source>
        <translation>In corso.</translation>
    </message>
    <message>
        <source>Not moving: nothing sent for 2 s.</source>
        <translation>Fermo: nessun dato inviato negli ultimi 2 s.</translation>
    </message>
    <message>
        <source>A resumed download counts from the point where it resumed: the bar shows the part sent on this connection.</source>
        <translation>Un download ripreso viene conteggiato dal punto di ripresa: la barra mostra la parte inviata su questa connessione.</translation>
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
        <translation>%1 h %2 min</translation>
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
