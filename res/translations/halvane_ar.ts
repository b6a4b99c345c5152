<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AppFolders</name>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. Have it moved away (by its owner, or root); Halvane then makes a new one of yours.</source>
        <translation>لا يستخدم Halvane المجلد %1 لحفظ file.txt و user.txt: %2. فالقوائم التي قد يضعها مستخدم آخر هناك ستحدد أيّ ملفاتك تُشارَك ومع مَن، لذا لا يُقرأ منه شيء ولا يُكتب فيه شيء، ولن تُحفظ القوائم. اطلب من مالكه (أو من root) نقله؛ وعندها ينشئ Halvane مجلدًا جديدًا خاصًا بك.</translation>
    </message>
    <message>
        <source>Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user could put there would decide which of your files are shared, and with whom: nothing there is read or written, and the lists will not be kept. To use it, make it yours alone: %3, then start Halvane again.</source>
        <translation>لا يستخدم Halvane المجلد %1 لحفظ file.txt و user.txt: %2. فالقوائم التي قد يضعها مستخدم آخر هناك ستحدد أيّ ملفاتك تُشارَك ومع مَن، لذا لا يُقرأ منه شيء ولا يُكتب فيه شيء، ولن تُحفظ القوائم. لاستخدامه، اجعل الكتابة فيه مقصورة عليك وحدك: %3، ثم شغّل Halvane مجددًا.</translation>
    </message>
    <message>
        <source>The folder for file.txt and user.txt cannot be made (%1): the lists will not be kept.</source>
        <translation>يتعذّر إنشاء مجلد file.txt و user.txt (%1): لن تُحفظ القوائم.</translation>
    </message>
</context>
<context>
    <name>ArchiveWords</name>
    <message>
        <source>%1 is too large to download as one archive (at most %2 files and folders, %3 levels deep). Share the folders inside it instead.</source>
        <translation>%1 أكبر من أن يُنزَّل كأرشيف واحد (%2 ملف ومجلد على الأكثر، بعمق %3 مستويات). شارك المجلدات التي بداخله بدلاً منه.</translation>
    </message>
    <message>
        <source>another user&apos;s: %1</source>
        <translation>لمستخدم آخر: %1</translation>
    </message>
    <message>
        <source>pipes, sockets or devices: %1</source>
        <translation>أنابيب أو مقابس أو أجهزة: %1</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>غير قابلة للقراءة: %1</translation>
    </message>
    <message>
        <source>folder loops: %1</source>
        <translation>حلقات مجلدات: %1</translation>
    </message>
    <message>
        <source>names that lead out of the archive: %1</source>
        <translation>أسماء تقود إلى خارج الأرشيف: %1</translation>
    </message>
    <message>
        <source>The archive of %1 leaves out %2.</source>
        <translation>يستبعد أرشيف %1 ما يلي: %2.</translation>
    </message>
</context>
<context>
    <name>ArrivalDlg</name>
    <message>
        <source>Files from %1</source>
        <translation>ملفات من %1</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>الملفات المستلمة</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المُستلَم</translation>
    </message>
    <message>
        <source>&amp;Open folder</source>
        <translation>ا&amp;فتح المجلد</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>في الانتظار</translation>
    </message>
    <message>
        <source>arrived</source>
        <translation>وصل</translation>
    </message>
    <message>
        <source>%1 of %2, %3/s</source>
        <translation>%1 من %2، %3/ث</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2, %3 arrived:</source>
        <translation>يصل ملف واحد من %1 إلى المجلد %2 (وصل حتى الآن: %3):</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2, %3 arrived:</source>
        <translation>
            <numerusform>يصل %n ملف من %1 إلى المجلد %2 (وصل حتى الآن: %3):</numerusform>
            <numerusform>يصل ملف واحد من %1 إلى المجلد %2 (وصل حتى الآن: %3):</numerusform>
            <numerusform>يصل ملفان من %1 إلى المجلد %2 (وصل حتى الآن: %3):</numerusform>
            <numerusform>يصل %n ملفات من %1 إلى المجلد %2 (وصل حتى الآن: %3):</numerusform>
            <numerusform>يصل %n ملفًا من %1 إلى المجلد %2 (وصل حتى الآن: %3):</numerusform>
            <numerusform>يصل %n ملف من %1 إلى المجلد %2 (وصل حتى الآن: %3):</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arriving from %1 in %2:</source>
        <translation>يصل ملف واحد من %1 إلى المجلد %2:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arriving from %1 in %2:</source>
        <translation>
            <numerusform>يصل %n ملف من %1 إلى المجلد %2:</numerusform>
            <numerusform>يصل ملف واحد من %1 إلى المجلد %2:</numerusform>
            <numerusform>يصل ملفان من %1 إلى المجلد %2:</numerusform>
            <numerusform>يصل %n ملفات من %1 إلى المجلد %2:</numerusform>
            <numerusform>يصل %n ملفًا من %1 إلى المجلد %2:</numerusform>
            <numerusform>يصل %n ملف من %1 إلى المجلد %2:</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch from %1 in %2 ended before every file came. 1 file arrived whole:</source>
        <translation>انتهت دفعة من %1 إلى المجلد %2 قبل وصول كل الملفات. وصل ملف واحد كاملًا:</translation>
    </message>
    <message numerus="yes">
        <source>A batch from %1 in %2 ended before every file came. %n files arrived whole:</source>
        <translation>
            <numerusform>انتهت دفعة من %1 إلى المجلد %2 قبل وصول كل الملفات. وصل %n ملف كاملًا:</numerusform>
            <numerusform>انتهت دفعة من %1 إلى المجلد %2 قبل وصول كل الملفات. وصل ملف واحد كاملًا:</numerusform>
            <numerusform>انتهت دفعة من %1 إلى المجلد %2 قبل وصول كل الملفات. وصل ملفان كاملين:</numerusform>
            <numerusform>انتهت دفعة من %1 إلى المجلد %2 قبل وصول كل الملفات. وصل %n ملفات كاملةً:</numerusform>
            <numerusform>انتهت دفعة من %1 إلى المجلد %2 قبل وصول كل الملفات. وصل %n ملفًا كاملًا:</numerusform>
            <numerusform>انتهت دفعة من %1 إلى المجلد %2 قبل وصول كل الملفات. وصل %n ملف كاملًا:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file arrived from %1 in %2:</source>
        <translation>وصل ملف واحد من %1 إلى المجلد %2:</translation>
    </message>
    <message numerus="yes">
        <source>%n files arrived from %1 in %2:</source>
        <translation>
            <numerusform>وصل %n ملف من %1 إلى المجلد %2:</numerusform>
            <numerusform>وصل ملف واحد من %1 إلى المجلد %2:</numerusform>
            <numerusform>وصل ملفان من %1 إلى المجلد %2:</numerusform>
            <numerusform>وصل %n ملفات من %1 إلى المجلد %2:</numerusform>
            <numerusform>وصل %n ملفًا من %1 إلى المجلد %2:</numerusform>
            <numerusform>وصل %n ملف من %1 إلى المجلد %2:</numerusform>
        </translation>
    </message>
    <message>
        <source>Files arriving from %1</source>
        <translation>جارٍ استلام ملفات من %1</translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>وصلت ملفات من %1</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Halvane</source>
        <translation>عن Halvane</translation>
    </message>
    <message>
        <source>Halvane Version %1</source>
        <translation>Halvane، الإصدار %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>CInputDlg</name>
    <message>
        <source>Input Dialog Box</source>
        <translation>إدخال البيانات</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>عنوان IP</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>معلومات المستخدم</translation>
    </message>
</context>
<context>
    <name>CLinkStatic</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>نفدت ذاكرة نظام التشغيل
أو موارده.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>لم يُعثر على الملف المحدد.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>لم يُعثر على المسار المحدد.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>رفض نظام التشغيل
الوصول إلى الملف المحدد.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>لا توجد ذاكرة كافية لإتمام العملية.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>ملف .EXE غير صالح
(ليس ملف .EXE لنظام Win32، أو يوجد خطأ في صورة .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>حدث انتهاك مشاركة. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>اقتران اسم الملف
غير مكتمل أو غير صالح.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>تعذّر إتمام معاملة DDE
لانتهاء مهلة الطلب.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>فشلت معاملة DDE.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>تعذّر إتمام معاملة DDE
لأن معاملات DDE أخرى
كانت قيد المعالجة.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>لا يوجد تطبيق مقترن
بامتداد اسم الملف المحدد.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>لم يُعثر على مكتبة الارتباط الديناميكي المحددة.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>حدث خطأ غير معروف (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>تعذّر فتح الارتباط التشعبي:

%1</translation>
    </message>
</context>
<context>
    <name>CShareDlg</name>
    <message>
        <source>&amp;Enable</source>
        <translation>ا&amp;سمح</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>ا&amp;منع</translation>
    </message>
    <message>
        <source>&amp;White List</source>
        <translation>القائمة ال&amp;بيضاء</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Another program holds both ports: stop it, then restart Halvane.</source>
        <translation>تعذّر الاستماع على المنفذ 80 أو 81: %1. يشغل برنامج آخر المنفذين كليهما: أوقفه ثم أعد تشغيل Halvane.</translation>
    </message>
    <message>
        <source>Not listening on port 80 or 81: %1. Allow them with: %2, then restart Halvane.</source>
        <translation>تعذّر الاستماع على المنفذ 80 أو 81: %1. اسمح بهما بالأمر: %2، ثم أعد تشغيل Halvane.</translation>
    </message>
    <message>
        <source>Listening on port %1, but this machine has no network address besides loopback (%2). Connect it to a network: its addresses appear here.</source>
        <translation>يجري الاستماع على المنفذ %1، لكن ليس لهذا الجهاز عنوان شبكة سوى عنوان الاسترجاع (%2). صِله بشبكة: ستظهر عناوينه هنا.</translation>
    </message>
    <message>
        <source>File Transfer Area: drag and drop the files to the list below or remove them by right click</source>
        <translation>منطقة نقل الملفات: اسحب الملفات وأفلتها في القائمة أدناه، أو أزلها بالنقر بالزر الأيمن</translation>
    </message>
    <message>
        <source>Public URLs: use one of the following URLs to download the above files</source>
        <translation>عناوين URL العامة: نزّل الملفات أعلاه عبر أيٍّ منها</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>User Authentication Area: right click on the selected item and change the user&apos;s status</source>
        <translation>منطقة مصادقة المستخدمين: انقر بالزر الأيمن على العنصر المحدد لتغيير حالة المستخدم</translation>
    </message>
    <message>
        <source>User Authentication Area</source>
        <translation>منطقة مصادقة المستخدمين</translation>
    </message>
    <message>
        <source>Clients that asked for access; the menu key sets their status</source>
        <translation>العملاء الذين طلبوا الوصول؛ يضبط مفتاح القائمة حالتهم</translation>
    </message>
    <message>
        <source>File Transfer Area</source>
        <translation>منطقة نقل الملفات</translation>
    </message>
    <message>
        <source>Shared files and their downloads; Delete removes the selected files</source>
        <translation>الملفات المشارَكة وتنزيلاتها؛ يزيل مفتاح Delete الملفات المحددة</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>عناوين URL العامة</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>عنوان IP</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>معلومات المستخدم</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>المُرسَل</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>المسار المحلي</translation>
    </message>
    <message>
        <source>Remote User</source>
        <translation>المستخدم البعيد</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>أ&amp;زل</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;أضف</translation>
    </message>
    <message>
        <source>Are you sure exit?</source>
        <translation>أتريد الخروج حقًا؟</translation>
    </message>
    <message>
        <source>&amp;About Halvane...</source>
        <translation>&amp;عن Halvane...</translation>
    </message>
</context>
<context>
    <name>KnockNotifier</name>
    <message>
        <source>%1 asks for access</source>
        <translation>يطلب %1 الوصول</translation>
    </message>
</context>
<context>
    <name>OfferDlg</name>
    <message>
        <source>Saved as</source>
        <translation>يُحفظ باسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>%1 offers to send 1 file, %2 in all.</source>
        <translation>يعرض %1 إرسال ملف واحد بحجم %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 offers to send %n files, %2 in all.</source>
        <translation>
            <numerusform>يعرض %1 إرسال %n ملف، بحجم إجمالي %2.</numerusform>
            <numerusform>يعرض %1 إرسال ملف واحد بحجم %2.</numerusform>
            <numerusform>يعرض %1 إرسال ملفين، بحجم إجمالي %2.</numerusform>
            <numerusform>يعرض %1 إرسال %n ملفات، بحجم إجمالي %2.</numerusform>
            <numerusform>يعرض %1 إرسال %n ملفًا، بحجم إجمالي %2.</numerusform>
            <numerusform>يعرض %1 إرسال %n ملف، بحجم إجمالي %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The user list holds no information about it.</source>
        <translation>لا تحوي قائمة المستخدمين أي معلومات عنه.</translation>
    </message>
    <message>
        <source>It typed &quot;%1&quot; at its knock (not verified: anyone can type any name).</source>
        <translation>كتب «%1» عند طلب الوصول (دون تحقق: يمكن لأي أحد كتابة أي اسم).</translation>
    </message>
    <message>
        <source>The disk does not have room for them: make room before accepting.</source>
        <translation>لا توجد على القرص مساحة كافية لها: وفّر مساحة قبل القبول.</translation>
    </message>
    <message>
        <source>The disk keeps %1 free after them.</source>
        <translation>ستبقى على القرص بعد استلامها مساحة فارغة قدرها %1.</translation>
    </message>
    <message>
        <source>They will be saved under these names:</source>
        <translation>ستُحفظ بهذه الأسماء:</translation>
    </message>
    <message>
        <source>Files offered by %1</source>
        <translation>ملفات يعرضها %1</translation>
    </message>
    <message>
        <source>Files offered</source>
        <translation>ملفات معروضة</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>ا&amp;قبل</translation>
    </message>
    <message>
        <source>Accept from %1 &amp;until Halvane ends</source>
        <translation>اقبل من %1 &amp;حتى إنهاء Halvane</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>ا&amp;رفض</translation>
    </message>
</context>
<context>
    <name>PublicUrls</name>
    <message>
        <source>Show QR Codes</source>
        <translation>أظهر رموز QR</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>انسخ</translation>
    </message>
</context>
<context>
    <name>QrCodesDlg</name>
    <message>
        <source>Copy</source>
        <translation>انسخ</translation>
    </message>
    <message>
        <source>Copy this URL to the clipboard</source>
        <translation>انسخ عنوان URL هذا إلى الحافظة</translation>
    </message>
    <message>
        <source>Public URLs</source>
        <translation>عناوين URL العامة</translation>
    </message>
    <message>
        <source>Send files to this computer:</source>
        <translation>أرسل ملفات إلى هذا الحاسوب:</translation>
    </message>
</context>
<context>
    <name>ReceivingPanel</name>
    <message>
        <source>&amp;Receive files in</source>
        <translation>ا&amp;ستقبال الملفات في</translation>
    </message>
    <message>
        <source>Receive files</source>
        <translation>استقبال الملفات</translation>
    </message>
    <message>
        <source>Lets allowed clients offer files to send here; each offer is asked about. Off at every start</source>
        <translation>يتيح للعملاء المسموح لهم عرض إرسال ملفات إلى هنا، ويُطلب قبولك لكل عرض. يكون معطّلًا عند كل تشغيل</translation>
    </message>
    <message>
        <source>Folder of received files</source>
        <translation>مجلد الملفات المستلمة</translation>
    </message>
    <message>
        <source>Receiving stays off: %1 cannot be used (%2).</source>
        <translation>يبقى الاستقبال معطّلًا: لا يمكن استخدام %1 (%2).</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>اقبل</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>ارفض</translation>
    </message>
    <message>
        <source>Accept from %1 until Halvane ends</source>
        <translation>اقبل من %1 حتى إنهاء Halvane</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 في %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1 in %2</source>
        <translation>
            <numerusform>%n ملف (%1) في %2</numerusform>
            <numerusform>ملف واحد (%1) في %2</numerusform>
            <numerusform>ملفان (%1) في %2</numerusform>
            <numerusform>%n ملفات (%1) في %2</numerusform>
            <numerusform>%n ملفًا (%1) في %2</numerusform>
            <numerusform>%n ملف (%1) في %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files received from %1</source>
        <translation>وصلت ملفات من %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>افتح المجلد</translation>
    </message>
</context>
<context>
    <name>SendPage</name>
    <message>
        <source>Send to this PC</source>
        <translation>الإرسال إلى هذا الحاسوب</translation>
    </message>
    <message>
        <source>Choose files</source>
        <translation>اختيار ملفات</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Send other files</source>
        <translation>إرسال ملفات أخرى</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>بايت واحد</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n بايت</numerusform>
            <numerusform>بايت واحد</numerusform>
            <numerusform>بايتان</numerusform>
            <numerusform>%n بايتات</numerusform>
            <numerusform>%n بايتًا</numerusform>
            <numerusform>%n بايت</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 كيلوبايت</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 ميغابايت</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 غيغابايت</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 تيرابايت</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/ث</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>إعادة الإرسال</translation>
    </message>
    <message>
        <source>Choose the files to send.</source>
        <translation>اختر الملفات التي تريد إرسالها.</translation>
    </message>
    <message numerus="yes">
        <source>These are %n files: send at most %1 at a time.</source>
        <translation>
            <numerusform>اخترت %n ملف، ولا يمكن إرسال أكثر من %1 ملف في المرة الواحدة.</numerusform>
            <numerusform>اخترت ملفًا واحدًا، ولا يمكن إرسال أكثر من %1 ملف في المرة الواحدة.</numerusform>
            <numerusform>اخترت ملفين، ولا يمكن إرسال أكثر من %1 ملف في المرة الواحدة.</numerusform>
            <numerusform>اخترت %n ملفات، ولا يمكن إرسال أكثر من %1 ملف في المرة الواحدة.</numerusform>
            <numerusform>اخترت %n ملفًا، ولا يمكن إرسال أكثر من %1 ملف في المرة الواحدة.</numerusform>
            <numerusform>اخترت %n ملف، ولا يمكن إرسال أكثر من %1 ملف في المرة الواحدة.</numerusform>
        </translation>
    </message>
    <message>
        <source>The names of these files are too long to send together: choose fewer files.</source>
        <translation>أسماء هذه الملفات أطول من أن تُرسَل معًا: اختر عددًا أقل من الملفات.</translation>
    </message>
    <message>
        <source>1 file, %1.</source>
        <translation>ملف واحد، %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1.</source>
        <translation>
            <numerusform>%n ملف، %1.</numerusform>
            <numerusform>ملف واحد، %1.</numerusform>
            <numerusform>ملفان، %1.</numerusform>
            <numerusform>%n ملفات، %1.</numerusform>
            <numerusform>%n ملفًا، %1.</numerusform>
            <numerusform>%n ملف، %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering the files…</source>
        <translation>جارٍ إرسال قائمة الملفات…</translation>
    </message>
    <message>
        <source>Waiting for the owner of this computer to accept the files…</source>
        <translation>بانتظار أن يقبل مالك هذا الحاسوب الملفات…</translation>
    </message>
    <message>
        <source>An offer from this phone is already waiting: try again in a moment.</source>
        <translation>هناك طلب إرسال من هذا الهاتف ينتظر الرد: حاول مجددًا بعد قليل.</translation>
    </message>
    <message>
        <source>The computer refused the files (%1).</source>
        <translation>رفض الحاسوب الملفات (%1).</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and try again.</source>
        <translation>تعذّر الاتصال بالحاسوب: تحقق من الاتصال وحاول مجددًا.</translation>
    </message>
    <message>
        <source>The owner declined the files, or did not answer in time.</source>
        <translation>رفض المالك الملفات، أو لم يردّ في الوقت المحدد.</translation>
    </message>
    <message>
        <source>This computer stopped receiving files.</source>
        <translation>توقف هذا الحاسوب عن استقبال الملفات.</translation>
    </message>
    <message>
        <source>This computer no longer knows the offer: send the files again.</source>
        <translation>لم يعد الحاسوب ينتظر هذه الملفات: أرسلها مجددًا.</translation>
    </message>
    <message>
        <source>The computer gave an answer this page does not know (%1).</source>
        <translation>أعاد الحاسوب ردًّا غير معروف (%1).</translation>
    </message>
    <message>
        <source>The computer could not be reached: check the connection and send the files again.</source>
        <translation>تعذّر الاتصال بالحاسوب: تحقق من الاتصال وأرسل الملفات مجددًا.</translation>
    </message>
    <message>
        <source>The computer cannot be reached right now: still trying…</source>
        <translation>يتعذّر الاتصال بالحاسوب حاليًا: جارٍ إعادة المحاولة…</translation>
    </message>
    <message>
        <source>Accepted. Sending: keep this page open until the files have arrived.</source>
        <translation>قُبلت الملفات. جارٍ الإرسال: أبقِ هذه الصفحة مفتوحة حتى تصل الملفات.</translation>
    </message>
    <message>
        <source>Waiting to be sent</source>
        <translation>في انتظار الإرسال</translation>
    </message>
    <message>
        <source>The file has arrived.</source>
        <translation>وصل الملف.</translation>
    </message>
    <message numerus="yes">
        <source>All %n files have arrived.</source>
        <translation>
            <numerusform>وصلت جميع الملفات، وعددها %n.</numerusform>
            <numerusform>وصل الملف.</numerusform>
            <numerusform>وصل الملفان كلاهما.</numerusform>
            <numerusform>وصلت جميع الملفات، وعددها %n.</numerusform>
            <numerusform>وصلت جميع الملفات، وعددها %n.</numerusform>
            <numerusform>وصلت جميع الملفات، وعددها %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file did not arrive: send it again.</source>
        <translation>لم يصل الملف: أرسله مجددًا.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not arrive: send them again.</source>
        <translation>
            <numerusform>لم يصل %1 من أصل %n ملف: أرسلها مجددًا.</numerusform>
            <numerusform>لم يصل %1 من أصل ملف واحد: أرسله مجددًا.</numerusform>
            <numerusform>لم يصل %1 من أصل ملفين: أعد الإرسال.</numerusform>
            <numerusform>لم يصل %1 من أصل %n ملفات: أرسلها مجددًا.</numerusform>
            <numerusform>لم يصل %1 من أصل %n ملفًا: أرسلها مجددًا.</numerusform>
            <numerusform>لم يصل %1 من أصل %n ملف: أرسلها مجددًا.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>جارٍ الإرسال</translation>
    </message>
    <message>
        <source>Arrived as %1</source>
        <translation>حُفظ باسم %1</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>وصل</translation>
    </message>
    <message>
        <source>The computer is busy: sending again in a moment</source>
        <translation>الحاسوب مشغول: ستُعاد المحاولة بعد قليل</translation>
    </message>
    <message>
        <source>There is no room for this file on the computer.</source>
        <translation>لا توجد على الحاسوب مساحة كافية لهذا الملف.</translation>
    </message>
    <message>
        <source>The file was refused (%1).</source>
        <translation>رُفض الملف (%1).</translation>
    </message>
    <message>
        <source>Asking how much has arrived</source>
        <translation>جارٍ التحقق مما وصل</translation>
    </message>
    <message>
        <source>The computer did not say how much has arrived.</source>
        <translation>لم يذكر الحاسوب مقدار ما وصل.</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>انقطع</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>لم يُرسَل</translation>
    </message>
    <message>
        <source>The owner stopped receiving files.</source>
        <translation>أوقف المالك استقبال الملفات.</translation>
    </message>
    <message>
        <source>This batch is over: send the files again.</source>
        <translation>انتهت عملية الإرسال هذه: أرسل الملفات مجددًا.</translation>
    </message>
</context>
<context>
    <name>SessionShell</name>
    <message>
        <source>&amp;Show Halvane</source>
        <translation>&amp;إظهار Halvane</translation>
    </message>
    <message>
        <source>&amp;Receive files</source>
        <translation>&amp;استقبال الملفات</translation>
    </message>
    <message>
        <source>&amp;Keep sharing when closed</source>
        <translation>&amp;متابعة المشاركة عند الإغلاق</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>التشغيل عند &amp;الدخول</translation>
    </message>
    <message>
        <source>&amp;Quit Halvane</source>
        <translation>&amp;إنهاء Halvane</translation>
    </message>
    <message>
        <source>The setting cannot be saved in %1: %2. It holds until Halvane ends.</source>
        <translation>تعذّر حفظ الإعداد في %1: %2. يبقى ساريًا حتى ينتهي Halvane.</translation>
    </message>
    <message>
        <source>Halvane cannot start at login: %1.</source>
        <translation>لا يمكن تشغيل Halvane عند الدخول: %1.</translation>
    </message>
    <message>
        <source>Halvane still starts at login: %1.</source>
        <translation>ما زال Halvane يعمل عند الدخول: %1.</translation>
    </message>
    <message>
        <source>Halvane: sharing; nothing is being sent or received</source>
        <translation>Halvane: المشاركة جارية؛ لا يُرسَل أو يُستقبَل شيء</translation>
    </message>
    <message>
        <source>Halvane: sending or receiving (open connections: %1)</source>
        <translation>Halvane: إرسال أو استقبال (الاتصالات المفتوحة: %1)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Quit Halvane</source>
        <translation>إنهاء Halvane</translation>
    </message>
    <message>
        <source>Halvane keeps sharing</source>
        <translation>يواصل Halvane المشاركة</translation>
    </message>
    <message>
        <source>Its window is closed; downloads, knocks and files sent to you go on. To show the window again, start Halvane from the applications menu.</source>
        <translation>نافذته مغلقة؛ وتستمر التنزيلات وطلبات الوصول والملفات المرسلة إليك. لإظهار النافذة مجددًا، شغّل Halvane مرة أخرى من قائمة التطبيقات.</translation>
    </message>
</context>
<context>
    <name>ShareSession</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... و%n عنصر آخر.</numerusform>
            <numerusform>... وعنصر آخر.</numerusform>
            <numerusform>... وعنصران آخران.</numerusform>
            <numerusform>... و%n عناصر أخرى.</numerusform>
            <numerusform>... و%n عنصرًا آخر.</numerusform>
            <numerusform>... و%n عنصر آخر.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2 was not loaded: %3. Only a file of yours that nobody else may write is loaded; the next save replaces it.</source>
        <translation>لم يُحمَّل %1 من المجلد %2: %3. لا يُحمَّل إلا ملف تملكه ولا يمكن لغيرك الكتابة فيه؛ وسيستبدله الحفظ التالي.</translation>
    </message>
    <message>
        <source>file.txt has 1 line with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>يتضمن سطر واحد في file.txt اسمًا فيه محرف تحكم (مثل فاصل الأسطر)، ولا يشارك Halvane مثل هذه الملفات؛ وسيحذفه الحفظ التالي:</translation>
    </message>
    <message numerus="yes">
        <source>file.txt has %n lines with a control character (such as a line break) in the name, which Halvane does not share; the next save leaves them out:</source>
        <translation>
            <numerusform>يتضمن %n سطر في file.txt أسماءً فيها محرف تحكم (مثل فاصل الأسطر)، ولا يشارك Halvane مثل هذه الملفات؛ وسيحذفها الحفظ التالي:</numerusform>
            <numerusform>يتضمن سطر واحد في file.txt اسمًا فيه محرف تحكم (مثل فاصل الأسطر)، ولا يشارك Halvane مثل هذه الملفات؛ وسيحذفه الحفظ التالي:</numerusform>
            <numerusform>يتضمن سطران في file.txt اسمين فيهما محرف تحكم (مثل فاصل الأسطر)، ولا يشارك Halvane مثل هذه الملفات؛ وسيحذفهما الحفظ التالي:</numerusform>
            <numerusform>تتضمن %n أسطر في file.txt أسماءً فيها محرف تحكم (مثل فاصل الأسطر)، ولا يشارك Halvane مثل هذه الملفات؛ وسيحذفها الحفظ التالي:</numerusform>
            <numerusform>يتضمن %n سطرًا في file.txt أسماءً فيها محرف تحكم (مثل فاصل الأسطر)، ولا يشارك Halvane مثل هذه الملفات؛ وسيحذفها الحفظ التالي:</numerusform>
            <numerusform>يتضمن %n سطر في file.txt أسماءً فيها محرف تحكم (مثل فاصل الأسطر)، ولا يشارك Halvane مثل هذه الملفات؛ وسيحذفها الحفظ التالي:</numerusform>
        </translation>
    </message>
    <message>
        <source>file.txt lists more than %1 files, the most Halvane shares. These rows are shown but not shared, and file.txt keeps only the first %1 from now on:</source>
        <translation>يسرد file.txt أكثر من %1 ملف، وهو أقصى ما يشاركه Halvane. تظهر هذه الصفوف لكنها لا تُشارَك، ولن يحتفظ file.txt من الآن فصاعدًا إلا بأول %1:</translation>
    </message>
    <message>
        <source>More than %1 addresses are allowed, the most Halvane lets download at once. These rows are not allowed, whatever their status reads, and user.txt keeps only the first %1 from now on:</source>
        <translation>يُسمح لأكثر من %1 عنوان، وهو أقصى عدد يسمح له Halvane بالتنزيل في آن واحد. هذه الصفوف غير مسموح لها أيًّا كانت حالتها المكتوبة، ولن يحتفظ user.txt من الآن فصاعدًا إلا بأول %1:</translation>
    </message>
    <message>
        <source>%1 cannot be saved in %2: %3.

The lists stay as this window shows them and are saved again with your next change. Until a save succeeds, what changed is lost when Halvane ends.</source>
        <translation>يتعذّر حفظ %1 في المجلد %2: %3.

تبقى القوائم كما تعرضها هذه النافذة، وستُحفظ مجددًا عند تغييرك التالي. وإلى أن ينجح الحفظ، ستضيع التغييرات عند إنهاء Halvane.</translation>
    </message>
    <message>
        <source>%1 was not marked %2: Halvane lets at most %3 addresses download at once. Set another address to Disabled or remove it first.</source>
        <translation>لم تُعيَّن الحالة %2 للعنوان %1: لا يسمح Halvane بالتنزيل لأكثر من %3 عنوان في آن واحد. امنع عنوانًا آخر أو أزله أولًا.</translation>
    </message>
    <message numerus="yes">
        <source>These files were not added: their names hold a control character (such as a line break), which Halvane does not share.</source>
        <translation>
            <numerusform>لم تُضَف هذه الملفات: تتضمن أسماؤها محرف تحكم (مثل فاصل الأسطر)، ولا يشارك Halvane مثل هذه الملفات.</numerusform>
            <numerusform>لم يُضَف هذا الملف: يتضمن اسمه محرف تحكم (مثل فاصل الأسطر)، ولا يشارك Halvane مثل هذه الملفات.</numerusform>
            <numerusform>لم يُضَف هذان الملفان: يتضمن اسماهما محرف تحكم (مثل فاصل الأسطر)، ولا يشارك Halvane مثل هذه الملفات.</numerusform>
            <numerusform>لم تُضَف هذه الملفات: تتضمن أسماؤها محرف تحكم (مثل فاصل الأسطر)، ولا يشارك Halvane مثل هذه الملفات.</numerusform>
            <numerusform>لم تُضَف هذه الملفات: تتضمن أسماؤها محرف تحكم (مثل فاصل الأسطر)، ولا يشارك Halvane مثل هذه الملفات.</numerusform>
            <numerusform>لم تُضَف هذه الملفات: تتضمن أسماؤها محرف تحكم (مثل فاصل الأسطر)، ولا يشارك Halvane مثل هذه الملفات.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>لم يُضَف ملف واحد: لا يشارك Halvane أكثر من %1 ملف. أزل بعض الملفات لإضافة غيرها.</translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: Halvane shares at most %1 files. Remove some to add others.</source>
        <translation>
            <numerusform>لم يُضَف %n ملف: لا يشارك Halvane أكثر من %1 ملف. أزل بعض الملفات لإضافة غيرها.</numerusform>
            <numerusform>لم يُضَف ملف واحد: لا يشارك Halvane أكثر من %1 ملف. أزل بعض الملفات لإضافة غيرها.</numerusform>
            <numerusform>لم يُضَف ملفان: لا يشارك Halvane أكثر من %1 ملف. أزل بعض الملفات لإضافة غيرها.</numerusform>
            <numerusform>لم تُضَف %n ملفات: لا يشارك Halvane أكثر من %1 ملف. أزل بعض الملفات لإضافة غيرها.</numerusform>
            <numerusform>لم يُضَف %n ملفًا: لا يشارك Halvane أكثر من %1 ملف. أزل بعض الملفات لإضافة غيرها.</numerusform>
            <numerusform>لم يُضَف %n ملف: لا يشارك Halvane أكثر من %1 ملف. أزل بعض الملفات لإضافة غيرها.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <source>Enabled</source>
        <translation>مسموح</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>القائمة البيضاء</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>ممنوع</translation>
    </message>
</context>
<context>
    <name>TransferProgressView</name>
    <message>
        <source>Sent %1 of %2 (%3)</source>
        <translation>أُرسل %1 من %2 (%3)</translation>
    </message>
    <message>
        <source>Sent %1 of %2 (%3) to %4</source>
        <translation>أُرسل %1 من %2 (%3) إلى %4</translation>
    </message>
    <message>
        <source>Sent %1 of %2</source>
        <translation>أُرسل %1 من %2</translation>
    </message>
    <message>
        <source>Sent %1 of %2 to %3</source>
        <translation>أُرسل %1 من %2 إلى %3</translation>
    </message>
    <message>
        <source>Sent %1</source>
        <translation>أُرسل %1</translation>
    </message>
    <message>
        <source>Sent %1 to %2</source>
        <translation>أُرسل %1 إلى %2</translation>
    </message>
    <message>
        <source>Complete.</source>
        <translation>اكتمل.</translation>
    </message>
    <message>
        <source>Running: %1/s, about %2 left.</source>
        <translation>قيد الإرسال: %1/ث، ويتبقى نحو %2.</translation>
    </message>
    <message>
        <source>Running: %1/s.</source>
        <translation>قيد الإرسال: %1/ث.</translation>
    </message>
    <message>
        <source>Running.</source>
        <translation>قيد الإرسال.</translation>
    </message>
    <message>
        <source>Not moving: nothing sent for 2 s.</source>
        <translation>متوقف: لم يُرسَل شيء منذ ثانيتين.</translation>
    </message>
    <message>
        <source>A resumed download counts from the point where it resumed: the bar shows the part sent on this connection.</source>
        <translation>يُحسب التنزيل المستأنَف من النقطة التي استؤنف منها: يعرض الشريط الجزء المُرسَل عبر هذا الاتصال.</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>%1 B</source>
        <translation>%1 بايت</translation>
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
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 د %2 ث</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 س %2 د</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A byte count and the percentage of the file it is: &quot;512.0 MiB, 73 %&quot;.</extracomment>
        <translation>%1، %2</translation>
    </message>
</context>
</TS>
