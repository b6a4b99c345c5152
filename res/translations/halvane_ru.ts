<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AppFolders</name>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. Have it moved away (by its owner, or root); Halvane then makes a new one of yours.</source>
        <translation>Halvane не использует папку %1 для file.txt и user.txt: %2. Списки, которые мог бы положить туда другой пользователь, определяли бы, к каким вашим файлам и кому открыт доступ, поэтому там ничего не читается и не записывается, а списки не сохраняются. Попросите владельца папки (или root) переместить её; тогда Halvane создаст новую, принадлежащую вам.</translation>
    </message>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. To use it, make it yours alone: %3, then start Halvane again.</source>
        <translation>Halvane не использует папку %1 для file.txt и user.txt: %2. Списки, которые мог бы положить туда другой пользователь, определяли бы, к каким вашим файлам и кому открыт доступ, поэтому там ничего не читается и не записывается, а списки не сохраняются. Чтобы использовать эту папку, запретите запись в неё всем, кроме себя: %3, затем снова запустите Halvane.</translation>
    </message>
    <message>
        <source>The folder for file.txt and user.txt cannot be made (%1): the lists will not be kept.</source>
        <translation>Не удаётся создать папку для file.txt и user.txt (%1): списки не будут сохраняться.</translation>
    </message>
</context>
<context>
    <name>ArchiveWords</name>
    <message>
        <source>%1 is too large to download as one archive (at most %2 files and folders, %3 levels deep). Share the folders inside it instead.</source>
        <translation>%1 слишком велика, чтобы скачать её одним архивом (не более %2 файлов и папок, не глубже %3 уровней). Откройте доступ к папкам внутри неё.</translation>
    </message>
    <message>
        <source>another user&apos;s: %1</source>
        <translation>другого пользователя: %1</translation>
    </message>
    <message>
        <source>pipes, sockets or devices: %1</source>
        <translation>каналы, сокеты или устройства: %1</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>нечитаемые: %1</translation>
    </message>
    <message>
        <source>folder loops: %1</source>
        <translation>петли папок: %1</translation>
    </message>
    <message>
        <source>names that lead out of the archive: %1</source>
        <translation>имена, ведущие за пределы архива: %1</translation>
    </message>
    <message>
        <source>The archive of %1 leaves out %2.</source>
        <translation>Архив %1 не включает %2.</translation>
    </message>
</context>
<context>
    <name>ArrivalDlg</name>
    <message>
        <source>Files from %1</source>
        <translation>Файлы от %1</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Полученные файлы</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>&amp;Open folder</source>
        <translation>&amp;Открыть папку</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>ожидание</translation>
    </message>
    <message>
        <source>arrived</source>
        <translation>получен</translation>
    </message>
    <message>
        <source>%1 of %2, %3/s</source>
        <translation>%1 из %2, %3/с</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2, %3 arrived:</source>
        <translation>От %1 в папку %2 поступает 1 файл (уже получено: %3):</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2, %3 arrived:</source>
        <translation>
            <numerusform>От %1 в папку %2 поступает %n файл (уже получено: %3):</numerusform>
            <numerusform>От %1 в папку %2 поступают %n файла (уже получено: %3):</numerusform>
            <numerusform>От %1 в папку %2 поступают %n файлов (уже получено: %3):</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2:</source>
        <translation>От %1 в папку %2 поступает 1 файл:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2:</source>
        <translation>
            <numerusform>От %1 в папку %2 поступает %n файл:</numerusform>
            <numerusform>От %1 в папку %2 поступают %n файла:</numerusform>
            <numerusform>От %1 в папку %2 поступают %n файлов:</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch from %1 in %2 ended before every file came. 1 file arrived whole:</source>
        <translation>Передача от %1 в папку %2 завершилась до получения всех файлов. Полностью получен 1 файл:</translation>
    </message>
    <message numerus="yes">
        <source>A batch from %1 in %2 ended before every file came. %n files arrived whole:</source>
        <translation>
            <numerusform>Передача от %1 в папку %2 завершилась до получения всех файлов. Полностью получен %n файл:</numerusform>
            <numerusform>Передача от %1 в папку %2 завершилась до получения всех файлов. Полностью получены %n файла:</numerusform>
            <numerusform>Передача от %1 в папку %2 завершилась до получения всех файлов. Полностью получено %n файлов:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arrived from %1 in %2:</source>
        <translation>От %1 в папку %2 получен 1 файл:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arrived from %1 in %2:</source>
        <translation>
            <numerusform>От %1 в папку %2 получен %n файл:</numerusform>
            <numerusform>От %1 в папку %2 получены %n файла:</numerusform>
            <numerusform>От %1 в папку %2 получено %n файлов:</numerusform>
        </translation>
    </message>
    <message>
        <source>Files arriving from %1</source>
        <translation>Получение файлов от %1</translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>Получены файлы от %1</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Halvane</source>
        <translation>О программе Halvane</translation>
    </message>
    <message>
        <source>Halvane Version %1</source>
        <translation>Halvane, версия %1</translation>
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
        <translation>Ввод данных</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Сведения о пользователе</translation>
    </message>
</context>
<context>
    <name>CLinkStatic</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Операционной системе не хватает
памяти или ресурсов.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Указанный файл не найден.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Указанный путь не найден.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Операционная система запретила
доступ к указанному файлу.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Недостаточно памяти для завершения операции.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Недопустимый файл .EXE
(.EXE не для Win32 или ошибка в образе .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Произошло нарушение совместного доступа. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Сопоставление имени файла
неполное или недопустимое.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Не удалось завершить транзакцию DDE,
так как истекло время ожидания запроса.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Сбой транзакции DDE.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Не удалось завершить транзакцию DDE,
так как выполнялись
другие транзакции DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Нет приложения, сопоставленного
с данным расширением имени файла.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Указанная библиотека динамической компоновки не найдена.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Произошла неизвестная ошибка (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Не удаётся открыть ссылку:

%1</translation>
    </message>
</context>
<context>
    <name>CShareDlg</name>
    <message>
        <source>&amp;Enable</source>
        <translation>&amp;Разрешить</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Запретить</translation>
    </message>
    <message>
        <source>&amp;White List</source>
        <translation>&amp;Белый список</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Another program holds both ports: stop it, then restart Halvane.</source>
        <translation>Не удалось начать прослушивание порта 80 или 81: %1. Оба порта заняты другой программой: остановите её, затем перезапустите Halvane.</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Allow them with: %2, then restart Halvane.</source>
        <translation>Не удалось начать прослушивание порта 80 или 81: %1. Разрешите их командой %2, затем перезапустите Halvane.</translation>
    </message>
    <message>
        <source>Listening on port %1, but this machine has no network address besides loopback (%2). Connect it to a network: its addresses appear here.</source>
        <translation>Прослушивается порт %1, но у компьютера нет сетевых адресов, кроме петлевого (%2). Подключите его к сети: его адреса появятся здесь.</translation>
    </message>
    <message>
        <source>File Transfer Area: drag and drop the files to the list below or remove them by right click</source>
        <translation>Передача файлов: перетащите файлы в список ниже; удалить их можно щелчком правой кнопкой</translation>
    </message>
    <message>
        <source>Public URLs: use one of the following URLs to download the above files</source>
        <translation>Публичные URL: файлы выше можно скачать по любому из них</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>User Authentication Area: right click on the selected item and change the user&apos;s status</source>
        <translation>Доступ пользователей: щёлкните правой кнопкой по выбранной строке, чтобы изменить статус</translation>
    </message>
    <message>
        <source>User Authentication Area</source>
        <translation>Доступ пользователей</translation>
    </message>
    <message>
        <source>Clients that asked for access; the menu key sets their status</source>
        <translation>Клиенты, запросившие доступ; клавиша контекстного меню меняет их статус</translation>
    </message>
    <message>
        <source>File Transfer Area</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Shared files and their downloads; Delete removes the selected files</source>
        <translation>Общие файлы и их скачивания; клавиша Delete удаляет выбранные файлы</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>Публичные URL</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Сведения о пользователе</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Локальный путь</translation>
    </message>
    <message>
        <source>Remote User</source>
        <translation>Получатель</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>Are you sure exit?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>&amp;About Halvane...</source>
        <translation>&amp;О программе Halvane...</translation>
    </message>
</context>
<context>
    <name>KnockNotifier</name>
    <message>
        <source>%1 asks for access</source>
        <translation>%1 запрашивает доступ</translation>
    </message>
</context>
<context>
    <name>OfferDlg</name>
    <message>
        <source>Saved as</source>
        <translation>Сохраняется как</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>%1 offers to send 1 file, %2 in all.</source>
        <translation>%1 предлагает прислать 1 файл размером %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 offers to send %n files, %2 in all.</source>
        <translation>
            <numerusform>%1 предлагает прислать %n файл общим размером %2.</numerusform>
            <numerusform>%1 предлагает прислать %n файла общим размером %2.</numerusform>
            <numerusform>%1 предлагает прислать %n файлов общим размером %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The user list holds no information about it.</source>
        <translation>В списке пользователей нет сведений об этом адресе.</translation>
    </message>
    <message>
        <source>It typed &quot;%1&quot; at its knock (not verified: anyone can type any name).</source>
        <translation>При запросе доступа было введено «%1» (не проверено: ввести можно любое имя).</translation>
    </message>
    <message>
        <source>The disk does not have room for them: make room before accepting.</source>
        <translation>На диске недостаточно места для этих файлов: освободите место, прежде чем принимать их.</translation>
    </message>
    <message>
        <source>The disk keeps %1 free after them.</source>
        <translation>После приёма на диске останется %1 свободного места.</translation>
    </message>
    <message>
        <source>They will be saved under these names:</source>
        <translation>Они будут сохранены под такими именами:</translation>
    </message>
    <message>
        <source>Files offered by %1</source>
        <translation>%1 предлагает файлы</translation>
    </message>
    <message>
        <source>Files offered</source>
        <translation>Предложенные файлы</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Принять</translation>
    </message>
    <message>
        <source>Accept from %1 &amp;until Halvane ends</source>
        <translation>Принимать от %1 до &amp;выхода из Halvane</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Отклонить</translation>
    </message>
</context>
<context>
    <name>PublicUrls</name>
    <message>
        <source>Show QR Codes</source>
        <translation>Показать QR-коды</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>QrCodesDlg</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy this URL to the clipboard</source>
        <translation>Скопировать этот URL в буфер обмена</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>Публичные URL</translation>
    </message>
    <message>
        <source>Send files to this computer:</source>
        <translation>Отправить файлы на этот компьютер:</translation>
    </message>
</context>
<context>
    <name>ReceivingPanel</name>
    <message>
        <source>&amp;Receive files in</source>
        <translation>&amp;Принимать файлы в</translation>
    </message>
    <message>
        <source>Receive files</source>
        <translation>Приём файлов</translation>
    </message>
    <message>
        <source>Lets allowed clients offer files to send here; each offer is asked about. Off at every start</source>
        <translation>Разрешённые клиенты смогут предлагать отправку файлов сюда; о каждом предложении будет задан вопрос. Выключается при каждом запуске</translation>
    </message>
    <message>
        <source>Folder of received files</source>
        <translation>Папка для полученных файлов</translation>
    </message>
    <message>
        <source>Receiving stays off: %1 cannot be used (%2).</source>
        <translation>Приём файлов не включён: нельзя использовать %1 (%2).</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Accept from %1 until Halvane ends</source>
        <translation>Принимать от %1 до выхода из Halvane</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 в папке %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1 in %2</source>
        <translation>
            <numerusform>%n файл (%1) в папке %2</numerusform>
            <numerusform>%n файла (%1) в папке %2</numerusform>
            <numerusform>%n файлов (%1) в папке %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>Получены файлы от %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>SendPage</name>
    <message>
        <source>Send to this PC</source>
        <translation>Отправить на этот компьютер</translation>
    </message>
    <message>
        <source>Choose files</source>
        <translation>Выбрать файлы</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Send other files</source>
        <translation>Отправить другие файлы</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 байт</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 ТБ</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/с</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Отправить снова</translation>
    </message>
    <message>
        <source>Choose the files to send.</source>
        <translation>Выберите файлы для отправки.</translation>
    </message>
    <message numerus="yes">
        <source>These are %n files: send at most %1 at a time.</source>
        <translation>
            <numerusform>Выбран %n файл, а за один раз можно отправить не больше %1.</numerusform>
            <numerusform>Выбрано %n файла, а за один раз можно отправить не больше %1.</numerusform>
            <numerusform>Выбрано %n файлов, а за один раз можно отправить не больше %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The names of these files are too long to send together: choose fewer files.</source>
        <translation>Имена файлов слишком длинные, чтобы отправить их вместе: выберите меньше файлов.</translation>
    </message>
    <message>
        <source>1 file, %1.</source>
        <translation>1 файл, %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1.</source>
        <translation>
            <numerusform>%n файл, %1.</numerusform>
            <numerusform>%n файла, %1.</numerusform>
            <numerusform>%n файлов, %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering the files…</source>
        <translation>Отправка списка файлов…</translation>
    </message>
    <message>
        <source>Waiting for the owner of this computer to accept the files…</source>
        <translation>Ожидание подтверждения от владельца компьютера…</translation>
    </message>
    <message>
        <source>An offer from this phone is already waiting: try again in a moment.</source>
        <translation>Запрос с этого телефона уже ожидает ответа: повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>The computer refused the files (%1).</source>
        <translation>Компьютер отклонил файлы (%1).</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and try again.</source>
        <translation>Не удалось связаться с компьютером: проверьте подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>The owner declined the files, or did not answer in time.</source>
        <translation>Владелец отклонил файлы или не ответил вовремя.</translation>
    </message>
    <message>
        <source>This computer stopped receiving files.</source>
        <translation>Компьютер перестал принимать файлы.</translation>
    </message>
    <message>
        <source>This computer no longer knows the offer: send the files again.</source>
        <translation>Компьютер больше не ждёт эти файлы: отправьте их снова.</translation>
    </message>
    <message>
        <source>The computer gave an answer this page does not know (%1).</source>
        <translation>Компьютер вернул неизвестный ответ (%1).</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and send the files again.</source>
        <translation>Не удалось связаться с компьютером: проверьте подключение и отправьте файлы снова.</translation>
    </message>
    <message>
        <source>The computer cannot be reached right now: still trying…</source>
        <translation>Компьютер сейчас недоступен: повторное подключение…</translation>
    </message>
    <message>
        <source>Accepted. Sending: keep this page open until the files have arrived.</source>
        <translation>Файлы приняты. Идёт отправка: не закрывайте страницу, пока файлы не будут доставлены.</translation>
    </message>
    <message>
        <source>Waiting to be sent</source>
        <translation>Ожидает отправки</translation>
    </message>
    <message>
        <source>The file has arrived.</source>
        <translation>Файл доставлен.</translation>
    </message>
    <message numerus="yes">
        <source>All %n files have arrived.</source>
        <translation>
            <numerusform>Все %n файл доставлены.</numerusform>
            <numerusform>Все %n файла доставлены.</numerusform>
            <numerusform>Все %n файлов доставлены.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file did not arrive: send it again.</source>
        <translation>Файл не доставлен: отправьте его снова.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not arrive: send them again.</source>
        <translation>
            <numerusform>Не доставлено %1 из %n файла: отправьте их снова.</numerusform>
            <numerusform>Не доставлено %1 из %n файлов: отправьте их снова.</numerusform>
            <numerusform>Не доставлено %1 из %n файлов: отправьте их снова.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Отправка</translation>
    </message>
    <message>
        <source>Arrived as %1</source>
        <translation>Сохранено как %1</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Доставлено</translation>
    </message>
    <message>
        <source>The computer is busy: sending again in a moment</source>
        <translation>Компьютер занят: отправка скоро повторится</translation>
    </message>
    <message>
        <source>There is no room for this file on the computer.</source>
        <translation>На компьютере не хватает места для этого файла.</translation>
    </message>
    <message>
        <source>The file was refused (%1).</source>
        <translation>Файл отклонён (%1).</translation>
    </message>
    <message>
        <source>Asking how much has arrived</source>
        <translation>Проверка, сколько уже доставлено</translation>
    </message>
    <message>
        <source>The computer did not say how much has arrived.</source>
        <translation>Компьютер не сообщил, сколько уже доставлено.</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Не отправлено</translation>
    </message>
    <message>
        <source>The owner stopped receiving files.</source>
        <translation>Владелец отключил приём файлов.</translation>
    </message>
    <message>
        <source>This batch is over: send the files again.</source>
        <translation>Передача прекращена: отправьте файлы снова.</translation>
    </message>
</context>
<context>
    <name>SessionShell</name>
    <message>
        <source>&amp;Show Halvane</source>
        <translation>&amp;Показать Halvane</translation>
    </message>
    <message>
        <source>&amp;Receive files</source>
        <translation>&amp;Принимать файлы</translation>
    </message>
    <message>
        <source>&amp;Keep sharing when closed</source>
        <translation>&amp;Раздавать и после закрытия</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Запускать при &amp;входе</translation>
    </message>
    <message>
        <source>&amp;Quit Halvane</source>
        <translation>&amp;Выйти из Halvane</translation>
    </message>
    <message>
        <source>The setting cannot be saved in %1: %2. It holds until Halvane ends.</source>
        <translation>Не удаётся сохранить настройку в %1: %2. Она действует до завершения Halvane.</translation>
    </message>
    <message>
        <source>Halvane cannot start at login: %1.</source>
        <translation>Halvane не может запускаться при входе: %1.</translation>
    </message>
    <message>
        <source>Halvane still starts at login: %1.</source>
        <translation>Halvane по-прежнему запускается при входе: %1.</translation>
    </message>
    <message>
        <source>Halvane: sharing; nothing is being sent or received</source>
        <translation>Halvane: раздача идёт; ничего не отправляется и не принимается</translation>
    </message>
    <message>
        <source>Halvane: sending or receiving (open connections: %1)</source>
        <translation>Halvane: отправка или приём (открытых соединений: %1)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Quit Halvane</source>
        <translation>Выйти из Halvane</translation>
    </message>
    <message>
        <source>Halvane keeps sharing</source>
        <translation>Halvane продолжает раздачу</translation>
    </message>
    <message>
        <source>Its window is closed; downloads, knocks and files sent to you go on. To show the window again, start Halvane from the applications menu.</source>
        <translation>Окно закрыто; скачивания, запросы доступа и присылаемые вам файлы продолжаются. Чтобы снова показать окно, запустите Halvane ещё раз из меню приложений.</translation>
    </message>
</context>
<context>
    <name>ShareSession</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... и ещё %n.</numerusform>
            <numerusform>... и ещё %n.</numerusform>
            <numerusform>... и ещё %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2 was not loaded: %3. Only a file of yours that nobody else may write is loaded; the next save replaces it.</source>
        <translation>Файл %1 в папке %2 не загружен: %3. Загружается только ваш файл, в который больше никто не может записывать; при следующем сохранении он будет заменён.</translation>
    </message>
    <message>
        <source>file.txt has 1 line with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>В file.txt есть 1 строка с управляющим символом (например, переводом строки) в имени. Halvane не раздаёт такие файлы, и при следующем сохранении эта строка будет удалена:</translation>
    </message>
    <message numerus="yes">
        <source>file.txt has %n lines with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>
            <numerusform>В file.txt есть %n строка с управляющим символом (например, переводом строки) в имени. Halvane не раздаёт такие файлы, и при следующем сохранении эти строки будут удалены:</numerusform>
            <numerusform>В file.txt есть %n строки с управляющим символом (например, переводом строки) в имени. Halvane не раздаёт такие файлы, и при следующем сохранении эти строки будут удалены:</numerusform>
            <numerusform>В file.txt есть %n строк с управляющим символом (например, переводом строки) в имени. Halvane не раздаёт такие файлы, и при следующем сохранении эти строки будут удалены:</numerusform>
        </translation>
    </message>
    <message>
        <source>file.txt lists more than %1 files, the most Halvane shares. These rows are shown but not shared, and file.txt keeps only the first %1 from now on:</source>
        <translation>В file.txt больше %1 файлов — больше, чем раздаёт Halvane. Эти строки показаны, но не раздаются, а в file.txt отныне сохраняются только первые %1:</translation>
    </message>
    <message>
        <source>More than %1 addresses are allowed, the most Halvane lets download at once. These rows are not allowed, whatever their status reads, and user.txt keeps only the first %1 from now on:</source>
        <translation>Разрешено больше %1 адресов — больше, чем Halvane позволяет скачивать одновременно. Этим строкам доступ не разрешён, какой бы статус у них ни был указан, а в user.txt отныне сохраняются только первые %1:</translation>
    </message>
    <message>
        <source>%1 cannot be saved in %2: %3.

The lists stay as this window shows them and are saved again with your next change. Until a save succeeds, what changed is lost when Halvane ends.</source>
        <translation>Не удаётся сохранить %1 в папке %2: %3.

Списки остаются такими, как показано в этом окне, и будут снова сохранены при следующем изменении. Пока сохранение не удастся, изменения будут потеряны при выходе из Halvane.</translation>
    </message>
    <message>
        <source>%1 was not marked %2: Halvane lets at most %3 addresses download at once. Set another address to Disabled or remove it first.</source>
        <translation>Адресу %1 не присвоен статус %2: Halvane позволяет скачивать одновременно не более чем %3 адресам. Сначала запретите другой адрес или удалите его.</translation>
    </message>
    <message numerus="yes">
        <source>These files were not added: their names hold a control character (such as a line break), which Halvane does not share.</source>
        <translation>
            <numerusform>Не добавлены файлы, имена которых содержат управляющий символ (например, перевод строки): такие файлы Halvane не раздаёт.</numerusform>
            <numerusform>Не добавлены файлы, имена которых содержат управляющий символ (например, перевод строки): такие файлы Halvane не раздаёт.</numerusform>
            <numerusform>Не добавлены файлы, имена которых содержат управляющий символ (например, перевод строки): такие файлы Halvane не раздаёт.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>1 файл не добавлен: Halvane раздаёт не более %1 файлов. Удалите часть файлов, чтобы добавить другие.</translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>
            <numerusform>%n файл не добавлен: Halvane раздаёт не более %1 файлов. Удалите часть файлов, чтобы добавить другие.</numerusform>
            <numerusform>%n файла не добавлены: Halvane раздаёт не более %1 файлов. Удалите часть файлов, чтобы добавить другие.</numerusform>
            <numerusform>%n файлов не добавлено: Halvane раздаёт не более %1 файлов. Удалите часть файлов, чтобы добавить другие.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>Enabled</source>
        <translation>Разрешён</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Белый список</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Запрещён</translation>
    </message>
</context>
<context>
    <name>TransferProgressView</name>
    <message>
        <source>Sent %1 of %2 (%3)</source>
        <translation>Отправлено %1 из %2 (%3)</translation>
    </message>
    <message>
        <source>Sent %1 of %2 (%3) to %4</source>
        <translation>Отправлено %1 из %2 (%3) на %4</translation>
    </message>
    <message>
        <source>Sent %1 of %2</source>
        <translation>Отправлено %1 из %2</translation>
    </message>
    <message>
        <source>Sent %1 of %2 to %3</source>
        <translation>Отправлено %1 из %2 на %3</translation>
    </message>
    <message>
        <source>Sent %1</source>
        <translation>Отправлено %1</translation>
    </message>
    <message>
        <source>Sent %1 to %2</source>
        <translation>Отправлено %1 на %2</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>Завершено.</translation>
    </message>
    <message>
        <source>Running: %1/s, about %2 left.</source>
        <translation>Выполняется: %1/с, осталось около %2.</translation>
    </message>
    <message>
        <source>Running: %1/s.</source>
        <translation>Выполняется: %1/с.</translation>
    </message>
    <message>
        <source>Running.</source>
        <translation>Выполняется.</translation>
    </message>
    <message>
        <source>Not moving: nothing sent for 2 s.</source>
        <translation>Передача стоит: за последние 2 с ничего не отправлено.</translation>
    </message>
    <message>
        <source>A resumed download counts from the point where it resumed: the bar shows the part sent on this connection.</source>
        <translation>Возобновлённое скачивание отсчитывается с места возобновления: индикатор показывает часть, отправленную через это соединение.</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>%1 B</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 КиБ</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МиБ</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 ГиБ</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 ТиБ</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 ПиБ</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%1 ЭиБ</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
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
