<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppFolders</name>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. Have it moved away (by its owner, or root); Halvane then makes a new one of yours.</source>
        <translation>Halvane 不会用文件夹 %1 存放 file.txt 和 user.txt：%2。其他用户若在其中放入列表，就能决定共享您的哪些文件以及与谁共享，因此不会读写其中的任何内容，列表也不会被保存。请让该文件夹的所有者或 root 将其移走，之后 Halvane 会新建一个归您所有的文件夹。</translation>
    </message>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. To use it, make it yours alone: %3, then start Halvane again.</source>
        <translation>Halvane 不会用文件夹 %1 存放 file.txt 和 user.txt：%2。其他用户若在其中放入列表，就能决定共享您的哪些文件以及与谁共享，因此不会读写其中的任何内容，列表也不会被保存。若要使用该文件夹，请将其设为仅归您所有：%3，然后重新启动 Halvane。</translation>
    </message>
    <message>
        <source>The folder for file.txt and user.txt cannot be made (%1): the lists will not be kept.</source>
        <translation>无法创建存放 file.txt 和 user.txt 的文件夹（%1）：列表将不会被保存。</translation>
    </message>
</context>
<context>
    <name>ArchiveWords</name>
    <message>
        <source>%1 is too large to download as one archive (at most %2 files and folders, %3 levels deep). Share the folders inside it instead.</source>
        <translation>%1 太大，无法作为一个归档下载（最多 %2 个文件和文件夹，深 %3 层）。请改为共享其中的文件夹。</translation>
    </message>
    <message>
        <source>another user&apos;s: %1</source>
        <translation>其他用户的：%1</translation>
    </message>
    <message>
        <source>pipes, sockets or devices: %1</source>
        <translation>管道、套接字或设备：%1</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>无法读取的：%1</translation>
    </message>
    <message>
        <source>folder loops: %1</source>
        <translation>文件夹循环：%1</translation>
    </message>
    <message>
        <source>names that lead out of the archive: %1</source>
        <translation>指向归档之外的名称：%1</translation>
    </message>
    <message>
        <source>The archive of %1 leaves out %2.</source>
        <translation>%1 的归档未包含 %2。</translation>
    </message>
</context>
<context>
    <name>ArrivalDlg</name>
    <message>
        <source>Files from %1</source>
        <translation>来自 %1 的文件</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>已接收的文件</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>&amp;Open folder</source>
        <translation>打开文件夹(&amp;O)</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>arrived</source>
        <translation>已收到</translation>
    </message>
    <message>
        <source>%1 of %2, %3/s</source>
        <translation>%1 / %2，%3/s</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2, %3 arrived:</source>
        <translation>正从 %1 接收 1 个文件到 %2，已收到 %3 个：</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2, %3 arrived:</source>
        <translation>
            <numerusform>正从 %1 接收 %n 个文件到 %2，已收到 %3 个：</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2:</source>
        <translation>正从 %1 接收 1 个文件到 %2：</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2:</source>
        <translation>
            <numerusform>正从 %1 接收 %n 个文件到 %2：</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch from %1 in %2 ended before every file came. 1 file arrived whole:</source>
        <translation>来自 %1 的这批文件（保存到 %2）未能全部传完。完整收到 1 个文件：</translation>
    </message>
    <message numerus="yes">
        <source>A batch from %1 in %2 ended before every file came. %n files arrived whole:</source>
        <translation>
            <numerusform>来自 %1 的这批文件（保存到 %2）未能全部传完。完整收到 %n 个文件：</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arrived from %1 in %2:</source>
        <translation>已从 %1 收到 1 个文件，保存在 %2：</translation>
    </message>
    <message numerus="yes">
        <source>%n files arrived from %1 in %2:</source>
        <translation>
            <numerusform>已从 %1 收到 %n 个文件，保存在 %2：</numerusform>
        </translation>
    </message>
    <message>
        <source>Files arriving from %1</source>
        <translation>正在接收来自 %1 的文件</translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>已收到来自 %1 的文件</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Halvane</source>
        <translation>关于 Halvane</translation>
    </message>
    <message>
        <source>Halvane Version %1</source>
        <translation>Halvane 版本 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CInputDlg</name>
    <message>
        <source>Input Dialog Box</source>
        <translation>输入对话框</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>用户信息</translation>
    </message>
</context>
<context>
    <name>CLinkStatic</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>操作系统的内存
或资源不足。</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>找不到指定的文件。</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>找不到指定的路径。</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>操作系统拒绝
访问指定的文件。</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>内存不足，无法完成该操作。</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE 文件无效
（非 Win32 .EXE，或 .EXE 映像有错误）。</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>发生共享冲突。 </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>文件名关联
不完整或无效。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>由于请求超时，
DDE 事务无法完成。</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE 事务失败。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>由于正在处理
其他 DDE 事务，
此 DDE 事务无法完成。</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>没有与指定文件扩展名
关联的应用程序。</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>找不到指定的动态链接库。</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>发生未知错误（%1）。</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>无法打开超链接：

%1</translation>
    </message>
</context>
<context>
    <name>CShareDlg</name>
    <message>
        <source>&amp;Enable</source>
        <translation>启用(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>禁用(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;White List</source>
        <translation>白名单(&amp;W)</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Another program holds both ports: stop it, then restart Halvane.</source>
        <translation>未能在端口 80 或 81 上监听：%1。另一个程序占用了这两个端口：请停止该程序，然后重新启动 Halvane。</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Allow them with: %2, then restart Halvane.</source>
        <translation>未能在端口 80 或 81 上监听：%1。请用以下命令允许使用这两个端口：%2，然后重新启动 Halvane。</translation>
    </message>
    <message>
        <source>Listening on port %1, but this machine has no network address besides loopback (%2). Connect it to a network: its addresses appear here.</source>
        <translation>正在端口 %1 上监听，但本机除环回地址（%2）外没有其他网络地址。连接到网络后，本机地址将显示在这里。</translation>
    </message>
    <message>
        <source>File Transfer Area: drag and drop the files to the list below or remove them by right click</source>
        <translation>文件传输区：将文件拖放到下方列表，或右键单击将其移除</translation>
    </message>
    <message>
        <source>Public URLs: use one of the following URLs to download the above files</source>
        <translation>公共 URL：使用以下任一 URL 下载上方的文件</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>User Authentication Area: right click on the selected item and change the user&apos;s status</source>
        <translation>用户认证区：右键单击所选项目以更改用户状态</translation>
    </message>
    <message>
        <source>User Authentication Area</source>
        <translation>用户认证区</translation>
    </message>
    <message>
        <source>Clients that asked for access; the menu key sets their status</source>
        <translation>请求访问的客户端；按菜单键可设置其状态</translation>
    </message>
    <message>
        <source>File Transfer Area</source>
        <translation>文件传输区</translation>
    </message>
    <message>
        <source>Shared files and their downloads; Delete removes the selected files</source>
        <translation>共享的文件及其下载情况；按 Delete 键移除所选文件</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>公共 URL</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>用户信息</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>本地路径</translation>
    </message>
    <message>
        <source>Remote User</source>
        <translation>远程用户</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>Are you sure exit?</source>
        <translation>您确定要退出吗？</translation>
    </message>
    <message>
        <source>&amp;About Halvane...</source>
        <translation>关于 Halvane(&amp;A)...</translation>
    </message>
</context>
<context>
    <name>KnockNotifier</name>
    <message>
        <source>%1 asks for access</source>
        <translation>%1 请求访问</translation>
    </message>
</context>
<context>
    <name>OfferDlg</name>
    <message>
        <source>Saved as</source>
        <translation>保存为</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>%1 offers to send 1 file, %2 in all.</source>
        <translation>%1 想要发送 1 个文件，共 %2。</translation>
    </message>
    <message numerus="yes">
        <source>%1 offers to send %n files, %2 in all.</source>
        <translation>
            <numerusform>%1 想要发送 %n 个文件，共 %2。</numerusform>
        </translation>
    </message>
    <message>
        <source>The user list holds no information about it.</source>
        <translation>用户列表中没有关于对方的信息。</translation>
    </message>
    <message>
        <source>It typed &quot;%1&quot; at its knock (not verified: anyone can type any name).</source>
        <translation>对方请求访问时输入了“%1”（未经验证：任何人都能输入任意名称）。</translation>
    </message>
    <message>
        <source>The disk does not have room for them: make room before accepting.</source>
        <translation>磁盘空间不足，无法存放这些文件：请先腾出空间再接受。</translation>
    </message>
    <message>
        <source>The disk keeps %1 free after them.</source>
        <translation>接收后磁盘仍有 %1 可用空间。</translation>
    </message>
    <message>
        <source>They will be saved under these names:</source>
        <translation>这些文件将以下列名称保存：</translation>
    </message>
    <message>
        <source>Files offered by %1</source>
        <translation>来自 %1 的文件发送请求</translation>
    </message>
    <message>
        <source>Files offered</source>
        <translation>文件发送请求</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>接受(&amp;A)</translation>
    </message>
    <message>
        <source>Accept from %1 &amp;until Halvane ends</source>
        <translation>在 Halvane 退出前始终接受 %1 的文件(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>拒绝(&amp;D)</translation>
    </message>
</context>
<context>
    <name>PublicUrls</name>
    <message>
        <source>Show QR Codes</source>
        <translation>显示二维码</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>QrCodesDlg</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy this URL to the clipboard</source>
        <translation>将此 URL 复制到剪贴板</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>公共 URL</translation>
    </message>
    <message>
        <source>Send files to this computer:</source>
        <translation>向本机发送文件：</translation>
    </message>
</context>
<context>
    <name>ReceivingPanel</name>
    <message>
        <source>&amp;Receive files in</source>
        <translation>接收文件到(&amp;R)</translation>
    </message>
    <message>
        <source>Receive files</source>
        <translation>接收文件</translation>
    </message>
    <message>
        <source>Lets allowed clients offer files to send here; each offer is asked about. Off at every start</source>
        <translation>允许已获准的客户端向本机发送文件，每次都会先询问您。每次启动时默认关闭</translation>
    </message>
    <message>
        <source>Folder of received files</source>
        <translation>存放接收文件的文件夹</translation>
    </message>
    <message>
        <source>Receiving stays off: %1 cannot be used (%2).</source>
        <translation>接收仍保持关闭：无法使用 %1（%2）。</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Accept from %1 until Halvane ends</source>
        <translation>在 Halvane 退出前始终接受 %1 的文件</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1，保存在 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1 in %2</source>
        <translation>
            <numerusform>%n 个文件，共 %1，保存在 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>已收到来自 %1 的文件</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>SendPage</name>
    <message>
        <source>Send to this PC</source>
        <translation>发送到这台电脑</translation>
    </message>
    <message>
        <source>Choose files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Send other files</source>
        <translation>发送其他文件</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 字节</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n 字节</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 KB</translation>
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
        <translation>重新发送</translation>
    </message>
    <message>
        <source>Choose the files to send.</source>
        <translation>请选择要发送的文件。</translation>
    </message>
    <message numerus="yes">
        <source>These are %n files: send at most %1 at a time.</source>
        <translation>
            <numerusform>已选择 %n 个文件，每次最多只能发送 %1 个。</numerusform>
        </translation>
    </message>
    <message>
        <source>The names of these files are too long to send together: choose fewer files.</source>
        <translation>这些文件的名称太长，无法一起发送，请少选一些文件。</translation>
    </message>
    <message>
        <source>1 file, %1.</source>
        <translation>1 个文件，%1。</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1.</source>
        <translation>
            <numerusform>%n 个文件，共 %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering the files…</source>
        <translation>正在请求发送…</translation>
    </message>
    <message>
        <source>Waiting for the owner of this computer to accept the files…</source>
        <translation>正在等待电脑主人接受文件…</translation>
    </message>
    <message>
        <source>An offer from this phone is already waiting: try again in a moment.</source>
        <translation>这部手机已有一个发送请求在等待处理，请稍后再试。</translation>
    </message>
    <message>
        <source>The computer refused the files (%1).</source>
        <translation>电脑拒绝了这些文件（%1）。</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and try again.</source>
        <translation>无法连接到电脑，请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>The owner declined the files, or did not answer in time.</source>
        <translation>电脑主人拒绝了这些文件，或未及时回应。</translation>
    </message>
    <message>
        <source>This computer stopped receiving files.</source>
        <translation>这台电脑已停止接收文件。</translation>
    </message>
    <message>
        <source>This computer no longer knows the offer: send the files again.</source>
        <translation>这台电脑上已没有此发送请求，请重新发送文件。</translation>
    </message>
    <message>
        <source>The computer gave an answer this page does not know (%1).</source>
        <translation>电脑返回了本页面无法识别的响应（%1）。</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and send the files again.</source>
        <translation>无法连接到电脑，请检查网络连接后重新发送文件。</translation>
    </message>
    <message>
        <source>The computer cannot be reached right now: still trying…</source>
        <translation>暂时无法连接到电脑，正在重试…</translation>
    </message>
    <message>
        <source>Accepted. Sending: keep this page open until the files have arrived.</source>
        <translation>已接受，正在发送。文件送达前请不要关闭此页面。</translation>
    </message>
    <message>
        <source>Waiting to be sent</source>
        <translation>等待发送</translation>
    </message>
    <message>
        <source>The file has arrived.</source>
        <translation>文件已送达。</translation>
    </message>
    <message numerus="yes">
        <source>All %n files have arrived.</source>
        <translation>
            <numerusform>%n 个文件已全部送达。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file did not arrive: send it again.</source>
        <translation>文件未送达，请重新发送。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not arrive: send them again.</source>
        <translation>
            <numerusform>%n 个文件中有 %1 个未送达，请重新发送。</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>正在发送</translation>
    </message>
    <message>
        <source>Arrived as %1</source>
        <translation>已送达，保存为 %1</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>已送达</translation>
    </message>
    <message>
        <source>The computer is busy: sending again in a moment</source>
        <translation>电脑繁忙，稍后自动重新发送</translation>
    </message>
    <message>
        <source>There is no room for this file on the computer.</source>
        <translation>电脑存储空间不足，无法存放此文件。</translation>
    </message>
    <message>
        <source>The file was refused (%1).</source>
        <translation>文件被拒绝（%1）。</translation>
    </message>
    <message>
        <source>Asking how much has arrived</source>
        <translation>正在查询已送达的部分</translation>
    </message>
    <message>
        <source>The computer did not say how much has arrived.</source>
        <translation>电脑未告知已送达多少数据。</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>已中断</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>未发送</translation>
    </message>
    <message>
        <source>The owner stopped receiving files.</source>
        <translation>电脑主人已停止接收文件。</translation>
    </message>
    <message>
        <source>This batch is over: send the files again.</source>
        <translation>本次发送已结束，请重新发送文件。</translation>
    </message>
</context>
<context>
    <name>SessionShell</name>
    <message>
        <source>&amp;Show Halvane</source>
        <translation>显示 Halvane(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Receive files</source>
        <translation>接收文件(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep sharing when closed</source>
        <translation>关闭后继续共享(&amp;K)</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>登录时启动(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Quit Halvane</source>
        <translation>退出 Halvane(&amp;Q)</translation>
    </message>
    <message>
        <source>The setting cannot be saved in %1: %2. It holds until Halvane ends.</source>
        <translation>无法将设置保存到 %1：%2。此设置在 Halvane 结束前有效。</translation>
    </message>
    <message>
        <source>Halvane cannot start at login: %1.</source>
        <translation>Halvane 无法在登录时启动：%1。</translation>
    </message>
    <message>
        <source>Halvane still starts at login: %1.</source>
        <translation>Halvane 仍会在登录时启动：%1。</translation>
    </message>
    <message>
        <source>Halvane: sharing; nothing is being sent or received</source>
        <translation>Halvane：正在共享；没有发送或接收任何内容</translation>
    </message>
    <message>
        <source>Halvane: sending or receiving (open connections: %1)</source>
        <translation>Halvane：正在发送或接收（打开的连接：%1）</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Quit Halvane</source>
        <translation>退出 Halvane</translation>
    </message>
    <message>
        <source>Halvane keeps sharing</source>
        <translation>Halvane 继续共享</translation>
    </message>
    <message>
        <source>Its window is closed; downloads, knocks and files sent to you go on. To show the window again, start Halvane from the applications menu.</source>
        <translation>窗口已关闭；下载、访问请求以及发送给你的文件仍在继续。要再次显示窗口，请从应用程序菜单再次启动 Halvane。</translation>
    </message>
</context>
<context>
    <name>ShareSession</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>……另有 %n 个。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2 was not loaded: %3. Only a file of yours that nobody else may write is loaded; the next save replaces it.</source>
        <translation>未加载 %2 中的 %1：%3。只会加载归您所有且其他人无法写入的文件；下次保存时将替换该文件。</translation>
    </message>
    <message>
        <source>file.txt has 1 line with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>file.txt 中有 1 行的名称包含控制字符（如换行符），Halvane 不共享此类文件；下次保存时将略去该行：</translation>
    </message>
    <message numerus="yes">
        <source>file.txt has %n lines with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>
            <numerusform>file.txt 中有 %n 行的名称包含控制字符（如换行符），Halvane 不共享此类文件；下次保存时将略去这些行：</numerusform>
        </translation>
    </message>
    <message>
        <source>file.txt lists more than %1 files, the most Halvane shares. These rows are shown but not shared, and file.txt keeps only the first %1 from now on:</source>
        <translation>file.txt 列出的文件超过 %1 个，即 Halvane 的共享上限。以下各行会显示但不会共享，且从现在起 file.txt 只保留前 %1 个：</translation>
    </message>
    <message>
        <source>More than %1 addresses are allowed, the most Halvane lets download at once. These rows are not allowed, whatever their status reads, and user.txt keeps only the first %1 from now on:</source>
        <translation>已允许的地址超过 %1 个，即 Halvane 允许同时下载的上限。无论状态显示为何，以下各行均不被允许，且从现在起 user.txt 只保留前 %1 个：</translation>
    </message>
    <message>
        <source>%1 cannot be saved in %2: %3.

The lists stay as this window shows them and are saved again with your next change. Until a save succeeds, what changed is lost when Halvane ends.</source>
        <translation>无法将 %1 保存到 %2：%3。

列表将保持本窗口中显示的内容，并在您下次更改时再次保存。在保存成功之前退出 Halvane，所做的更改将会丢失。</translation>
    </message>
    <message>
        <source>%1 was not marked %2: Halvane lets at most %3 addresses download at once. Set another address to Disabled or remove it first.</source>
        <translation>未将 %1 设为 %2：Halvane 最多允许 %3 个地址同时下载。请先禁用或移除另一个地址。</translation>
    </message>
    <message numerus="yes">
        <source>These files were not added: their names hold a control character (such as a line break), which Halvane does not share.</source>
        <translation>
            <numerusform>以下文件未添加：其名称包含控制字符（如换行符），Halvane 不共享此类文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>1 个文件未添加：Halvane 最多共享 %1 个文件。请先移除一些文件，再添加其他文件。</translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>
            <numerusform>%n 个文件未添加：Halvane 最多共享 %1 个文件。请先移除一些文件，再添加其他文件。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>白名单</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
</context>
<context>
    <name>TransferProgressView</name>
    <message>
        <source>Sent %1 of %2 (%3)</source>
        <translation>已发送 %1 / %2（%3）</translation>
    </message>
    <message>
        <source>Sent %1 of %2 (%3) to %4</source>
        <translation>已向 %4 发送 %1 / %2（%3）</translation>
    </message>
    <message>
        <source>Sent %1 of %2</source>
        <translation>已发送 %1 / %2</translation>
    </message>
    <message>
        <source>Sent %1 of %2 to %3</source>
        <translation>已向 %3 发送 %1 / %2</translation>
    </message>
    <message>
        <source>Sent %1</source>
        <translation>已发送 %1</translation>
    </message>
    <message>
        <source>Sent %1 to %2</source>
        <translation>已向 %2 发送 %1</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>已完成。</translation>
    </message>
    <message>
        <source>Running: %1/s, about %2 left.</source>
        <translation>传输中：%1/s，剩余约 %2。</translation>
    </message>
    <message>
        <source>Running: %1/s.</source>
        <translation>传输中：%1/s。</translation>
    </message>
    <message>
        <source>Running.</source>
        <translation>传输中。</translation>
    </message>
    <message>
        <source>Not moving: nothing sent for 2 s.</source>
        <translation>停滞：已有 2 秒未发送任何数据。</translation>
    </message>
    <message>
        <source>A resumed download counts from the point where it resumed: the bar shows the part sent on this connection.</source>
        <translation>续传的下载从续传处开始计算：进度条显示的是本次连接发送的部分。</translation>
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
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A byte count and the percentage of the file it is: &quot;512.0 MiB, 73 %&quot;.</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
</TS>
