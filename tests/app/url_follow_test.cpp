// The Public URLs follow the network: in a network namespace of the test's own, interfaces are made,
// readdressed, taken down and deleted with `ip`, and the field and an open QR window show each step;
// a code read back from the window is a URL that serves the link list to an allowed client.
#include <gtest/gtest.h>

#include <QLineEdit>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/public_urls.h"
#include "app/qr_dlg.h"
#include "app/share_dlg.h"
#include "app/url_watch.h"
#include "app_dir.h"
#include "netns.h"
#include "qr_decode.h"
#include "test_util.h"
#include "widget_tests.h"

namespace {

// Runs `ip ARGS` in the test's namespace; returns whether it succeeded.
bool Ip(const std::string& args) {
    return std::system(("ip " + args).c_str()) == 0;
}

// Makes the interface `name`, up, with `address` (CIDR): a dummy one, or a bridge without ports on a
// kernel built without the dummy driver. Returns whether it succeeded.
bool AddInterface(const std::string& name, const std::string& address) {
    const bool made =
        Ip("link add " + name + " type dummy 2>/dev/null") || Ip("link add " + name + " type bridge");
    return made && Ip("addr add " + address + " dev " + name) && Ip("link set " + name + " up");
}

// What curl fetches from `url`, sent from the local address `from`.
std::string Fetch(const std::string& url, const std::string& from) {
    const std::string command = "curl -s --max-time 10 --interface " + from + " '" + url + "'";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) {
            out.append(buffer, got);
        }
        ::pclose(pipe);
    }
    return out;
}

class UrlFollowTest : public testing::Test {
protected:
    void SetUp() override {
        m_dir = MakeTestDir("halvane-follow");
        UseListsFolder(m_dir);
        std::ofstream(m_dir / "shared.txt") << "shared\n";
        std::ofstream(m_dir / "file.txt", std::ios::binary) << (m_dir / "shared.txt").string() << "\r\n";
        std::ofstream(m_dir / "user.txt", std::ios::binary) << "10.77.0.2 phone\r\n";
    }
    void TearDown() override {
        if (m_dlg) {
            m_dlg->CloseNotifications();
            EXPECT_TRUE(StopServer(std::chrono::seconds(10)));
            m_dlg.reset();
        }
        std::filesystem::remove_all(m_dir);
    }

    // Runs the window's events until the field shows `list`, at most 10 s; prints how long it took.
    bool FieldFollows(const std::string& step, const std::string& list) {
        const auto start = std::chrono::steady_clock::now();
        const bool shown = WaitUntil([&] {
            QCoreApplication::processEvents();
            return m_dlg->m_urls->text().toStdString() == list;
        });
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        std::cout << "[ follow   ] " << step << ": " << took.count() << " ms\n";
        RecordProperty(step, static_cast<int>(took.count()));
        return shown;
    }

    std::filesystem::path m_dir;
    std::unique_ptr<CShareDlg> m_dlg;
};

TEST_F(UrlFollowTest, TheFieldAndTheQrWindowFollowEachChange) {
    SKIP_WITHOUT_QR_DECODER();
    m_dlg = std::make_unique<CShareDlg>(nullptr, ServerHooks::Real());
    m_dlg->show();
    ASSERT_EQ(GetServerStatus().port, 80);
    ASSERT_NE(m_dlg->m_publicUrls->Watcher(), nullptr);
    EXPECT_TRUE(m_dlg->m_publicUrls->Watcher()->HearsKernel());
    const std::string loopbackOnly =
        "Listening on port 80, but this machine has no network address besides loopback (http://127.0.0.1/). "
        "Connect it to a network: its addresses appear here.";
    EXPECT_EQ(m_dlg->m_urls->text(), "");
    EXPECT_EQ(m_dlg->m_urls->placeholderText().toStdString(), loopbackOnly);
    m_dlg->m_publicUrls->ShowQrCodes();
    QrCodesDlg* window = m_dlg->m_publicUrls->QrWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Note(), loopbackOnly);

    ASSERT_TRUE(AddInterface("hv-lan", "10.77.0.1/24"));
    ASSERT_TRUE(FieldFollows("interface up", "http://10.77.0.1|"));
    EXPECT_EQ(window->Urls(), std::vector<std::string>{"http://10.77.0.1"});
    EXPECT_EQ(window->Note(), "");

    // A bridge made before a tunnel still comes after it: the system's order is kept within a group only.
    ASSERT_TRUE(AddInterface("docker0", "172.17.0.1/16") && AddInterface("wg0", "10.8.0.3/24"));
    ASSERT_TRUE(FieldFollows("bridge and tunnel up", "http://10.77.0.1|http://10.8.0.3|http://172.17.0.1|"));

    ASSERT_TRUE(Ip("addr del 10.77.0.1/24 dev hv-lan") && Ip("addr add 10.77.0.2/24 dev hv-lan"));
    ASSERT_TRUE(FieldFollows("address changed", "http://10.77.0.2|http://10.8.0.3|http://172.17.0.1|"));
    EXPECT_EQ(window->Urls(),
              (std::vector<std::string>{"http://10.77.0.2", "http://10.8.0.3", "http://172.17.0.1"}));
    const std::vector<std::string> decoded = DecodeQrCodes(*window, m_dir);
    EXPECT_EQ(decoded,
              (std::vector<std::string>{"http://10.77.0.2", "http://10.8.0.3", "http://172.17.0.1"}));
    // What the phone reads is where the files are: the whitelisted address gets the link list.
    for (const std::string& url : decoded) {
        EXPECT_EQ(Fetch(url, "10.77.0.2"), "<a href=\"shared.txt\">shared.txt</a><br>\r\n") << url;
    }

    ASSERT_TRUE(Ip("link set wg0 down"));
    ASSERT_TRUE(FieldFollows("tunnel down", "http://10.77.0.2|http://172.17.0.1|"));

    ASSERT_TRUE(Ip("link del hv-lan"));
    ASSERT_TRUE(FieldFollows("interface deleted", "http://172.17.0.1|"));
    EXPECT_EQ(window->Urls(), std::vector<std::string>{"http://172.17.0.1"});

    ASSERT_TRUE(Ip("link del docker0") && Ip("link del wg0"));
    ASSERT_TRUE(FieldFollows("last interface deleted", ""));
    EXPECT_EQ(m_dlg->m_urls->placeholderText().toStdString(), loopbackOnly);
    EXPECT_TRUE(window->Urls().empty());
    EXPECT_EQ(window->Note(), loopbackOnly);
}

TEST_F(UrlFollowTest, AtStartTheListIsInTheOrderOfUse) {
    // Made in the order the system then lists them: bridge, tunnel, LAN.
    ASSERT_TRUE(AddInterface("docker0", "172.17.0.1/16") && AddInterface("wg0", "10.8.0.3/24") &&
                AddInterface("hv-lan", "10.77.0.2/24"));
    m_dlg = std::make_unique<CShareDlg>(nullptr, ServerHooks::Real());
    EXPECT_EQ(m_dlg->m_urls->text(), "http://10.77.0.2|http://10.8.0.3|http://172.17.0.1|");
    EXPECT_TRUE(Ip("link del docker0") && Ip("link del wg0") && Ip("link del hv-lan"));
}

}  // namespace

int main(int argc, char** argv) {
    // Before any thread: a namespace can only be entered by a process with one thread.
    if (ToolsMissing()) {
        return kSkipExitCode;
    }
    if (!EnterPrivateNetwork()) {
        std::fprintf(stderr, "SKIP: the URL-following tests need a network namespace of their own\n");
        return kSkipExitCode;
    }
    return RunWidgetTests(argc, argv, RunAllTestsReportingSkips);
}
