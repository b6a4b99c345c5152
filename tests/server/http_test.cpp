// The server end to end over loopback: raw bytes compared whole, the source address deciding access.
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <fstream>
#include <thread>

#include "server/runtime.h"
#include "server_fixture.h"

namespace {

const std::string kGetRoot = "GET / HTTP/1.0\r\n\r\n";

// A request as a browser sends it for http://127.0.0.1/..., the address the test's clients connect to.
std::string Get(const std::string& target, const std::string& extra = "") {
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra + "\r\n";
}

// The same request under another Host.
std::string GetAs(const std::string& host, const std::string& target, const std::string& extra = "") {
    return "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\n" + extra + "\r\n";
}

// The whole-file head for a name that needs no escaping.
std::string FileHead(std::int64_t size, const std::string& name) {
    return WholeFileHead(size, "filename=\"" + name + "\"");
}

TEST_F(ServerTest, StrangerIsChallengedAndNothingIsReported) {
    PublishAllowedAddrs({Addr("127.0.0.3")});
    EXPECT_EQ(Exchange(Get("/"), "127.0.0.2"), kChallenge);
    EXPECT_EQ(Exchange(Get("/a.bin"), "127.0.0.2"), kChallenge);
    EXPECT_TRUE(m_receiver.Texts().empty());
}

TEST_F(ServerTest, StrangerWithCredentialsIsReportedAndWaits) {
    const std::string answer = Exchange(Get("/", "Authorization: Basic Ym9iOnMzY3JldA==\r\n"), "127.0.0.2");
    EXPECT_EQ(answer, kWaitingPage + "bob:s3cret127.0.0.2");
    EXPECT_EQ(m_receiver.Texts(), std::vector<std::string>{"USER 127.0.0.2 bob:s3cret"});
    EXPECT_EQ(m_receiver.Messages(), std::vector<unsigned>{WM_SERVER_NOTIFY});
}

TEST_F(ServerTest, StrangerWithoutBasicIsReportedEmptyAndChallenged) {
    EXPECT_EQ(Exchange(Get("/", "authorization: Digest abc\r\n"), "127.0.0.2"), kChallenge);
    EXPECT_EQ(m_receiver.Texts(), std::vector<std::string>{"USER 127.0.0.2 "});
}

// A stranger's head of thousands of "authorization:" lines costs the window one text, with what the
// window would have shown last: the credentials of the line that gave some, later lines ignored.
TEST_F(ServerTest, StrangerRepeatingAuthorizationLinesIsReportedOnce) {
    std::string lines;
    for (int i = 0; i < 4000; ++i) {
        lines += "authorization:\r\n";
    }
    EXPECT_EQ(Exchange(Get("/", lines), "127.0.0.2"), kChallenge);
    EXPECT_EQ(m_receiver.Texts(), std::vector<std::string>{"USER 127.0.0.2 "});

    const std::string mixed = "authorization: Digest a\r\nAuthorization: Basic YTpi\r\n" + lines +
                              "Authorization: Basic YzpkCg==\r\n";
    EXPECT_EQ(Exchange(Get("/", mixed), "127.0.0.4"), kWaitingPage + "a:b127.0.0.4");
    EXPECT_EQ(m_receiver.Texts(), (std::vector<std::string>{"USER 127.0.0.2 ", "USER 127.0.0.4 a:b"}));
}

TEST_F(ServerTest, AllowedClientWithCredentialsIsServedUnreported) {
    PublishAllowedAddrs({Addr("127.0.0.2")});
    EXPECT_EQ(Exchange(Get("/", "Authorization: Basic Ym9iOnMzY3JldA==\r\n"), "127.0.0.2"), kListHead);
    EXPECT_TRUE(m_receiver.Texts().empty());
}

TEST_F(ServerTest, ListsSharedNamesInTableOrder) {
    MakeFile("b.txt", 1);
    MakeFile("a b.bin", 1);
    PublishSharedFiles({PathOf("b.txt"), PathOf("a b.bin")});
    PublishAllowedAddrs({Addr("127.0.0.9"), Addr("127.0.0.2")});
    EXPECT_EQ(Exchange(kGetRoot, "127.0.0.2"),
              "HTTP/1.0 200 OK\r\n\r\n<a href=\"b.txt\">b.txt</a><br>\r\n<a href=\"a%20b.bin\">a "
              "b.bin</a><br>\r\n");
}

// DNS rebinding: a page whose name is re-pointed at this machine is same-origin with the server in an
// allowed client's browser. Under a name the server does not answer for, it reads nothing.
TEST_F(ServerTest, ForeignHostReadsNothingFromAnAllowedAddress) {
    const std::string bytes = MakeFile("f.bin", 1000);
    PublishSharedFiles({PathOf("f.bin")});
    PublishAllowedAddrs({Addr("127.0.0.3")});
    const std::string port = std::to_string(m_port);
    for (const std::string& request : {
             GetAs("evil.example", "/"),
             GetAs("evil.example:" + port, "/f.bin"),
             GetAs("EVIL.example", "/f.bin", "Range: bytes=10-\r\n"),
             GetAs("evil.example", "/none"),
             GetAs("127.0.0.3", "/f.bin"),  // the client's address, not the one it reached
             GetAs("127.1", "/"),
             GetAs("", "/"),
         }) {
        EXPECT_EQ(Exchange(request, "127.0.0.3"), kMisdirected) << request;
    }
    EXPECT_TRUE(m_receiver.Texts().empty());
    // The address the connection reached, and localhost, are served as before.
    const std::string list = "HTTP/1.0 200 OK\r\n\r\n<a href=\"f.bin\">f.bin</a><br>\r\n";
    EXPECT_EQ(Exchange(Get("/"), "127.0.0.3"), list);
    EXPECT_EQ(Exchange(GetAs("127.0.0.1:" + port, "/"), "127.0.0.3"), list);
    EXPECT_EQ(Exchange(GetAs("LocalHost", "/"), "127.0.0.3"), list);
    EXPECT_EQ(Exchange(Get("/f.bin"), "127.0.0.3"), FileHead(1000, "f.bin") + bytes);
}

TEST_F(ServerTest, ForeignHostKnocksNot) {
    const std::string credentials = "Authorization: Basic Ym9iOnMzY3JldA==\r\n";
    EXPECT_EQ(Exchange(GetAs("evil.example", "/", credentials), "127.0.0.2"), kMisdirected);
    EXPECT_EQ(Exchange(GetAs("evil.example", "/f.bin", "authorization: Digest abc\r\n"), "127.0.0.2"),
              kMisdirected);
    EXPECT_TRUE(m_receiver.Texts().empty());
    // Under the address it reached, the same stranger knocks.
    EXPECT_EQ(Exchange(Get("/", credentials), "127.0.0.2"), kWaitingPage + "bob:s3cret127.0.0.2");
    EXPECT_EQ(m_receiver.Texts(), std::vector<std::string>{"USER 127.0.0.2 bob:s3cret"});
}

TEST_F(ServerTest, TwoHostLinesOrAMalformedHostAreBadRequests) {
    PublishAllowedAddrs({Addr("127.0.0.3")});
    for (const std::string& request : {
             Get("/", "Host: 127.0.0.1\r\n"),
             Get("/", "Host: evil.example\r\n"),
             GetAs("127.0.0.1:8o", "/"),
             GetAs("127.0.0.1 evil.example", "/"),
             GetAs("evil@127.0.0.1", "/"),
         }) {
        EXPECT_EQ(Exchange(request, "127.0.0.3"), kBadHost) << request;
    }
    EXPECT_EQ(Exchange(Get("/", "Host: 127.0.0.1\r\nAuthorization: Basic Ym9iOnMzY3JldA==\r\n"), "127.0.0.2"),
              kBadHost);
    EXPECT_TRUE(m_receiver.Texts().empty());
}

// Only the head's lines are fields: a body's "Host:" line neither refuses a request nor is its host.
TEST_F(ServerTest, HostLineAfterTheBlankLineIsNoHost) {
    PublishAllowedAddrs({Addr("127.0.0.3")});
    EXPECT_EQ(Exchange("GET / HTTP/1.0\r\n\r\nHost: evil.example\r\n", "127.0.0.3"), kListHead);
    EXPECT_EQ(Exchange(Get("/", "\r\nHost: 127.0.0.1\r\n"), "127.0.0.3"), kListHead);
    EXPECT_EQ(Exchange(GetAs("evil.example", "/", "\r\nHost: 127.0.0.1\r\n"), "127.0.0.3"), kMisdirected);
}

// A person on the same network may type the machine's name, as the router or mDNS knows it.
TEST_F(ServerTest, ThisMachinesHostNameIsServed) {
    char name[HOST_NAME_MAX + 1] = {};
    ASSERT_EQ(::gethostname(name, sizeof name - 1), 0);
    const std::string label = std::string(name).substr(0, std::string(name).find('.'));
    std::string lower = label;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const bool usable =
        lower.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string::npos &&
        lower.find_first_not_of("0123456789") != std::string::npos && lower != "localhost" &&
        std::string(name).find_first_not_of(
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-.") == std::string::npos;
    if (!usable) {
        GTEST_SKIP() << "this machine's host name \"" << name << "\" is no name a browser would send";
    }
    PublishAllowedAddrs({Addr("127.0.0.3")});
    EXPECT_EQ(Exchange(GetAs(label, "/"), "127.0.0.3"), kListHead);
    EXPECT_EQ(Exchange(GetAs(label + ".local:" + std::to_string(m_port), "/"), "127.0.0.3"), kListHead);
    EXPECT_EQ(Exchange(GetAs(std::string(name) + ".", "/"), "127.0.0.3"), kListHead);
    EXPECT_EQ(Exchange(GetAs("evil." + label, "/"), "127.0.0.3"), kMisdirected);
    EXPECT_EQ(Exchange(GetAs(label + "x", "/"), "127.0.0.3"), kMisdirected);
    // DNS rebinding: a stranger's domain under the machine's short name.
    EXPECT_EQ(Exchange(GetAs(label + ".attacker.test", "/"), "127.0.0.3"), kMisdirected);
    EXPECT_EQ(
        Exchange(GetAs(label + ".local.attacker.test:" + std::to_string(m_port), "/f.bin"), "127.0.0.3"),
        kMisdirected);
}

struct DownloadCase {
    const char* name;
    friend void PrintTo(const DownloadCase& c, std::ostream* os) { *os << c.name; }
    std::size_t size;
    std::string range;  // the Range line's value, or empty for none
    bool partial;       // a 206 answer
    std::size_t from;   // first byte expected in the body
    std::vector<std::int64_t> totals;
};

class DownloadTest : public ServerTest, public testing::WithParamInterface<DownloadCase> {};

TEST_P(DownloadTest, SendsHeadBodyAndOneNotificationPerChunk) {
    const DownloadCase& c = GetParam();
    const std::string bytes = MakeFile("f.bin", c.size);
    PublishSharedFiles({PathOf("f.bin")});
    PublishAllowedAddrs({Addr("127.0.0.3")});
    const std::string extra = c.range.empty() ? "" : "Range: bytes=" + c.range + "\r\n";
    const std::string answer = Exchange(Get("/f.bin", extra), "127.0.0.3");
    const auto size = static_cast<std::int64_t>(c.size);
    const std::string head =
        c.partial ? PartialFileHead(size, static_cast<std::int64_t>(c.from), "filename=\"f.bin\"")
                  : FileHead(size, "f.bin");
    EXPECT_EQ(answer.substr(0, head.size()), head);
    EXPECT_TRUE(answer.substr(head.size()) == bytes.substr(c.from)) << "body differs";
    std::vector<std::string> expected;
    for (const std::int64_t total : c.totals) {
        expected.push_back("FILE " + std::to_string(total) + " -> 127.0.0.3 0 " + PathOf("f.bin"));
    }
    // The client's end of file does not wait for the last notification.
    EXPECT_TRUE(m_receiver.WaitFor(expected.size()));
    EXPECT_TRUE(WaitUntil([] { return Runtime().ConnectionCount() == 0; }));
    EXPECT_EQ(m_receiver.Texts(), expected);
}

const DownloadCase kDownloads[] = {
    {"Empty", 0, "", false, 0, {}},
    {"Small", 1000, "", false, 0, {1000}},
    {"ExactlyOneChunk", 65536, "", false, 0, {65536}},
    {"OneByteMore", 65537, "", false, 0, {65536, 65537}},
    {"ThreeChunks", 200000, "", false, 0, {65536, 131072, 196608, 200000}},
    {"RangeStartZeroIsWhole", 1000, "0-", false, 0, {1000}},
    {"RangeNoDigitsIsWhole", 1000, "x", false, 0, {1000}},
    {"ResumeAt100EndIgnored", 1000, "100-199", true, 100, {900}},
    {"ResumeCountsFromOffset", 70000, "100-", true, 100, {65536, 69900}},
    {"Suffix", 1000, "-10", true, 990, {10}},
    {"SuffixLongerThanFile", 1000, "-5000", true, 0, {1000}},
};

INSTANTIATE_TEST_SUITE_P(Table, DownloadTest, testing::ValuesIn(kDownloads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerTest, UnsatisfiableRangesGet416WithoutBody) {
    MakeFile("f.bin", 1000);
    MakeFile("empty", 0);
    PublishSharedFiles({PathOf("f.bin"), PathOf("empty")});
    PublishAllowedAddrs({Addr("127.0.0.3")});
    const std::string k416 = "HTTP/1.0 416 Range Not Satisfiable\r\nContent-Range: bytes */1000\r\n\r\n";
    EXPECT_EQ(Exchange(Get("/f.bin", "Range: bytes=1000-\r\n"), "127.0.0.3"), k416);
    EXPECT_EQ(Exchange(Get("/f.bin", "Range: bytes=-0\r\n"), "127.0.0.3"), k416);
    EXPECT_EQ(Exchange(Get("/empty", "Range: bytes=-5\r\n"), "127.0.0.3"),
              "HTTP/1.0 416 Range Not Satisfiable\r\nContent-Range: bytes */0\r\n\r\n");
    EXPECT_TRUE(m_receiver.Texts().empty());
}

TEST_F(ServerTest, WhatCannotBeSentIsNotFound) {
    MakeFile("gone.bin", 10);
    std::filesystem::create_directory(m_dir / "folder");
    ASSERT_EQ(::mkfifo(PathOf("fifo").c_str(), 0600), 0);
    PublishSharedFiles({PathOf("gone.bin"), PathOf("folder"), PathOf("fifo")});
    std::filesystem::remove(m_dir / "gone.bin");
    std::filesystem::remove(m_dir / "folder");  // a folder that is there goes out as an archive
    PublishAllowedAddrs({Addr("127.0.0.3")});
    for (const char* target : {"/gone.bin", "/folder", "/fifo", "/nothing", "/GONE.BIN"}) {
        EXPECT_EQ(Exchange(Get(target), "127.0.0.3"), kNotFound) << target;
    }
    // No GET line at all: the empty name matches nothing.
    EXPECT_EQ(Exchange("HEAD / HTTP/1.0\r\n\r\n", "127.0.0.3"), kNotFound);
}

// Another local user who may write the folder of a shared file puts something else under its name
// after it was listed: the download gets exactly the not-found answer and the window hears of nothing.
struct SwapCase {
    const char* name;
    friend void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.name; }
    bool needsRoot;  // it gives a file or link to another user (chown)
    // Replaces `listed` by something that leads to the owner's `secret`.
    void (*swap)(const std::string& listed, const std::string& secret);
};

class SwapTest : public ServerTest, public testing::WithParamInterface<SwapCase> {};

constexpr uid_t kOtherUid = 4343;

TEST_P(SwapTest, SwappedFileIsNotFound) {
    const SwapCase& c = GetParam();
    if (c.needsRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "giving a file or link to another user (chown) needs root";
    }
    const std::string bytes = MakeFile("notes.txt", 1000);
    const std::string secret = MakeFileWith("secret.txt", "the owner's secret").first;
    PublishSharedFiles({PathOf("notes.txt")});
    PublishAllowedAddrs({Addr("127.0.0.3")});
    EXPECT_EQ(Exchange(Get("/notes.txt"), "127.0.0.3"), FileHead(1000, "notes.txt") + bytes);
    ASSERT_TRUE(m_receiver.WaitFor(1));
    c.swap(PathOf("notes.txt"), secret);
    EXPECT_EQ(Exchange(Get("/notes.txt"), "127.0.0.3"), "HTTP/1.0 404 Resource not found\r\n\r\n");
    EXPECT_EQ(m_receiver.Texts(),
              std::vector<std::string>{"FILE 1000 -> 127.0.0.3 0 " + PathOf("notes.txt")});
}

const SwapCase kSwaps[] = {
    {"HardLinkToTheSecret", false,
     [](const std::string& listed, const std::string& secret) {
         ASSERT_EQ(::unlink(listed.c_str()), 0);
         ASSERT_EQ(::link(secret.c_str(), listed.c_str()), 0);
     }},
    {"OtherUsersLinkToTheSecret", true,
     [](const std::string& listed, const std::string& secret) {
         ASSERT_EQ(::unlink(listed.c_str()), 0);
         ASSERT_EQ(::symlink(secret.c_str(), listed.c_str()), 0);
         ASSERT_EQ(::lchown(listed.c_str(), kOtherUid, kOtherUid), 0);
     }},
    {"OtherUsersFile", true,
     [](const std::string& listed, const std::string&) {
         const std::string theirs = listed + ".new";
         std::ofstream(theirs, std::ios::binary) << "theirs";
         ASSERT_EQ(::chown(theirs.c_str(), kOtherUid, kOtherUid), 0);
         ASSERT_EQ(::rename(theirs.c_str(), listed.c_str()), 0);
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, SwapTest, testing::ValuesIn(kSwaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerTest, EscapedAndOddNamesDownload) {
    struct OddName {
        std::string name, href, disposition;
    };
    const std::vector<OddName> rows = {
        {"a b#c?d%e.txt", "a%20b%23c%3Fd%25e.txt", "filename=\"a b#c?d%e.txt\""},
        {"quote\"<&>'.txt", "quote%22%3C%26%3E%27.txt",
         "filename=\"quote_<&>'.txt\"; filename*=UTF-8''quote%22%3C&%3E%27.txt"},
        {"\xc3\xa9t\xc3\xa9.txt", "%C3%A9t%C3%A9.txt",
         "filename=\"__t__.txt\"; filename*=UTF-8''%C3%A9t%C3%A9.txt"},
        {"javascript:x", "javascript%3Ax", "filename=\"javascript:x\""},
    };
    std::vector<std::string> paths;
    for (const OddName& row : rows) {
        MakeFileWith(row.name, "content of " + row.name);
        paths.push_back(PathOf(row.name));
    }
    PublishSharedFiles(paths);
    PublishAllowedAddrs({Addr("127.0.0.3")});
    const std::string list = Exchange(kGetRoot, "127.0.0.3");
    for (const OddName& row : rows) {
        // The href as the list writes it is what a browser requests.
        EXPECT_NE(list.find("<a href=\"" + row.href + "\">"), std::string::npos) << row.name;
        const std::string content = "content of " + row.name;
        EXPECT_EQ(Exchange(Get("/" + row.href + "?from=list#x"), "127.0.0.3"),
                  WholeFileHead(content.size(), row.disposition) + content)
            << row.name;
    }
}

TEST_F(ServerTest, HeadSplitAcrossSendsIsRecognised) {
    PublishAllowedAddrs({Addr("127.0.0.2")});
    Client client(m_port, "127.0.0.2");
    client.Send("GET / HTTP/1.0\r\nHost: 127.0.0.1\r\n\r");
    // The server must still be waiting: nothing may have arrived before the head is complete.
    char byte;
    EXPECT_EQ(::recv(client.Get().Get(), &byte, 1, MSG_DONTWAIT), -1);
    client.Send("\n");
    EXPECT_EQ(client.ReadAll(), kListHead);
}

TEST_F(ServerTest, FullHeadBufferWithoutBlankLineIsAnswered) {
    PublishAllowedAddrs({Addr("127.0.0.2")});
    std::string head = "GET / HTTP/1.0\r\n";
    head += "X-Fill: " + std::string(65535 - head.size() - 8, 'x');
    ASSERT_EQ(head.size(), 65535u);
    Client client(m_port, "127.0.0.2");
    client.Send(head);
    EXPECT_EQ(client.ReadAll(), kListHead);
}

TEST_F(ServerTest, ClientThatLeavesEarlyGetsNothingAndFreesItsWorker) {
    PublishAllowedAddrs({Addr("127.0.0.2")});
    {
        Client quitter(m_port, "127.0.0.2");
        quitter.Send("GET / HTTP/1.0\r\n");
    }
    EXPECT_EQ(Exchange(kGetRoot, "127.0.0.2"), kListHead);
    EXPECT_TRUE(m_receiver.Texts().empty());
}

TEST_F(ServerTest, HangUpMidDownloadDoesNotEndTheProcess) {
    MakeFile("big.bin", 8 << 20);
    PublishSharedFiles({PathOf("big.bin")});
    PublishAllowedAddrs({Addr("127.0.0.3")});
    for (int i = 0; i < 3; ++i) {
        Client client(m_port, "127.0.0.3");
        client.Send(Get("/big.bin"));
        EXPECT_EQ(client.Read(1000).size(), 1000u);
        // Reset instead of FIN: the server's next send meets EPIPE/ECONNRESET.
        const linger reset{1, 0};
        ::setsockopt(client.Get().Get(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
    EXPECT_EQ(Exchange(kGetRoot, "127.0.0.3"),
              "HTTP/1.0 200 OK\r\n\r\n<a href=\"big.bin\">big.bin</a><br>\r\n");
}

TEST_F(ServerTest, DownloadGoesOnWithTheOpenedFileAfterItsRowIsRemoved) {
    const std::string bytes = MakeFile("f.bin", 300000);
    PublishSharedFiles({PathOf("f.bin")});
    PublishAllowedAddrs({Addr("127.0.0.3")});
    // Replace the tables while the worker waits on its first notification.
    m_receiver.SetHook([&](const std::string& text) {
        if (text.rfind("FILE 65536 ", 0) == 0)
            PublishSharedFiles({});
    });
    const std::string answer = Exchange(Get("/f.bin"), "127.0.0.3");
    EXPECT_TRUE(answer == FileHead(300000, "f.bin") + bytes);
    ASSERT_TRUE(m_receiver.WaitFor(5));
    const auto texts = m_receiver.Texts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts.back(), "FILE 300000 -> 127.0.0.3 0 " + PathOf("f.bin"));
    EXPECT_EQ(Exchange(Get("/f.bin"), "127.0.0.3"), kNotFound);
}

TEST_F(ServerTest, HugeSparseFileResumesPast4GiB) {
    const std::int64_t size = 5LL << 30;
    const std::int64_t offset = (4LL << 30) + 100;
    const std::string path = PathOf("huge.bin");
    {
        Socket file(::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
        ASSERT_EQ(::ftruncate(file.Get(), size), 0);
        ASSERT_EQ(::pwrite(file.Get(), "MARK", 4, offset), 4);
    }
    PublishSharedFiles({path});
    PublishAllowedAddrs({Addr("127.0.0.3")});
    const std::string wholeHead = FileHead(size, "huge.bin");
    {
        Client client(m_port, "127.0.0.3");
        client.Send(Get("/huge.bin"));
        EXPECT_EQ(client.Read(wholeHead.size()), wholeHead);
    }
    Client client(m_port, "127.0.0.3");
    client.Send(Get("/huge.bin", "Range: bytes=" + std::to_string(offset) + "-\r\n"));
    const std::string head = PartialFileHead(size, offset, "filename=\"huge.bin\"");
    EXPECT_NE(head.find("Content-Range: bytes 4294967396-5368709119/5368709120\r\n"), std::string::npos);
    EXPECT_EQ(client.Read(head.size() + 8), head + std::string("MARK\0\0\0\0", 8));
}

TEST_F(ServerTest, HundredBusyWorkersRefuseWithTheBusyText) {
    PublishAllowedAddrs({Addr("127.0.0.2"), Addr("127.0.0.5")});
    std::vector<std::unique_ptr<Client>> holders;
    for (int i = 0; i < 100; ++i) {
        holders.push_back(std::make_unique<Client>(m_port, "127.0.0.5"));
        holders.back()->Send("GET / HTTP/1.0\r\n");
    }
    // Connections are accepted in order, so the hundred before this one each hold a worker by now.
    Client refused(m_port, "127.0.0.2");
    refused.Send(kGetRoot);
    EXPECT_EQ(refused.ReadAll(), kBusy);
    EXPECT_EQ(refused.LastError(), 0);
    holders.front().reset();
    // Served again once the freed worker has parked.
    EXPECT_TRUE(WaitUntil([&] { return Exchange(kGetRoot, "127.0.0.2") == kListHead; }));
}

// Holds every notification in the receiver until released (at the latest by its destructor), as a
// window that does not get round to them would. The state lives as long as a worker may still be
// inside the hook, also after this object is gone.
class HeldNotifications {
public:
    explicit HeldNotifications(RecordingReceiver& receiver) : m_state(std::make_shared<State>()) {
        receiver.SetHook([state = m_state](const std::string&) {
            std::unique_lock<std::mutex> lock(state->mutex);
            state->released.wait(lock, [&] { return state->bReleased; });
        });
    }
    ~HeldNotifications() { Release(); }
    HeldNotifications(const HeldNotifications&) = delete;
    HeldNotifications& operator=(const HeldNotifications&) = delete;
    void Release() {
        {
            std::lock_guard<std::mutex> lock(m_state->mutex);
            m_state->bReleased = true;
        }
        m_state->released.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable released;
        bool bReleased = false;
    };
    std::shared_ptr<State> m_state;
};

TEST_F(ServerTest, WorkersWaitingForTheWindowAfterTheirAnswerRefuseNoOne) {
    const std::string bytes = MakeFile("small.bin", 4096);
    PublishSharedFiles({PathOf("small.bin")});
    PublishAllowedAddrs({Addr("127.0.0.3")});
    const std::string answer = FileHead(4096, "small.bin") + bytes;
    HeldNotifications held(m_receiver);
    // One client after the other: each has its whole answer, and leaves a worker waiting for the window.
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(Exchange(Get("/small.bin"), "127.0.0.3"), answer) << "client " << i;
    }
    // Every worker of the pool waits now, and this is the only client connected. The window answers
    // again only once the server has taken the connection, so that it meets the waiting workers.
    Client late(m_port, "127.0.0.3");
    late.Send(Get("/small.bin"));
    EXPECT_TRUE(WaitUntil([] { return Runtime().ConnectionCount() == 1; }));
    held.Release();
    EXPECT_EQ(late.ReadAll(), answer);
    EXPECT_TRUE(m_receiver.WaitFor(101));
}

TEST_F(ServerTest, StrangersHoldAtMostTheirShareOfWorkers) {
    const std::string bytes = MakeFile("f.bin", 300000);
    PublishSharedFiles({PathOf("f.bin")});
    PublishAllowedAddrs({Addr("127.0.0.2"), Addr("127.0.0.3")});
    // 30 unknown addresses, ten idle connections each, one address after the other.
    std::vector<std::unique_ptr<Client>> strangers;
    for (int a = 0; a < 30; ++a) {
        const std::string source = "127.0.1." + std::to_string(100 + a);
        for (int i = 0; i < 10; ++i) {
            strangers.push_back(std::make_unique<Client>(m_port, source.c_str()));
        }
    }
    // Allowed clients meanwhile, all at once: every answer whole, never the busy text.
    const std::string download = FileHead(300000, "f.bin") + bytes;
    const std::string list = "HTTP/1.0 200 OK\r\n\r\n<a href=\"f.bin\">f.bin</a><br>\r\n";
    std::vector<std::thread> clients;
    std::atomic<int> wrong{0};
    for (int c = 0; c < 40; ++c) {
        clients.emplace_back([&, c] {
            const char* source = c % 2 == 0 ? "127.0.0.2" : "127.0.0.3";
            for (int i = 0; i < 5; ++i) {
                if (Exchange(Get("/f.bin"), source) != download || Exchange(kGetRoot, source) != list) {
                    ++wrong;
                }
            }
        });
    }
    for (std::thread& t : clients) {
        t.join();
    }
    EXPECT_EQ(wrong, 0);
    // Connections are accepted in order: every stranger's was decided before the allowed ones were
    // served, and a refused one has its busy text by now. Eight per address are kept, fifty in all.
    // A kept one proves it was kept by getting the challenge to its request now; a refused one has
    // exactly the busy text and its end.
    std::vector<int> kept(30, 0);
    for (std::size_t i = 0; i < strangers.size(); ++i) {
        Client& stranger = *strangers[i];
        char got[64];
        const ssize_t n = ::recv(stranger.Get().Get(), got, sizeof got, MSG_DONTWAIT | MSG_PEEK);
        if (n < 0 && errno == EAGAIN) {
            ++kept[i / 10];
            stranger.Send(kGetRoot);
            EXPECT_EQ(stranger.ReadAll(), kChallenge) << "kept connection " << i;
        } else {
            EXPECT_EQ(stranger.ReadAll(), kBusy) << "refused connection " << i;
        }
    }
    std::vector<int> expected(30, 0);
    std::fill(expected.begin(), expected.begin() + 6, 8);
    expected[6] = 2;
    EXPECT_EQ(kept, expected);
}

TEST_F(ServerTest, StopEndsRunningDownloadsAndIdleClients) {
    MakeFile("big.bin", 64 << 20);
    PublishSharedFiles({PathOf("big.bin")});
    PublishAllowedAddrs({Addr("127.0.0.3")});
    Client idle(m_port, "127.0.0.4");
    Client reader(m_port, "127.0.0.3");
    reader.Send(Get("/big.bin"));
    EXPECT_EQ(reader.Read(100000).size(), 100000u);
    // How quickly it ends is the soak's measure; here only that everything ends, and the download short.
    EXPECT_TRUE(StopServer(std::chrono::seconds(10)));
    EXPECT_LT(reader.ReadAll().size(), std::size_t{64 << 20});
    EXPECT_EQ(idle.ReadAll(), "");
    // TearDown stops again: that must be harmless.
}

class TimeoutTest : public ServerTest {
protected:
    ConnectionLimits Limits() const override {
        return {std::chrono::milliseconds(300), std::chrono::milliseconds(300)};
    }
};

TEST_F(TimeoutTest, SilentClientIsClosedWithoutAnAnswer) {
    Client silent(m_port, "127.0.0.2");
    silent.Send("GET / HTTP/1.0\r\n");
    EXPECT_EQ(silent.ReadAll(), "");
    EXPECT_EQ(silent.LastError(), 0);  // closed by the server, not the receive limit of the test
}

TEST_F(TimeoutTest, ClientThatStopsReadingIsClosed) {
    // Larger than all that the kernel buffers on loopback; sparse, so it costs no disk.
    const std::string path = PathOf("big.bin");
    ASSERT_EQ(::truncate(MakeFileWith("big.bin", "x").first.c_str(), 1LL << 30), 0);
    PublishSharedFiles({path});
    PublishAllowedAddrs({Addr("127.0.0.3")});
    Client stalled(m_port, "127.0.0.3");
    stalled.Send(Get("/big.bin"));
    // The first chunk's notification comes after the worker registered the connection; only from then
    // on does an empty register mean that the worker gave the client up (before, it may not have taken
    // the connection yet, and the reads below would then take the whole file).
    ASSERT_TRUE(m_receiver.WaitFor(1));
    ASSERT_TRUE(WaitUntil([] { return Runtime().ConnectionCount() == 0; }));
    EXPECT_LT(stalled.ReadAll().size(), std::size_t{1} << 30);
}

}  // namespace
