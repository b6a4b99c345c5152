<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AppFolders</name>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. Have it moved away (by its owner, or root); Halvane then makes a new one of yours.</source>
        <translation>Halvane не використовує теку %1 для file.txt і user.txt: %2. Списки, які міг би покласти туди інший користувач, визначали б, до яких ваших файлів і кому надано доступ, тому там нічого не читається і не записується, а списки не зберігаються. Попросіть власника теки (або root) перемістити її; тоді Halvane створить нову, що належатиме вам.</translation>
    </message>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. To use it, make it yours alone: %3, then start Halvane again.</source>
        <translation>Halvane не використовує теку %1 для file.txt і user.txt: %2. Списки, які міг би покласти туди інший користувач, визначали б, до яких ваших файлів і кому надано доступ, тому там нічого не читається і не записується, а списки не зберігаються. Щоб користуватися цією текою, забороніть запис до неї всім, крім себе: %3, потім знову запустіть Halvane.</translation>
    </message>
    <message>
        <source>The folder for file.txt and user.txt cannot be made (%1): the lists will not be kept.</source>
        <translation>Не вдалося створити теку для file.txt і user.txt (%1): списки не зберігатимуться.</translation>
    </message>
</context>
<context>
    <name>ArchiveWords</name>
    <message>
        <source>%1 is too large to download as one archive (at most %2 files and folders, %3 levels deep). Share the folders inside it instead.</source>
        <translation>%1 завелика, щоб завантажити її одним архівом (не більше %2 файлів і тек, не глибше %3 рівнів). Надайте доступ до тек усередині неї.</translation>
    </message>
    <message>
        <source>another user&apos;s: %1</source>
        <translation>іншого користувача: %1</translation>
    </message>
    <message>
        <source>pipes, sockets or devices: %1</source>
        <translation>канали, сокети або пристрої: %1</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>нечитабельні: %1</translation>
    </message>
    <message>
        <source>folder loops: %1</source>
        <translation>петлі тек: %1</translation>
    </message>
    <message>
        <source>names that lead out of the archive: %1</source>
        <translation>імена, що ведуть за межі архіву: %1</translation>
    </message>
    <message>
        <source>The archive of %1 leaves out %2.</source>
        <translation>Архів %1 не містить %2.</translation>
    </message>
</context>
<context>
    <name>ArrivalDlg</name>
    <message>
        <source>Files from %1</source>
        <translation>Файли від %1</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>Отримані файли</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Отримано</translation>
    </message>
    <message>
        <source>&amp;Open folder</source>
        <translation>&amp;Відкрити теку</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>очікування</translation>
    </message>
    <message>
        <source>arrived</source>
        <translation>отримано</translation>
    </message>
    <message>
        <source>%1 of %2, %3/s</source>
        <translation>%1 з %2, %3/с</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2, %3 arrived:</source>
        <translation>Від %1 до теки %2 надходить 1 файл (вже отримано: %3):</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2, %3 arrived:</source>
        <translation>
            <numerusform>Від %1 до теки %2 надходить %n файл (вже отримано: %3):</numerusform>
            <numerusform>Від %1 до теки %2 надходять %n файли (вже отримано: %3):</numerusform>
            <numerusform>Від %1 до теки %2 надходять %n файлів (вже отримано: %3):</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2:</source>
        <translation>Від %1 до теки %2 надходить 1 файл:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2:</source>
        <translation>
            <numerusform>Від %1 до теки %2 надходить %n файл:</numerusform>
            <numerusform>Від %1 до теки %2 надходять %n файли:</numerusform>
            <numerusform>Від %1 до теки %2 надходять %n файлів:</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch from %1 in %2 ended before every file came. 1 file arrived whole:</source>
        <translation>Передавання від %1 до теки %2 завершилося до отримання всіх файлів. Повністю отримано 1 файл:</translation>
    </message>
    <message numerus="yes">
        <source>A batch from %1 in %2 ended before every file came. %n files arrived whole:</source>
        <translation>
            <numerusform>Передавання від %1 до теки %2 завершилося до отримання всіх файлів. Повністю отримано %n файл:</numerusform>
            <numerusform>Передавання від %1 до теки %2 завершилося до отримання всіх файлів. Повністю отримано %n файли:</numerusform>
            <numerusform>Передавання від %1 до теки %2 завершилося до отримання всіх файлів. Повністю отримано %n файлів:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arrived from %1 in %2:</source>
        <translation>Від %1 до теки %2 отримано 1 файл:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arrived from %1 in %2:</source>
        <translation>
            <numerusform>Від %1 до теки %2 отримано %n файл:</numerusform>
            <numerusform>Від %1 до теки %2 отримано %n файли:</numerusform>
            <numerusform>Від %1 до теки %2 отримано %n файлів:</numerusform>
        </translation>
    </message>
    <message>
        <source>Files arriving from %1</source>
        <translation>Отримання файлів від %1</translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>Отримано файли від %1</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Halvane</source>
        <translation>Про Halvane</translation>
    </message>
    <message>
        <source>Halvane Version %1</source>
        <translation>Halvane, версія %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>CInputDlg</name>
    <message>
        <source>Input Dialog Box</source>
        <translation>Введення даних</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адреса</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Відомості про користувача</translation>
    </message>
</context>
<context>
    <name>CLinkStatic</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Операційній системі бракує
пам&apos;яті або ресурсів.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Вказаний файл не знайдено.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Вказаний шлях не знайдено.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Операційна система заборонила
доступ до вказаного файла.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Недостатньо пам&apos;яті для завершення операції.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Некоректний файл .EXE
(.EXE не для Win32 або помилка в образі .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Сталося порушення спільного доступу. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Пов&apos;язування назви файла
неповне або некоректне.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Не вдалося завершити транзакцію DDE,
оскільки сплив час очікування запиту.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Не вдалося виконати транзакцію DDE.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Не вдалося завершити транзакцію DDE,
оскільки виконувалися
інші транзакції DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Немає програми, пов&apos;язаної
з цим розширенням назви файла.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Вказаної бібліотеки динамічного компонування не знайдено.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Сталася невідома помилка (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Не вдалося відкрити посилання:

%1</translation>
    </message>
</context>
<context>
    <name>CShareDlg</name>
    <message>
        <source>&amp;Enable</source>
        <translation>Дозв&amp;олити</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Заборонити</translation>
    </message>
    <message>
        <source>&amp;White List</source>
        <translation>&amp;Білий список</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Another program holds both ports: stop it, then restart Halvane.</source>
        <translation>Не вдалося почати прослуховування порту 80 або 81: %1. Обидва порти зайняті іншою програмою: зупиніть її, потім перезапустіть Halvane.</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Allow them with: %2, then restart Halvane.</source>
        <translation>Не вдалося почати прослуховування порту 80 або 81: %1. Дозвольте їх командою %2, потім перезапустіть Halvane.</translation>
    </message>
    <message>
        <source>Listening on port %1, but this machine has no network address besides loopback (%2). Connect it to a network: its addresses appear here.</source>
        <translation>Прослуховується порт %1, але цей комп&apos;ютер не має мережевих адрес, крім петлевої (%2). Під&apos;єднайте його до мережі: його адреси з&apos;являться тут.</translation>
    </message>
    <message>
        <source>File Transfer Area: drag and drop the files to the list below or remove them by right click</source>
        <translation>Передавання файлів: перетягніть файли до списку нижче; вилучити їх можна клацанням правою кнопкою</translation>
    </message>
    <message>
        <source>Public URLs: use one of the following URLs to download the above files</source>
        <translation>Публічні URL: файли вище можна звантажити за будь-якою з них</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>User Authentication Area: right click on the selected item and change the user&apos;s status</source>
        <translation>Доступ користувачів: клацніть правою кнопкою на вибраному рядку, щоб змінити стан</translation>
    </message>
    <message>
        <source>User Authentication Area</source>
        <translation>Доступ користувачів</translation>
    </message>
    <message>
        <source>Clients that asked for access; the menu key sets their status</source>
        <translation>Клієнти, які запитали доступ; клавіша контекстного меню змінює їхній стан</translation>
    </message>
    <message>
        <source>File Transfer Area</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>Shared files and their downloads; Delete removes the selected files</source>
        <translation>Спільні файли та їх звантаження; клавіша Delete вилучає вибрані файли</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>Публічні URL</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адреса</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Відомості про користувача</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Назва файла</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Надіслано</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Локальний шлях</translation>
    </message>
    <message>
        <source>Remote User</source>
        <translation>Отримувач</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Вилучити</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Додати</translation>
    </message>
    <message>
        <source>Are you sure exit?</source>
        <translation>Ви справді хочете вийти?</translation>
    </message>
    <message>
        <source>&amp;About Halvane...</source>
        <translation>&amp;Про Halvane...</translation>
    </message>
</context>
<context>
    <name>KnockNotifier</name>
    <message>
        <source>%1 asks for access</source>
        <translation>%1 запитує доступ</translation>
    </message>
</context>
<context>
    <name>OfferDlg</name>
    <message>
        <source>Saved as</source>
        <translation>Зберігається як</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>%1 offers to send 1 file, %2 in all.</source>
        <translation>%1 пропонує надіслати 1 файл розміром %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 offers to send %n files, %2 in all.</source>
        <translation>
            <numerusform>%1 пропонує надіслати %n файл загальним розміром %2.</numerusform>
            <numerusform>%1 пропонує надіслати %n файли загальним розміром %2.</numerusform>
            <numerusform>%1 пропонує надіслати %n файлів загальним розміром %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The user list holds no information about it.</source>
        <translation>У списку користувачів немає відомостей про цю адресу.</translation>
    </message>
    <message>
        <source>It typed &quot;%1&quot; at its knock (not verified: anyone can type any name).</source>
        <translation>Під час запиту доступу введено «%1» (не перевірено: ввести можна будь-яке ім&apos;я).</translation>
    </message>
    <message>
        <source>The disk does not have room for them: make room before accepting.</source>
        <translation>На диску не вистачає місця для цих файлів: звільніть місце, перш ніж приймати їх.</translation>
    </message>
    <message>
        <source>The disk keeps %1 free after them.</source>
        <translation>Після отримання на диску залишиться %1 вільного місця.</translation>
    </message>
    <message>
        <source>They will be saved under these names:</source>
        <translation>Їх буде збережено під такими назвами:</translation>
    </message>
    <message>
        <source>Files offered by %1</source>
        <translation>%1 пропонує файли</translation>
    </message>
    <message>
        <source>Files offered</source>
        <translation>Запропоновані файли</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Прийняти</translation>
    </message>
    <message>
        <source>Accept from %1 &amp;until Halvane ends</source>
        <translation>Приймати від %1 &amp;до виходу з Halvane</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Відхилити</translation>
    </message>
</context>
<context>
    <name>PublicUrls</name>
    <message>
        <source>Show QR Codes</source>
        <translation>Показати QR-коди</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
</context>
<context>
    <name>QrCodesDlg</name>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Copy this URL to the clipboard</source>
        <translation>Копіювати цей URL до буфера обміну</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>Публічні URL</translation>
    </message>
    <message>
        <source>Send files to this computer:</source>
        <translation>Надіслати файли на цей комп&apos;ютер:</translation>
    </message>
</context>
<context>
    <name>ReceivingPanel</name>
    <message>
        <source>&amp;Receive files in</source>
        <translation>&amp;Приймати файли до</translation>
    </message>
    <message>
        <source>Receive files</source>
        <translation>Отримання файлів</translation>
    </message>
    <message>
        <source>Lets allowed clients offer files to send here; each offer is asked about. Off at every start</source>
        <translation>Дозволені клієнти зможуть пропонувати надіслати файли сюди; щодо кожної пропозиції буде запит. Вимикається під час кожного запуску</translation>
    </message>
    <message>
        <source>Folder of received files</source>
        <translation>Тека для отриманих файлів</translation>
    </message>
    <message>
        <source>Receiving stays off: %1 cannot be used (%2).</source>
        <translation>Отримання лишається вимкненим: не вдається використати %1 (%2).</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Відхилити</translation>
    </message>
    <message>
        <source>Accept from %1 until Halvane ends</source>
        <translation>Приймати від %1 до виходу з Halvane</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 у теці %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1 in %2</source>
        <translation>
            <numerusform>%n файл (%1) у теці %2</numerusform>
            <numerusform>%n файли (%1) у теці %2</numerusform>
            <numerusform>%n файлів (%1) у теці %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>Отримано файли від %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Відкрити теку</translation>
    </message>
</context>
<context>
    <name>SendPage</name>
    <message>
        <source>Send to this PC</source>
        <translation>Надіслати на цей комп&apos;ютер</translation>
    </message>
    <message>
        <source>Choose files</source>
        <translation>Вибрати файли</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Send other files</source>
        <translation>Надіслати інші файли</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 байт</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байти</numerusform>
            <numerusform>%n байтів</numerusform>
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
        <translation>Надіслати знову</translation>
    </message>
    <message>
        <source>Choose the files to send.</source>
        <translation>Виберіть файли для надсилання.</translation>
    </message>
    <message numerus="yes">
        <source>These are %n files: send at most %1 at a time.</source>
        <translation>
            <numerusform>Вибрано %n файл, а за один раз можна надіслати не більше %1.</numerusform>
            <numerusform>Вибрано %n файли, а за один раз можна надіслати не більше %1.</numerusform>
            <numerusform>Вибрано %n файлів, а за один раз можна надіслати не більше %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The names of these files are too long to send together: choose fewer files.</source>
        <translation>Назви файлів задовгі, щоб надіслати їх разом: виберіть менше файлів.</translation>
    </message>
    <message>
        <source>1 file, %1.</source>
        <translation>1 файл, %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1.</source>
        <translation>
            <numerusform>%n файл, %1.</numerusform>
            <numerusform>%n файли, %1.</numerusform>
            <numerusform>%n файлів, %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering the files…</source>
        <translation>Надсилання списку файлів…</translation>
    </message>
    <message>
        <source>Waiting for the owner of this computer to accept the files…</source>
        <translation>Очікування підтвердження від власника комп&apos;ютера…</translation>
    </message>
    <message>
        <source>An offer from this phone is already waiting: try again in a moment.</source>
        <translation>Запит із цього телефону вже очікує відповіді: спробуйте ще раз трохи згодом.</translation>
    </message>
    <message>
        <source>The computer refused the files (%1).</source>
        <translation>Комп&apos;ютер відхилив файли (%1).</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and try again.</source>
        <translation>Не вдалося зв&apos;язатися з комп&apos;ютером: перевірте з&apos;єднання і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The owner declined the files, or did not answer in time.</source>
        <translation>Власник відхилив файли або не відповів вчасно.</translation>
    </message>
    <message>
        <source>This computer stopped receiving files.</source>
        <translation>Комп&apos;ютер більше не приймає файли.</translation>
    </message>
    <message>
        <source>This computer no longer knows the offer: send the files again.</source>
        <translation>Комп&apos;ютер уже не очікує цих файлів: надішліть їх знову.</translation>
    </message>
    <message>
        <source>The computer gave an answer this page does not know (%1).</source>
        <translation>Комп&apos;ютер повернув невідому відповідь (%1).</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and send the files again.</source>
        <translation>Не вдалося зв&apos;язатися з комп&apos;ютером: перевірте з&apos;єднання і надішліть файли знову.</translation>
    </message>
    <message>
        <source>The computer cannot be reached right now: still trying…</source>
        <translation>Комп&apos;ютер зараз недоступний: повторне з&apos;єднання…</translation>
    </message>
    <message>
        <source>Accepted. Sending: keep this page open until the files have arrived.</source>
        <translation>Файли прийнято. Триває надсилання: не закривайте сторінку, доки файли не буде доставлено.</translation>
    </message>
    <message>
        <source>Waiting to be sent</source>
        <translation>Очікує надсилання</translation>
    </message>
    <message>
        <source>The file has arrived.</source>
        <translation>Файл доставлено.</translation>
    </message>
    <message numerus="yes">
        <source>All %n files have arrived.</source>
        <translation>
            <numerusform>Усі %n файл доставлено.</numerusform>
            <numerusform>Усі %n файли доставлено.</numerusform>
            <numerusform>Усі %n файлів доставлено.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file did not arrive: send it again.</source>
        <translation>Файл не доставлено: надішліть його знову.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not arrive: send them again.</source>
        <translation>
            <numerusform>Не доставлено %1 з %n файла: надішліть їх знову.</numerusform>
            <numerusform>Не доставлено %1 з %n файлів: надішліть їх знову.</numerusform>
            <numerusform>Не доставлено %1 з %n файлів: надішліть їх знову.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Надсилання</translation>
    </message>
    <message>
        <source>Arrived as %1</source>
        <translation>Збережено як %1</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Доставлено</translation>
    </message>
    <message>
        <source>The computer is busy: sending again in a moment</source>
        <translation>Комп&apos;ютер зайнятий: надсилання незабаром повториться</translation>
    </message>
    <message>
        <source>There is no room for this file on the computer.</source>
        <translation>На комп&apos;ютері не вистачає місця для цього файла.</translation>
    </message>
    <message>
        <source>The file was refused (%1).</source>
        <translation>Файл відхилено (%1).</translation>
    </message>
    <message>
        <source>Asking how much has arrived</source>
        <translation>Перевірка, скільки вже доставлено</translation>
    </message>
    <message>
        <source>The computer did not say how much has arrived.</source>
        <translation>Комп&apos;ютер не повідомив, скільки вже доставлено.</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Перервано</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Не надіслано</translation>
    </message>
    <message>
        <source>The owner stopped receiving files.</source>
        <translation>Власник вимкнув приймання файлів.</translation>
    </message>
    <message>
        <source>This batch is over: send the files again.</source>
        <translation>Передавання припинено: надішліть файли знову.</translation>
    </message>
</context>
<context>
    <name>SessionShell</name>
    <message>
        <source>&amp;Show Halvane</source>
        <translation>&amp;Показати Halvane</translation>
    </message>
    <message>
        <source>&amp;Receive files</source>
        <translation>&amp;Отримувати файли</translation>
    </message>
    <message>
        <source>&amp;Keep sharing when closed</source>
        <translation>&amp;Роздавати й після закриття</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Запускати під час &amp;входу</translation>
    </message>
    <message>
        <source>&amp;Quit Halvane</source>
        <translation>&amp;Вийти з Halvane</translation>
    </message>
    <message>
        <source>The setting cannot be saved in %1: %2. It holds until Halvane ends.</source>
        <translation>Не вдається зберегти налаштування в %1: %2. Воно діє до завершення Halvane.</translation>
    </message>
    <message>
        <source>Halvane cannot start at login: %1.</source>
        <translation>Halvane не може запускатися під час входу: %1.</translation>
    </message>
    <message>
        <source>Halvane still starts at login: %1.</source>
        <translation>Halvane і далі запускається під час входу: %1.</translation>
    </message>
    <message>
        <source>Halvane: sharing; nothing is being sent or received</source>
        <translation>Halvane: роздає; нічого не надсилається й не отримується</translation>
    </message>
    <message>
        <source>Halvane: sending or receiving (open connections: %1)</source>
        <translation>Halvane: надсилає або отримує (відкритих з’єднань: %1)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Quit Halvane</source>
        <translation>Вийти з Halvane</translation>
    </message>
    <message>
        <source>Halvane keeps sharing</source>
        <translation>Halvane і далі роздає</translation>
    </message>
    <message>
        <source>Its window is closed; downloads, knocks and files sent to you go on. To show the window again, start Halvane from the applications menu.</source>
        <translation>Вікно закрито; звантаження, запити доступу й файли, які вам надсилають, тривають. Щоб знову показати вікно, запустіть Halvane ще раз із меню застосунків.</translation>
    </message>
</context>
<context>
    <name>ShareSession</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... і ще %n.</numerusform>
            <numerusform>... і ще %n.</numerusform>
            <numerusform>... і ще %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2 was not loaded: %3. Only a file of yours that nobody else may write is loaded; the next save replaces it.</source>
        <translation>Файл %1 у теці %2 не завантажено: %3. Завантажується лише ваш файл, до якого більше ніхто не може записувати; під час наступного збереження його буде замінено.</translation>
    </message>
    <message>
        <source>file.txt has 1 line with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>У file.txt є 1 рядок із керівним символом (наприклад, розривом рядка) у назві. Halvane не надає доступу до таких файлів, тож під час наступного збереження цей рядок буде вилучено:</translation>
    </message>
    <message numerus="yes">
        <source>file.txt has %n lines with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>
            <numerusform>У file.txt є %n рядок із керівним символом (наприклад, розривом рядка) у назві. Halvane не надає доступу до таких файлів, тож під час наступного збереження ці рядки буде вилучено:</numerusform>
            <numerusform>У file.txt є %n рядки з керівним символом (наприклад, розривом рядка) у назві. Halvane не надає доступу до таких файлів, тож під час наступного збереження ці рядки буде вилучено:</numerusform>
            <numerusform>У file.txt є %n рядків із керівним символом (наприклад, розривом рядка) у назві. Halvane не надає доступу до таких файлів, тож під час наступного збереження ці рядки буде вилучено:</numerusform>
        </translation>
    </message>
    <message>
        <source>file.txt lists more than %1 files, the most Halvane shares. These rows are shown but not shared, and file.txt keeps only the first %1 from now on:</source>
        <translation>У file.txt понад %1 файлів — більше, ніж Halvane може надати у спільний доступ. Ці рядки показано, але доступу до них немає, а file.txt відтепер зберігатиме лише перші %1:</translation>
    </message>
    <message>
        <source>More than %1 addresses are allowed, the most Halvane lets download at once. These rows are not allowed, whatever their status reads, and user.txt keeps only the first %1 from now on:</source>
        <translation>Дозволено понад %1 адрес — більше, ніж Halvane дозволяє звантажувати одночасно. Цим рядкам доступ не надано, хоч би який стан у них вказано, а user.txt відтепер зберігатиме лише перші %1:</translation>
    </message>
    <message>
        <source>%1 cannot be saved in %2: %3.

The lists stay as this window shows them and are saved again with your next change. Until a save succeeds, what changed is lost when Halvane ends.</source>
        <translation>Не вдалося зберегти %1 у теці %2: %3.

Списки залишаються такими, як показано в цьому вікні, і їх буде збережено знову після наступної зміни. Доки збереження не вдасться, зміни буде втрачено після виходу з Halvane.</translation>
    </message>
    <message>
        <source>%1 was not marked %2: Halvane lets at most %3 addresses download at once. Set another address to Disabled or remove it first.</source>
        <translation>Адресі %1 не надано стан %2: Halvane дозволяє звантажувати одночасно щонайбільше %3 адресам. Спершу забороніть іншу адресу або вилучіть її.</translation>
    </message>
    <message numerus="yes">
        <source>These files were not added: their names hold a control character (such as a line break), which Halvane does not share.</source>
        <translation>
            <numerusform>Не додано файли, назви яких містять керівний символ (наприклад, розрив рядка): Halvane не надає доступу до таких файлів.</numerusform>
            <numerusform>Не додано файли, назви яких містять керівний символ (наприклад, розрив рядка): Halvane не надає доступу до таких файлів.</numerusform>
            <numerusform>Не додано файли, назви яких містять керівний символ (наприклад, розрив рядка): Halvane не надає доступу до таких файлів.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>1 файл не додано: Halvane надає доступ щонайбільше до %1 файлів. Вилучіть частину файлів, щоб додати інші.</translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>
            <numerusform>%n файл не додано: Halvane надає доступ щонайбільше до %1 файлів. Вилучіть частину файлів, щоб додати інші.</numerusform>
            <numerusform>%n файли не додано: Halvane надає доступ щонайбільше до %1 файлів. Вилучіть частину файлів, щоб додати інші.</numerusform>
            <numerusform>%n файлів не додано: Halvane надає доступ щонайбільше до %1 файлів. Вилучіть частину файлів, щоб додати інші.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>Enabled</source>
        <translation>Дозволено</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Білий список</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Заборонено</translation>
    </message>
</context>
<context>
    <name>TransferProgressView</name>
    <message>
        <source>Sent %1 of %2 (%3)</source>
        <translation>Надіслано %1 з %2 (%3)</translation>
    </message>
    <message>
        <source>Sent %1 of %2 (%3) to %4</source>
        <translation>Надіслано %1 з %2 (%3) на %4</translation>
    </message>
    <message>
        <source>Sent %1 of %2</source>
        <translation>Надіслано %1 з %2</translation>
    </message>
    <message>
        <source>Sent %1 of %2 to %3</source>
        <translation>Надіслано %1 з %2 на %3</translation>
    </message>
    <message>
        <source>Sent %1</source>
        <translation>Надіслано %1</translation>
    </message>
    <message>
        <source>Sent %1 to %2</source>
        <translation>Надіслано %1 на %2</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>Завершено.</translation>
    </message>
    <message>
        <source>Running: %1/s, about %2 left.</source>
        <translation>Виконується: %1/с, лишилося близько %2.</translation>
    </message>
    <message>
        <source>Running: %1/s.</source>
        <translation>Виконується: %1/с.</translation>
    </message>
    <message>
        <source>Running.</source>
        <translation>Виконується.</translation>
    </message>
    <message>
        <source>Not moving: nothing sent for 2 s.</source>
        <translation>Передавання стоїть: за останні 2 с нічого не надіслано.</translation>
    </message>
    <message>
        <source>A resumed download counts from the point where it resumed: the bar shows the part sent on this connection.</source>
        <translation>Відновлене звантаження відлічується від місця відновлення: смужка показує частину, надіслану через це з&apos;єднання.</translation>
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
        <translation>%1 КіБ</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МіБ</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 ГіБ</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 ТіБ</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 ПіБ</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%1 ЕіБ</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 хв %2 с</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 год %2 хв</translation>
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
