<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AppFolders</name>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. Have it moved away (by its owner, or root); Halvane then makes a new one of yours.</source>
        <translation>Halvane no usa la carpeta %1 para file.txt y user.txt: %2. Las listas que otro usuario pudiera poner allí decidirían cuáles de sus archivos se comparten y con quién: allí no se lee ni se escribe nada, y las listas no se conservarán. Pida que la muevan a otro sitio (su propietario o root); Halvane creará entonces una nueva que le pertenezca.</translation>
    </message>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. To use it, make it yours alone: %3, then start Halvane again.</source>
        <translation>Halvane no usa la carpeta %1 para file.txt y user.txt: %2. Las listas que otro usuario pudiera poner allí decidirían cuáles de sus archivos se comparten y con quién: allí no se lee ni se escribe nada, y las listas no se conservarán. Para usarla, quite a los demás el permiso de escritura: %3, y vuelva a iniciar Halvane.</translation>
    </message>
    <message>
        <source>The folder for file.txt and user.txt cannot be made (%1): the lists will not be kept.</source>
        <translation>No se puede crear la carpeta para file.txt y user.txt (%1): las listas no se conservarán.</translation>
    </message>
</context>
<context>
    <name>ArchiveWords</name>
    <message>
        <source>%1 is too large to download as one archive (at most %2 files and folders, %3 levels deep). Share the folders inside it instead.</source>
        <translation>%1 es demasiado grande para descargarse como un solo archivo comprimido (como máximo %2 archivos y carpetas, %3 niveles de profundidad). Comparte en su lugar las carpetas que contiene.</translation>
    </message>
    <message>
        <source>another user&apos;s: %1</source>
        <translation>de otro usuario: %1</translation>
    </message>
    <message>
        <source>pipes, sockets or devices: %1</source>
        <translation>tuberías, sockets o dispositivos: %1</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>ilegibles: %1</translation>
    </message>
    <message>
        <source>folder loops: %1</source>
        <translation>bucles de carpetas: %1</translation>
    </message>
    <message>
        <source>names that lead out of the archive: %1</source>
        <translation>nombres que llevan fuera del archivo: %1</translation>
    </message>
    <message>
        <source>The archive of %1 leaves out %2.</source>
        <translation>El archivo comprimido de %1 omite %2.</translation>
    </message>
</context>
<context>
    <name>ArrivalDlg</name>
    <message>
        <source>Files from %1</source>
        <translation>Archivos de %1</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Archivos recibidos</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>&amp;Open folder</source>
        <translation>&amp;Abrir carpeta</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>arrived</source>
        <translation>recibido</translation>
    </message>
    <message>
        <source>%1 of %2, %3/s</source>
        <translation>%1 de %2, %3/s</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2, %3 arrived:</source>
        <translation>Se está recibiendo 1 archivo de %1 en %2 (ya han llegado %3):</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2, %3 arrived:</source>
        <translation>
            <numerusform>Se está recibiendo %n archivo de %1 en %2 (ya han llegado %3):</numerusform>
            <numerusform>Se están recibiendo %n archivos de %1 en %2 (ya han llegado %3):</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2:</source>
        <translation>Se está recibiendo 1 archivo de %1 en %2:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2:</source>
        <translation>
            <numerusform>Se está recibiendo %n archivo de %1 en %2:</numerusform>
            <numerusform>Se están recibiendo %n archivos de %1 en %2:</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch from %1 in %2 ended before every file came. 1 file arrived whole:</source>
        <translation>Un envío de %1 a %2 terminó antes de que llegaran todos los archivos. 1 archivo llegó completo:</translation>
    </message>
    <message numerus="yes">
        <source>A batch from %1 in %2 ended before every file came. %n files arrived whole:</source>
        <translation>
            <numerusform>Un envío de %1 a %2 terminó antes de que llegaran todos los archivos. %n archivo llegó completo:</numerusform>
            <numerusform>Un envío de %1 a %2 terminó antes de que llegaran todos los archivos. %n archivos llegaron completos:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arrived from %1 in %2:</source>
        <translation>Se ha recibido 1 archivo de %1 en %2:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arrived from %1 in %2:</source>
        <translation>
            <numerusform>Se ha recibido %n archivo de %1 en %2:</numerusform>
            <numerusform>Se han recibido %n archivos de %1 en %2:</numerusform>
        </translation>
    </message>
    <message>
        <source>Files arriving from %1</source>
        <translation>Recibiendo archivos de %1</translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>Archivos recibidos de %1</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Halvane</source>
        <translation>Acerca de Halvane</translation>
    </message>
    <message>
        <source>Halvane Version %1</source>
        <translation>Halvane versión %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CInputDlg</name>
    <message>
        <source>Input Dialog Box</source>
        <translation>Introducir datos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Información del usuario</translation>
    </message>
</context>
<context>
    <name>CLinkStatic</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>El sistema operativo se ha quedado sin
memoria o recursos.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>No se encontró el archivo especificado.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>No se encontró la ruta especificada.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>El sistema operativo denegó el
acceso al archivo especificado.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>No había memoria suficiente para completar la operación.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>El archivo .EXE no es válido
(.EXE no Win32 o error en la imagen .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Se produjo una infracción de uso compartido. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>La asociación de archivos está
incompleta o no es válida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>La transacción DDE no se pudo
completar porque se agotó el tiempo de espera de la solicitud.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transacción DDE falló.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>La transacción DDE no se pudo
completar porque se estaban procesando
otras transacciones DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>No hay ninguna aplicación asociada
a la extensión de nombre de archivo indicada.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>No se encontró la biblioteca de vínculos dinámicos especificada.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Se produjo un error desconocido (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>No se pudo abrir el enlace:

%1</translation>
    </message>
</context>
<context>
    <name>CShareDlg</name>
    <message>
        <source>&amp;Enable</source>
        <translation>Ac&amp;tivar</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Desactivar</translation>
    </message>
    <message>
        <source>&amp;White List</source>
        <translation>&amp;Lista blanca</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Another program holds both ports: stop it, then restart Halvane.</source>
        <translation>No se puede escuchar en el puerto 80 ni en el 81: %1. Otro programa ocupa ambos puertos: deténgalo y reinicie Halvane.</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Allow them with: %2, then restart Halvane.</source>
        <translation>No se puede escuchar en el puerto 80 ni en el 81: %1. Permítalos con: %2, y reinicie Halvane.</translation>
    </message>
    <message>
        <source>Listening on port %1, but this machine has no network address besides loopback (%2). Connect it to a network: its addresses appear here.</source>
        <translation>Escuchando en el puerto %1, pero esta máquina no tiene ninguna dirección de red aparte de la de bucle local (%2). Conéctela a una red: sus direcciones aparecerán aquí.</translation>
    </message>
    <message>
        <source>File Transfer Area: drag and drop the files to the list below or remove them by right click</source>
        <translation>Área de transferencia de archivos: arrastre y suelte los archivos en la lista de abajo o quítelos con el botón derecho</translation>
    </message>
    <message>
        <source>Public URLs: use one of the following URLs to download the above files</source>
        <translation>URL públicas: use una de las siguientes URL para descargar los archivos de arriba</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>User Authentication Area: right click on the selected item and change the user&apos;s status</source>
        <translation>Área de autenticación de usuarios: pulse con el botón derecho en el elemento seleccionado para cambiar el estado del usuario</translation>
    </message>
    <message>
        <source>User Authentication Area</source>
        <translation>Área de autenticación de usuarios</translation>
    </message>
    <message>
        <source>Clients that asked for access; the menu key sets their status</source>
        <translation>Clientes que han pedido acceso; la tecla de menú cambia su estado</translation>
    </message>
    <message>
        <source>File Transfer Area</source>
        <translation>Área de transferencia de archivos</translation>
    </message>
    <message>
        <source>Shared files and their downloads; Delete removes the selected files</source>
        <translation>Archivos compartidos y sus descargas; Supr quita los archivos seleccionados</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>URL públicas</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Información del usuario</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Ruta local</translation>
    </message>
    <message>
        <source>Remote User</source>
        <translation>Usuario remoto</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Are you sure exit?</source>
        <translation>¿Seguro que quiere salir?</translation>
    </message>
    <message>
        <source>&amp;About Halvane...</source>
        <translation>&amp;Acerca de Halvane...</translation>
    </message>
</context>
<context>
    <name>KnockNotifier</name>
    <message>
        <source>%1 asks for access</source>
        <translation>%1 solicita acceso</translation>
    </message>
</context>
<context>
    <name>OfferDlg</name>
    <message>
        <source>Saved as</source>
        <translation>Guardado como</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>%1 offers to send 1 file, %2 in all.</source>
        <translation>%1 quiere enviarle 1 archivo de %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 offers to send %n files, %2 in all.</source>
        <translation>
            <numerusform>%1 quiere enviarle %n archivo de %2.</numerusform>
            <numerusform>%1 quiere enviarle %n archivos, %2 en total.</numerusform>
        </translation>
    </message>
    <message>
        <source>The user list holds no information about it.</source>
        <translation>La lista de usuarios no tiene información sobre esta dirección.</translation>
    </message>
    <message>
        <source>It typed &quot;%1&quot; at its knock (not verified: anyone can type any name).</source>
        <translation>Al solicitar acceso escribió «%1» (sin verificar: cualquiera puede escribir cualquier nombre).</translation>
    </message>
    <message>
        <source>The disk does not have room for them: make room before accepting.</source>
        <translation>No hay espacio en el disco para estos archivos: libere espacio antes de aceptar.</translation>
    </message>
    <message>
        <source>The disk keeps %1 free after them.</source>
        <translation>Después quedarán libres %1 en el disco.</translation>
    </message>
    <message>
        <source>They will be saved under these names:</source>
        <translation>Se guardarán con estos nombres:</translation>
    </message>
    <message>
        <source>Files offered by %1</source>
        <translation>Archivos ofrecidos por %1</translation>
    </message>
    <message>
        <source>Files offered</source>
        <translation>Archivos ofrecidos</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Accept from %1 &amp;until Halvane ends</source>
        <translation>Aceptar de %1 &amp;hasta que se cierre Halvane</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Rechazar</translation>
    </message>
</context>
<context>
    <name>PublicUrls</name>
    <message>
        <source>Show QR Codes</source>
        <translation>Mostrar códigos QR</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>QrCodesDlg</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy this URL to the clipboard</source>
        <translation>Copiar esta URL al portapapeles</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>URL públicas</translation>
    </message>
    <message>
        <source>Send files to this computer:</source>
        <translation>Enviar archivos a este equipo:</translation>
    </message>
</context>
<context>
    <name>ReceivingPanel</name>
    <message>
        <source>&amp;Receive files in</source>
        <translation>&amp;Recibir archivos en</translation>
    </message>
    <message>
        <source>Receive files</source>
        <translation>Recibir archivos</translation>
    </message>
    <message>
        <source>Lets allowed clients offer files to send here; each offer is asked about. Off at every start</source>
        <translation>Permite que los clientes autorizados le ofrezcan archivos; se le preguntará por cada oferta. Desactivado al iniciar</translation>
    </message>
    <message>
        <source>Folder of received files</source>
        <translation>Carpeta de archivos recibidos</translation>
    </message>
    <message>
        <source>Receiving stays off: %1 cannot be used (%2).</source>
        <translation>La recepción sigue desactivada: no se puede usar %1 (%2).</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Accept from %1 until Halvane ends</source>
        <translation>Aceptar de %1 hasta que se cierre Halvane</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1 in %2</source>
        <translation>
            <numerusform>%n archivo, %1 en %2</numerusform>
            <numerusform>%n archivos, %1 en %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>Archivos recibidos de %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>SendPage</name>
    <message>
        <source>Send to this PC</source>
        <translation>Enviar a este equipo</translation>
    </message>
    <message>
        <source>Choose files</source>
        <translation>Elegir archivos</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send other files</source>
        <translation>Enviar otros archivos</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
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
        <translation>Volver a enviar</translation>
    </message>
    <message>
        <source>Choose the files to send.</source>
        <translation>Elija los archivos que quiere enviar.</translation>
    </message>
    <message numerus="yes">
        <source>These are %n files: send at most %1 at a time.</source>
        <translation>
            <numerusform>Ha elegido %n archivo: envíe como máximo %1 a la vez.</numerusform>
            <numerusform>Ha elegido %n archivos: envíe como máximo %1 a la vez.</numerusform>
        </translation>
    </message>
    <message>
        <source>The names of these files are too long to send together: choose fewer files.</source>
        <translation>Los nombres de estos archivos son demasiado largos para enviarlos juntos: elija menos archivos.</translation>
    </message>
    <message>
        <source>1 file, %1.</source>
        <translation>1 archivo de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1.</source>
        <translation>
            <numerusform>%n archivo de %1.</numerusform>
            <numerusform>%n archivos, %1 en total.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering the files…</source>
        <translation>Ofreciendo los archivos…</translation>
    </message>
    <message>
        <source>Waiting for the owner of this computer to accept the files…</source>
        <translation>Esperando a que el propietario de este equipo acepte los archivos…</translation>
    </message>
    <message>
        <source>An offer from this phone is already waiting: try again in a moment.</source>
        <translation>Ya hay una oferta de este teléfono en espera: inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>The computer refused the files (%1).</source>
        <translation>El equipo rechazó los archivos (%1).</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and try again.</source>
        <translation>No se pudo conectar con el equipo: compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The owner declined the files, or did not answer in time.</source>
        <translation>El propietario rechazó los archivos o no respondió a tiempo.</translation>
    </message>
    <message>
        <source>This computer stopped receiving files.</source>
        <translation>Este equipo ha dejado de recibir archivos.</translation>
    </message>
    <message>
        <source>This computer no longer knows the offer: send the files again.</source>
        <translation>Este equipo ya no reconoce la oferta: vuelva a enviar los archivos.</translation>
    </message>
    <message>
        <source>The computer gave an answer this page does not know (%1).</source>
        <translation>El equipo dio una respuesta inesperada (%1).</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and send the files again.</source>
        <translation>No se pudo conectar con el equipo: compruebe la conexión y vuelva a enviar los archivos.</translation>
    </message>
    <message>
        <source>The computer cannot be reached right now: still trying…</source>
        <translation>Ahora mismo no se puede conectar con el equipo: reintentando…</translation>
    </message>
    <message>
        <source>Accepted. Sending: keep this page open until the files have arrived.</source>
        <translation>Aceptado. Enviando: mantenga esta página abierta hasta que lleguen los archivos.</translation>
    </message>
    <message>
        <source>Waiting to be sent</source>
        <translation>Pendiente de envío</translation>
    </message>
    <message>
        <source>The file has arrived.</source>
        <translation>El archivo ha llegado.</translation>
    </message>
    <message numerus="yes">
        <source>All %n files have arrived.</source>
        <translation>
            <numerusform>Ha llegado %n archivo.</numerusform>
            <numerusform>Han llegado los %n archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file did not arrive: send it again.</source>
        <translation>El archivo no llegó: vuelva a enviarlo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not arrive: send them again.</source>
        <translation>
            <numerusform>Hay %1 de %n archivo sin llegar: vuelva a enviar lo que falta.</numerusform>
            <numerusform>Hay %1 de %n archivos sin llegar: vuelva a enviar lo que falta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>Arrived as %1</source>
        <translation>Recibido como %1</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>The computer is busy: sending again in a moment</source>
        <translation>El equipo está ocupado: se reintentará en un momento</translation>
    </message>
    <message>
        <source>There is no room for this file on the computer.</source>
        <translation>No hay espacio para este archivo en el equipo.</translation>
    </message>
    <message>
        <source>The file was refused (%1).</source>
        <translation>Se rechazó el archivo (%1).</translation>
    </message>
    <message>
        <source>Asking how much has arrived</source>
        <translation>Comprobando cuánto ha llegado</translation>
    </message>
    <message>
        <source>The computer did not say how much has arrived.</source>
        <translation>El equipo no indicó cuánto ha llegado.</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrumpido</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>No enviado</translation>
    </message>
    <message>
        <source>The owner stopped receiving files.</source>
        <translation>El propietario desactivó la recepción de archivos.</translation>
    </message>
    <message>
        <source>This batch is over: send the files again.</source>
        <translation>Este envío ha terminado: vuelva a enviar los archivos.</translation>
    </message>
</context>
<context>
    <name>SessionShell</name>
    <message>
        <source>&amp;Show Halvane</source>
        <translation>&amp;Mostrar Halvane</translation>
    </message>
    <message>
        <source>&amp;Receive files</source>
        <translation>&amp;Recibir archivos</translation>
    </message>
    <message>
        <source>&amp;Keep sharing when closed</source>
        <translation>Seguir &amp;compartiendo al cerrar</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Iniciar al iniciar &amp;sesión</translation>
    </message>
    <message>
        <source>&amp;Quit Halvane</source>
        <translation>&amp;Salir de Halvane</translation>
    </message>
    <message>
        <source>The setting cannot be saved in %1: %2. It holds until Halvane ends.</source>
        <translation>El ajuste no se puede guardar en %1: %2. Vale hasta que Halvane termine.</translation>
    </message>
    <message>
        <source>Halvane cannot start at login: %1.</source>
        <translation>Halvane no puede iniciarse al iniciar sesión: %1.</translation>
    </message>
    <message>
        <source>Halvane still starts at login: %1.</source>
        <translation>Halvane sigue iniciándose al iniciar sesión: %1.</translation>
    </message>
    <message>
        <source>Halvane: sharing; nothing is being sent or received</source>
        <translation>Halvane: compartiendo; no se envía ni recibe nada</translation>
    </message>
    <message>
        <source>Halvane: sending or receiving (open connections: %1)</source>
        <translation>Halvane: enviando o recibiendo (conexiones abiertas: %1)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Quit Halvane</source>
        <translation>Salir de Halvane</translation>
    </message>
    <message>
        <source>Halvane keeps sharing</source>
        <translation>Halvane sigue compartiendo</translation>
    </message>
    <message>
        <source>Its window is closed; downloads, knocks and files sent to you go on. To show the window again, start Halvane from the applications menu.</source>
        <translation>Su ventana está cerrada; las descargas, las solicitudes de acceso y los archivos que le envían continúan. Para volver a mostrar la ventana, inicie Halvane de nuevo desde el menú de aplicaciones.</translation>
    </message>
</context>
<context>
    <name>ShareSession</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... y %n más.</numerusform>
            <numerusform>... y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2 was not loaded: %3. Only a file of yours that nobody else may write is loaded; the next save replaces it.</source>
        <translation>No se cargó %1 de %2: %3. Solo se carga un archivo suyo en el que nadie más pueda escribir; el próximo guardado lo reemplazará.</translation>
    </message>
    <message>
        <source>file.txt has 1 line with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>file.txt tiene 1 línea con un carácter de control (como un salto de línea) en el nombre, que Halvane no comparte; el próximo guardado la omitirá:</translation>
    </message>
    <message numerus="yes">
        <source>file.txt has %n lines with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>
            <numerusform>file.txt tiene %n línea con un carácter de control (como un salto de línea) en el nombre, que Halvane no comparte; el próximo guardado la omitirá:</numerusform>
            <numerusform>file.txt tiene %n líneas con un carácter de control (como un salto de línea) en el nombre, que Halvane no comparte; el próximo guardado las omitirá:</numerusform>
        </translation>
    </message>
    <message>
        <source>file.txt lists more than %1 files, the most Halvane shares. These rows are shown but not shared, and file.txt keeps only the first %1 from now on:</source>
        <translation>file.txt enumera más de %1 archivos, el máximo que comparte Halvane. Estas filas se muestran pero no se comparten, y a partir de ahora file.txt solo conserva los primeros %1:</translation>
    </message>
    <message>
        <source>More than %1 addresses are allowed, the most Halvane lets download at once. These rows are not allowed, whatever their status reads, and user.txt keeps only the first %1 from now on:</source>
        <translation>Hay más de %1 direcciones permitidas, el máximo que Halvane deja descargar a la vez. Estas filas no están permitidas, indique lo que indique su estado, y a partir de ahora user.txt solo conserva las primeras %1:</translation>
    </message>
    <message>
        <source>%1 cannot be saved in %2: %3.

The lists stay as this window shows them and are saved again with your next change. Until a save succeeds, what changed is lost when Halvane ends.</source>
        <translation>No se puede guardar %1 en %2: %3.

Las listas se quedan como las muestra esta ventana y se volverán a guardar con su próximo cambio. Mientras no se guarden correctamente, los cambios se perderán al cerrar Halvane.</translation>
    </message>
    <message>
        <source>%1 was not marked %2: Halvane lets at most %3 addresses download at once. Set another address to Disabled or remove it first.</source>
        <translation>%1 no se marcó como %2: Halvane deja descargar a la vez a %3 direcciones como máximo. Desactive o quite antes otra dirección.</translation>
    </message>
    <message numerus="yes">
        <source>These files were not added: their names hold a control character (such as a line break), which Halvane does not share.</source>
        <translation>
            <numerusform>Este archivo no se añadió: su nombre contiene un carácter de control (como un salto de línea); Halvane no comparte esos archivos.</numerusform>
            <numerusform>Estos archivos no se añadieron: sus nombres contienen un carácter de control (como un salto de línea); Halvane no comparte esos archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>No se añadió 1 archivo: Halvane comparte como máximo %1 archivos. Quite algunos para añadir otros.</translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>
            <numerusform>No se añadió %n archivo: Halvane comparte como máximo %1 archivos. Quite algunos para añadir otros.</numerusform>
            <numerusform>No se añadieron %n archivos: Halvane comparte como máximo %1 archivos. Quite algunos para añadir otros.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Lista blanca</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>TransferProgressView</name>
    <message>
        <source>Sent %1 of %2 (%3)</source>
        <translation>Enviado: %1 de %2 (%3)</translation>
    </message>
    <message>
        <source>Sent %1 of %2 (%3) to %4</source>
        <translation>Enviado a %4: %1 de %2 (%3)</translation>
    </message>
    <message>
        <source>Sent %1 of %2</source>
        <translation>Enviado: %1 de %2</translation>
    </message>
    <message>
        <source>Sent %1 of %2 to %3</source>
        <translation>Enviado a %3: %1 de %2</translation>
    </message>
    <message>
        <source>Sent %1</source>
        <translation>Enviado: %1</translation>
    </message>
    <message>
        <source>Sent %1 to %2</source>
        <translation>Enviado a %2: %1</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>Completado.</translation>
    </message>
    <message>
        <source>Running: %1/s, about %2 left.</source>
        <translation>En curso: %1/s, quedan unos %2.</translation>
    </message>
    <message>
        <source>Running: %1/s.</source>
        <translation>En curso: %1/s.</translation>
    </message>
    <message>
        <source>Running.</source>
        <translation>En curso.</translation>
    </message>
    <message>
        <source>Not moving: nothing sent for 2 s.</source>
        <translation>Detenido: no se ha enviado nada en los últimos 2 s.</translation>
    </message>
    <message>
        <source>A resumed download counts from the point where it resumed: the bar shows the part sent on this connection.</source>
        <translation>Una descarga reanudada cuenta desde el punto en que se reanudó: la barra muestra la parte enviada por esta conexión.</translation>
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
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A byte count and the percentage of the file it is: &quot;512.0 MiB, 73 %&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
