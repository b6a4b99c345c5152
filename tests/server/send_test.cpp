// Files sent to this computer under /send/, end to end over loopback: the page's protocol as the page
// speaks it, and every way a client may stray from it.
#include <dirent.h>
#include <sys/stat.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "receiving/receiving_desk.h"
#include "server/runtime.h"
#include "server/send_job.h"
#include "server_fixture.h"

namespace {

constexpr const char* kOwnersPhone = "127.0.0.2";
constexpr const char* kStranger = "127.0.0.9";

// The bytes of a test file: every offset differs from its neighbours, so a byte out of place shows.
std::string Content(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 131 + i / 4093 + seed * 7) & 0xFF);
    }
    return bytes;
}

// What a test learns of an answer: its status and its body.
struct Reply {
    int status = 0;
    std::string body;
    std::string whole;
};

Reply Read(const std::string& answer) {
    Reply reply;
    reply.whole = answer;
    if (answer.size() >= 12 && answer.starts_with("HTTP/1.")) {
        reply.status = std::stoi(answer.substr(9, 3));
    }
    const std::size_t end = answer.find("\r\n\r\n");
    if (end != std::string::npos) {
        reply.body = answer.substr(end + 4);
    }
    return reply;
}

class SendTest : public ServerTest {
protected:
    void SetUp() override {
        m_parent = MakeTestDir("halvane-received");
        m_folder = m_parent / "Halvane";  // the desk makes it, 0700
        m_desk.SetHandlers(
            [this](const OfferNotice& notice) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_offers.push_back(notice);
                m_changed.notify_all();
            },
            [this](const BatchReport& report) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_reports.push_back(report);
                m_changed.notify_all();
            });
        std::string why;
        ASSERT_TRUE(m_desk.SwitchOn(m_folder.string(), why, KeepFree())) << why;
        ServerTest::SetUp();
        PublishAllowedAddrs({Addr(kOwnersPhone), Addr("127.0.0.3")});
    }
    void TearDown() override {
        ServerTest::TearDown();
        m_desk.SwitchOff();
        std::filesystem::remove_all(m_parent);
    }
    ReceivingDesk* Receiving() override { return &m_desk; }
    ConnectionLimits Limits() const override {
        ConnectionLimits limits;
        limits.bodyIdle = std::chrono::milliseconds(1500);
        limits.drainTime = std::chrono::milliseconds(3000);
        limits.checkEvery = std::chrono::milliseconds(20);
        return limits;
    }
    virtual std::uint64_t KeepFree() const { return 0; }

    std::string Host() const { return "127.0.0.1:" + std::to_string(m_port); }
    std::string Origin() const { return "http://" + Host(); }

    // A request of the page: `fields` after Host and Origin, then the body.
    std::string Request(const std::string& line, const std::string& fields, const std::string& body) {
        return line + " HTTP/1.1\r\nHost: " + Host() + "\r\nOrigin: " + Origin() + "\r\n" + fields +
               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }
    std::string OfferRequest(const std::string& offer) {
        return Request("POST /send/offer", "Content-Type: text/plain;charset=UTF-8\r\n", offer);
    }
    std::string BatchFields(const std::string& id, const std::string& secret = {}) {
        return "X-Halvane-Batch: " + id + "\r\n" +
               (secret.empty() ? "" : "X-Halvane-Secret: " + secret + "\r\n");
    }
    std::string PutRequest(const std::string& id, const std::string& secret, std::size_t index,
                           const std::string& body) {
        return Request("PUT /send/file/" + std::to_string(index), BatchFields(id, secret), body);
    }

    // The start of a PUT of `body`: its head and the first `sent` bytes of the body.
    std::string PutStart(const std::string& id, const std::string& secret, std::size_t index,
                         const std::string& body, std::size_t sent) {
        const std::string whole = PutRequest(id, secret, index, body);
        return whole.substr(0, whole.size() - body.size() + sent);
    }

    Reply Ask(const std::string& request, const char* source = kOwnersPhone) {
        return Read(Exchange(request, source));
    }

    // Offers `offer` and returns the batch id.
    std::string Offer(const std::string& offer, const char* source = kOwnersPhone) {
        const Reply reply = Ask(OfferRequest(offer), source);
        EXPECT_EQ(reply.status, 200) << reply.whole;
        return reply.body.size() == 33 ? reply.body.substr(0, 32) : std::string();
    }
    // Offers `offer`, has the owner accept it, and returns the batch id and its secret.
    std::pair<std::string, std::string> Accepted(const std::string& offer,
                                                 const char* source = kOwnersPhone) {
        const std::string id = Offer(offer, source);
        EXPECT_TRUE(m_desk.Answer(id, true));
        const Reply wait = Ask(Request("POST /send/wait", BatchFields(id), ""), source);
        EXPECT_EQ(wait.status, 200);
        EXPECT_TRUE(wait.body.starts_with("accepted ")) << wait.body;
        return {id, wait.body.size() == 42 ? wait.body.substr(9, 32) : std::string()};
    }

    // The names in the folder, hidden ones too.
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Received(const std::string& name) const {
        std::ifstream in(m_folder / name, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    bool WaitForReports(std::size_t count) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_reports.size() >= count; });
    }
    std::vector<BatchReport> Reports() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }
    std::vector<OfferNotice> Offers() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_offers;
    }
    // The first two files of batch `id`, 10 bytes each, sent half: two uploads that wait for the rest.
    std::pair<std::unique_ptr<Client>, std::unique_ptr<Client>> TwoHalfSent(const std::string& id,
                                                                            const std::string& secret) {
        auto first = std::make_unique<Client>(m_port, kOwnersPhone);
        auto second = std::make_unique<Client>(m_port, kOwnersPhone);
        first->Send(PutStart(id, secret, 0, "0123456789", 5));
        second->Send(PutStart(id, secret, 1, "0123456789", 5));
        EXPECT_TRUE(WaitForUploads(2));
        return {std::move(first), std::move(second)};
    }
    // Waits until the desk counts `count` uploads running (at most 10 s).
    bool WaitForUploads(int count) {
        for (int i = 0; i < 1000 && m_desk.Uploads() != count; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return m_desk.Uploads() == count;
    }

    ReceivingDesk m_desk;
    std::filesystem::path m_parent, m_folder;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<OfferNotice> m_offers;
    std::vector<BatchReport> m_reports;
};

TEST_F(SendTest, ABatchArrivesWholeUnderItsNamesAndNothingElseIsLeft) {
    const std::string a = Content(300'000, 1), empty;
    const auto [id, secret] = Accepted("300000 holiday%20video.mp4\n0 empty.txt\n");
    ASSERT_EQ(Offers().size(), 1u);
    EXPECT_EQ(Offers()[0].files[0].name, "holiday video.mp4");
    EXPECT_EQ(Offers()[0].total, 300'000u);

    EXPECT_EQ(Ask(PutRequest(id, secret, 0, a)).body, "holiday video.mp4\n");
    EXPECT_EQ(Ask(PutRequest(id, secret, 1, empty)).body, "empty.txt\n");
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_EQ(Reports()[0].how, BatchReport::kComplete);
    EXPECT_EQ(Reports()[0].saved, (std::vector<std::string>{"holiday video.mp4", "empty.txt"}));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"empty.txt", "holiday video.mp4"}));
    EXPECT_EQ(Received("holiday video.mp4"), a);
    EXPECT_EQ(Received("empty.txt"), "");
    struct stat st {};
    ASSERT_EQ(::stat((m_folder / "empty.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    // The page asking again after the end learns the name, and nothing is written twice.
    EXPECT_EQ(Ask(PutRequest(id, secret, 0, "")).body, "holiday video.mp4\n");
    EXPECT_EQ(Listed().size(), 2u);
}

TEST_F(SendTest, AClashNumbersTheNewFileAndLeavesTheOwnersAlone) {
    { std::ofstream(m_folder / "a.txt") << "the owner's"; }
    const auto [id, secret] = Accepted("3 a.txt\n3 a.txt\n");
    EXPECT_EQ(Offers()[0].files[0].name, "a (1).txt");
    EXPECT_EQ(Offers()[0].files[1].name, "a (2).txt");
    EXPECT_EQ(Ask(PutRequest(id, secret, 1, "two")).body, "a (1).txt\n");
    EXPECT_EQ(Ask(PutRequest(id, secret, 0, "one")).body, "a (2).txt\n");
    EXPECT_EQ(Received("a.txt"), "the owner's");
    EXPECT_EQ(Received("a (1).txt"), "two");
    EXPECT_EQ(Received("a (2).txt"), "one");
}

TEST_F(SendTest, HostileNamesAreSavedSafely) {
    const auto [id, secret] = Accepted("1 ..%2F..%2F.bashrc\n1 %E2%80%AEgpj.exe\n");
    EXPECT_EQ(Ask(PutRequest(id, secret, 0, "x")).body, "bashrc\n");
    EXPECT_EQ(Ask(PutRequest(id, secret, 1, "y")).body, "gpj.exe\n");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"bashrc", "gpj.exe"}));
}

TEST_F(SendTest, ThePageComesWithANonceOfItsOwnEachTime) {
    const std::string page = "GET /send/ HTTP/1.1\r\nHost: " + Host() + "\r\n\r\n";
    const Reply first = Ask(page), second = Ask(page);
    ASSERT_EQ(first.status, 200);
    const auto nonce = [](const std::string& answer) {
        const std::size_t at = answer.find("script-src 'nonce-");
        return at == std::string::npos ? std::string() : answer.substr(at + 18, 32);
    };
    EXPECT_EQ(nonce(first.whole).size(), 32u);
    EXPECT_NE(nonce(first.whole), nonce(second.whole));
    EXPECT_NE(first.body.find("nonce=\"" + nonce(first.whole) + "\""), std::string::npos);
    EXPECT_NE(first.whole.find("\r\nX-Frame-Options: DENY\r\n"), std::string::npos);
}

// Whoever the receiving side does not serve gets exactly what the same request got before it existed.
TEST_F(SendTest, OthersGetTodaysAnswersUnderSend) {
    const std::string page = "GET /send/ HTTP/1.1\r\nHost: " + Host() + "\r\n\r\n";
    EXPECT_EQ(Exchange(page, kStranger), kChallenge);
    EXPECT_EQ(Exchange(OfferRequest("1 a\n"), kStranger), kChallenge);
    m_desk.SwitchOff();
    EXPECT_EQ(Exchange(page, kOwnersPhone), kNotFound);
    EXPECT_EQ(Exchange(OfferRequest("1 a\n"), kOwnersPhone), kNotFound);
    EXPECT_TRUE(Offers().empty());
    EXPECT_TRUE(Listed().empty());
}

TEST_F(SendTest, RequestsFromOtherSitesCreateNothing) {
    struct Case {
        const char* name;
        std::string request;
        int status;
    };
    const std::string offer = "1 a.txt\n";
    const std::string head = "POST /send/offer HTTP/1.1\r\nHost: " + Host() + "\r\n";
    const std::string typed = "Content-Type: text/plain\r\nContent-Length: 8\r\n\r\n" + offer;
    const Case cases[] = {
        {"no Origin", head + typed, 403},
        {"another site's Origin", head + "Origin: http://evil.example\r\n" + typed, 403},
        {"a name for this computer",
         "POST /send/offer HTTP/1.1\r\nHost: localhost:" + std::to_string(m_port) +
             "\r\nOrigin: http://localhost:" + std::to_string(m_port) + "\r\n" + typed,
         421},
        {"a chunked body", head + "Origin: " + Origin() + "\r\nTransfer-Encoding: chunked\r\n" + typed, 411},
        {"a form's type",
         head + "Origin: " + Origin() +
             "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: 8\r\n\r\n" + offer,
         415},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ask(c.request).status, c.status) << c.name;
    }
    EXPECT_TRUE(Offers().empty());
}

TEST_F(SendTest, OnlyTheBatchsOwnAddressAndSecretMayWrite) {
    const auto [id, secret] = Accepted("5 a.txt\n");
    std::string wrong = secret;
    wrong[0] = wrong[0] == '0' ? '1' : '0';
    EXPECT_EQ(Ask(PutRequest(id, wrong, 0, "hello")).status, 403);
    EXPECT_EQ(Ask(Request("POST /send/state", BatchFields(id, wrong), "")).status, 403);
    // Another allowed address learns nothing of the batch, not even that it exists.
    EXPECT_EQ(Ask(PutRequest(id, secret, 0, "hello"), "127.0.0.3").status, 404);
    EXPECT_EQ(Ask(Request("POST /send/wait", BatchFields(id), ""), "127.0.0.3").status, 404);
    EXPECT_TRUE(Listed().empty());
    // A batch that is still waiting writes nothing either.
    const std::string waiting = Offer("5 b.txt\n", "127.0.0.3");
    EXPECT_EQ(Ask(PutRequest(waiting, secret, 0, "hello"), "127.0.0.3").status, 403);
    EXPECT_TRUE(Listed().empty());
}

TEST_F(SendTest, TheOwnersAnswerReachesThePage) {
    const std::string id = Offer("1 a.txt\n");
    const std::string wait = Request("POST /send/wait", BatchFields(id), "");
    EXPECT_EQ(Ask(wait).body, "waiting\n");
    // One waiting offer per address: the next waits until the owner answers.
    EXPECT_EQ(Ask(OfferRequest("1 b.txt\n")).status, 503);
    ASSERT_TRUE(m_desk.Answer(id, false));
    EXPECT_EQ(Ask(wait).body, "declined\n");
    EXPECT_FALSE(Offer("1 b.txt\n").empty());
}

// The head ends at its blank line and the body at its length: nothing after them is a request.
TEST_F(SendTest, BytesPastTheLengthAreNeitherFileNorRequest) {
    const auto [id, secret] = Accepted("4 a.txt\n");
    const std::string smuggled = "GET / HTTP/1.0\r\nauthorization: Basic YTpi\r\n\r\n";
    const Reply reply = Ask(PutRequest(id, secret, 0, "abcd") + smuggled);
    EXPECT_EQ(reply.body, "a.txt\n");
    EXPECT_EQ(reply.whole.find("HTTP/1.0", 1), std::string::npos) << "a second answer";
    EXPECT_EQ(Received("a.txt"), "abcd");
    EXPECT_TRUE(m_receiver.Texts().empty());
    // A body that looks like a head is a file's bytes.
    const auto [id2, secret2] = Accepted(std::to_string(smuggled.size()) + " b.txt\n");
    EXPECT_EQ(Ask(PutRequest(id2, secret2, 0, smuggled)).body, "b.txt\n");
    EXPECT_EQ(Received("b.txt"), smuggled);
}

TEST_F(SendTest, AnInterruptedFileResumesWithOnlyTheMissingBytes) {
    const std::string bytes = Content(1'000'000, 2);
    const auto [id, secret] = Accepted("1000000 big.bin\n");
    {
        Client client(m_port, kOwnersPhone);
        client.Send(PutStart(id, secret, 0, bytes, 400'000));
        ASSERT_TRUE(WaitForUploads(1));
        // The window sees the file's bytes come in.
        std::vector<UploadProgress> progress;
        for (int i = 0; i < 1000; ++i) {
            progress = m_desk.Uploading();
            if (progress.size() == 1 && progress[0].received == 400'000) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_EQ(progress.size(), 1u);
        EXPECT_EQ(progress[0].received, 400'000u);
        EXPECT_EQ(progress[0].size, bytes.size());
        EXPECT_EQ(progress[0].name, "big.bin");
    }  // the connection drops mid-file
    ASSERT_TRUE(WaitForUploads(0));
    EXPECT_TRUE(m_desk.Uploading().empty());
    const Reply state = Ask(Request("POST /send/state", BatchFields(id, secret), ""));
    ASSERT_EQ(state.status, 200);
    const std::uint64_t have = std::stoull(state.body);
    EXPECT_GT(have, 0u);
    EXPECT_LT(have, bytes.size());
    EXPECT_TRUE(Listed().empty()) << "half a file is visible";
    // A retry that does not go on where the file stands is refused, and changes nothing.
    EXPECT_EQ(Ask(PutRequest(id, secret, 0, bytes)).status, 409);
    EXPECT_EQ(Ask(PutRequest(id, secret, 0, bytes.substr(have))).body, "big.bin\n");
    EXPECT_EQ(Received("big.bin"), bytes);
}

TEST_F(SendTest, AStalledUploadIsGivenUpAndItsPlaceFreed) {
    const auto [id, secret] = Accepted("10 a.txt\n");
    Client client(m_port, kOwnersPhone);
    client.Send(PutStart(id, secret, 0, "0123456789", 3));  // the head and a few bytes
    ASSERT_TRUE(WaitForUploads(1));
    EXPECT_EQ(client.ReadAll(), "");  // closed after the idle limit, without an answer
    ASSERT_TRUE(WaitForUploads(0));
    EXPECT_TRUE(Listed().empty());
}

// A refusal while the browser is still sending is read by the browser, not lost to a reset: the rest of
// the body is read and thrown away, so the whole of it can be sent.
TEST_F(SendTest, AnEarlyAnswerIsReadWhileTheBodyIsDrained) {
    constexpr std::size_t kSize = 32 << 20;  // more than the socket buffers hold
    const auto [id, secret] = Accepted(std::to_string(kSize) + " big.bin\n");
    std::string wrong = secret;
    wrong[0] = wrong[0] == '0' ? '1' : '0';
    Client client(m_port, kOwnersPhone);
    const std::string request = PutRequest(id, wrong, 0, std::string(kSize, 'x'));
    ssize_t sent = 0;
    std::thread browser([&] { sent = SendAll(client.Get().Get(), request.data(), request.size()); });
    const std::string answer = client.ReadAll();
    browser.join();
    EXPECT_EQ(Read(answer).status, 403);
    EXPECT_EQ(client.LastError(), 0) << std::strerror(client.LastError());
    EXPECT_EQ(sent, static_cast<ssize_t>(request.size())) << "the body was cut off";
}

TEST_F(SendTest, SwitchingOffEndsTheUploadAndDropsItsFile) {
    const auto [id, secret] = Accepted("1000 a.txt\n");
    Client client(m_port, kOwnersPhone);
    client.Send(PutStart(id, secret, 0, Content(1000, 4), 500));
    ASSERT_TRUE(WaitForUploads(1));
    m_desk.SwitchOff();
    EXPECT_EQ(Read(client.ReadAll()).status, 410);
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_EQ(Reports()[0].how, BatchReport::kEnded);
    EXPECT_TRUE(Listed().empty());
}

TEST_F(SendTest, DisablingTheAddressEndsItsUpload) {
    const auto [id, secret] = Accepted("1000 a.txt\n");
    Client client(m_port, kOwnersPhone);
    client.Send(PutStart(id, secret, 0, Content(1000, 5), 500));
    ASSERT_TRUE(WaitForUploads(1));
    PublishAllowedAddrs({Addr("127.0.0.3")});
    EXPECT_EQ(Read(client.ReadAll()).status, 410);
    m_desk.EndAddress(Addr(kOwnersPhone));
    EXPECT_TRUE(Listed().empty());
    // Disabled, the address is a stranger again under /send/ too.
    EXPECT_EQ(Exchange(OfferRequest("1 a\n"), kOwnersPhone), kChallenge);
}

TEST_F(SendTest, TwoUploadsPerAddressAtOnce) {
    const auto [id, secret] = Accepted("10 a\n10 b\n10 c\n");
    const auto [first, second] = TwoHalfSent(id, secret);
    EXPECT_EQ(Ask(PutRequest(id, secret, 2, "0123456789")).status, 503);
    first->Send("56789");
    EXPECT_EQ(Read(first->ReadAll()).status, 200);
}

// Uploads run beside the pool: with two of them stalled, every worker still serves downloads.
TEST_F(SendTest, UploadsTakeNoWorkerThatDownloadsNeed) {
    const auto [id, secret] = Accepted("10 a\n10 b\n");
    const auto uploads = TwoHalfSent(id, secret);
    // 100 connections each hold a worker with half a head; none is refused as busy.
    std::vector<std::unique_ptr<Client>> holders;
    for (int i = 0; i < 100; ++i) {
        holders.push_back(std::make_unique<Client>(m_port, "127.0.0.3"));
        holders.back()->Send("GET / HTTP/1.1\r\n");
    }
    for (auto& holder : holders) {
        holder->Send("Host: " + Host() + "\r\n\r\n");
        EXPECT_EQ(Read(holder->ReadAll()).status, 200);
    }
}

// The request line's target alone decides which side reads the head; the receiving side then reads it
// strictly.
TEST(SendRequest, IsTheTargetOfTheRequestLine) {
    const struct {
        const char* head;
        bool send;
    } cases[] = {
        {"GET /send/ HTTP/1.1\r\n", true},
        {"PUT /send/file/0 HTTP/1.1\r\nHost: x\r\n\r\n", true},
        {"GET /send/", true},
        {"POST  /send/offer HTTP/1.1\r\n", false},
        {"GET /send HTTP/1.1\r\n", false},
        {"GET / HTTP/1.1\r\nX: /send/\r\n\r\n", false},
        {"GET /a\nGET /send/ HTTP/1.1\r\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSendRequest(c.head), c.send) << c.head;
    }
}

class SendWithoutRoomTest : public SendTest {
protected:
    std::uint64_t KeepFree() const override { return std::uint64_t{1} << 62; }
};

TEST_F(SendWithoutRoomTest, AFileTheDiskCannotHoldIsRefusedBeforeAByteIsWritten) {
    const auto [id, secret] = Accepted("1000 a.txt\n");
    EXPECT_EQ(Ask(PutRequest(id, secret, 0, Content(1000, 6))).status, 507);
    EXPECT_TRUE(Listed().empty());
}

}  // namespace
