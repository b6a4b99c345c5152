// The desk between the server and the window: what the owner is told and when, what time ends, and
// what happens to a file whose batch ends while it is written.
#include "receiving/receiving_desk.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "test_util.h"

namespace {

using std::chrono::minutes;
using std::chrono::seconds;

constexpr std::uint32_t kPhone = 0x0200007F;  // 127.0.0.2 in network order
constexpr std::uint32_t kOther = 0x0300007F;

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

}  // namespace
