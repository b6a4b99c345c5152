<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppFolders</name>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. Have it moved away (by its owner, or root); Halvane then makes a new one of yours.</source>
        <translation>Halvane n’utilise pas le dossier %1 pour file.txt et user.txt&#xa0;: %2. Des listes qu’un autre utilisateur pourrait y placer décideraient lesquels de vos fichiers sont partagés, et avec qui&#xa0;: rien n’y est lu ni écrit, et les listes ne seront pas conservées. Faites-le déplacer ailleurs (par son propriétaire ou root)&#xa0;; Halvane en créera alors un nouveau qui vous appartient.</translation>
    </message>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. To use it, make it yours alone: %3, then start Halvane again.</source>
        <translation>Halvane n’utilise pas le dossier %1 pour file.txt et user.txt&#xa0;: %2. Des listes qu’un autre utilisateur pourrait y placer décideraient lesquels de vos fichiers sont partagés, et avec qui&#xa0;: rien n’y est lu ni écrit, et les listes ne seront pas conservées. Pour l’utiliser, retirez aux autres le droit d’écriture&#xa0;: %3, puis relancez Halvane.</translation>
    </message>
    <message>
        <source>The folder for file.txt and user.txt cannot be made (%1): the lists will not be kept.</source>
        <translation>Impossible de créer le dossier de file.txt et user.txt (%1)&#xa0;: les listes ne seront pas conservées.</translation>
    </message>
</context>
<context>
    <name>ArchiveWords</name>
    <message>
        <source>%1 is too large to download as one archive (at most %2 files and folders, %3 levels deep). Share the folders inside it instead.</source>
        <translation>%1 est trop volumineux pour être téléchargé en une seule archive (au plus %2 fichiers et dossiers, sur %3 niveaux). Partagez plutôt les dossiers qu’il contient.</translation>
    </message>
    <message>
        <source>another user&apos;s: %1</source>
        <translation>d’un autre utilisateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>pipes, sockets or devices: %1</source>
        <translation>tubes, sockets ou périphériques&#xa0;: %1</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>illisibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>folder loops: %1</source>
        <translation>boucles de dossiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>names that lead out of the archive: %1</source>
        <translation>noms qui mènent hors de l’archive&#xa0;: %1</translation>
    </message>
    <message>
        <source>The archive of %1 leaves out %2.</source>
        <translation>L’archive de %1 laisse de côté %2.</translation>
    </message>
</context>
<context>
    <name>ArrivalDlg</name>
    <message>
        <source>Files from %1</source>
        <translation>Fichiers de %1</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Fichiers reçus</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>&amp;Open folder</source>
        <translation>&amp;Ouvrir le dossier</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>arrived</source>
        <translation>arrivé</translation>
    </message>
    <message>
        <source>%1 of %2, %3/s</source>
        <translation>%1 sur %2, %3/s</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2, %3 arrived:</source>
        <translation>1 fichier de %1 arrive dans %2 (déjà reçu&#xa0;: %3)&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2, %3 arrived:</source>
        <translation>
            <numerusform>%n fichier de %1 arrive dans %2 (déjà reçu&#xa0;: %3)&#xa0;:</numerusform>
            <numerusform>%n fichiers de %1 arrivent dans %2 (déjà reçu&#xa0;: %3)&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2:</source>
        <translation>1 fichier de %1 arrive dans %2&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2:</source>
        <translation>
            <numerusform>%n fichier de %1 arrive dans %2&#xa0;:</numerusform>
            <numerusform>%n fichiers de %1 arrivent dans %2&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch from %1 in %2 ended before every file came. 1 file arrived whole:</source>
        <translation>Un envoi de %1 dans %2 s’est terminé avant l’arrivée de tous les fichiers. 1 fichier est arrivé en entier&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>A batch from %1 in %2 ended before every file came. %n files arrived whole:</source>
        <translation>
            <numerusform>Un envoi de %1 dans %2 s’est terminé avant l’arrivée de tous les fichiers. %n fichier est arrivé en entier&#xa0;:</numerusform>
            <numerusform>Un envoi de %1 dans %2 s’est terminé avant l’arrivée de tous les fichiers. %n fichiers sont arrivés en entier&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arrived from %1 in %2:</source>
        <translation>1 fichier de %1 est arrivé dans %2&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arrived from %1 in %2:</source>
        <translation>
            <numerusform>%n fichier de %1 est arrivé dans %2&#xa0;:</numerusform>
            <numerusform>%n fichiers de %1 sont arrivés dans %2&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Files arriving from %1</source>
        <translation>Réception de fichiers de %1</translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>Fichiers reçus de %1</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Halvane</source>
        <translation>À propos de Halvane</translation>
    </message>
    <message>
        <source>Halvane Version %1</source>
        <translation>Halvane version %1</translation>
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
        <translation>Saisie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Informations utilisateur</translation>
    </message>
</context>
<context>
    <name>CLinkStatic</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Le système d’exploitation manque
de mémoire ou de ressources.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Le fichier spécifié est introuvable.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Le chemin d’accès spécifié est introuvable.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Le système d’exploitation a refusé
l’accès au fichier spécifié.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Mémoire insuffisante pour terminer l’opération.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Le fichier .EXE n’est pas valide
(.EXE non Win32 ou erreur dans l’image .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Une violation de partage s’est produite. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>L’association de fichiers est
incomplète ou non valide.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>La transaction DDE n’a pas pu
être effectuée car le délai de la requête a expiré.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transaction DDE a échoué.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>La transaction DDE n’a pas pu
être effectuée car d’autres transactions DDE
étaient en cours de traitement.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Aucune application n’est associée
à l’extension de nom de fichier indiquée.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>La bibliothèque de liens dynamiques spécifiée est introuvable.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Une erreur inconnue (%1) s’est produite.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Impossible d’ouvrir le lien&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>CShareDlg</name>
    <message>
        <source>&amp;Enable</source>
        <translation>A&amp;ctiver</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Désactiver</translation>
    </message>
    <message>
        <source>&amp;White List</source>
        <translation>&amp;Liste blanche</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Another program holds both ports: stop it, then restart Halvane.</source>
        <translation>Impossible d’écouter sur le port 80 ou 81&#xa0;: %1. Un autre programme occupe les deux ports&#xa0;: arrêtez-le, puis relancez Halvane.</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Allow them with: %2, then restart Halvane.</source>
        <translation>Impossible d’écouter sur le port 80 ou 81&#xa0;: %1. Autorisez-les avec&#xa0;: %2, puis relancez Halvane.</translation>
    </message>
    <message>
        <source>Listening on port %1, but this machine has no network address besides loopback (%2). Connect it to a network: its addresses appear here.</source>
        <translation>À l’écoute sur le port %1, mais cette machine n’a aucune adresse réseau hormis la boucle locale (%2). Connectez-la à un réseau&#xa0;: ses adresses apparaîtront ici.</translation>
    </message>
    <message>
        <source>File Transfer Area: drag and drop the files to the list below or remove them by right click</source>
        <translation>Zone de transfert de fichiers&#xa0;: glissez-déposez les fichiers dans la liste ci-dessous ou retirez-les d’un clic droit</translation>
    </message>
    <message>
        <source>Public URLs: use one of the following URLs to download the above files</source>
        <translation>URL publiques&#xa0;: utilisez l’une des URL suivantes pour télécharger les fichiers ci-dessus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>User Authentication Area: right click on the selected item and change the user&apos;s status</source>
        <translation>Zone d’authentification des utilisateurs&#xa0;: faites un clic droit sur l’élément sélectionné pour changer le statut de l’utilisateur</translation>
    </message>
    <message>
        <source>User Authentication Area</source>
        <translation>Zone d’authentification des utilisateurs</translation>
    </message>
    <message>
        <source>Clients that asked for access; the menu key sets their status</source>
        <translation>Clients ayant demandé l’accès&#xa0;; la touche Menu change leur statut</translation>
    </message>
    <message>
        <source>File Transfer Area</source>
        <translation>Zone de transfert de fichiers</translation>
    </message>
    <message>
        <source>Shared files and their downloads; Delete removes the selected files</source>
        <translation>Fichiers partagés et leurs téléchargements&#xa0;; Suppr retire les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>URL publiques</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Informations utilisateur</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Chemin local</translation>
    </message>
    <message>
        <source>Remote User</source>
        <translation>Utilisateur distant</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Are you sure exit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;About Halvane...</source>
        <translation>À &amp;propos de Halvane...</translation>
    </message>
</context>
<context>
    <name>KnockNotifier</name>
    <message>
        <source>%1 asks for access</source>
        <translation>%1 demande l’accès</translation>
    </message>
</context>
<context>
    <name>OfferDlg</name>
    <message>
        <source>Saved as</source>
        <translation>Enregistré sous</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>%1 offers to send 1 file, %2 in all.</source>
        <translation>%1 propose de vous envoyer 1 fichier de %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 offers to send %n files, %2 in all.</source>
        <translation>
            <numerusform>%1 propose de vous envoyer %n fichier de %2.</numerusform>
            <numerusform>%1 propose de vous envoyer %n fichiers, %2 au total.</numerusform>
        </translation>
    </message>
    <message>
        <source>The user list holds no information about it.</source>
        <translation>La liste des utilisateurs ne contient aucune information sur cette adresse.</translation>
    </message>
    <message>
        <source>It typed &quot;%1&quot; at its knock (not verified: anyone can type any name).</source>
        <translation>Lors de la demande d’accès, «&#xa0;%1&#xa0;» a été saisi (non vérifié&#xa0;: n’importe qui peut saisir n’importe quel nom).</translation>
    </message>
    <message>
        <source>The disk does not have room for them: make room before accepting.</source>
        <translation>Le disque n’a pas assez de place pour ces fichiers&#xa0;: libérez de l’espace avant d’accepter.</translation>
    </message>
    <message>
        <source>The disk keeps %1 free after them.</source>
        <translation>Il restera ensuite %1 d’espace libre sur le disque.</translation>
    </message>
    <message>
        <source>They will be saved under these names:</source>
        <translation>Ils seront enregistrés sous ces noms&#xa0;:</translation>
    </message>
    <message>
        <source>Files offered by %1</source>
        <translation>Fichiers proposés par %1</translation>
    </message>
    <message>
        <source>Files offered</source>
        <translation>Fichiers proposés</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Accepter</translation>
    </message>
    <message>
        <source>Accept from %1 &amp;until Halvane ends</source>
        <translation>Accepter de %1 &amp;jusqu’à la fermeture de Halvane</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Refuser</translation>
    </message>
</context>
<context>
    <name>PublicUrls</name>
    <message>
        <source>Show QR Codes</source>
        <translation>Afficher les codes QR</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>QrCodesDlg</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy this URL to the clipboard</source>
        <translation>Copier cette URL dans le presse-papiers</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>URL publiques</translation>
    </message>
    <message>
        <source>Send files to this computer:</source>
        <translation>Envoyer des fichiers à cet ordinateur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ReceivingPanel</name>
    <message>
        <source>&amp;Receive files in</source>
        <translation>&amp;Recevoir les fichiers dans</translation>
    </message>
    <message>
        <source>Receive files</source>
        <translation>Recevoir des fichiers</translation>
    </message>
    <message>
        <source>Lets allowed clients offer files to send here; each offer is asked about. Off at every start</source>
        <translation>Permet aux clients autorisés de vous proposer des fichiers&#xa0;; chaque proposition vous est soumise. Désactivé à chaque démarrage</translation>
    </message>
    <message>
        <source>Folder of received files</source>
        <translation>Dossier des fichiers reçus</translation>
    </message>
    <message>
        <source>Receiving stays off: %1 cannot be used (%2).</source>
        <translation>La réception reste désactivée&#xa0;: %1 est inutilisable (%2).</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Accept from %1 until Halvane ends</source>
        <translation>Accepter de %1 jusqu’à la fermeture de Halvane</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1 in %2</source>
        <translation>
            <numerusform>%n fichier, %1 dans %2</numerusform>
            <numerusform>%n fichiers, %1 dans %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>Fichiers reçus de %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>SendPage</name>
    <message>
        <source>Send to this PC</source>
        <translation>Envoyer vers ce PC</translation>
    </message>
    <message>
        <source>Choose files</source>
        <translation>Choisir des fichiers</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Send other files</source>
        <translation>Envoyer d’autres fichiers</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1&#xa0;octet</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n&#xa0;octet</numerusform>
            <numerusform>%n&#xa0;octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1&#xa0;ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1&#xa0;Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1&#xa0;Go</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1&#xa0;To</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Renvoyer</translation>
    </message>
    <message>
        <source>Choose the files to send.</source>
        <translation>Choisissez les fichiers à envoyer.</translation>
    </message>
    <message numerus="yes">
        <source>These are %n files: send at most %1 at a time.</source>
        <translation>
            <numerusform>Vous avez choisi %n fichier&#xa0;: envoyez-en %1 au maximum à la fois.</numerusform>
            <numerusform>Vous avez choisi %n fichiers&#xa0;: envoyez-en %1 au maximum à la fois.</numerusform>
        </translation>
    </message>
    <message>
        <source>The names of these files are too long to send together: choose fewer files.</source>
        <translation>Les noms de ces fichiers sont trop longs pour les envoyer ensemble&#xa0;: choisissez moins de fichiers.</translation>
    </message>
    <message>
        <source>1 file, %1.</source>
        <translation>1 fichier de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1.</source>
        <translation>
            <numerusform>%n fichier de %1.</numerusform>
            <numerusform>%n fichiers, %1 au total.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering the files…</source>
        <translation>Proposition des fichiers…</translation>
    </message>
    <message>
        <source>Waiting for the owner of this computer to accept the files…</source>
        <translation>En attente de l’accord du propriétaire de cet ordinateur…</translation>
    </message>
    <message>
        <source>An offer from this phone is already waiting: try again in a moment.</source>
        <translation>Une proposition de ce téléphone est déjà en attente&#xa0;: réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The computer refused the files (%1).</source>
        <translation>L’ordinateur a refusé les fichiers (%1).</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and try again.</source>
        <translation>Impossible de joindre l’ordinateur&#xa0;: vérifiez la connexion et réessayez.</translation>
    </message>
    <message>
        <source>The owner declined the files, or did not answer in time.</source>
        <translation>Le propriétaire a refusé les fichiers ou n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>This computer stopped receiving files.</source>
        <translation>Cet ordinateur ne reçoit plus de fichiers.</translation>
    </message>
    <message>
        <source>This computer no longer knows the offer: send the files again.</source>
        <translation>Cet ordinateur ne connaît plus cette proposition&#xa0;: renvoyez les fichiers.</translation>
    </message>
    <message>
        <source>The computer gave an answer this page does not know (%1).</source>
        <translation>L’ordinateur a donné une réponse inattendue (%1).</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and send the files again.</source>
        <translation>Impossible de joindre l’ordinateur&#xa0;: vérifiez la connexion et renvoyez les fichiers.</translation>
    </message>
    <message>
        <source>The computer cannot be reached right now: still trying…</source>
        <translation>L’ordinateur est injoignable pour l’instant&#xa0;: nouvelle tentative…</translation>
    </message>
    <message>
        <source>Accepted. Sending: keep this page open until the files have arrived.</source>
        <translation>Accepté. Envoi en cours&#xa0;: gardez cette page ouverte jusqu’à l’arrivée des fichiers.</translation>
    </message>
    <message>
        <source>Waiting to be sent</source>
        <translation>En attente d’envoi</translation>
    </message>
    <message>
        <source>The file has arrived.</source>
        <translation>Le fichier est arrivé.</translation>
    </message>
    <message numerus="yes">
        <source>All %n files have arrived.</source>
        <translation>
            <numerusform>%n fichier est arrivé.</numerusform>
            <numerusform>Les %n fichiers sont arrivés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file did not arrive: send it again.</source>
        <translation>Le fichier n’est pas arrivé&#xa0;: renvoyez-le.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not arrive: send them again.</source>
        <translation>
            <numerusform>Il manque %1 fichier sur %n&#xa0;: renvoyez ce qui manque.</numerusform>
            <numerusform>Il manque %1 des %n fichiers&#xa0;: renvoyez ce qui manque.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envoi en cours</translation>
    </message>
    <message>
        <source>Arrived as %1</source>
        <translation>Arrivé sous le nom %1</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Arrivé</translation>
    </message>
    <message>
        <source>The computer is busy: sending again in a moment</source>
        <translation>L’ordinateur est occupé&#xa0;: nouvel essai dans un instant</translation>
    </message>
    <message>
        <source>There is no room for this file on the computer.</source>
        <translation>L’ordinateur n’a pas assez de place pour ce fichier.</translation>
    </message>
    <message>
        <source>The file was refused (%1).</source>
        <translation>Le fichier a été refusé (%1).</translation>
    </message>
    <message>
        <source>Asking how much has arrived</source>
        <translation>Vérification de ce qui est arrivé</translation>
    </message>
    <message>
        <source>The computer did not say how much has arrived.</source>
        <translation>L’ordinateur n’a pas indiqué ce qui est déjà arrivé.</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Non envoyé</translation>
    </message>
    <message>
        <source>The owner stopped receiving files.</source>
        <translation>Le propriétaire a désactivé la réception de fichiers.</translation>
    </message>
    <message>
        <source>This batch is over: send the files again.</source>
        <translation>Cet envoi est terminé&#xa0;: renvoyez les fichiers.</translation>
    </message>
</context>
<context>
    <name>SessionShell</name>
    <message>
        <source>&amp;Show Halvane</source>
        <translation>&amp;Afficher Halvane</translation>
    </message>
    <message>
        <source>&amp;Receive files</source>
        <translation>&amp;Recevoir des fichiers</translation>
    </message>
    <message>
        <source>&amp;Keep sharing when closed</source>
        <translation>&amp;Continuer le partage à la fermeture</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Démarrer à l’&amp;ouverture de session</translation>
    </message>
    <message>
        <source>&amp;Quit Halvane</source>
        <translation>&amp;Quitter Halvane</translation>
    </message>
    <message>
        <source>The setting cannot be saved in %1: %2. It holds until Halvane ends.</source>
        <translation>Le réglage ne peut pas être enregistré dans %1&#xa0;: %2. Il vaut jusqu’à la fin de Halvane.</translation>
    </message>
    <message>
        <source>Halvane cannot start at login: %1.</source>
        <translation>Halvane ne peut pas démarrer à l’ouverture de session&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Halvane still starts at login: %1.</source>
        <translation>Halvane démarre toujours à l’ouverture de session&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Halvane: sharing; nothing is being sent or received</source>
        <translation>Halvane&#xa0;: partage en cours&#xa0;; rien n’est envoyé ni reçu</translation>
    </message>
    <message>
        <source>Halvane: sending or receiving (open connections: %1)</source>
        <translation>Halvane&#xa0;: envoi ou réception (connexions ouvertes&#xa0;: %1)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Quit Halvane</source>
        <translation>Quitter Halvane</translation>
    </message>
    <message>
        <source>Halvane keeps sharing</source>
        <translation>Halvane continue le partage</translation>
    </message>
    <message>
        <source>Its window is closed; downloads, knocks and files sent to you go on. To show the window again, start Halvane from the applications menu.</source>
        <translation>Sa fenêtre est fermée&#xa0;; les téléchargements, les demandes d’accès et les fichiers qu’on vous envoie continuent. Pour revoir la fenêtre, relancez Halvane depuis le menu des applications.</translation>
    </message>
</context>
<context>
    <name>ShareSession</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... et %n autre.</numerusform>
            <numerusform>... et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2 was not loaded: %3. Only a file of yours that nobody else may write is loaded; the next save replaces it.</source>
        <translation>%1 dans %2 n’a pas été chargé&#xa0;: %3. Seul un fichier vous appartenant et que personne d’autre ne peut modifier est chargé&#xa0;; le prochain enregistrement le remplacera.</translation>
    </message>
    <message>
        <source>file.txt has 1 line with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>file.txt contient 1 ligne dont le nom comporte un caractère de contrôle (comme un saut de ligne)&#xa0;; Halvane ne la partage pas et le prochain enregistrement l’omettra&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>file.txt has %n lines with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>
            <numerusform>file.txt contient %n ligne dont le nom comporte un caractère de contrôle (comme un saut de ligne)&#xa0;; Halvane ne la partage pas et le prochain enregistrement l’omettra&#xa0;:</numerusform>
            <numerusform>file.txt contient %n lignes dont le nom comporte un caractère de contrôle (comme un saut de ligne)&#xa0;; Halvane ne les partage pas et le prochain enregistrement les omettra&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>file.txt lists more than %1 files, the most Halvane shares. These rows are shown but not shared, and file.txt keeps only the first %1 from now on:</source>
        <translation>file.txt répertorie plus de %1 fichiers, le maximum que Halvane partage. Ces lignes sont affichées mais pas partagées, et file.txt ne conserve désormais que les %1 premiers&#xa0;:</translation>
    </message>
    <message>
        <source>More than %1 addresses are allowed, the most Halvane lets download at once. These rows are not allowed, whatever their status reads, and user.txt keeps only the first %1 from now on:</source>
        <translation>Plus de %1 adresses sont autorisées, le maximum que Halvane laisse télécharger à la fois. Ces lignes ne sont pas autorisées, quel que soit leur statut affiché, et user.txt ne conserve désormais que les %1 premières&#xa0;:</translation>
    </message>
    <message>
        <source>%1 cannot be saved in %2: %3.

The lists stay as this window shows them and are saved again with your next change. Until a save succeeds, what changed is lost when Halvane ends.</source>
        <translation>Impossible d’enregistrer %1 dans %2&#xa0;: %3.

Les listes restent telles que cette fenêtre les affiche et seront de nouveau enregistrées à votre prochaine modification. Tant qu’un enregistrement n’a pas réussi, les modifications seront perdues à la fermeture de Halvane.</translation>
    </message>
    <message>
        <source>%1 was not marked %2: Halvane lets at most %3 addresses download at once. Set another address to Disabled or remove it first.</source>
        <translation>%1 n’a pas reçu le statut %2&#xa0;: Halvane laisse au plus %3 adresses télécharger à la fois. Désactivez ou retirez d’abord une autre adresse.</translation>
    </message>
    <message numerus="yes">
        <source>These files were not added: their names hold a control character (such as a line break), which Halvane does not share.</source>
        <translation>
            <numerusform>Ce fichier n’a pas été ajouté&#xa0;: son nom contient un caractère de contrôle (comme un saut de ligne)&#xa0;; Halvane ne partage pas de tels fichiers.</numerusform>
            <numerusform>Ces fichiers n’ont pas été ajoutés&#xa0;: leurs noms contiennent un caractère de contrôle (comme un saut de ligne)&#xa0;; Halvane ne partage pas de tels fichiers.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>1 fichier n’a pas été ajouté&#xa0;: Halvane partage au plus %1 fichiers. Retirez-en pour en ajouter d’autres.</translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>
            <numerusform>%n fichier n’a pas été ajouté&#xa0;: Halvane partage au plus %1 fichiers. Retirez-en pour en ajouter d’autres.</numerusform>
            <numerusform>%n fichiers n’ont pas été ajoutés&#xa0;: Halvane partage au plus %1 fichiers. Retirez-en pour en ajouter d’autres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Liste blanche</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>TransferProgressView</name>
    <message>
        <source>Sent %1 of %2 (%3)</source>
        <translation>Envoyé&#xa0;: %1 sur %2 (%3)</translation>
    </message>
    <message>
        <source>Sent %1 of %2 (%3) to %4</source>
        <translation>Envoyé à %4&#xa0;: %1 sur %2 (%3)</translation>
    </message>
    <message>
        <source>Sent %1 of %2</source>
        <translation>Envoyé&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Sent %1 of %2 to %3</source>
        <translation>Envoyé à %3&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Sent %1</source>
        <translation>Envoyé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sent %1 to %2</source>
        <translation>Envoyé à %2&#xa0;: %1</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Running: %1/s, about %2 left.</source>
        <translation>En cours&#xa0;: %1/s, il reste environ %2.</translation>
    </message>
    <message>
        <source>Running: %1/s.</source>
        <translation>En cours&#xa0;: %1/s.</translation>
    </message>
    <message>
        <source>Running.</source>
        <translation>En cours.</translation>
    </message>
    <message>
        <source>Not moving: nothing sent for 2 s.</source>
        <translation>À l’arrêt&#xa0;: rien n’a été envoyé depuis 2&#xa0;s.</translation>
    </message>
    <message>
        <source>A resumed download counts from the point where it resumed: the bar shows the part sent on this connection.</source>
        <translation>Un téléchargement repris compte à partir du point de reprise&#xa0;: la barre indique la partie envoyée sur cette connexion.</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>%1 B</source>
        <translation>%1 o</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 Gio</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 Tio</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 Pio</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%1 Eio</translation>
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
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A byte count and the percentage of the file it is: &quot;512.0 MiB, 73 %&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
