// The two lists of the window with a real server behind them: drops, menu commands and the Add dialog,
// the bytes of file.txt and user.txt after each, what the server answers then, and the server's
// notifications arriving in the rows.
#include <arpa/inet.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <optional>

#include "app/file_list.h"
#include "app/input_dlg.h"
#include "app/knock_notifier.h"
#include "app/session_shell.h"
#include "app/share_dlg.h"
#include "app/share_session.h"
#include "app/user_list.h"
#include "app_dir.h"
#include "dbus_session.h"
#include "fake_notifications.h"
#include "list_rows.h"
#include "modal.h"
#include "offline_window.h"
#include "server_fixture.h"
#include "sharing/list_files.h"

namespace {

// Whether main() started the private session bus the desktop's notification service is put on.
bool g_haveBus = false;

#define SKIP_WITHOUT_BUS() \
    if (!g_haveBus)        \
    GTEST_SKIP() << "no private D-Bus session bus: dbus-daemon could not be started"

ServerHooks LoopbackServer() {
    return {[](char* pszUrls, NotifyTarget* hNotifyWnd, unsigned nNotifyMsg) {
                ServerOptions options;
                options.port = 0;
                options.fallbackPort = 0;
                return StartServer(pszUrls, hNotifyWnd, nNotifyMsg, options);
            },
            [] { return GetServerStatus(); }};
}

// Runs the GUI thread's events until `done`, at most 10 s: workers wait on this thread.
bool PumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

class WindowListsTest : public testing::Test {
public:
    void SetUp() override {
        m_dir = MakeTestDir("halvane-window");
        std::filesystem::create_directories(m_dir / "data");
        SetAppDir(m_dir.string());
    }
    void TearDown() override {
        if (m_dlg) {
            m_dlg->CloseNotifications();
            EXPECT_TRUE(StopServer(std::chrono::seconds(10)));
            m_dlg.reset();
        }
        PublishSharedFiles({});
        PublishAllowedAddrs({});
        std::filesystem::remove_all(m_dir);
    }
    static void SetAppDir(const std::string& dir) { UseListsFolder(dir); }
    void Open() {
        m_dlg = std::make_unique<CShareDlg>(nullptr, LoopbackServer());
        m_port = GetServerStatus().port;
        ASSERT_NE(m_port, 0);
    }
    std::string Data(const std::string& name, const std::string& content = "x") {
        const std::string path = (m_dir / "data" / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    void WriteList(const char* name, const std::string& bytes) {
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
    }
    std::string ReadList(const char* name) {
        std::ifstream in(m_dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // One request from `source`, answered while this (the GUI) thread handles the notifications.
    std::string Fetch(const std::string& target, const char* source, const std::string& extra = "") {
        auto answer = std::async(std::launch::async, [=, port = m_port] {
            Client client(port, source);
            client.Send("GET " + target + " HTTP/1.0\r\n" + extra + "\r\n");
            return client.ReadAll();
        });
        EXPECT_TRUE(
            PumpUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        return answer.get();
    }
    std::vector<std::string> Column(const ListView& list, int column) {
        std::vector<std::string> cells;
        for (int row = 0; row < list.GetItemCount(); ++row)
            cells.push_back(list.GetItemText(row, column));
        return cells;
    }
    void Select(ListView& list, std::initializer_list<int> rows) {
        list.clearSelection();
        for (const int row : rows)
            SelectRow(list, row);
    }
    void Drop(QWidget* target, const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }

    std::filesystem::path m_dir;
    std::unique_ptr<CShareDlg> m_dlg;
    std::uint16_t m_port = 0;
};

TEST_F(WindowListsTest, StartLoadsBothFilesRewritesThemAndPublishes) {
    std::string files;
    for (int i = 0; i < 120; ++i)
        files += Data("f" + std::to_string(i), std::string(i, 'x')) + "\r\n";
    WriteList("file.txt", files + "/no/such/file\r\n");
    WriteList("user.txt", "127.0.0.2 alice: a b\r\n127.0.0.4\n");
    Open();
    EXPECT_EQ(m_dlg->m_fileList.GetItemCount(), 121);
    EXPECT_EQ(m_dlg->m_fileList.GetItemText(7, FILE_COL_NAME), "f7");
    EXPECT_EQ(m_dlg->m_fileList.GetItemText(7, FILE_COL_SIZE), "7");
    EXPECT_EQ(m_dlg->m_fileList.GetItemText(120, FILE_COL_SIZE), "0");
    EXPECT_EQ(m_dlg->m_fileList.GetItemText(7, FILE_COL_SENT), "");
    // Only the first 100 rows are saved and shared.
    EXPECT_EQ(ReadList("file.txt"), files.substr(0, files.find(Data("f100"))));
    EXPECT_EQ(g_sharedFiles.Load()->names.size(), 100u);
    EXPECT_EQ(Column(m_dlg->m_userList, USER_COL_STATUS),
              (std::vector<std::string>{"Whitelist", "Whitelist"}));
    EXPECT_EQ(Column(m_dlg->m_userList, USER_COL_INFO), (std::vector<std::string>{"alice: a b", ""}));
    EXPECT_EQ(ReadList("user.txt"), "127.0.0.2 alice: a b\r\n127.0.0.4 \r\n");
    EXPECT_EQ(Fetch("/f99", "127.0.0.4"), WholeFileHead(99, "filename=\"f99\"") + std::string(99, 'x'));
    EXPECT_EQ(Fetch("/f100", "127.0.0.4"), kNotFound);
    EXPECT_EQ(Fetch("/", "127.0.0.3"), kChallenge);
    // The rows past the hundredth are named once, the 21st of them counted.
    std::string unshared;
    for (int i = 100; i < 120; ++i)
        unshared += "\n" + Data("f" + std::to_string(i), std::string(i, 'x'));
    EXPECT_EQ(Notices(*m_dlg),
              std::vector<std::string>{"file.txt lists more than 100 files, the most Halvane "
                                       "shares. These rows are shown but not shared, and "
                                       "file.txt keeps only the first 100 from now on:\n" +
                                       unshared + "\n... and 1 more."});
}

TEST_F(WindowListsTest, WhitelistedClientIsServedFromTheFirstConnection) {
    WriteList("user.txt", "127.0.0.2 alice\r\n");
    std::string first;
    ServerHooks hooks = LoopbackServer();
    hooks.start = [&, start = hooks.start](char* urls, NotifyTarget* target, unsigned msg) {
        const bool started = start(urls, target, msg);
        Client client(GetServerStatus().port, "127.0.0.2");
        client.Send("GET / HTTP/1.0\r\n\r\n");
        first = client.ReadAll();
        return started;
    };
    m_dlg = std::make_unique<CShareDlg>(nullptr, hooks);
    EXPECT_EQ(first, kListHead);
}

TEST_F(WindowListsTest, DropsAnywhereAddNewLocalPathsOnce) {
    Open();
    const std::string a = Data("a.bin", "aaa"), b = Data("B b.bin", "bb");
    const std::string odd = (m_dir / "data").string() + "/\xff\xfe.bin";
    std::ofstream(odd, std::ios::binary) << "odd";
    const QUrl oddUrl = QUrl::fromEncoded("file://" + QByteArray::fromStdString(odd).toPercentEncoding("/"));
    const auto local = [](const std::string& p) { return QUrl::fromLocalFile(QString::fromStdString(p)); };
    Drop(m_dlg.get(),
         {local(a), QUrl("https://example.org/x.bin"), local(a), local(m_dir.string() + "/data")});
    // A drag over a list or a label ends at the nearest widget that takes drops: the lists take none
    // themselves, so files dropped on them reach the window.
    for (const QWidget* list : {m_dlg->m_userList.viewport(), m_dlg->m_fileList.viewport()}) {
        EXPECT_FALSE(list->acceptDrops());
        EXPECT_FALSE(list->parentWidget()->acceptDrops());
    }
    Drop(m_dlg.get(), {local(b), oddUrl});
    Drop(m_dlg.get(), {local(a), local(m_dir.string() + "/data/A.bin")});
    const std::vector<std::string> paths = {a, m_dir.string() + "/data", b, odd,
                                            m_dir.string() + "/data/A.bin"};
    EXPECT_EQ(Column(m_dlg->m_fileList, FILE_COL_PATH), paths);
    EXPECT_EQ(Column(m_dlg->m_fileList, FILE_COL_NAME),
              (std::vector<std::string>{"a.bin", "data", "B b.bin", "\xff\xfe.bin", "A.bin"}));
    EXPECT_EQ(Column(m_dlg->m_fileList, FILE_COL_SIZE)[0], "3");
    EXPECT_EQ(ReadList("file.txt"), a + "\r\n" + m_dir.string() + "/data\r\n" + b + "\r\n" + odd + "\r\n" +
                                        m_dir.string() + "/data/A.bin\r\n");
    EXPECT_EQ(g_sharedFiles.Load()->paths, paths);

    PublishAllowedAddrs({::inet_addr("127.0.0.2")});
    EXPECT_EQ(Fetch("/%FF%FE.bin", "127.0.0.2"),
              WholeFileHead(3, "filename=\"__.bin\"; filename*=UTF-8''%FF%FE.bin") + "odd");
    // A folder is listed like a file and goes out as one archive of it.
    const std::string folder = Fetch("/data", "127.0.0.2");
    EXPECT_EQ(folder.rfind("HTTP/1.0 200 OK\r\n", 0), 0u);
    EXPECT_NE(folder.find("\r\nContent-Type: application/zip\r\n"), std::string::npos);
    EXPECT_NE(folder.find("data/B b.bin"), std::string::npos);
}

TEST_F(WindowListsTest, RemoveTakesEverySelectedRow) {
    WriteList("file.txt", Data("1") + "\r\n" + Data("2") + "\r\n" + Data("3") + "\r\n" + Data("4") + "\r\n");
    Open();
    Select(m_dlg->m_fileList, {0, 2});
    m_dlg->OnFileRemove();
    EXPECT_EQ(Column(m_dlg->m_fileList, FILE_COL_NAME), (std::vector<std::string>{"2", "4"}));
    EXPECT_EQ(ReadList("file.txt"), Data("2") + "\r\n" + Data("4") + "\r\n");
    m_dlg->m_fileList.clearSelection();
    m_dlg->OnFileRemove();
    EXPECT_EQ(m_dlg->m_fileList.GetItemCount(), 2);
    EXPECT_EQ(g_sharedFiles.Load()->names, (std::vector<std::string>{"2", "4"}));
}

// Replaces the file at `path` by a hard link to `other`, as another user who may write its folder
// could (a file of the owner's that is not the one listed).
void SwapForHardLink(const std::string& path, const std::string& other) {
    ASSERT_EQ(::unlink(path.c_str()), 0);
    ASSERT_EQ(::link(other.c_str(), path.c_str()), 0);
}

TEST_F(WindowListsTest, EveryWayARowComesNotesItsFile) {
    struct Way {
        const char* name;
        std::function<void(WindowListsTest&, const std::string& path)> add;
    };
    const Way ways[] = {
        {"Drop", [](WindowListsTest& t, const std::string& path) { t.m_dlg->OnDropFiles({path}); }},
        {"HandOver", [](WindowListsTest& t, const std::string& path) { t.m_dlg->OnOpenFiles({path}); }},
        {"FileTxt",
         [](WindowListsTest& t, const std::string& path) {
             t.m_dlg->CloseNotifications();
             ASSERT_TRUE(StopServer(std::chrono::seconds(10)));
             t.m_dlg.reset();
             t.WriteList("file.txt", path + "\r\n");
             t.Open();
         }},
    };
    for (const Way& way : ways) {
        const std::string name = std::string(way.name) + ".txt";
        const std::string path = Data(name, "listed"), other = Data("other-" + name, "other");
        if (!m_dlg) {
            Open();
        }
        way.add(*this, path);
        PublishAllowedAddrs({::inet_addr("127.0.0.2")});
        const std::string head = WholeFileHead(6, "filename=\"" + name + "\"");
        EXPECT_EQ(Fetch("/" + name, "127.0.0.2"), head + "listed") << way.name;
        SwapForHardLink(path, other);
        EXPECT_EQ(Fetch("/" + name, "127.0.0.2"), "HTTP/1.0 404 Resource not found\r\n\r\n") << way.name;
    }
}

TEST_F(WindowListsTest, APathDroppedAgainKeepsItsNoteUntilItsRowIsRemoved) {
    Open();
    const std::string notes = Data("notes.txt", "listed"), other = Data("other.txt", "other");
    m_dlg->OnDropFiles({notes});
    PublishAllowedAddrs({::inet_addr("127.0.0.2")});
    SwapForHardLink(notes, other);
    m_dlg->OnDropFiles({notes});
    EXPECT_EQ(Fetch("/notes.txt", "127.0.0.2"), "HTTP/1.0 404 Resource not found\r\n\r\n");
    // Removed and dropped again, the row notes the file as it is now.
    Select(m_dlg->m_fileList, {0});
    m_dlg->OnFileRemove();
    m_dlg->OnDropFiles({notes});
    EXPECT_EQ(Fetch("/notes.txt", "127.0.0.2"), WholeFileHead(5, "filename=\"notes.txt\"") + "other");
}

// A step of the operator's, what user.txt holds after it, and whether 127.0.0.2 is then served.
struct UserStep {
    const char* name;
    std::function<void(WindowListsTest&, CShareDlg&)> act;
    std::string userTxt;
    bool served;
};

TEST_F(WindowListsTest, UserCommandsSaveAndPublishAtOnce) {
    WriteList("user.txt", "127.0.0.9 nine\r\n");
    Open();
    AppendUserRow(m_dlg->m_userList, "127.0.0.2", "bob:pw", "");
    AppendUserRow(m_dlg->m_userList, "127.0.0.3", "carol", "");
    auto select = [](std::initializer_list<int> rows) {
        return [rows](WindowListsTest& t, CShareDlg& d) { t.Select(d.m_userList, rows); };
    };
    const UserStep steps[] = {
        {"NothingSelectedChangesNothing",
         [](WindowListsTest& t, CShareDlg& d) {
             d.m_userList.clearSelection();
             std::filesystem::remove(t.m_dir / "user.txt");
             d.OnUserEnable();
         },
         "", false},
        {"EnableServesButIsNotKept",
         [&](WindowListsTest& t, CShareDlg& d) {
             select({1, 2})(t, d);
             d.OnUserEnable();
         },
         "127.0.0.9 nine\r\n", true},
        {"WhitelistIsKept", [](WindowListsTest&, CShareDlg& d) { d.OnUserWhitelist(); },
         "127.0.0.9 nine\r\n127.0.0.2 bob:pw\r\n", true},
        {"DisableTakesItOutOfBoth", [](WindowListsTest&, CShareDlg& d) { d.OnUserDisable(); },
         "127.0.0.9 nine\r\n", false},
        {"RemoveTakesAllSelected",
         [&](WindowListsTest& t, CShareDlg& d) {
             select({0, 1})(t, d);
             d.OnUserRemove();
         },
         "", false},
    };
    for (const UserStep& step : steps) {
        step.act(*this, *m_dlg);
        EXPECT_EQ(ReadList("user.txt"), step.userTxt) << step.name;
        EXPECT_EQ(Fetch("/", "127.0.0.2"), step.served ? kListHead : kChallenge) << step.name;
    }
    EXPECT_EQ(Column(m_dlg->m_userList, USER_COL_ADDRESS), std::vector<std::string>{"127.0.0.3"});
}

TEST_F(WindowListsTest, AddDialogTakesTheTextsAsTyped) {
    Open();
    struct AddCase {
        const char* ip;
        const char* info;
        bool ok;  // OK, else Escape
    };
    const AddCase cases[] = {
        {"127.0.0.7 x", "bob smith", true}, {"", "nobody", true}, {"127.0.0.8", "esc", false}};
    for (const AddCase& c : cases) {
        ModalWatcher watcher(
            [&](QWidget* w) {
                auto* input = dynamic_cast<CInputDlg*>(w);
                ASSERT_NE(input, nullptr);
                EXPECT_EQ(input->windowTitle(), "Input Dialog Box");
                EXPECT_EQ(input->focusWidget(), input->findChild<QPushButton*>());
                input->m_ipEdit->setText(QString::fromUtf8(c.ip));
                input->m_infoEdit->setText(QString::fromUtf8(c.info));
                if (c.ok) {
                    input->findChild<QPushButton*>()->click();
                } else {
                    QTest::keyClick(input, Qt::Key_Escape);
                }
            },
            m_dlg.get());
        m_dlg->OnUserAdd();
        EXPECT_TRUE(watcher.Seen());
    }
    EXPECT_EQ(Column(m_dlg->m_userList, USER_COL_ADDRESS), std::vector<std::string>{"127.0.0.7 x"});
    EXPECT_EQ(Column(m_dlg->m_userList, USER_COL_STATUS), std::vector<std::string>{"Whitelist"});
    // Saved as typed; a restart reads it back split at the first space.
    EXPECT_EQ(ReadList("user.txt"), "127.0.0.7 x bob smith\r\n");
}

TEST_F(WindowListsTest, RightClickMenusOfferTheirCommandsInOrder) {
    Open();
    m_dlg->show();
    AppendUserRow(m_dlg->m_userList, "127.0.0.2", "bob", "");
    Select(m_dlg->m_userList, {0});
    QStringList seen;
    ModalWatcher menu([&](QWidget* w) {
        auto* popup = qobject_cast<QMenu*>(w);
        ASSERT_NE(popup, nullptr);
        for (QAction* action : popup->actions())
            seen << action->text();
        QTest::keyClick(popup, Qt::Key_W);  // "&White List"
    });
    emit m_dlg->m_userList.rightClicked(-1, QPoint());
    EXPECT_EQ(seen, (QStringList{"&Add", "&Enable", "&Disable", "&White List", "&Remove"}));
    EXPECT_EQ(m_dlg->m_userList.GetItemText(0, USER_COL_STATUS), "Whitelist");

    seen.clear();
    ModalWatcher fileMenu([&](QWidget* w) {
        ASSERT_NE(qobject_cast<QMenu*>(w), nullptr) << w->metaObject()->className();
        for (QAction* action : static_cast<QMenu*>(w)->actions())
            seen << action->text();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    emit m_dlg->m_fileList.rightClicked(-1, QPoint());
    EXPECT_EQ(seen, QStringList{"&Remove"});
}

TEST_F(WindowListsTest, NotificationsFillTheRowsWhileTheWorkerWaits) {
    const std::string big = Data("big file.bin", std::string(200000, 'z'));
    WriteList("file.txt", big + "\r\n" + big + "\r\n");
    Open();
    AppendUserRow(m_dlg->m_userList, "127.0.0.2", "old", "Disabled");
    EXPECT_EQ(Fetch("/", "127.0.0.2", "Authorization: Basic Ym9iOnB3\r\n"), kWaitingPage + "bob:pw127.0.0.2");
    EXPECT_EQ(Fetch("/", "127.0.0.3", "Authorization: Basic Y2Fyb2wgeDp5\r\n"),
              kWaitingPage + "carol x:y127.0.0.3");
    EXPECT_EQ(Column(m_dlg->m_userList, USER_COL_INFO), (std::vector<std::string>{"bob:pw", "carol x:y"}));
    EXPECT_EQ(Column(m_dlg->m_userList, USER_COL_STATUS), (std::vector<std::string>{"Disabled", ""}));

    Select(m_dlg->m_userList, {1});
    m_dlg->OnUserEnable();
    const std::string answer = Fetch("/big%20file.bin", "127.0.0.3", "Range: bytes=100-\r\n");
    EXPECT_EQ(answer.size(), PartialFileHead(200000, 100, "filename=\"big file.bin\"").size() + 199900);
    // The first of the two rows with that path shows the download; the count is from the offset. The
    // client's end of file does not wait for the last notification.
    EXPECT_TRUE(PumpUntil([&] { return m_dlg->m_fileList.GetItemText(0, FILE_COL_SENT) == "199900"; }));
    EXPECT_EQ(Column(m_dlg->m_fileList, FILE_COL_SENT), (std::vector<std::string>{"199900", ""}));
    EXPECT_EQ(Column(m_dlg->m_fileList, FILE_COL_REMOTE), (std::vector<std::string>{"127.0.0.3", ""}));
    // The bar and its tooltip read the counts as numbers, kept with the row as it was loaded and written.
    EXPECT_EQ(m_dlg->m_fileList.GetItemNumber(0, FILE_COL_SIZE), 200000);
    EXPECT_EQ(m_dlg->m_fileList.GetItemNumber(0, FILE_COL_SENT), 199900);
    EXPECT_EQ(m_dlg->m_fileList.GetItemNumber(1, FILE_COL_SENT), std::nullopt);
}

// halvane --quit reaches the window as OnQuit: idle, it ends at once; while a connection is open, only
// when the owner answers Yes.
TEST_F(WindowListsTest, AQuitFromAnotherStartAsksOnlyWhileSomethingIsSentOrReceived) {
    Open();
    m_dlg->show();
    {
        Client open(m_port, "127.0.0.2");  // a request on its way: it holds a connection
        ASSERT_TRUE(WaitUntil([] { return OpenConnectionCount() == 1; }));
        for (const int answer : {QMessageBox::No, QMessageBox::Yes}) {
            SeenBox seen;
            ModalWatcher watcher(AnswerBox(answer, seen), m_dlg.get());
            const bool ends = m_dlg->OnQuit();
            EXPECT_TRUE(watcher.Seen());
            EXPECT_EQ(seen.text, "Are you sure exit?");
            EXPECT_EQ(ends, answer == QMessageBox::Yes);
            EXPECT_EQ(m_dlg->isVisible(), answer == QMessageBox::No);
        }
    }
    ASSERT_TRUE(WaitUntil([] { return OpenConnectionCount() == 0; }));
    m_dlg->show();
    ModalWatcher none([](QWidget*) {}, m_dlg.get());
    EXPECT_TRUE(m_dlg->OnQuit());
    QCoreApplication::processEvents();
    EXPECT_FALSE(none.Seen()) << "nothing is being sent or received: no question";
    EXPECT_FALSE(m_dlg->isVisible());
}

// A folder's row shows 0 until its archive's size is known, and then the download's progress against
// it; what the archive left out is told once per folder, without a box that stops the window.
TEST_F(WindowListsTest, AFolderRowTakesItsArchivesSizeAndTellsWhatWasLeftOutOnce) {
    const std::filesystem::path album = m_dir / "album";
    std::filesystem::create_directory(album);
    std::ofstream(album / "photo.jpg") << std::string(100000, 'p');
    ASSERT_EQ(::mkfifo((album / "pipe").c_str(), 0600), 0);
    Open();
    ModalWatcher box([](QWidget* w) { w->close(); }, m_dlg.get());
    Drop(m_dlg.get(), {QUrl::fromLocalFile(QString::fromStdString(album.string()))});
    EXPECT_EQ(m_dlg->m_fileList.GetItemNumber(0, FILE_COL_SIZE), 0);
    AppendUserRow(m_dlg->m_userList, "127.0.0.2", "", "");
    Select(m_dlg->m_userList, {0});
    m_dlg->OnUserEnable();
    for (int i = 0; i < 2; ++i) {
        const std::string answer = Fetch("/album", "127.0.0.2");
        const std::size_t body = answer.find("\r\n\r\n") + 4;
        ASSERT_EQ(answer.rfind("HTTP/1.0 200 OK\r\n", 0), 0u);
        const auto size = static_cast<std::int64_t>(answer.size() - body);
        EXPECT_TRUE(PumpUntil([&] { return m_dlg->m_fileList.GetItemNumber(0, FILE_COL_SENT) == size; }));
        EXPECT_EQ(m_dlg->m_fileList.GetItemNumber(0, FILE_COL_SIZE), size);
    }
    const std::vector<std::string> notices = Notices(*m_dlg);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "The archive of " + album.string() + " leaves out pipes, sockets or devices: 1.");
    EXPECT_FALSE(box.Seen()) << "a modal box stopped the window";
}

// A screen reader learns of a knock as the row appears, and reads the row from the list's accessible
// table; a later knock from the same address is told as a change of its cell.
TEST_F(WindowListsTest, AKnockIsToldToTheListsObserversAndReadByAccessibility) {
    Open();
    m_dlg->show();
    QAbstractItemModel* model = m_dlg->m_userList.model();
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    // Seen at the moment of the signal, while the worker still waits: the row is whole by then.
    std::vector<std::string> seenOnInsert;
    QObject::connect(model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int) {
        seenOnInsert = {m_dlg->m_userList.GetItemText(first, USER_COL_ADDRESS)};
    });
    EXPECT_EQ(Fetch("/", "127.0.0.4", "Authorization: Basic ZGFuOnB3\r\n"), kWaitingPage + "dan:pw127.0.0.4");
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(seenOnInsert, std::vector<std::string>{"127.0.0.4"});

    // A screen reader asks over the bus, after the view has laid the new row out.
    QCoreApplication::processEvents();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&m_dlg->m_userList);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 1);
    QAccessibleInterface* address = table->tableInterface()->cellAt(0, USER_COL_ADDRESS);
    QAccessibleInterface* info = table->tableInterface()->cellAt(0, USER_COL_INFO);
    ASSERT_NE(address, nullptr);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(address->text(QAccessible::Name).toStdString(), "127.0.0.4");
    EXPECT_EQ(info->text(QAccessible::Name).toStdString(), "dan:pw");

    changed.clear();
    Fetch("/", "127.0.0.4", "Authorization: Basic ZGFuOnNlY29uZA==\r\n");
    EXPECT_TRUE(PumpUntil([&] { return Announced(changed, 0, USER_COL_INFO); }));
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_EQ(info->text(QAccessible::Name).toStdString(), "dan:second");
}

TEST_F(WindowListsTest, UnwritableFolderStillSharesAndTellsOnce) {
    const std::string a = Data("a.bin", "aaa");
    // A folder below a regular file cannot be written, not even by root.
    const std::string folder = (m_dir / "data" / "a.bin").string();
    SetAppDir(folder);
    Open();
    // A modal box would stop the commands below in its own loop, where the watcher closes it.
    ModalWatcher box([](QWidget* w) { w->close(); }, m_dlg.get());
    Drop(m_dlg.get(), {QUrl::fromLocalFile(QString::fromStdString(a))});
    AppendUserRow(m_dlg->m_userList, "127.0.0.2", "", "");
    Select(m_dlg->m_userList, {0});
    m_dlg->OnUserWhitelist();
    EXPECT_EQ(Fetch("/a.bin", "127.0.0.2"), WholeFileHead(3, "filename=\"a.bin\"") + "aaa");
    // Four saves failed (two at the start, the drop, White List): the owner is told once, without a
    // box that stops the window, and the rows stay.
    const std::vector<std::string> notices = Notices(*m_dlg);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "file.txt cannot be saved in " + folder +
                              ": Not a directory.\n\nThe lists stay as this window shows them and are saved "
                              "again with your next change. Until a save succeeds, what changed is lost when "
                              "Halvane ends.");
    EXPECT_EQ(Column(m_dlg->m_fileList, FILE_COL_PATH), std::vector<std::string>{a});
    EXPECT_EQ(Column(m_dlg->m_userList, USER_COL_STATUS), std::vector<std::string>{"Whitelist"});
    EXPECT_FALSE(box.Seen()) << "a modal box stopped the window";

    // Once the folder can be written, the next change saves everything the window shows; a failure
    // after that is told again.
    SetAppDir(m_dir.string());
    m_dlg->OnUserWhitelist();
    EXPECT_EQ(ReadList("user.txt"), "127.0.0.2 \r\n");
    m_dlg->OnDropFiles({});
    EXPECT_EQ(ReadList("file.txt"), a + "\r\n");
    SetAppDir(folder);
    m_dlg->OnUserDisable();
    EXPECT_EQ(Notices(*m_dlg).size(), 2u);
}

// A knock: a request with Basic credentials from `source`, answered with the waiting page.
std::string Knock(WindowListsTest& t, const char* source, const QByteArray& credentials) {
    return t.Fetch("/", source, "Authorization: Basic " + credentials.toBase64().toStdString() + "\r\n");
}

const char kWaiting[] =
    "HTTP/1.0 200 OK\r\n\r\nYour authentication information has been sent out, please wait for a while and "
    "refresh this page or click <a href=/ >here</a>. <hr><b>";

TEST_F(WindowListsTest, AKnockReachesTheDesktopAndWhiteListThereLetsTheClientIn) {
    SKIP_WITHOUT_BUS();
    FakeNotifications desktop;
    ASSERT_TRUE(desktop.Registered());
    Open();
    EXPECT_EQ(Knock(*this, "127.0.0.3", "carol <b>x</b>&y:pw"),
              std::string(kWaiting) + "carol &lt;b&gt;x&lt;/b&gt;&amp;y:pw127.0.0.3");
    ASSERT_TRUE(PumpUntil([&] { return desktop.Calls().size() == 1 && desktop.Calls()[0].id != 0; }));
    const NotifyCall first = desktop.Calls()[0];
    EXPECT_EQ(first.appName, "Halvane");
    EXPECT_EQ(first.replacesId, 0u);
    EXPECT_EQ(first.summary, "127.0.0.3 asks for access");
    EXPECT_EQ(first.body, "carol &lt;b&gt;x&lt;/b&gt;&amp;y:pw");
    EXPECT_EQ(first.actions,
              (QStringList{"enable", "Enable", "whitelist", "White List", "disable", "Disable"}));
    EXPECT_EQ(first.image, QSize(48, 48));
    EXPECT_TRUE(first.imageWhole);

    // The same client again, with other credentials: the notification is replaced, not stacked.
    Knock(*this, "127.0.0.3", "carol:second");
    ASSERT_TRUE(PumpUntil([&] { return desktop.Calls().size() == 2; }));
    EXPECT_EQ(desktop.Calls()[1].replacesId, first.id);
    EXPECT_EQ(desktop.Calls()[1].body, "carol:second");

    desktop.InvokeAction(first.id, "whitelist");
    ASSERT_TRUE(PumpUntil([&] { return m_dlg->m_userList.GetItemText(0, USER_COL_STATUS) == "Whitelist"; }));
    EXPECT_EQ(ReadList("user.txt"), "127.0.0.3 carol:second\r\n");
    EXPECT_EQ(Fetch("/", "127.0.0.3"), "HTTP/1.0 200 OK\r\n\r\n");
    EXPECT_EQ(m_dlg->m_userList.GetItemCount(), 1);
}

// With sharing kept on, a close hides the window in the middle of a download: the download ends
// byte-exact, a knock reaches the desktop and its answer there lets the client in, and a later start
// shows the window again with its rows.
TEST_F(WindowListsTest, AWindowClosedIntoTheBackgroundKeepsServingAndAnswering) {
    SKIP_WITHOUT_BUS();
    FakeNotifications desktop;
    ASSERT_TRUE(desktop.Registered());
    Open();
    SessionShell::Options options;
    options.listsFolder = m_dir.native();
    options.autostartFolder = (m_dir / "autostart").native();
    options.bus = QDBusConnection::sessionBus();
    SessionShell session(*m_dlg, options);
    session.Start();
    session.SetKeepSharing(true);
    QSignalSpy finished(m_dlg.get(), &QDialog::finished);

    std::string bytes(16 << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7919) >> 3);
    m_dlg->OnDropFiles({Data("big.bin", bytes)});
    AppendUserRow(m_dlg->m_userList, "127.0.0.2", "", "Enabled");
    Select(m_dlg->m_userList, {0});
    m_dlg->OnUserEnable();
    auto answer = std::async(std::launch::async, [port = m_port] {
        Client client(port, "127.0.0.2");
        client.Send("GET /big.bin HTTP/1.0\r\n\r\n");
        return client.ReadAll();
    });
    // Each chunk waits for the window to take its progress: the download is under way, not over.
    ASSERT_TRUE(PumpUntil([&] { return m_dlg->m_fileList.GetItemNumber(0, FILE_COL_SENT).value_or(0) > 0; }));
    m_dlg->close();
    EXPECT_FALSE(m_dlg->isVisible());
    EXPECT_EQ(finished.size(), 0);
    ASSERT_TRUE(
        PumpUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    const std::string got = answer.get();
    const std::size_t body = got.find("\r\n\r\n");
    ASSERT_NE(body, std::string::npos);
    EXPECT_TRUE(got.compare(body + 4, std::string::npos, bytes) == 0) << "the download differs";

    Knock(*this, "127.0.0.3", "carol:pw");
    ASSERT_TRUE(PumpUntil([&] {
        return std::any_of(desktop.Calls().begin(), desktop.Calls().end(), [](const NotifyCall& call) {
            return call.summary == "127.0.0.3 asks for access" && call.id != 0;
        });
    }));
    for (const NotifyCall& call : desktop.Calls())
        if (call.summary == "127.0.0.3 asks for access")
            desktop.InvokeAction(call.id, "enable");
    ASSERT_TRUE(PumpUntil([&] { return m_dlg->m_userList.GetItemText(1, USER_COL_STATUS) == "Enabled"; }));
    EXPECT_EQ(Fetch("/", "127.0.0.3").rfind("HTTP/1.0 200 OK\r\n", 0), 0u);

    session.ShowWindow();
    EXPECT_TRUE(m_dlg->isVisible());
    EXPECT_EQ(Column(m_dlg->m_fileList, FILE_COL_NAME), std::vector<std::string>{"big.bin"});
    EXPECT_EQ(m_dlg->m_userList.GetItemCount(), 2);
    EXPECT_EQ(finished.size(), 0);
}

// The session alone, with no widget: it loads the lists, serves, publishes, and tells a knock on the
// desktop, whose answer there lets the client in. A window made over it shows its rows, and so does one
// made again after the first went; the session serves on without them.
TEST_F(WindowListsTest, TheSessionServesWithNoWidgetAndWindowsComeAndGoOverIt) {
    SKIP_WITHOUT_BUS();
    FakeNotifications desktop;
    ASSERT_TRUE(desktop.Registered());
    const std::string content = "served by the session alone";
    WriteList("file.txt", Data("note.txt", content) + "\r\n");
    WriteList("user.txt", "127.0.0.2 tester\r\n");
    const qsizetype widgets = QApplication::allWidgets().size();
    ShareSession session(LoopbackServer(), false, QDBusConnection::sessionBus(), QImage());
    session.Start();
    m_port = GetServerStatus().port;
    ASSERT_NE(m_port, 0);
    EXPECT_EQ(session.Files().GetItemText(0, FILE_COL_NAME), "note.txt");
    EXPECT_EQ(session.Users().GetItemText(0, USER_COL_ADDRESS), "127.0.0.2");
    const std::string served = Fetch("/note.txt", "127.0.0.2");
    EXPECT_EQ(served.substr(served.find("\r\n\r\n") + 4), content);

    EXPECT_EQ(Knock(*this, "127.0.0.3", "carol:pw").rfind(kWaiting, 0), 0u);
    ASSERT_TRUE(PumpUntil([&] { return desktop.Calls().size() == 1 && desktop.Calls()[0].id != 0; }));
    EXPECT_EQ(desktop.Calls()[0].summary, "127.0.0.3 asks for access");
    desktop.InvokeAction(desktop.Calls()[0].id, "whitelist");
    ASSERT_TRUE(PumpUntil([&] { return session.Users().GetItemText(1, USER_COL_STATUS) == "Whitelist"; }));
    EXPECT_EQ(ReadList("user.txt"), "127.0.0.2 tester\r\n127.0.0.3 carol:pw\r\n");
    EXPECT_EQ(Fetch("/", "127.0.0.3"), "HTTP/1.0 200 OK\r\n\r\n<a href=\"note.txt\">note.txt</a><br>\r\n");
    EXPECT_EQ(QApplication::allWidgets().size(), widgets) << "the session made a widget";

    for (int round = 0; round < 2; ++round) {
        CShareDlg view(session, nullptr);
        EXPECT_EQ(Column(view.m_fileList, FILE_COL_NAME), std::vector<std::string>{"note.txt"});
        EXPECT_EQ(Column(view.m_userList, USER_COL_ADDRESS),
                  (std::vector<std::string>{"127.0.0.2", "127.0.0.3"}));
        // A download seen by this view moves its bar; the rows are the session's.
        Fetch("/note.txt", "127.0.0.3");
        EXPECT_TRUE(
            PumpUntil([&] { return view.m_fileList.GetItemText(0, FILE_COL_REMOTE) == "127.0.0.3"; }));
    }
    EXPECT_EQ(Fetch("/note.txt", "127.0.0.2").rfind("HTTP/1.0 200 OK\r\n", 0), 0u) << "the session serves on";
    session.CloseNotifications();
}

TEST_F(WindowListsTest, AnActionSetsTheFirstRowOfItsAddressAndNeverMakesOneAgain) {
    SKIP_WITHOUT_BUS();
    FakeNotifications desktop;
    ASSERT_TRUE(desktop.Registered());
    Open();
    AppendUserRow(m_dlg->m_userList, "127.0.0.4", "typed", "");
    AppendUserRow(m_dlg->m_userList, "127.0.0.4", "typed twice", "");
    Knock(*this, "127.0.0.4", "dave:pw");
    Knock(*this, "127.0.0.5", "erin:pw");
    ASSERT_TRUE(PumpUntil([&] { return desktop.Calls().size() == 2 && desktop.Calls()[1].id != 0; }));
    EXPECT_EQ(desktop.Calls()[0].summary, "127.0.0.4 asks for access");
    const uint dave = desktop.Calls()[0].id, erin = desktop.Calls()[1].id;

    desktop.InvokeAction(dave, "enable");
    ASSERT_TRUE(PumpUntil([&] { return m_dlg->m_userList.GetItemText(0, USER_COL_STATUS) == "Enabled"; }));
    EXPECT_EQ(Column(m_dlg->m_userList, USER_COL_STATUS), (std::vector<std::string>{"Enabled", "", ""}));
    EXPECT_EQ(Fetch("/", "127.0.0.4"), "HTTP/1.0 200 OK\r\n\r\n");
    // A row with a status gets no notification when its client asks again.
    Knock(*this, "127.0.0.4", "dave:again");

    // Erin's row goes before the operator answers on the desktop: the answer finds no row and makes none.
    Select(m_dlg->m_userList, {2});
    m_dlg->OnUserRemove();
    const std::string saved = ReadList("user.txt");
    desktop.InvokeAction(erin, "whitelist");
    // A notification closed on the desktop is forgotten: the next knock is a new one.
    desktop.Close(dave, 2);
    Knock(*this, "127.0.0.6", "frank:pw");
    ASSERT_TRUE(PumpUntil([&] { return desktop.Calls().size() == 3; }));
    EXPECT_EQ(desktop.Calls()[2].summary, "127.0.0.6 asks for access");
    EXPECT_EQ(Column(m_dlg->m_userList, USER_COL_ADDRESS),
              (std::vector<std::string>{"127.0.0.4", "127.0.0.4", "127.0.0.6"}));
    EXPECT_EQ(ReadList("user.txt"), saved);
    EXPECT_EQ(Fetch("/", "127.0.0.5"), kChallenge);
}

// The owner at any of Halvane's windows (the main one, or another such as the About box) sees the
// knock's row: the desktop is told only when no Halvane window is active.
TEST_F(WindowListsTest, TheActiveWindowIsNotNotified) {
    SKIP_WITHOUT_BUS();
    FakeNotifications desktop;
    ASSERT_TRUE(desktop.Registered());
    Open();
    m_dlg->show();
    QApplication::setActiveWindow(m_dlg.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dlg.get()));
    Knock(*this, "127.0.0.7", "gina:pw");
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Knock(*this, "127.0.0.9", "ivy:pw");
    other.hide();
    m_dlg->hide();
    Knock(*this, "127.0.0.8", "hal:pw");
    // The calls reach the service in the order they were made: one call, and the later knock's.
    ASSERT_TRUE(PumpUntil([&] { return !desktop.Calls().empty(); }));
    EXPECT_EQ(desktop.Calls().size(), 1u);
    EXPECT_EQ(desktop.Calls()[0].summary, "127.0.0.8 asks for access");
}

TEST_F(WindowListsTest, WithoutANotificationServiceAKnockChangesOnlyTheRow) {
    SKIP_WITHOUT_BUS();
    Open();
    const std::string saved = ReadList("user.txt");
    // A message box would run its loop inside the handling of the knock or of the bus's error answer,
    // both of which come before the later service hears of the later knock below.
    ModalWatcher box([](QWidget* w) { w->close(); }, m_dlg.get());
    EXPECT_EQ(Knock(*this, "127.0.0.9", "ivy:pw"), std::string(kWaiting) + "ivy:pw127.0.0.9");
    EXPECT_EQ(Column(m_dlg->m_userList, USER_COL_INFO), std::vector<std::string>{"ivy:pw"});
    EXPECT_EQ(Column(m_dlg->m_userList, USER_COL_STATUS), std::vector<std::string>{""});
    EXPECT_EQ(ReadList("user.txt"), saved);
    EXPECT_EQ(Fetch("/", "127.0.0.9"), kChallenge);

    // A service that comes later hears only of later knocks.
    FakeNotifications desktop;
    ASSERT_TRUE(desktop.Registered());
    Knock(*this, "127.0.0.10", "jo:pw");
    ASSERT_TRUE(PumpUntil([&] { return !desktop.Calls().empty(); }));
    EXPECT_EQ(desktop.Calls().size(), 1u);
    EXPECT_EQ(desktop.Calls()[0].summary, "127.0.0.10 asks for access");
    EXPECT_FALSE(box.Seen());
}

TEST_F(WindowListsTest, ADownloadRunsToItsEndWhileTheServiceDoesNotAnswer) {
    SKIP_WITHOUT_BUS();
    FakeNotifications desktop;
    ASSERT_TRUE(desktop.Registered());
    desktop.StopAnswering();
    const std::string big = Data("big.bin", std::string(8 << 20, 'b'));
    WriteList("file.txt", big + "\r\n");
    WriteList("user.txt", "127.0.0.2 downloader\r\n");
    Open();
    Knock(*this, "127.0.0.11", "kim:pw");
    ASSERT_TRUE(PumpUntil([&] { return desktop.Calls().size() == 1; }));
    // Asked again while the first call has no answer: the second waits for the first's id.
    Knock(*this, "127.0.0.11", "kim:again");
    const std::string answer = Fetch("/big.bin", "127.0.0.2");
    EXPECT_EQ(answer, WholeFileHead(8 << 20, "filename=\"big.bin\"") + std::string(8 << 20, 'b'));
    EXPECT_TRUE(PumpUntil([&] { return m_dlg->m_fileList.GetItemText(0, FILE_COL_SENT) == "8388608"; }));
    EXPECT_EQ(m_dlg->m_userList.GetItemText(0, USER_COL_INFO), "downloader");
    EXPECT_EQ(m_dlg->m_userList.GetItemText(1, USER_COL_INFO), "kim:again");
    EXPECT_EQ(desktop.Calls().size(), 1u);
}

// What a client types is shown and kept as its row's information, never as another address: the
// credentials below end in a line of their own naming 127.0.0.2, which must not come back as a user.txt
// line after White List and a restart.
TEST_F(WindowListsTest, ALineBreakTypedByAClientNeverBecomesAnAllowedAddress) {
    const std::string a = Data("a.bin", "aaa");
    WriteList("file.txt", a + "\r\n");
    Open();
    const std::string page = Knock(*this, "127.0.0.1", "ann:pw\r\n127.0.0.2 evil:x");
    EXPECT_EQ(page.rfind(kWaiting, 0), 0u) << page;
    EXPECT_EQ(Column(m_dlg->m_userList, USER_COL_INFO), std::vector<std::string>{"ann:pw??127.0.0.2 evil:x"});
    Select(m_dlg->m_userList, {0});
    m_dlg->OnUserWhitelist();
    EXPECT_EQ(ReadList("user.txt"), "127.0.0.1 ann:pw??127.0.0.2 evil:x\r\n");

    m_dlg->CloseNotifications();
    ASSERT_TRUE(StopServer(std::chrono::seconds(10)));
    m_dlg.reset();
    PublishAllowedAddrs({});
    Open();
    EXPECT_EQ(Column(m_dlg->m_userList, USER_COL_ADDRESS), std::vector<std::string>{"127.0.0.1"});
    EXPECT_EQ(Fetch("/a.bin", "127.0.0.2"), kChallenge);
    EXPECT_EQ(Fetch("/a.bin", "127.0.0.1"), WholeFileHead(3, "filename=\"a.bin\"") + "aaa");
}

// A name that is not the file it names: a line break would make it two lines of file.txt, and a NUL
// would list the name after it while the server opened the file named before it. Refused from file.txt
// and from a drop (a hand-over goes through the same drop), and said so.
TEST_F(WindowListsTest, ANameWithAControlCharacterIsRefusedFromEverySource) {
    const std::string secret = Data("secret.txt", "private");
    const std::string good = Data("good.bin", "g");
    WriteList("file.txt", secret + std::string(1, '\0') + "/cute.jpg\r\n" + good + "\r\n");
    WriteList("user.txt", "127.0.0.2 x\r\n");
    Open();
    EXPECT_EQ(Column(m_dlg->m_fileList, FILE_COL_PATH), std::vector<std::string>{good});
    EXPECT_EQ(ReadList("file.txt"), good + "\r\n");
    EXPECT_EQ(Fetch("/cute.jpg", "127.0.0.2"), kNotFound);
    EXPECT_EQ(Fetch("/", "127.0.0.2"), kListHead + "<a href=\"good.bin\">good.bin</a><br>\r\n");
    EXPECT_EQ(Notices(*m_dlg),
              std::vector<std::string>{"file.txt has 1 line with a control character (such as "
                                       "a line break) in the name, which Halvane does not share; "
                                       "the next save leaves them out:\n\n" +
                                       secret + "?/cute.jpg"});

    const std::string evil = Data("evil\nrel.txt", "e"), tab = Data("tab\tname.txt", "t");
    const std::string other = Data("other.bin", "o");
    const QByteArray encoded = QByteArray::fromStdString(secret).toPercentEncoding("/");
    Drop(m_dlg.get(), {QUrl::fromLocalFile(QString::fromStdString(evil)),
                       QUrl::fromEncoded("file://" + encoded + "%00/cute.jpg"),
                       QUrl::fromLocalFile(QString::fromStdString(tab)),
                       QUrl::fromLocalFile(QString::fromStdString(other))});
    EXPECT_EQ(Column(m_dlg->m_fileList, FILE_COL_PATH), (std::vector<std::string>{good, other}));
    EXPECT_EQ(ReadList("file.txt"), good + "\r\n" + other + "\r\n");
    EXPECT_EQ(g_sharedFiles.Load()->paths, (std::vector<std::string>{good, other}));
    EXPECT_EQ(Fetch("/cute.jpg", "127.0.0.2"), kNotFound);
    const std::vector<std::string> notices = Notices(*m_dlg);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1],
              "These files were not added: their names hold a control character (such as a line "
              "break), which Halvane does not share.\n\n" +
                  (m_dir / "data").string() + "/evil?rel.txt\n" + secret + "?/cute.jpg\n" +
                  (m_dir / "data").string() + "/tab?name.txt");
}

// Past 100 files a row would be shown but neither shared nor kept, and removing another row would
// start sharing it without a word: a drop adds up to the limit and names the rest.
TEST_F(WindowListsTest, ADropPastTheHundredthFileAddsUpToItAndNamesTheRest) {
    WriteList("user.txt", "127.0.0.2 x\r\n");
    Open();
    QList<QUrl> urls;
    std::string kept, named;
    for (int i = 0; i < 150; ++i) {
        const std::string path = Data("f" + std::to_string(i), "x");
        urls << QUrl::fromLocalFile(QString::fromStdString(path));
        if (i < 100) {
            kept += path + "\r\n";
        } else if (i < 120) {
            named += "\n" + path;
        }
    }
    urls << urls[3];  // listed already: neither added nor counted
    Drop(m_dlg.get(), urls);
    EXPECT_EQ(m_dlg->m_fileList.GetItemCount(), 100);
    EXPECT_EQ(ReadList("file.txt"), kept);
    EXPECT_EQ(Notices(*m_dlg), std::vector<std::string>{
                                   "50 files not added: Halvane shares at most 100 files. Remove some to add "
                                   "others.\n" +
                                   named + "\n... and 30 more."});
    Select(m_dlg->m_fileList, {0});
    m_dlg->OnFileRemove();
    EXPECT_EQ(m_dlg->m_fileList.GetItemCount(), 99);
    EXPECT_EQ(Fetch("/f100", "127.0.0.2"), kNotFound);
    // A later start's files: what fits is added, and the count of the rest goes back to that start.
    EXPECT_EQ(m_dlg->OnOpenFiles({Data("f3"), Data("f100"), Data("f101"), Data("f102")}), 2u);
    EXPECT_EQ(m_dlg->m_fileList.GetItemText(99, FILE_COL_PATH), Data("f100"));
    EXPECT_EQ(Notices(*m_dlg).size(), 2u);
}

// The 101st allowed address would read "Enabled" or "Whitelist" and be neither: the window refuses it.
TEST_F(WindowListsTest, AHundredAndFirstAllowedAddressIsRefusedWithANotice) {
    std::string users;
    for (int i = 0; i < 100; ++i) {
        users += "10.0." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1) + " u\r\n";
    }
    WriteList("user.txt", users);
    Open();
    EXPECT_TRUE(Notices(*m_dlg).empty()) << "100 allowed addresses are within the limit";
    AppendUserRow(m_dlg->m_userList, "127.0.0.2", "late", "");
    {
        ModalWatcher box([](QWidget* w) { w->close(); }, m_dlg.get());
        for (auto command : {&CShareDlg::OnUserEnable, &CShareDlg::OnUserWhitelist}) {
            Select(m_dlg->m_userList, {100});
            (m_dlg.get()->*command)();
        }
        EXPECT_FALSE(box.Seen()) << "a modal box stopped the window";
    }
    EXPECT_EQ(m_dlg->m_userList.GetItemText(100, USER_COL_STATUS), "");
    EXPECT_EQ(ReadList("user.txt"), users);
    EXPECT_EQ(Fetch("/", "127.0.0.2"), kChallenge);
    EXPECT_EQ(
        Notices(*m_dlg),
        (std::vector<std::string>{
            "127.0.0.2 was not marked Enabled: Halvane lets at most 100 addresses download at once. Set "
            "another address to Disabled or remove it first.",
            "127.0.0.2 was not marked Whitelist: Halvane lets at most 100 addresses download at once. Set "
            "another address to Disabled or remove it first."}));
    // An allowed row may change between the two allowed statuses; Add of another is refused as well.
    Select(m_dlg->m_userList, {5});
    m_dlg->OnUserEnable();
    EXPECT_EQ(m_dlg->m_userList.GetItemText(5, USER_COL_STATUS), "Enabled");
    ModalWatcher input(
        [](QWidget* w) {
            auto* dialog = dynamic_cast<CInputDlg*>(w);
            ASSERT_NE(dialog, nullptr);
            dialog->m_ipEdit->setText(QStringLiteral("127.0.0.3"));
            dialog->findChild<QPushButton*>()->click();
        },
        m_dlg.get());
    m_dlg->OnUserAdd();
    EXPECT_TRUE(input.Seen());
    EXPECT_EQ(m_dlg->m_userList.GetItemCount(), 101);
    EXPECT_EQ(Notices(*m_dlg).size(), 3u);
    // Room made by disabling one lets the asker in.
    Select(m_dlg->m_userList, {0});
    m_dlg->OnUserDisable();
    Select(m_dlg->m_userList, {100});
    m_dlg->OnUserWhitelist();
    EXPECT_EQ(Fetch("/", "127.0.0.2"), kListHead);
}

// A user.txt edited by hand past the limit loads as it always did; the window names the rows that are
// not allowed whatever their status reads, which the start's save leaves out of user.txt.
TEST_F(WindowListsTest, AUserListPastTheLimitLoadsAndNamesWhatIsNotAllowed) {
    std::string users;
    for (int i = 0; i < 100; ++i) {
        users += "10.0.1." + std::to_string(i + 1) + " u\r\n";
    }
    WriteList("user.txt", users + "127.0.0.2 late\r\n127.0.0.3 later\r\n");
    Open();
    EXPECT_EQ(m_dlg->m_userList.GetItemCount(), 102);
    EXPECT_EQ(m_dlg->m_userList.GetItemText(101, USER_COL_STATUS), "Whitelist");
    EXPECT_EQ(ReadList("user.txt"), users);
    EXPECT_EQ(Fetch("/", "127.0.0.2"), kChallenge);
    EXPECT_EQ(Notices(*m_dlg),
              std::vector<std::string>{
                  "More than 100 addresses are allowed, the most Halvane lets download at once. "
                  "These rows are not allowed, whatever their status reads, and user.txt keeps "
                  "only the first 100 from now on:\n\n127.0.0.2\n127.0.0.3"});
}

// The workers hold the window's receiver: a window that goes while a download waits for it takes the
// server down first, so that no worker reaches a receiver that is gone.
TEST_F(WindowListsTest, AWindowThatGoesStopsTheServerReportingToIt) {
    const std::string big = Data("big.bin");
    std::filesystem::resize_file(big, 64 << 20);
    WriteList("file.txt", big + "\r\n");
    WriteList("user.txt", "127.0.0.2 x\r\n");
    Open();
    Client client(m_port, "127.0.0.2");
    client.Send("GET /big.bin HTTP/1.0\r\n\r\n");
    auto* receiver = static_cast<GuiNotifyReceiver*>(m_dlg->NotifyWnd());
    ASSERT_TRUE(WaitUntil([&] { return receiver->PendingCount() > 0; })) << "no chunk was reported";
    m_dlg.reset();
    EXPECT_EQ(g_hNotifyWnd, nullptr);
    EXPECT_TRUE(StopServer(std::chrono::milliseconds(0))) << "a server thread outlived the window";
    const std::string received = client.ReadAll();
    EXPECT_LT(received.size(), std::size_t(64) << 20);
}

TEST(KnockNotifier, WithoutASessionBusShowsNothing) {
    const QDBusConnection none =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"));
    ASSERT_FALSE(none.isConnected());
    int answers = 0;
    KnockNotifier notifier(none, QImage(), [&](const std::string&, const char*) { ++answers; });
    notifier.Show("127.0.0.12", "lee:pw");
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 0);
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    // The window's knocks go to a bus of the test's own, never to the desktop of whoever runs the tests;
    // without one, to none. Listing the tests needs none.
    std::optional<PrivateSessionBus> bus;
    if (!testing::GTEST_FLAG(list_tests))
        bus.emplace();
    g_haveBus = bus && !bus->Address().empty();
    qputenv("DBUS_SESSION_BUS_ADDRESS", g_haveBus ? QByteArray::fromStdString(bus->Address())
                                                  : "unix:path=/nonexistent/halvane-test-bus");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Halvane"));
    SetModalLeftOpenReport([](const std::string& what) { ADD_FAILURE() << what; });
    return RUN_ALL_TESTS();
}
