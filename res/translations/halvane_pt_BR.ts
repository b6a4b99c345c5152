<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppFolders</name>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. Have it moved away (by its owner, or root); Halvane then makes a new one of yours.</source>
        <translation>O Halvane não usa a pasta %1 para file.txt e user.txt: %2. Listas que outro usuário colocasse ali decidiriam quais arquivos seus são compartilhados, e com quem: nada ali é lido ou gravado, e as listas não serão mantidas. Peça ao dono da pasta (ou ao root) que a mova para outro lugar; depois o Halvane criará uma nova, só sua.</translation>
    </message>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. To use it, make it yours alone: %3, then start Halvane again.</source>
        <translation>O Halvane não usa a pasta %1 para file.txt e user.txt: %2. Listas que outro usuário pudesse colocar ali decidiriam quais arquivos seus são compartilhados, e com quem: nada ali é lido ou gravado, e as listas não serão mantidas. Para usá-la, torne-a só sua: %3 e depois inicie o Halvane novamente.</translation>
    </message>
    <message>
        <source>The folder for file.txt and user.txt cannot be made (%1): the lists will not be kept.</source>
        <translation>Não foi possível criar a pasta para file.txt e user.txt (%1): as listas não serão mantidas.</translation>
    </message>
</context>
<context>
    <name>ArchiveWords</name>
    <message>
        <source>%1 is too large to download as one archive (at most %2 files and folders, %3 levels deep). Share the folders inside it instead.</source>
        <translation>%1 é grande demais para ser baixada como um único arquivo compactado (no máximo %2 arquivos e pastas, %3 níveis de profundidade). Compartilhe as pastas dentro dela.</translation>
    </message>
    <message>
        <source>another user&apos;s: %1</source>
        <translation>de outro usuário: %1</translation>
    </message>
    <message>
        <source>pipes, sockets or devices: %1</source>
        <translation>pipes, sockets ou dispositivos: %1</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>ilegíveis: %1</translation>
    </message>
    <message>
        <source>folder loops: %1</source>
        <translation>laços de pastas: %1</translation>
    </message>
    <message>
        <source>names that lead out of the archive: %1</source>
        <translation>nomes que levam para fora do arquivo compactado: %1</translation>
    </message>
    <message>
        <source>The archive of %1 leaves out %2.</source>
        <translation>O arquivo compactado de %1 deixa de fora %2.</translation>
    </message>
</context>
<context>
    <name>ArrivalDlg</name>
    <message>
        <source>Files from %1</source>
        <translation>Arquivos de %1</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Arquivos recebidos</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebido</translation>
    </message>
    <message>
        <source>&amp;Open folder</source>
        <translation>&amp;Abrir pasta</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>aguardando</translation>
    </message>
    <message>
        <source>arrived</source>
        <translation>concluído</translation>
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
        <translation>Recebendo 1 arquivo de %1 em %2 (já recebidos: %3):</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2, %3 arrived:</source>
        <translation>
            <numerusform>Recebendo %n arquivo de %1 em %2 (já recebidos: %3):</numerusform>
            <numerusform>Recebendo %n arquivos de %1 em %2 (já recebidos: %3):</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2:</source>
        <translation>Recebendo 1 arquivo de %1 em %2:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2:</source>
        <translation>
            <numerusform>Recebendo %n arquivo de %1 em %2:</numerusform>
            <numerusform>Recebendo %n arquivos de %1 em %2:</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch from %1 in %2 ended before every file came. 1 file arrived whole:</source>
        <translation>Um envio de %1 para %2 terminou antes de todos os arquivos chegarem. 1 arquivo chegou completo:</translation>
    </message>
    <message numerus="yes">
        <source>A batch from %1 in %2 ended before every file came. %n files arrived whole:</source>
        <translation>
            <numerusform>Um envio de %1 para %2 terminou antes de todos os arquivos chegarem. %n arquivos chegaram completos:</numerusform>
            <numerusform>Um envio de %1 para %2 terminou antes de todos os arquivos chegarem. %n arquivos chegaram completos:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arrived from %1 in %2:</source>
        <translation>Chegou 1 arquivo de %1 em %2:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arrived from %1 in %2:</source>
        <translation>
            <numerusform>Chegou %n arquivo de %1 em %2:</numerusform>
            <numerusform>Chegaram %n arquivos de %1 em %2:</numerusform>
        </translation>
    </message>
    <message>
        <source>Files arriving from %1</source>
        <translation>Recebendo arquivos de %1</translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>Arquivos recebidos de %1</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Halvane</source>
        <translation>Sobre o Halvane</translation>
    </message>
    <message>
        <source>Halvane Version %1</source>
        <translation>Halvane versão %1</translation>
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
        <translation>Entrada de dados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Informações do usuário</translation>
    </message>
</context>
<context>
    <name>CLinkStatic</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>O sistema operacional está sem
memória ou recursos.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>O arquivo especificado não foi encontrado.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>O caminho especificado não foi encontrado.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>O sistema operacional negou
o acesso ao arquivo especificado.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Não havia memória suficiente para concluir a operação.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>O arquivo .EXE é inválido
(.EXE não Win32 ou erro na imagem do .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Ocorreu uma violação de compartilhamento. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>A associação do nome de arquivo está
incompleta ou é inválida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Não foi possível concluir a transação DDE
porque o tempo limite da solicitação expirou.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>A transação DDE falhou.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Não foi possível concluir a transação DDE
porque outras transações DDE
estavam sendo processadas.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Não há nenhum aplicativo associado
à extensão de nome de arquivo informada.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>A biblioteca de vínculo dinâmico especificada não foi encontrada.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Ocorreu um erro desconhecido (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Não foi possível abrir o hiperlink:

%1</translation>
    </message>
</context>
<context>
    <name>CShareDlg</name>
    <message>
        <source>&amp;Enable</source>
        <translation>&amp;Habilitar</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Desabilitar</translation>
    </message>
    <message>
        <source>&amp;White List</source>
        <translation>&amp;Lista branca</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Another program holds both ports: stop it, then restart Halvane.</source>
        <translation>Não foi possível escutar na porta 80 nem na 81: %1. Outro programa ocupa as duas portas: feche-o e reinicie o Halvane.</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Allow them with: %2, then restart Halvane.</source>
        <translation>Não foi possível escutar na porta 80 nem na 81: %1. Permita-as com: %2 e reinicie o Halvane.</translation>
    </message>
    <message>
        <source>Listening on port %1, but this machine has no network address besides loopback (%2). Connect it to a network: its addresses appear here.</source>
        <translation>Escutando na porta %1, mas este computador não tem endereço de rede além do loopback (%2). Conecte-o a uma rede: os endereços dele aparecerão aqui.</translation>
    </message>
    <message>
        <source>File Transfer Area: drag and drop the files to the list below or remove them by right click</source>
        <translation>Transferência de arquivos: arraste e solte os arquivos na lista abaixo ou remova-os com o botão direito</translation>
    </message>
    <message>
        <source>Public URLs: use one of the following URLs to download the above files</source>
        <translation>URLs públicas: use uma das URLs a seguir para baixar os arquivos acima</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>User Authentication Area: right click on the selected item and change the user&apos;s status</source>
        <translation>Autenticação de usuários: clique com o botão direito no item selecionado e altere o status do usuário</translation>
    </message>
    <message>
        <source>User Authentication Area</source>
        <translation>Autenticação de usuários</translation>
    </message>
    <message>
        <source>Clients that asked for access; the menu key sets their status</source>
        <translation>Clientes que pediram acesso; a tecla Menu define o status deles</translation>
    </message>
    <message>
        <source>File Transfer Area</source>
        <translation>Transferência de arquivos</translation>
    </message>
    <message>
        <source>Shared files and their downloads; Delete removes the selected files</source>
        <translation>Arquivos compartilhados e seus downloads; a tecla Delete remove os arquivos selecionados</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>URLs públicas</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Informações do usuário</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Caminho local</translation>
    </message>
    <message>
        <source>Remote User</source>
        <translation>Usuário remoto</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>Are you sure exit?</source>
        <translation>Deseja realmente sair?</translation>
    </message>
    <message>
        <source>&amp;About Halvane...</source>
        <translation>&amp;Sobre o Halvane...</translation>
    </message>
</context>
<context>
    <name>KnockNotifier</name>
    <message>
        <source>%1 asks for access</source>
        <translation>%1 pede acesso</translation>
    </message>
</context>
<context>
    <name>OfferDlg</name>
    <message>
        <source>Saved as</source>
        <translation>Salvo como</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>%1 offers to send 1 file, %2 in all.</source>
        <translation>%1 quer enviar 1 arquivo, %2 no total.</translation>
    </message>
    <message numerus="yes">
        <source>%1 offers to send %n files, %2 in all.</source>
        <translation>
            <numerusform>%1 quer enviar %n arquivo, %2 no total.</numerusform>
            <numerusform>%1 quer enviar %n arquivos, %2 no total.</numerusform>
        </translation>
    </message>
    <message>
        <source>The user list holds no information about it.</source>
        <translation>A lista de usuários não tem informações sobre este cliente.</translation>
    </message>
    <message>
        <source>It typed &quot;%1&quot; at its knock (not verified: anyone can type any name).</source>
        <translation>Ao pedir acesso, ele digitou &quot;%1&quot; (não verificado: qualquer um pode digitar qualquer nome).</translation>
    </message>
    <message>
        <source>The disk does not have room for them: make room before accepting.</source>
        <translation>O disco não tem espaço para eles: libere espaço antes de aceitar.</translation>
    </message>
    <message>
        <source>The disk keeps %1 free after them.</source>
        <translation>Depois de salvá-los, restarão %1 livres no disco.</translation>
    </message>
    <message>
        <source>They will be saved under these names:</source>
        <translation>Eles serão salvos com estes nomes:</translation>
    </message>
    <message>
        <source>Files offered by %1</source>
        <translation>Arquivos oferecidos por %1</translation>
    </message>
    <message>
        <source>Files offered</source>
        <translation>Arquivos oferecidos</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Aceitar</translation>
    </message>
    <message>
        <source>Accept from %1 &amp;until Halvane ends</source>
        <translation>Aceitar de %1 a&amp;té o Halvane fechar</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Recusar</translation>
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
        <translation>Copiar esta URL para a área de transferência</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>URLs públicas</translation>
    </message>
    <message>
        <source>Send files to this computer:</source>
        <translation>Enviar arquivos para este computador:</translation>
    </message>
</context>
<context>
    <name>ReceivingPanel</name>
    <message>
        <source>&amp;Receive files in</source>
        <translation>&amp;Receber arquivos em</translation>
    </message>
    <message>
        <source>Receive files</source>
        <translation>Receber arquivos</translation>
    </message>
    <message>
        <source>Lets allowed clients offer files to send here; each offer is asked about. Off at every start</source>
        <translation>Permite que clientes autorizados ofereçam arquivos para enviar para cá; cada oferta precisa de confirmação. Sempre desativado ao iniciar</translation>
    </message>
    <message>
        <source>Folder of received files</source>
        <translation>Pasta dos arquivos recebidos</translation>
    </message>
    <message>
        <source>Receiving stays off: %1 cannot be used (%2).</source>
        <translation>O recebimento continua desativado: não é possível usar %1 (%2).</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Accept from %1 until Halvane ends</source>
        <translation>Aceitar de %1 até o Halvane fechar</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1 in %2</source>
        <translation>
            <numerusform>%n arquivo, %1 em %2</numerusform>
            <numerusform>%n arquivos, %1 em %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>Arquivos recebidos de %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
</context>
<context>
    <name>SendPage</name>
    <message>
        <source>Send to this PC</source>
        <translation>Enviar para este PC</translation>
    </message>
    <message>
        <source>Choose files</source>
        <translation>Escolher arquivos</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send other files</source>
        <translation>Enviar outros arquivos</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n bytes</numerusform>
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
        <translation>Enviar de novo</translation>
    </message>
    <message>
        <source>Choose the files to send.</source>
        <translation>Escolha os arquivos que deseja enviar.</translation>
    </message>
    <message numerus="yes">
        <source>These are %n files: send at most %1 at a time.</source>
        <translation>
            <numerusform>Você escolheu %n arquivos: envie no máximo %1 por vez.</numerusform>
            <numerusform>Você escolheu %n arquivos: envie no máximo %1 por vez.</numerusform>
        </translation>
    </message>
    <message>
        <source>The names of these files are too long to send together: choose fewer files.</source>
        <translation>Os nomes destes arquivos são longos demais para enviá-los juntos: escolha menos arquivos.</translation>
    </message>
    <message>
        <source>1 file, %1.</source>
        <translation>1 arquivo, %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1.</source>
        <translation>
            <numerusform>%n arquivos, %1.</numerusform>
            <numerusform>%n arquivos, %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering the files…</source>
        <translation>Enviando a lista de arquivos…</translation>
    </message>
    <message>
        <source>Waiting for the owner of this computer to accept the files…</source>
        <translation>Aguardando o dono deste computador aceitar os arquivos…</translation>
    </message>
    <message>
        <source>An offer from this phone is already waiting: try again in a moment.</source>
        <translation>Já há um pedido deste celular aguardando resposta: tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>The computer refused the files (%1).</source>
        <translation>O computador recusou os arquivos (%1).</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and try again.</source>
        <translation>Não foi possível conectar ao computador: verifique a conexão e tente de novo.</translation>
    </message>
    <message>
        <source>The owner declined the files, or did not answer in time.</source>
        <translation>O dono recusou os arquivos ou não respondeu a tempo.</translation>
    </message>
    <message>
        <source>This computer stopped receiving files.</source>
        <translation>Este computador parou de receber arquivos.</translation>
    </message>
    <message>
        <source>This computer no longer knows the offer: send the files again.</source>
        <translation>Este computador não reconhece mais o pedido: envie os arquivos de novo.</translation>
    </message>
    <message>
        <source>The computer gave an answer this page does not know (%1).</source>
        <translation>O computador deu uma resposta que esta página não reconhece (%1).</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and send the files again.</source>
        <translation>Não foi possível conectar ao computador: verifique a conexão e envie os arquivos de novo.</translation>
    </message>
    <message>
        <source>The computer cannot be reached right now: still trying…</source>
        <translation>Sem conexão com o computador no momento: tentando de novo…</translation>
    </message>
    <message>
        <source>Accepted. Sending: keep this page open until the files have arrived.</source>
        <translation>Pedido aceito. Enviando: mantenha esta página aberta até os arquivos chegarem.</translation>
    </message>
    <message>
        <source>Waiting to be sent</source>
        <translation>Aguardando envio</translation>
    </message>
    <message>
        <source>The file has arrived.</source>
        <translation>O arquivo chegou.</translation>
    </message>
    <message numerus="yes">
        <source>All %n files have arrived.</source>
        <translation>
            <numerusform>Todos os %n arquivos chegaram.</numerusform>
            <numerusform>Todos os %n arquivos chegaram.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file did not arrive: send it again.</source>
        <translation>O arquivo não chegou: envie-o de novo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not arrive: send them again.</source>
        <translation>
            <numerusform>Nem todos os arquivos chegaram (faltando %1 de %n): envie-os de novo.</numerusform>
            <numerusform>Nem todos os arquivos chegaram (faltando %1 de %n): envie-os de novo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>Arrived as %1</source>
        <translation>Chegou como %1</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Chegou</translation>
    </message>
    <message>
        <source>The computer is busy: sending again in a moment</source>
        <translation>O computador está ocupado: enviando de novo em instantes</translation>
    </message>
    <message>
        <source>There is no room for this file on the computer.</source>
        <translation>Não há espaço para este arquivo no computador.</translation>
    </message>
    <message>
        <source>The file was refused (%1).</source>
        <translation>O arquivo foi recusado (%1).</translation>
    </message>
    <message>
        <source>Asking how much has arrived</source>
        <translation>Verificando quanto já chegou</translation>
    </message>
    <message>
        <source>The computer did not say how much has arrived.</source>
        <translation>O computador não informou quanto já chegou.</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Não enviado</translation>
    </message>
    <message>
        <source>The owner stopped receiving files.</source>
        <translation>O dono desativou o recebimento de arquivos.</translation>
    </message>
    <message>
        <source>This batch is over: send the files again.</source>
        <translation>Este envio terminou: envie os arquivos de novo.</translation>
    </message>
</context>
<context>
    <name>SessionShell</name>
    <message>
        <source>&amp;Show Halvane</source>
        <translation>&amp;Mostrar o Halvane</translation>
    </message>
    <message>
        <source>&amp;Receive files</source>
        <translation>&amp;Receber arquivos</translation>
    </message>
    <message>
        <source>&amp;Keep sharing when closed</source>
        <translation>Continuar &amp;compartilhando ao fechar</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Iniciar ao entrar na &amp;sessão</translation>
    </message>
    <message>
        <source>&amp;Quit Halvane</source>
        <translation>&amp;Sair do Halvane</translation>
    </message>
    <message>
        <source>The setting cannot be saved in %1: %2. It holds until Halvane ends.</source>
        <translation>A configuração não pode ser salva em %1: %2. Ela vale até o Halvane terminar.</translation>
    </message>
    <message>
        <source>Halvane cannot start at login: %1.</source>
        <translation>O Halvane não pode iniciar ao entrar na sessão: %1.</translation>
    </message>
    <message>
        <source>Halvane still starts at login: %1.</source>
        <translation>O Halvane continua iniciando ao entrar na sessão: %1.</translation>
    </message>
    <message>
        <source>Halvane: sharing; nothing is being sent or received</source>
        <translation>Halvane: compartilhando; nada está sendo enviado ou recebido</translation>
    </message>
    <message>
        <source>Halvane: sending or receiving (open connections: %1)</source>
        <translation>Halvane: enviando ou recebendo (conexões abertas: %1)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Quit Halvane</source>
        <translation>Sair do Halvane</translation>
    </message>
    <message>
        <source>Halvane keeps sharing</source>
        <translation>O Halvane continua compartilhando</translation>
    </message>
    <message>
        <source>Its window is closed; downloads, knocks and files sent to you go on. To show the window again, start Halvane from the applications menu.</source>
        <translation>A janela está fechada; downloads, pedidos de acesso e arquivos enviados a você continuam. Para mostrar a janela de novo, inicie o Halvane outra vez pelo menu de aplicativos.</translation>
    </message>
</context>
<context>
    <name>ShareSession</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... e mais %n.</numerusform>
            <numerusform>... e mais %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2 was not loaded: %3. Only a file of yours that nobody else may write is loaded; the next save replaces it.</source>
        <translation>%1 em %2 não foi carregado: %3. Só é carregado um arquivo seu em que mais ninguém possa gravar; o próximo salvamento o substituirá.</translation>
    </message>
    <message>
        <source>file.txt has 1 line with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>file.txt tem 1 linha com um caractere de controle (como uma quebra de linha) no nome; o Halvane não compartilha esses arquivos, e o próximo salvamento a deixará de fora:</translation>
    </message>
    <message numerus="yes">
        <source>file.txt has %n lines with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>
            <numerusform>file.txt tem %n linha com um caractere de controle (como uma quebra de linha) no nome; o Halvane não compartilha esses arquivos, e o próximo salvamento a deixará de fora:</numerusform>
            <numerusform>file.txt tem %n linhas com um caractere de controle (como uma quebra de linha) no nome; o Halvane não compartilha esses arquivos, e o próximo salvamento as deixará de fora:</numerusform>
        </translation>
    </message>
    <message>
        <source>file.txt lists more than %1 files, the most Halvane shares. These rows are shown but not shared, and file.txt keeps only the first %1 from now on:</source>
        <translation>file.txt lista mais de %1 arquivos, o máximo que o Halvane compartilha. Estas linhas são exibidas, mas não compartilhadas, e de agora em diante file.txt mantém só as %1 primeiras:</translation>
    </message>
    <message>
        <source>More than %1 addresses are allowed, the most Halvane lets download at once. These rows are not allowed, whatever their status reads, and user.txt keeps only the first %1 from now on:</source>
        <translation>Há mais de %1 endereços permitidos, o máximo que o Halvane deixa baixar ao mesmo tempo. Estas linhas não são permitidas, seja qual for o status exibido, e de agora em diante user.txt mantém só as %1 primeiras:</translation>
    </message>
    <message>
        <source>%1 cannot be saved in %2: %3.

The lists stay as this window shows them and are saved again with your next change. Until a save succeeds, what changed is lost when Halvane ends.</source>
        <translation>Não foi possível salvar %1 em %2: %3.

As listas continuam como esta janela as mostra e serão salvas de novo na sua próxima alteração. Até um salvamento dar certo, as alterações serão perdidas quando o Halvane for fechado.</translation>
    </message>
    <message>
        <source>%1 was not marked %2: Halvane lets at most %3 addresses download at once. Set another address to Disabled or remove it first.</source>
        <translation>%1 não foi marcado como %2: o Halvane deixa no máximo %3 endereços baixarem ao mesmo tempo. Primeiro desabilite ou remova outro endereço.</translation>
    </message>
    <message numerus="yes">
        <source>These files were not added: their names hold a control character (such as a line break), which Halvane does not share.</source>
        <translation>
            <numerusform>Este arquivo não foi adicionado: o nome dele contém um caractere de controle (como uma quebra de linha), que o Halvane não compartilha.</numerusform>
            <numerusform>Estes arquivos não foram adicionados: os nomes deles contêm um caractere de controle (como uma quebra de linha), que o Halvane não compartilha.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>1 arquivo não foi adicionado: o Halvane compartilha no máximo %1 arquivos. Remova alguns para adicionar outros.</translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>
            <numerusform>%n arquivo não foi adicionado: o Halvane compartilha no máximo %1 arquivos. Remova alguns para adicionar outros.</numerusform>
            <numerusform>%n arquivos não foram adicionados: o Halvane compartilha no máximo %1 arquivos. Remova alguns para adicionar outros.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>Enabled</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Lista branca</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desabilitado</translation>
    </message>
</context>
<context>
    <name>TransferProgressView</name>
    <message>
        <source>Sent %1 of %2 (%3)</source>
        <translation>Enviados %1 de %2 (%3)</translation>
    </message>
    <message>
        <source>Sent %1 of %2 (%3) to %4</source>
        <translation>Enviados %1 de %2 (%3) para %4</translation>
    </message>
    <message>
        <source>Sent %1 of %2</source>
        <translation>Enviados %1 de %2</translation>
    </message>
    <message>
        <source>Sent %1 of %2 to %3</source>
        <translation>Enviados %1 de %2 para %3</translation>
    </message>
    <message>
        <source>Sent %1</source>
        <translation>Enviados %1</translation>
    </message>
    <message>
        <source>Sent %1 to %2</source>
        <translation>Enviados %1 para %2</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Running: %1/s, about %2 left.</source>
        <translation>Em andamento: %1/s, faltam cerca de %2.</translation>
    </message>
    <message>
        <source>Running: %1/s.</source>
        <translation>Em andamento: %1/s.</translation>
    </message>
    <message>
        <source>Running.</source>
        <translation>Em andamento.</translation>
    </message>
    <message>
        <source>Not moving: nothing sent for 2 s.</source>
        <translation>Parado: nada enviado nos últimos 2 s.</translation>
    </message>
    <message>
        <source>A resumed download counts from the point where it resumed: the bar shows the part sent on this connection.</source>
        <translation>Um download retomado é contado a partir do ponto em que foi retomado: a barra mostra a parte enviada nesta conexão.</translation>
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
