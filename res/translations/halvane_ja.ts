<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AppFolders</name>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. Have it moved away (by its owner, or root); Halvane then makes a new one of yours.</source>
        <translation>Halvane はフォルダー %1 を file.txt と user.txt の保存に使用しません: %2。他のユーザーがそこにリストを置くと、あなたのどのファイルを誰と共有するかを決められてしまうため、そこでは何も読み書きせず、リストも保存されません。所有者または root にフォルダーを移動してもらってください。その後、Halvane があなた専用のフォルダーを新しく作成します。</translation>
    </message>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. To use it, make it yours alone: %3, then start Halvane again.</source>
        <translation>Halvane はフォルダー %1 を file.txt と user.txt の保存に使用しません: %2。他のユーザーがそこにリストを置くと、あなたのどのファイルを誰と共有するかを決められてしまうため、そこでは何も読み書きせず、リストも保存されません。使用するには、フォルダーをあなた専用にしてから (%3)、Halvane を再起動してください。</translation>
    </message>
    <message>
        <source>The folder for file.txt and user.txt cannot be made (%1): the lists will not be kept.</source>
        <translation>file.txt と user.txt 用のフォルダーを作成できません (%1)。リストは保存されません。</translation>
    </message>
</context>
<context>
    <name>ArchiveWords</name>
    <message>
        <source>%1 is too large to download as one archive (at most %2 files and folders, %3 levels deep). Share the folders inside it instead.</source>
        <translation>%1 は大きすぎるため、1 つのアーカイブとしてダウンロードできません (最大 %2 個のファイルとフォルダー、%3 階層まで)。代わりに中のフォルダーを共有してください。</translation>
    </message>
    <message>
        <source>another user&apos;s: %1</source>
        <translation>他のユーザーのもの: %1</translation>
    </message>
    <message>
        <source>pipes, sockets or devices: %1</source>
        <translation>パイプ、ソケット、デバイス: %1</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>読み取れないもの: %1</translation>
    </message>
    <message>
        <source>folder loops: %1</source>
        <translation>フォルダーのループ: %1</translation>
    </message>
    <message>
        <source>names that lead out of the archive: %1</source>
        <translation>アーカイブの外を指す名前: %1</translation>
    </message>
    <message>
        <source>The archive of %1 leaves out %2.</source>
        <translation>%1 のアーカイブから除外されたもの: %2。</translation>
    </message>
</context>
<context>
    <name>ArrivalDlg</name>
    <message>
        <source>Files from %1</source>
        <translation>%1 からのファイル</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>受信したファイル</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>受信済み</translation>
    </message>
    <message>
        <source>&amp;Open folder</source>
        <translation>フォルダーを開く(&amp;O)</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>arrived</source>
        <translation>受信完了</translation>
    </message>
    <message>
        <source>%1 of %2, %3/s</source>
        <translation>%1 / %2、%3/s</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2, %3 arrived:</source>
        <translation>%1 から %2 へ 1 個のファイルを受信中 (%3 個は受信済み):</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2, %3 arrived:</source>
        <translation>
            <numerusform>%1 から %2 へ %n 個のファイルを受信中 (%3 個は受信済み):</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2:</source>
        <translation>%1 から %2 へ 1 個のファイルを受信中:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2:</source>
        <translation>
            <numerusform>%1 から %2 へ %n 個のファイルを受信中:</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch from %1 in %2 ended before every file came. 1 file arrived whole:</source>
        <translation>%1 から %2 への転送は、すべてのファイルが届く前に終了しました。完全に受信できたファイルは 1 個です:</translation>
    </message>
    <message numerus="yes">
        <source>A batch from %1 in %2 ended before every file came. %n files arrived whole:</source>
        <translation>
            <numerusform>%1 から %2 への転送は、すべてのファイルが届く前に終了しました。完全に受信できたファイルは %n 個です:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arrived from %1 in %2:</source>
        <translation>%1 から %2 へ 1 個のファイルを受信しました:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arrived from %1 in %2:</source>
        <translation>
            <numerusform>%1 から %2 へ %n 個のファイルを受信しました:</numerusform>
        </translation>
    </message>
    <message>
        <source>Files arriving from %1</source>
        <translation>%1 からファイルを受信中</translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>%1 からファイルを受信しました</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Halvane</source>
        <translation>Halvane について</translation>
    </message>
    <message>
        <source>Halvane Version %1</source>
        <translation>Halvane バージョン %1</translation>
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
        <translation>入力ダイアログ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>ユーザー情報</translation>
    </message>
</context>
<context>
    <name>CLinkStatic</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>オペレーティングシステムのメモリまたは
リソースが不足しています。</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>指定されたファイルが見つかりません。</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>指定されたパスが見つかりません。</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>オペレーティングシステムによって
指定されたファイルへのアクセスが拒否されました。</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>操作を完了するのに十分なメモリがありません。</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE ファイルが無効です
(Win32 以外の .EXE か、.EXE イメージにエラーがあります)。</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>共有違反が発生しました。 </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>ファイル名の関連付けが
不完全か無効です。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>要求がタイムアウトしたため、
DDE トランザクションを完了できませんでした。</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE トランザクションに失敗しました。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>ほかの DDE トランザクションを処理中だったため、
この DDE トランザクションを
完了できませんでした。</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>指定されたファイル拡張子に
関連付けられたアプリケーションがありません。</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>指定されたダイナミックリンクライブラリが見つかりません。</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>不明なエラー (%1) が発生しました。</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>ハイパーリンクを開けません:

%1</translation>
    </message>
</context>
<context>
    <name>CShareDlg</name>
    <message>
        <source>&amp;Enable</source>
        <translation>有効にする(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>無効にする(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;White List</source>
        <translation>ホワイトリスト(&amp;W)</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Another program holds both ports: stop it, then restart Halvane.</source>
        <translation>ポート 80、81 のどちらでも待ち受けを開始できませんでした: %1。別のプログラムが両方のポートを使用しています。そのプログラムを停止してから Halvane を再起動してください。</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Allow them with: %2, then restart Halvane.</source>
        <translation>ポート 80、81 のどちらでも待ち受けを開始できませんでした: %1。次のコマンドで許可してから Halvane を再起動してください: %2</translation>
    </message>
    <message>
        <source>Listening on port %1, but this machine has no network address besides loopback (%2). Connect it to a network: its addresses appear here.</source>
        <translation>ポート %1 で待ち受けていますが、このマシンにはループバック (%2) 以外のネットワークアドレスがありません。ネットワークに接続すると、アドレスがここに表示されます。</translation>
    </message>
    <message>
        <source>File Transfer Area: drag and drop the files to the list below or remove them by right click</source>
        <translation>ファイル転送エリア: 下のリストにファイルをドラッグして追加するか、右クリックで削除します</translation>
    </message>
    <message>
        <source>Public URLs: use one of the following URLs to download the above files</source>
        <translation>公開 URL: 以下のいずれかの URL から上記のファイルをダウンロードできます</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>User Authentication Area: right click on the selected item and change the user&apos;s status</source>
        <translation>ユーザー認証エリア: 選択した項目を右クリックしてユーザーのステータスを変更します</translation>
    </message>
    <message>
        <source>User Authentication Area</source>
        <translation>ユーザー認証エリア</translation>
    </message>
    <message>
        <source>Clients that asked for access; the menu key sets their status</source>
        <translation>アクセスを要求したクライアント。メニューキーでステータスを設定します</translation>
    </message>
    <message>
        <source>File Transfer Area</source>
        <translation>ファイル転送エリア</translation>
    </message>
    <message>
        <source>Shared files and their downloads; Delete removes the selected files</source>
        <translation>共有ファイルとそのダウンロード状況。Delete キーで選択したファイルを削除します</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>公開 URL</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>ユーザー情報</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>送信済み</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>ローカルパス</translation>
    </message>
    <message>
        <source>Remote User</source>
        <translation>リモートユーザー</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>Are you sure exit?</source>
        <translation>本当に終了しますか?</translation>
    </message>
    <message>
        <source>&amp;About Halvane...</source>
        <translation>Halvane について(&amp;A)...</translation>
    </message>
</context>
<context>
    <name>KnockNotifier</name>
    <message>
        <source>%1 asks for access</source>
        <translation>%1 がアクセスを要求しています</translation>
    </message>
</context>
<context>
    <name>OfferDlg</name>
    <message>
        <source>Saved as</source>
        <translation>保存名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>%1 offers to send 1 file, %2 in all.</source>
        <translation>%1 が 1 個のファイル (合計 %2) を送信しようとしています。</translation>
    </message>
    <message numerus="yes">
        <source>%1 offers to send %n files, %2 in all.</source>
        <translation>
            <numerusform>%1 が %n 個のファイル (合計 %2) を送信しようとしています。</numerusform>
        </translation>
    </message>
    <message>
        <source>The user list holds no information about it.</source>
        <translation>ユーザーリストには、この相手の情報がありません。</translation>
    </message>
    <message>
        <source>It typed &quot;%1&quot; at its knock (not verified: anyone can type any name).</source>
        <translation>相手はアクセス要求時に「%1」と入力しました (未確認: 誰でも任意の名前を入力できます)。</translation>
    </message>
    <message>
        <source>The disk does not have room for them: make room before accepting.</source>
        <translation>ディスクの空き容量が足りません。受け入れる前に空き容量を確保してください。</translation>
    </message>
    <message>
        <source>The disk keeps %1 free after them.</source>
        <translation>受信後のディスクの空き容量は %1 です。</translation>
    </message>
    <message>
        <source>They will be saved under these names:</source>
        <translation>次の名前で保存されます:</translation>
    </message>
    <message>
        <source>Files offered by %1</source>
        <translation>%1 からのファイル送信要求</translation>
    </message>
    <message>
        <source>Files offered</source>
        <translation>ファイル送信要求</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>受け入れる(&amp;A)</translation>
    </message>
    <message>
        <source>Accept from %1 &amp;until Halvane ends</source>
        <translation>Halvane 終了まで %1 から受け入れる(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>拒否(&amp;D)</translation>
    </message>
</context>
<context>
    <name>PublicUrls</name>
    <message>
        <source>Show QR Codes</source>
        <translation>QR コードを表示</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>QrCodesDlg</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy this URL to the clipboard</source>
        <translation>この URL をクリップボードにコピー</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>公開 URL</translation>
    </message>
    <message>
        <source>Send files to this computer:</source>
        <translation>このコンピューターにファイルを送信:</translation>
    </message>
</context>
<context>
    <name>ReceivingPanel</name>
    <message>
        <source>&amp;Receive files in</source>
        <translation>ファイルの受信先(&amp;R)</translation>
    </message>
    <message>
        <source>Receive files</source>
        <translation>ファイルを受信</translation>
    </message>
    <message>
        <source>Lets allowed clients offer files to send here; each offer is asked about. Off at every start</source>
        <translation>許可されたクライアントからのファイル送信を受け付けます。送信のたびに確認します。起動時は常にオフ</translation>
    </message>
    <message>
        <source>Folder of received files</source>
        <translation>受信したファイルの保存先フォルダー</translation>
    </message>
    <message>
        <source>Receiving stays off: %1 cannot be used (%2).</source>
        <translation>受信はオフのままです: %1 を使用できません (%2)。</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>受け入れる</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Accept from %1 until Halvane ends</source>
        <translation>Halvane 終了まで %1 から受け入れる</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 (保存先: %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1 in %2</source>
        <translation>
            <numerusform>%n 個のファイル (合計 %1、保存先: %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>%1 からファイルを受信しました</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>SendPage</name>
    <message>
        <source>Send to this PC</source>
        <translation>この PC に送信</translation>
    </message>
    <message>
        <source>Choose files</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Send other files</source>
        <translation>ほかのファイルを送信</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 バイト</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n バイト</numerusform>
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
        <translation>再送信</translation>
    </message>
    <message>
        <source>Choose the files to send.</source>
        <translation>送信するファイルを選択してください。</translation>
    </message>
    <message numerus="yes">
        <source>These are %n files: send at most %1 at a time.</source>
        <translation>
            <numerusform>%n 個のファイルが選択されています。一度に送信できるのは %1 個までです。</numerusform>
        </translation>
    </message>
    <message>
        <source>The names of these files are too long to send together: choose fewer files.</source>
        <translation>ファイル名が長すぎるため、まとめて送信できません。ファイルの数を減らしてください。</translation>
    </message>
    <message>
        <source>1 file, %1.</source>
        <translation>1 個のファイル (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1.</source>
        <translation>
            <numerusform>%n 個のファイル (合計 %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering the files…</source>
        <translation>送信を要求しています…</translation>
    </message>
    <message>
        <source>Waiting for the owner of this computer to accept the files…</source>
        <translation>このコンピューターの所有者がファイルを受け入れるのを待っています…</translation>
    </message>
    <message>
        <source>An offer from this phone is already waiting: try again in a moment.</source>
        <translation>このスマートフォンからの送信要求がすでに保留中です。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The computer refused the files (%1).</source>
        <translation>コンピューターがファイルを拒否しました (%1)。</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and try again.</source>
        <translation>コンピューターに接続できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The owner declined the files, or did not answer in time.</source>
        <translation>所有者がファイルを拒否したか、時間内に応答がありませんでした。</translation>
    </message>
    <message>
        <source>This computer stopped receiving files.</source>
        <translation>このコンピューターはファイルの受信を停止しました。</translation>
    </message>
    <message>
        <source>This computer no longer knows the offer: send the files again.</source>
        <translation>この送信要求はコンピューター側で無効になりました。ファイルをもう一度送信してください。</translation>
    </message>
    <message>
        <source>The computer gave an answer this page does not know (%1).</source>
        <translation>コンピューターから、このページでは解釈できない応答が返されました (%1)。</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and send the files again.</source>
        <translation>コンピューターに接続できませんでした。接続を確認して、ファイルをもう一度送信してください。</translation>
    </message>
    <message>
        <source>The computer cannot be reached right now: still trying…</source>
        <translation>コンピューターに接続できません。再試行しています…</translation>
    </message>
    <message>
        <source>Accepted. Sending: keep this page open until the files have arrived.</source>
        <translation>受け入れられました。送信中です。ファイルが届くまでこのページを開いたままにしてください。</translation>
    </message>
    <message>
        <source>Waiting to be sent</source>
        <translation>送信待ち</translation>
    </message>
    <message>
        <source>The file has arrived.</source>
        <translation>ファイルが届きました。</translation>
    </message>
    <message numerus="yes">
        <source>All %n files have arrived.</source>
        <translation>
            <numerusform>%n 個のファイルがすべて届きました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file did not arrive: send it again.</source>
        <translation>ファイルが届きませんでした。もう一度送信してください。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not arrive: send them again.</source>
        <translation>
            <numerusform>%n 個中 %1 個のファイルが届きませんでした。もう一度送信してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>送信中</translation>
    </message>
    <message>
        <source>Arrived as %1</source>
        <translation>送信完了 (%1 として保存)</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>送信完了</translation>
    </message>
    <message>
        <source>The computer is busy: sending again in a moment</source>
        <translation>コンピューターが混み合っています。まもなく再送信します</translation>
    </message>
    <message>
        <source>There is no room for this file on the computer.</source>
        <translation>コンピューターにこのファイルを保存する空き容量がありません。</translation>
    </message>
    <message>
        <source>The file was refused (%1).</source>
        <translation>ファイルが拒否されました (%1)。</translation>
    </message>
    <message>
        <source>Asking how much has arrived</source>
        <translation>受信済みのサイズを確認中</translation>
    </message>
    <message>
        <source>The computer did not say how much has arrived.</source>
        <translation>コンピューターから受信済みのサイズが返されませんでした。</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>未送信</translation>
    </message>
    <message>
        <source>The owner stopped receiving files.</source>
        <translation>所有者がファイルの受信を停止しました。</translation>
    </message>
    <message>
        <source>This batch is over: send the files again.</source>
        <translation>この送信はすでに終了しています。ファイルをもう一度送信してください。</translation>
    </message>
</context>
<context>
    <name>SessionShell</name>
    <message>
        <source>&amp;Show Halvane</source>
        <translation>Halvane を表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Receive files</source>
        <translation>ファイルを受信(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep sharing when closed</source>
        <translation>閉じても共有を続ける(&amp;K)</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>ログイン時に起動(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Quit Halvane</source>
        <translation>Halvane を終了(&amp;Q)</translation>
    </message>
    <message>
        <source>The setting cannot be saved in %1: %2. It holds until Halvane ends.</source>
        <translation>設定を %1 に保存できません: %2。この設定は Halvane の終了まで有効です。</translation>
    </message>
    <message>
        <source>Halvane cannot start at login: %1.</source>
        <translation>Halvane をログイン時に起動できません: %1。</translation>
    </message>
    <message>
        <source>Halvane still starts at login: %1.</source>
        <translation>Halvane は引き続きログイン時に起動します: %1。</translation>
    </message>
    <message>
        <source>Halvane: sharing; nothing is being sent or received</source>
        <translation>Halvane: 共有中。送受信しているものはありません</translation>
    </message>
    <message>
        <source>Halvane: sending or receiving (open connections: %1)</source>
        <translation>Halvane: 送受信中 (開いている接続: %1)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Quit Halvane</source>
        <translation>Halvane を終了</translation>
    </message>
    <message>
        <source>Halvane keeps sharing</source>
        <translation>Halvane は共有を続けています</translation>
    </message>
    <message>
        <source>Its window is closed; downloads, knocks and files sent to you go on. To show the window again, start Halvane from the applications menu.</source>
        <translation>ウィンドウは閉じていますが、ダウンロード、アクセス要求、あなたへのファイル送信は続きます。ウィンドウを再び表示するには、アプリケーションメニューから Halvane をもう一度起動してください。</translation>
    </message>
</context>
<context>
    <name>ShareSession</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>...ほか %n 件。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2 was not loaded: %3. Only a file of yours that nobody else may write is loaded; the next save replaces it.</source>
        <translation>%2 の %1 を読み込みませんでした: %3。読み込むのは、あなたが所有し、他の誰も書き込めないファイルだけです。次回の保存時に置き換えられます。</translation>
    </message>
    <message>
        <source>file.txt has 1 line with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>file.txt には、名前に制御文字 (改行など) を含む行が 1 行あります。Halvane はこれを共有しません。次回の保存時にこの行は除外されます:</translation>
    </message>
    <message numerus="yes">
        <source>file.txt has %n lines with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>
            <numerusform>file.txt には、名前に制御文字 (改行など) を含む行が %n 行あります。Halvane はこれらを共有しません。次回の保存時にこれらの行は除外されます:</numerusform>
        </translation>
    </message>
    <message>
        <source>file.txt lists more than %1 files, the most Halvane shares. These rows are shown but not shared, and file.txt keeps only the first %1 from now on:</source>
        <translation>file.txt には、Halvane で共有できる上限の %1 個を超えるファイルが記載されています。以下の行は表示されますが共有されません。今後 file.txt には最初の %1 個だけが保存されます:</translation>
    </message>
    <message>
        <source>More than %1 addresses are allowed, the most Halvane lets download at once. These rows are not allowed, whatever their status reads, and user.txt keeps only the first %1 from now on:</source>
        <translation>許可されたアドレスが、Halvane で同時にダウンロードできる上限の %1 個を超えています。以下の行はステータスの表示にかかわらず許可されません。今後 user.txt には最初の %1 個だけが保存されます:</translation>
    </message>
    <message>
        <source>%1 cannot be saved in %2: %3.

The lists stay as this window shows them and are saved again with your next change. Until a save succeeds, what changed is lost when Halvane ends.</source>
        <translation>%1 を %2 に保存できません: %3。

リストはこのウィンドウの表示どおりに保たれ、次に変更したときに再度保存されます。保存に成功するまでは、Halvane を終了すると変更内容は失われます。</translation>
    </message>
    <message>
        <source>%1 was not marked %2: Halvane lets at most %3 addresses download at once. Set another address to Disabled or remove it first.</source>
        <translation>%1 を %2 に設定できませんでした: Halvane で同時にダウンロードできるアドレスは最大 %3 個です。先にほかのアドレスを無効にするか削除してください。</translation>
    </message>
    <message numerus="yes">
        <source>These files were not added: their names hold a control character (such as a line break), which Halvane does not share.</source>
        <translation>
            <numerusform>以下のファイルは追加されませんでした: 名前に制御文字 (改行など) が含まれています。Halvane はこのようなファイルを共有しません。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>1 個のファイルを追加できませんでした: Halvane で共有できるファイルは最大 %1 個です。ほかのファイルを追加するには、先にいくつか削除してください。</translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>
            <numerusform>%n 個のファイルを追加できませんでした: Halvane で共有できるファイルは最大 %1 個です。ほかのファイルを追加するには、先にいくつか削除してください。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>ホワイトリスト</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>TransferProgressView</name>
    <message>
        <source>Sent %1 of %2 (%3)</source>
        <translation>%1 / %2 を送信済み (%3)</translation>
    </message>
    <message>
        <source>Sent %1 of %2 (%3) to %4</source>
        <translation>%4 へ %1 / %2 を送信済み (%3)</translation>
    </message>
    <message>
        <source>Sent %1 of %2</source>
        <translation>%1 / %2 を送信済み</translation>
    </message>
    <message>
        <source>Sent %1 of %2 to %3</source>
        <translation>%3 へ %1 / %2 を送信済み</translation>
    </message>
    <message>
        <source>Sent %1</source>
        <translation>%1 を送信済み</translation>
    </message>
    <message>
        <source>Sent %1 to %2</source>
        <translation>%2 へ %1 を送信済み</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Running: %1/s, about %2 left.</source>
        <translation>転送中: %1/s、残り約 %2。</translation>
    </message>
    <message>
        <source>Running: %1/s.</source>
        <translation>転送中: %1/s。</translation>
    </message>
    <message>
        <source>Running.</source>
        <translation>転送中。</translation>
    </message>
    <message>
        <source>Not moving: nothing sent for 2 s.</source>
        <translation>停滞中: 2 秒間データが送信されていません。</translation>
    </message>
    <message>
        <source>A resumed download counts from the point where it resumed: the bar shows the part sent on this connection.</source>
        <translation>再開したダウンロードは再開した位置から数えます。バーにはこの接続で送信した分だけが表示されます。</translation>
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
        <translation>%1 時間 %2 分</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A byte count and the percentage of the file it is: &quot;512.0 MiB, 73 %&quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
</context>
</TS>
