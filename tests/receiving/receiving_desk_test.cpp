// The desk between the server and the window: what the owner is told and when, what time ends, and
// what happens to a file whose batch ends while it is written.
#include "receiving/receiving_desk.h"

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "test_util.h"

namespace {

using std::chrono::minutes;
using std::chrono::seconds;

constexpr std::uint32_t kPhone = 0x0200007F;  // 127.0.0.2 in network order
constexpr std::uint32_t kOther = 0x0300007F;

// The descriptors this process holds now.
std::size_t OpenDescriptors() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                                  std::filesystem::directory_iterator()));
}

// The soft limit on descriptors lowered to `limit` for the life of the object.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_NOFILE, &m_old);
        rlimit lowered = m_old;
        lowered.rlim_cur = std::min(limit, m_old.rlim_max);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &m_old); }
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;

private:
    rlimit m_old{};
};

class DeskTest : public testing::Test {
protected:
    void SetUp() override {
        m_parent = MakeTestDir("halvane-desk");
        m_folder = m_parent / "Halvane";
        m_desk.SetHandlers([this](const OfferNotice& n) { m_offers.push_back(n); },
                           [this](const BatchReport& r) { m_reports.push_back(r); });
        std::string why;
        ASSERT_TRUE(m_desk.SwitchOn(m_folder.string(), why, 0)) << why;
    }
    void TearDown() override { std::filesystem::remove_all(m_parent); }

    std::string SecretOf(const std::string& id, std::uint32_t address = kPhone) {
        return m_desk.Wait(id, address).secret;
    }
    std::size_t Visible() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(m_folder),
                                                      std::filesystem::directory_iterator()));
    }

    BatchClock::time_point m_t0 = BatchClock::now();
    ReceivingDesk m_desk;
    std::filesystem::path m_parent, m_folder;
    std::vector<OfferNotice> m_offers;
    std::vector<BatchReport> m_reports;
};

TEST_F(DeskTest, AnOfferTellsTheOwnerTheNamesTotalAndRoom) {
    const std::string id = m_desk.Offer(kPhone, {{"../a.txt", 10}, {"", 5}}, m_t0);
    ASSERT_EQ(m_offers.size(), 1u);
    EXPECT_EQ(m_offers[0].id, id);
    EXPECT_EQ(m_offers[0].address, kPhone);
    EXPECT_EQ(m_offers[0].files, (std::vector<OfferedFile>{{"a.txt", 10}, {"file", 5}}));
    EXPECT_EQ(m_offers[0].total, 15u);
    ASSERT_TRUE(m_offers[0].freeAfter.has_value());
    EXPECT_EQ(m_desk.Wait(id, kPhone).state, BatchState::kWaiting);
    EXPECT_EQ(m_desk.Wait(id, kOther).answer, BatchAnswer::kUnknown);
}

TEST_F(DeskTest, AcceptingAlwaysFromAnAddressAcceptsItsLaterOffersOnly) {
    const std::string first = m_desk.Offer(kPhone, {{"a", 1}}, m_t0);
    m_desk.AcceptAlwaysFrom(kPhone, first);
    EXPECT_EQ(m_desk.Wait(first, kPhone).state, BatchState::kAccepted);
    const std::string later = m_desk.Offer(kPhone, {{"b", 1}}, m_t0);
    EXPECT_EQ(m_desk.Wait(later, kPhone).state, BatchState::kAccepted);
    EXPECT_EQ(m_offers.size(), 2u) << "the owner still sees what comes";
    const std::string other = m_desk.Offer(kOther, {{"c", 1}}, m_t0);
    EXPECT_EQ(m_desk.Wait(other, kOther).state, BatchState::kWaiting);
    // Disabling the address takes the standing acceptance back.
    m_desk.EndAddress(kPhone);
    const std::string again = m_desk.Offer(kPhone, {{"d", 1}}, m_t0);
    EXPECT_EQ(m_desk.Wait(again, kPhone).state, BatchState::kWaiting);
}

TEST_F(DeskTest, TimeDeclinesUnansweredOffersAndEndsIdleBatches) {
    const std::string unanswered = m_desk.Offer(kPhone, {{"a", 1}}, m_t0);
    const std::string idle = m_desk.Offer(kOther, {{"b", 4}}, m_t0);
    ASSERT_TRUE(m_desk.Answer(idle, true));
    const std::string secret = SecretOf(idle, kOther);
    UploadTicket ticket = m_desk.BeginUpload(idle, kOther, secret, 0, 4, m_t0);
    ASSERT_EQ(ticket.answer, BatchAnswer::kOk);
    ASSERT_TRUE(ticket.file->Write(0, "ab"));
    EXPECT_EQ(m_desk.FinishUpload(idle, 0, std::move(ticket), m_t0), "");  // half of it, kept

    m_desk.Expire(m_t0 + seconds(121));
    EXPECT_EQ(m_desk.Wait(unanswered, kPhone).state, BatchState::kDeclined);
    EXPECT_EQ(m_desk.Wait(idle, kOther).state, BatchState::kAccepted);
    m_desk.Expire(m_t0 + minutes(31));
    EXPECT_EQ(m_desk.Wait(idle, kOther).state, BatchState::kEnded);
    ASSERT_EQ(m_reports.size(), 2u);
    EXPECT_EQ(m_reports[0].how, BatchReport::kDeclined);
    EXPECT_EQ(m_reports[1].how, BatchReport::kEnded);
    EXPECT_EQ(m_reports[1].id, idle);
    EXPECT_EQ(Visible(), 0u);
    // A resumed upload of the ended batch learns that it ended.
    const UploadTicket late = m_desk.BeginUpload(idle, kOther, secret, 0, 2, m_t0 + minutes(31));
    EXPECT_EQ(late.answer, BatchAnswer::kUnknown);
    EXPECT_TRUE(late.ended);
    // What ended is forgotten once no page can still be asking about it.
    m_desk.Expire(m_t0 + minutes(34));
    EXPECT_EQ(m_desk.Wait(idle, kOther).answer, BatchAnswer::kUnknown);
}

// The owner switches off while a file is written: the writer finishes its bytes, but the file never
// gets a name.
TEST_F(DeskTest, AFileWhoseBatchEndsWhileItIsWrittenLeavesNothing) {
    const std::string id = m_desk.Offer(kPhone, {{"a", 3}}, m_t0);
    ASSERT_TRUE(m_desk.Answer(id, true));
    UploadTicket ticket = m_desk.BeginUpload(id, kPhone, SecretOf(id), 0, 3, m_t0);
    ASSERT_EQ(ticket.answer, BatchAnswer::kOk);
    ASSERT_TRUE(ticket.file->Write(0, "abc"));
    m_desk.SwitchOff();
    EXPECT_FALSE(m_desk.MayGoOn(id, 0));
    EXPECT_EQ(m_desk.FinishUpload(id, 0, std::move(ticket), m_t0), "");
    EXPECT_EQ(Visible(), 0u);
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_reports[0].how, BatchReport::kEnded);
    EXPECT_TRUE(m_desk.Offer(kPhone, {{"b", 1}}, m_t0).empty()) << "switched off";
}

// A phone that starts every upload of an accepted batch, sends a byte and hangs up: each cut file is kept
// for its resume, but only the newest few, so that its descriptors never run out for the downloads.
TEST_F(DeskTest, CutUploadsHoldABoundedNumberOfDescriptors) {
    constexpr std::size_t kFiles = 1000;
    const int kept = BatchLimits{}.keptPerAddress;
    // Far fewer descriptors than two per cut file, as under the usual soft limit with many more files.
    const DescriptorLimit limit(OpenDescriptors() + 64);
    m_desk.AcceptAlwaysFrom(kPhone);
    const std::string id = m_desk.Offer(kPhone, std::vector<OfferedFile>(kFiles, {"cut.bin", 100}), m_t0);
    ASSERT_FALSE(id.empty());
    const std::string secret = SecretOf(id);
    const std::size_t before = OpenDescriptors();
    for (std::size_t i = 0; i < kFiles; ++i) {
        const BatchClock::time_point t = m_t0 + seconds(i);
        UploadTicket ticket = m_desk.BeginUpload(id, kPhone, secret, i, 100, t);
        ASSERT_EQ(ticket.answer, BatchAnswer::kOk) << i;
        ASSERT_TRUE(ticket.file) << i << ": no file could be made";
        ASSERT_TRUE(ticket.file->Write(0, "x")) << i;
        EXPECT_EQ(m_desk.FinishUpload(id, i, std::move(ticket), t), "") << i;
    }
    EXPECT_LE(OpenDescriptors(), before + 2 * static_cast<std::size_t>(kept));
    // The newest kept files resume; the others start again from their first byte.
    std::vector<std::uint64_t> received;
    ASSERT_EQ(m_desk.Received(id, kPhone, secret, received), BatchAnswer::kOk);
    std::vector<std::uint64_t> expected(kFiles, 0);
    std::fill(expected.end() - kept, expected.end(), 1);
    EXPECT_EQ(received, expected);
    UploadTicket resumed = m_desk.BeginUpload(id, kPhone, secret, kFiles - 1, 99, m_t0 + seconds(kFiles));
    ASSERT_EQ(resumed.answer, BatchAnswer::kOk);
    ASSERT_TRUE(resumed.file->Write(1, std::string(99, 'y')));
    EXPECT_EQ(m_desk.FinishUpload(id, kFiles - 1, std::move(resumed), m_t0 + seconds(kFiles)), "cut.bin");
    UploadTicket again = m_desk.BeginUpload(id, kPhone, secret, 0, 100, m_t0 + seconds(kFiles));
    ASSERT_EQ(again.answer, BatchAnswer::kOk);
    ASSERT_TRUE(again.file->Write(0, std::string(100, 'z')));
    EXPECT_EQ(m_desk.FinishUpload(id, 0, std::move(again), m_t0 + seconds(kFiles)), "cut (1).bin");
}

// Over the bound for everybody, the oldest kept file of any address goes; over an address's own, its own
// oldest.
TEST(DeskLimits, KeptFilesGoOldestFirstPerAddressThenInAll) {
    const std::filesystem::path parent = MakeTestDir("halvane-desk-kept");
    BatchLimits limits;
    limits.keptPerAddress = 2;
    limits.keptInAll = 3;
    ReceivingDesk desk(limits);
    std::string why;
    ASSERT_TRUE(desk.SwitchOn((parent / "Halvane").string(), why, 0)) << why;
    desk.AcceptAlwaysFrom(kPhone);
    desk.AcceptAlwaysFrom(kOther);
    const BatchClock::time_point t0 = BatchClock::now();
    const std::string a = desk.Offer(kPhone, {{"a0", 9}, {"a1", 9}, {"a2", 9}}, t0);
    const std::string b = desk.Offer(kOther, {{"b0", 9}, {"b1", 9}}, t0);
    const auto cut = [&](const std::string& id, std::uint32_t address, std::size_t index, int at) {
        const BatchClock::time_point t = t0 + seconds(at);
        UploadTicket ticket = desk.BeginUpload(id, address, desk.Wait(id, address).secret, index, 9, t);
        ASSERT_EQ(ticket.answer, BatchAnswer::kOk);
        ASSERT_TRUE(ticket.file->Write(0, "12345"));
        desk.FinishUpload(id, index, std::move(ticket), t);
    };
    const auto receivedOf = [&](const std::string& id, std::uint32_t address) {
        std::vector<std::uint64_t> received;
        desk.Received(id, address, desk.Wait(id, address).secret, received);
        return received;
    };
    cut(a, kPhone, 0, 1);
    cut(a, kPhone, 1, 2);
    cut(a, kPhone, 2, 3);  // a0 goes: two per address
    EXPECT_EQ(receivedOf(a, kPhone), (std::vector<std::uint64_t>{0, 5, 5}));
    cut(b, kOther, 0, 4);  // three in all
    EXPECT_EQ(receivedOf(b, kOther), (std::vector<std::uint64_t>{5, 0}));
    cut(b, kOther, 1, 5);  // a1, the oldest of all, goes
    EXPECT_EQ(receivedOf(a, kPhone), (std::vector<std::uint64_t>{0, 0, 5}));
    EXPECT_EQ(receivedOf(b, kOther), (std::vector<std::uint64_t>{5, 5}));
    desk.SwitchOff();
    std::filesystem::remove_all(parent);
}

// An address accepted until the end has at most openPerAddress batches going at once; the next offer is
// refused (503 for the page, which tries again) until one of them is over.
TEST_F(DeskTest, AnAddressHasABoundedNumberOfOpenBatches) {
    m_desk.AcceptAlwaysFrom(kPhone);
    const int open = BatchLimits{}.openPerAddress;
    std::vector<std::string> ids;
    for (int i = 0; i < open; ++i) {
        ids.push_back(m_desk.Offer(kPhone, {{"a", 1}}, m_t0));
        ASSERT_FALSE(ids.back().empty()) << i;
    }
    const std::size_t told = m_offers.size();
    EXPECT_EQ(m_desk.Offer(kPhone, std::vector<OfferedFile>(1000, {"same.jpg", 1}), m_t0), "");
    EXPECT_EQ(m_offers.size(), told) << "a refused offer is not shown to the owner";
    EXPECT_FALSE(m_desk.Offer(kOther, {{"b", 1}}, m_t0).empty()) << "another address is not held up";
    UploadTicket ticket = m_desk.BeginUpload(ids[0], kPhone, SecretOf(ids[0]), 0, 1, m_t0);
    ASSERT_TRUE(ticket.file->Write(0, "a"));
    ASSERT_EQ(m_desk.FinishUpload(ids[0], 0, std::move(ticket), m_t0), "a");
    EXPECT_FALSE(m_desk.Offer(kPhone, {{"c", 1}}, m_t0).empty());
}

// The names predicted for the question: numbered past what the folder holds and what earlier files of
// the batch took, as Finish will number them.
TEST_F(DeskTest, PredictedNamesNumberPastTheFolderAndTheBatch) {
    for (const char* name : {"a.txt", "a (1).txt", "a (3).txt"}) {
        std::ofstream(m_folder / name) << "x";
    }
    std::vector<OfferedFile> offered(1000, {"a.txt", 1});
    offered[1] = {"a (2).txt", 1};
    const std::string id = m_desk.Offer(kPhone, offered, m_t0);
    ASSERT_EQ(m_offers.size(), 1u);
    const std::vector<OfferedFile>& files = m_offers[0].files;
    EXPECT_EQ(files[0].name, "a (2).txt");
    EXPECT_EQ(files[1].name, "a (2) (1).txt");
    EXPECT_EQ(files[2].name, "a (4).txt");
    EXPECT_EQ(files[999].name, "a (1001).txt");
    std::set<std::string> distinct;
    for (const OfferedFile& file : files) {
        distinct.insert(file.name);
    }
    EXPECT_EQ(distinct.size(), files.size());
}

}  // namespace
