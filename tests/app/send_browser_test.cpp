// A real browser sends this computer files: the window with its real server on a loopback port, shown on
// an Xvfb of the test's own, and headless Chromium driven through chromedriver loading the send page,
// choosing files and pressing its buttons, while the test answers the owner's question with the real
// buttons. What arrives is compared byte for byte with what was chosen. The same browser also downloads
// a shared folder from the link list, as the archive real readers read back.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/file_list.h"
#include "app/offer_dlg.h"
#include "app/receiving_panel.h"
#include "app/share_dlg.h"
#include "app/user_list.h"
#include "app_dir.h"
#include "list_rows.h"
#include "offline_window.h"
#include "receiving/receiving_desk.h"
#include "server/listener.h"
#include "sharing/published_tables.h"
#include "test_util.h"
#include "web_driver.h"
#include "widget_tests.h"

namespace {

const std::string kChromium = HALVANE_CHROMIUM;
const std::string kChromedriver = HALVANE_CHROMEDRIVER;
const std::string kXvfb = HALVANE_XVFB;

constexpr std::size_t kBigSize = 50 * 1024 * 1024;
constexpr auto kWaitLimit = std::chrono::seconds(90);

std::filesystem::path Home() {
    return std::getenv("HOME");
}

// The received folder: the download folder (no user-dirs.dirs in this home: ~/Downloads) and Halvane.
std::filesystem::path Folder() {
    return Home() / "Downloads/Halvane";
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Bytes that differ at every offset, so that a part written at the wrong place cannot look right.
std::string Scrambled(std::size_t size) {
    std::string bytes(size, '\0');
    std::mt19937 random(20261213);
    for (char& c : bytes) {
        c = static_cast<char>(random() & 0xff);
    }
    return bytes;
}

// The offset of the first byte in which `got` and `sent` differ (the shorter's length when one begins
// the other).
std::size_t FirstDifference(const std::string& got, const std::string& sent) {
    const auto at = std::mismatch(got.begin(), got.end(), sent.begin(), sent.end());
    return static_cast<std::size_t>(at.first - got.begin());
}

testing::AssertionResult Ok(const WebDriver::Answer& answer) {
    if (answer.ok) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << answer.error;
}

// What the page shows: the status line and, per file row, its result and whether its retry is offered.
struct PageView {
    std::string status;
    std::vector<std::string> results;
    std::vector<bool> retry;
};

const char* const kPageViewScript = R"(
var rows = document.querySelectorAll("#rows li.file");
return {
  status: document.getElementById("status").textContent,
  results: Array.prototype.map.call(rows, function (r) { return r.querySelector(".result").textContent; }),
  retry: Array.prototype.map.call(rows, function (r) { return !r.querySelector(".retry").hidden; })
};)";

// The last `count` lines of `text`.
std::string LastLines(const std::string& text, int count) {
    std::size_t at = text.size();
    while (count-- > 0 && at > 0) {
        at = text.rfind('\n', at - 1);
        if (at == std::string::npos) {
            return text;
        }
    }
    return text.substr(at);
}

// Shuts down every connection that this process's server on `port` holds now, as a network that drops
// would end them under the page. Returns how many.
int CutServerConnections(std::uint16_t port) {
    int cut = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::atoi(entry.path().filename().c_str());
        sockaddr_in local{}, peer{};
        socklen_t localLength = sizeof local, peerLength = sizeof peer;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0 ||
            local.sin_family != AF_INET || ntohs(local.sin_port) != port ||
            ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) {
            continue;  // not a socket, another one, or the listening socket
        }
        cut += ::shutdown(fd, SHUT_RDWR) == 0 ? 1 : 0;
    }
    return cut;
}

// Watches the desk's figures from a thread of its own (the window's thread is busy with the browser):
// once the upload has `cutAt` bytes, cuts the server's connections; afterwards records the lowest figure
// of the uploads that follow.
class UploadCutter {
public:
    UploadCutter(const ReceivingDesk& desk, std::uint16_t port, std::uint64_t cutAt)
        : m_thread([this, &desk, port, cutAt] {
              while (!m_stop) {
                  const std::vector<UploadProgress> uploads = desk.Uploading();
                  for (const UploadProgress& upload : uploads) {
                      if (!m_cut && upload.received >= cutAt) {
                          m_cutAfter = upload.received;
                          m_cut = CutServerConnections(port) > 0;
                      } else if (m_cut && upload.received < m_lowestAfter) {
                          m_lowestAfter = upload.received;
                      }
                  }
                  std::this_thread::sleep_for(std::chrono::microseconds(200));
              }
          }) {}
    ~UploadCutter() {
        m_stop = true;
        m_thread.join();
    }
    bool Cut() const { return m_cut; }
    std::uint64_t CutAfter() const { return m_cutAfter; }
    // The lowest figure an upload showed after the cut; the largest number when none showed one.
    std::uint64_t LowestAfter() const { return m_lowestAfter; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_cut{false};
    std::atomic<std::uint64_t> m_cutAfter{0};
    std::atomic<std::uint64_t> m_lowestAfter{UINT64_MAX};
    std::thread m_thread;
};

// The window with the real server and desk, allowing 127.0.0.1 and receiving, and a browser session.
class SendBrowserTest : public testing::Test {
protected:
    void SetUp() override {
        m_work = MakeTestDir("halvane-browser");
        std::filesystem::remove_all(Folder());
        RemoveListFiles();
        ServerHooks hooks(
            [this](char* pszUrls, NotifyTarget* hNotifyWnd, unsigned nNotifyMsg) {
                ServerOptions options;
                options.port = 0;
                options.fallbackPort = 0;
                options.receiving = &m_desk;
                return StartServer(pszUrls, hNotifyWnd, nNotifyMsg, options);
            },
            [] { return GetServerStatus(); });
        hooks.receiving = &m_desk;
        m_dlg = std::make_unique<CShareDlg>(nullptr, std::move(hooks));
        m_port = GetServerStatus().port;
        ASSERT_NE(m_port, 0);
        m_dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
        AllowLoopback();
        SwitchOn();

        m_driver = std::make_unique<WebDriver>(kChromedriver, (m_work / "chromedriver.log").native());
        ASSERT_TRUE(m_driver->Ready()) << m_driver->Error();
        ASSERT_TRUE(Ok(m_driver->NewSession(kChromium, (m_work / "profile").native())))
            << "the driver's log ends:\n"
            << LastLines(ReadFile(m_work / "chromedriver.log"), 40);
        ASSERT_TRUE(Ok(m_driver->Navigate("http://127.0.0.1:" + std::to_string(m_port) + "/send/")));
    }

    void TearDown() override {
        m_driver.reset();
        if (m_dlg) {
            m_dlg->CloseNotifications();
            EXPECT_TRUE(StopServer(std::chrono::seconds(10)));
            m_dlg.reset();
        }
        PublishAllowedAddrs({});
        std::filesystem::remove_all(m_work);
        std::filesystem::remove_all(Folder());
    }

    // 127.0.0.1 in the user list, enabled through the window's own command.
    void AllowLoopback() {
        AppendUserRow(m_dlg->m_userList, "127.0.0.1", "", "");
        SelectRow(m_dlg->m_userList, m_dlg->m_userList.GetItemCount() - 1);
        m_dlg->OnUserEnable();
        ASSERT_EQ(m_dlg->m_userList.GetItemText(m_dlg->m_userList.GetItemCount() - 1, USER_COL_STATUS),
                  "Enabled");
    }

    // The switch clicked on its box, as the owner would.
    void SwitchOn() {
        QCheckBox* box = m_dlg->m_receiving->Switch();
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
        ASSERT_TRUE(box->isChecked());
        ASSERT_TRUE(m_desk.IsOn());
    }

    // Writes `content` as `name` among the files the browser chooses from; its path.
    std::string Chosen(const std::string& name, const std::string& content) {
        std::filesystem::create_directories(m_work / "chosen");
        const std::filesystem::path path = m_work / "chosen" / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.native();
    }

    // Chooses `paths` in the page's picker and presses Send.
    void Send(const std::vector<std::string>& paths, const std::string& summary) {
        std::string text;
        for (const std::string& path : paths) {
            text += (text.empty() ? "" : "\n") + path;
        }
        ASSERT_TRUE(Ok(m_driver->SendKeys("#files", text)));
        ASSERT_EQ(View().status, summary);
        ASSERT_TRUE(Ok(m_driver->Click("#send")));
    }

    // The owner's question, once the offer reached the window; null when none came.
    OfferDlg* Question() {
        PumpUntil([&] { return !m_dlg->findChildren<OfferDlg*>().empty(); }, kWaitLimit);
        const QList<OfferDlg*> open = m_dlg->findChildren<OfferDlg*>();
        if (open.size() != 1 || !QTest::qWaitForWindowExposed(open[0])) {
            return nullptr;
        }
        return open[0];
    }

    PageView View() {
        const WebDriver::Answer answer = m_driver->Execute(kPageViewScript);
        EXPECT_TRUE(Ok(answer));
        const QJsonObject object = answer.value.toObject();
        PageView view;
        view.status = object.value(QStringLiteral("status")).toString().toStdString();
        for (const QJsonValue& result : object.value(QStringLiteral("results")).toArray()) {
            view.results.push_back(result.toString().toStdString());
        }
        for (const QJsonValue& retry : object.value(QStringLiteral("retry")).toArray()) {
            view.retry.push_back(retry.toBool());
        }
        return view;
    }

    // Asks the page what it shows until `done` holds of it; the window runs meanwhile. The last view.
    PageView WaitForPage(const std::function<bool(const PageView&)>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
        PageView view = View();
        while (!done(view) && std::chrono::steady_clock::now() < deadline) {
            PumpUntil([] { return false; }, std::chrono::milliseconds(100));
            view = View();
        }
        return view;
    }

    // The page on a phone-sized window while the big file (the second row) goes, for the README.
    void ShootWhileTheBigFileGoes(const std::filesystem::path& png) {
        PumpUntil(
            [&] {
                const std::vector<UploadProgress> uploads = m_desk.Uploading();
                return std::any_of(uploads.begin(), uploads.end(),
                                   [](const UploadProgress& u) { return u.received >= kBigSize / 4; });
            },
            kWaitLimit);
        // Chromium reports a body's progress late: the picture waits until the page's bar has moved.
        for (int i = 0; i < 100; ++i) {
            const WebDriver::Answer bar =
                m_driver->Execute("return document.querySelectorAll('#rows progress')[1].value;");
            if (!bar.ok || bar.value.toDouble() > 0) {
                break;
            }
            PumpUntil([] { return false; }, std::chrono::milliseconds(10));
        }
        std::string bytes;
        ASSERT_TRUE(Ok(m_driver->Screenshot(bytes)));
        std::ofstream(png, std::ios::binary) << bytes;
    }

    // The names in the received folder with their contents.
    std::map<std::string, std::string> Received() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            files[entry.path().filename().native()] = ReadFile(entry.path());
        }
        return files;
    }

    static unsigned ModeOf(const std::filesystem::path& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }

    std::filesystem::path m_work;
    ReceivingDesk m_desk;  // outlives the window and the server, as the program's does
    std::unique_ptr<CShareDlg> m_dlg;
    std::uint16_t m_port = 0;
    std::unique_ptr<WebDriver> m_driver;
};

TEST_F(SendBrowserTest, AcceptedFilesArriveByteExactUnderSafeNames) {
    const std::string big = Scrambled(kBigSize);
    // A name that reads backwards past its leading dots, and one with characters some systems refuse.
    const std::vector<std::string> paths{Chosen("empty.txt", ""), Chosen("video <1>:cut.bin", big),
                                         Chosen("..\u202Eempty.txt", "hostile\n")};
    ASSERT_NO_FATAL_FAILURE(Send(paths, "3 files, 52 MB."));
    OfferDlg* question = Question();
    ASSERT_NE(question, nullptr);
    // The leading dots and the override go, "<>:" become '_', and the clash with the first is numbered.
    const std::vector<std::string> names{"empty.txt", "video _1__cut.bin", "empty (1).txt"};
    EXPECT_EQ(question->ShownNames(), names);
    QTest::mouseClick(question->AcceptButton(), Qt::LeftButton);
    if (const char* dir = std::getenv("HALVANE_SCREENSHOT_DIR")) {
        ShootWhileTheBigFileGoes(std::filesystem::path(dir) / "send-page.png");
    }

    const PageView view =
        WaitForPage([](const PageView& v) { return v.status == "All 3 files have arrived."; });
    EXPECT_EQ(view.status, "All 3 files have arrived.");
    EXPECT_EQ(view.results, (std::vector<std::string>{"Arrived as empty.txt", "Arrived as video _1__cut.bin",
                                                      "Arrived as empty (1).txt"}));
    const std::map<std::string, std::string> expected{
        {"empty.txt", ""}, {"video _1__cut.bin", big}, {"empty (1).txt", "hostile\n"}};
    const std::map<std::string, std::string> got = Received();
    EXPECT_EQ(got.size(), expected.size());
    for (const auto& [name, content] : expected) {
        const auto found = got.find(name);
        ASSERT_NE(found, got.end()) << name;
        EXPECT_TRUE(found->second == content)
            << name << ": " << found->second.size() << " bytes of " << content.size()
            << ", the first differing at " << FirstDifference(found->second, content);
        EXPECT_EQ(ModeOf(Folder() / name), 0600u) << name;
    }
}

// The network drops under a file: the page shows it interrupted, its "Send again" sends only the rest,
// and the file arrives whole.
TEST_F(SendBrowserTest, AnInterruptedFileIsResumedWhereItStopped) {
    const std::string big = Scrambled(kBigSize);
    ASSERT_NO_FATAL_FAILURE(Send({Chosen("film.bin", big)}, "1 file, 52 MB."));
    OfferDlg* question = Question();
    ASSERT_NE(question, nullptr);
    std::optional<UploadCutter> cutter;
    cutter.emplace(m_desk, m_port, kBigSize / 5);
    QTest::mouseClick(question->AcceptButton(), Qt::LeftButton);

    const PageView stopped =
        WaitForPage([](const PageView& v) { return v.retry == std::vector<bool>{true}; });
    ASSERT_TRUE(cutter->Cut()) << "the upload ended before it could be cut";
    ASSERT_EQ(stopped.results, std::vector<std::string>{"Interrupted"});
    EXPECT_TRUE(Received().empty()) << "half a file is visible";
    ASSERT_TRUE(Ok(m_driver->Click("#rows li.file .retry")));

    const PageView view = WaitForPage([](const PageView& v) { return v.status == "The file has arrived."; });
    const std::uint64_t cutAfter = cutter->CutAfter(), lowest = cutter->LowestAfter();
    cutter.reset();
    EXPECT_EQ(view.status, "The file has arrived.");
    EXPECT_EQ(view.results, std::vector<std::string>{"Arrived as film.bin"});
    // Sent again from the bytes that had come, not from the start.
    EXPECT_GE(lowest, cutAfter);
    EXPECT_NE(lowest, UINT64_MAX) << "the second upload was never seen";
    const std::map<std::string, std::string> got = Received();
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got.begin()->first, "film.bin");
    EXPECT_TRUE(got.begin()->second == big) << got.begin()->second.size() << " bytes, the first differing at "
                                            << FirstDifference(got.begin()->second, big);
}

TEST_F(SendBrowserTest, DeclinedFilesLeaveTheFolderAsItWas) {
    // A file from before, under the name the batch offers.
    std::ofstream(Folder() / "notes.txt") << "here before";
    std::filesystem::permissions(Folder() / "notes.txt", std::filesystem::perms::owner_read);
    const std::map<std::string, std::string> before = Received();
    ASSERT_NO_FATAL_FAILURE(
        Send({Chosen("notes.txt", "new notes"), Chosen("photo.jpg", Scrambled(70000))}, "2 files, 70 kB."));
    OfferDlg* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->ShownNames(), (std::vector<std::string>{"notes (1).txt", "photo.jpg"}));
    QTest::mouseClick(question->DeclineButton(), Qt::LeftButton);

    const std::string declined = "The owner declined the files, or did not answer in time.";
    EXPECT_EQ(WaitForPage([&](const PageView& v) { return v.status == declined; }).status, declined);
    EXPECT_EQ(m_desk.Uploads(), 0);
    EXPECT_EQ(Received(), before);
}

// The page in the browser's language, from the catalogues built into the program: Japanese through a
// whole batch (the picture in docs/ is taken here), Arabic right to left, and English for a language no
// catalogue speaks.
TEST_F(SendBrowserTest, ThePageSpeaksTheBrowsersLanguage) {
    const std::string url = "http://127.0.0.1:" + std::to_string(m_port) + "/send/";
    const char* const pageScript = R"(return {lang: document.documentElement.lang,
        dir: document.documentElement.dir, title: document.title,
        choose: document.getElementById("choose").textContent};)";
    const struct {
        const char* languages;
        const char* lang;
        const char* dir;
        const char* catalogue;  // nullptr: English
    } cases[] = {
        {"ar-EG,en", "ar", "rtl", "ar"}, {"nl-NL,nl", "en", "ltr", nullptr}, {"de-CH,fr", "de", "ltr", "de"}};
    int profile = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languages);
        QTranslator catalogue;
        if (c.catalogue != nullptr) {
            ASSERT_TRUE(catalogue.load(QStringLiteral(":/i18n/halvane_") + QLatin1String(c.catalogue)));
        }
        const auto said = [&](const char* source) {
            const QString translated = catalogue.translate("SendPage", source);
            return (translated.isEmpty() ? QString::fromUtf8(source) : translated).toStdString();
        };
        m_driver = std::make_unique<WebDriver>(kChromedriver, (m_work / "chromedriver.log").native());
        ASSERT_TRUE(m_driver->Ready()) << m_driver->Error();
        ASSERT_TRUE(Ok(m_driver->NewSession(
            kChromium, (m_work / ("profile" + std::to_string(++profile))).native(), c.languages)));
        ASSERT_TRUE(Ok(m_driver->Navigate(url)));
        const WebDriver::Answer shown = m_driver->Execute(pageScript);
        ASSERT_TRUE(Ok(shown));
        const QJsonObject page = shown.value.toObject();
        EXPECT_EQ(page.value(QStringLiteral("lang")).toString().toStdString(), c.lang);
        EXPECT_EQ(page.value(QStringLiteral("dir")).toString().toStdString(), c.dir);
        EXPECT_EQ(page.value(QStringLiteral("title")).toString().toStdString(), said("Send to this PC"));
        EXPECT_EQ(page.value(QStringLiteral("choose")).toString().toStdString(), said("Choose files"));
        EXPECT_EQ(View().status, said("Choose the files to send."));
    }

    QTranslator japanese;
    ASSERT_TRUE(japanese.load(QStringLiteral(":/i18n/halvane_ja")));
    const auto ja = [&](const char* source, int n = -1) {
        QString text = japanese.translate("SendPage", source, nullptr, n);
        EXPECT_FALSE(text.isEmpty()) << source;
        return text.replace(QStringLiteral("%n"), QString::number(n));
    };
    m_driver = std::make_unique<WebDriver>(kChromedriver, (m_work / "chromedriver.log").native());
    ASSERT_TRUE(m_driver->Ready()) << m_driver->Error();
    ASSERT_TRUE(Ok(m_driver->NewSession(kChromium, (m_work / "profile-ja").native(), "ja,en-US")));
    ASSERT_TRUE(Ok(m_driver->Navigate(url)));
    const std::string big = Scrambled(kBigSize);
    const QString size = ja("%1 MB").arg(QStringLiteral("52"));
    ASSERT_NO_FATAL_FAILURE(Send({Chosen("写真.jpg", "JPEG"), Chosen("動画.mp4", big)},
                                 ja("%n files, %1.", 2).arg(size).toStdString()));
    OfferDlg* question = Question();
    ASSERT_NE(question, nullptr);
    QTest::mouseClick(question->AcceptButton(), Qt::LeftButton);
    if (const char* dir = std::getenv("HALVANE_SCREENSHOT_DIR")) {
        ShootWhileTheBigFileGoes(std::filesystem::path(dir) / "send-page-ja.png");
    }
    const std::string arrived = ja("All %n files have arrived.", 2).toStdString();
    const PageView view = WaitForPage([&](const PageView& v) { return v.status == arrived; });
    EXPECT_EQ(view.status, arrived);
    EXPECT_EQ(view.results,
              (std::vector<std::string>{ja("Arrived as %1").arg(QStringLiteral("写真.jpg")).toStdString(),
                                        ja("Arrived as %1").arg(QStringLiteral("動画.mp4")).toStdString()}));
    EXPECT_TRUE(Received()["動画.mp4"] == big);
}

// A shared folder's link on the link list: the browser saves one archive under the folder's name, which
// real readers read back as the folder (archive_check.py), while the window's row counts the archive's
// bytes to the browser's address. With HALVANE_SCREENSHOT_DIR, the browser's downloads afterwards.
TEST_F(SendBrowserTest, ASharedFolderIsSavedAsOneArchive) {
    const std::filesystem::path folder = m_work / "Holiday 2026";
    std::filesystem::create_directories(folder / "beach");
    std::ofstream(folder / "IMG_2041.jpg", std::ios::binary) << Scrambled(300000);
    std::ofstream(folder / "beach" / "IMG_2050.jpg", std::ios::binary) << Scrambled(170000).substr(1000);
    std::ofstream(folder / "notes.txt", std::ios::binary) << "ferry at 9\n";
    m_dlg->OnDropFiles({Chosen("report.pdf", "%PDF-1.7\n"), folder.native()});
    const std::filesystem::path saved = m_work / "saved";
    std::filesystem::create_directory(saved);
    ASSERT_TRUE(Ok(m_driver->SaveDownloadsIn(saved.native())));
    ASSERT_TRUE(Ok(m_driver->Navigate("http://127.0.0.1:" + std::to_string(m_port) + "/")));
    ASSERT_TRUE(Ok(m_driver->Click("a[href='Holiday%202026']")));

    // Chromium writes into a .crdownload and gives the file its name once the whole has come.
    const std::filesystem::path archive = saved / "Holiday 2026.zip";
    ASSERT_TRUE(PumpUntil([&] { return std::filesystem::exists(archive); }, kWaitLimit))
        << "nothing was saved as " << archive;
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(archive));
    const ListView& files = m_dlg->m_fileList;
    const int row = files.FindItem(FILE_COL_PATH, folder.native());
    ASSERT_EQ(row, 1);
    EXPECT_TRUE(PumpUntil([&] { return files.GetItemNumber(row, FILE_COL_SENT) == bytes; }, kWaitLimit))
        << "sent " << files.GetItemText(row, FILE_COL_SENT) << " of " << bytes;
    EXPECT_EQ(files.GetItemNumber(row, FILE_COL_SIZE), bytes);
    EXPECT_EQ(files.GetItemText(row, FILE_COL_REMOTE), "127.0.0.1");

    if (const char* dir = std::getenv("HALVANE_SCREENSHOT_DIR")) {
        ASSERT_TRUE(Ok(m_driver->Navigate("chrome://downloads")));
        // The page is laid out for a window wider than a phone's: zoomed out until its list fits, as a
        // person would pinch it, so that the whole entry shows.
        ASSERT_TRUE(Ok(m_driver->Execute(R"(
var list = document.querySelector("downloads-manager").shadowRoot.getElementById("mainContainer");
document.documentElement.style.zoom = Math.floor(100 * list.clientWidth / list.scrollWidth) / 100;)")));
        PumpUntil([] { return false; }, std::chrono::milliseconds(500));
        std::string png;
        ASSERT_TRUE(Ok(m_driver->Screenshot(png)));
        std::ofstream(std::filesystem::path(dir) / "archive-phone.png", std::ios::binary) << png;
    }

    for (const char* reader : {"python3", "unzip", "bsdtar", "7zz"}) {
        if (std::system((std::string("command -v ") + reader + " >/dev/null 2>&1").c_str()) != 0) {
            GTEST_SKIP() << reader
                         << " is missing (scripts/deps installs it): the archive was saved, not read";
        }
    }
    const std::string command = std::string("python3 ") + ARCHIVE_CHECK + " '" + archive.native() + "' '" +
                                folder.native() + "' 'Holiday 2026' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr) << command;
    std::string complaints;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        complaints.append(buffer, n);
    }
    EXPECT_EQ(::pclose(pipe), 0) << complaints;
}

}  // namespace

// Skips (77) without the browser, its driver or Xvfb; otherwise runs the tests on an Xvfb of its own,
// with a home and XDG folders of its own, so that the received folder is one the test made.
int main(int argc, char** argv) {
    std::string missing;
    for (const auto& [path, name] :
         {std::pair{kChromium, "chromium (Debian package chromium)"},
          std::pair{kChromedriver, "chromedriver (Debian package chromium-driver)"},
          std::pair{kXvfb, "Xvfb (Debian package xvfb)"}}) {
        if (path.empty()) {
            missing += std::string(missing.empty() ? "" : ", ") + name;
        }
    }
    if (!missing.empty()) {
        std::fprintf(stderr, "SKIP: not found when the build was configured: %s\n", missing.c_str());
        return kSkipExitCode;
    }
    if (ToolsMissing()) {
        return kSkipExitCode;
    }
    char dir[] = "/tmp/halvane-browser-XXXXXX";
    if (::mkdtemp(dir) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path root(dir);
    for (const char* sub : {"home", "config", "data", "cache", "runtime", "lists"}) {
        std::filesystem::create_directory(root / sub);
        std::filesystem::permissions(root / sub, std::filesystem::perms::owner_all);
    }
    ::setenv("HOME", (root / "home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
    // Chromium makes a chosen file's path from the text it is given through the locale's encoding:
    // under the C locale (a bare root, a service) every name that is not ASCII would be lost.
    ::setenv("LC_ALL", "C.UTF-8", 1);
    UseListsFolder((root / "lists").native());

    int result = 1;
    {
        // Kept until the tests have run: the destructor ends it.
        std::optional<ChildProcess> xvfb;
        if (StartXvfb(kXvfb, (root / "xvfb.log").native(), xvfb)) {
            result = RunWidgetTests(argc, argv, RunAllTestsReportingSkips);
        }
    }
    std::filesystem::remove_all(root);
    return result;
}
