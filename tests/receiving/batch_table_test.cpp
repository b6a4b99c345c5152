/*
 * Drives the table of offered file batches through its whole life: offered, answered, uploaded in
 * one go or resumed, and ended by completion, by time or by address. The tests pass in the time
 * and a counting token maker, so nothing sleeps and a run repeats exactly. An offer yields an id,
 * an accepting answer opens the batch, and State then hands its secret to the offering address.
 * BeginUpload, MayGoOn and EndUpload need that id, and BeginUpload the secret as well. The numeric
 * limits in the tests are those of a default BatchLimits, so changing a default there changes the
 * expectations here.
 */
#include "receiving/batch_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kPhone = 0x0200000a;  // 10.0.0.2 in network order
constexpr std::uint32_t kOther = 0x0300000a;  // 10.0.0.3

// Tokens that say which they are, so that a failure names the batch.
class BatchTableTest : public testing::Test {
protected:
    // The maker captures this and counts in tokens, so the table must not outlive the fixture or
    // be moved to another one.
    BatchTableTest() : table(BatchLimits{}, [this] { return "token-" + std::to_string(++tokens); }) {}

    std::string OfferTwo(std::uint32_t address) {
        return table.Offer(address, {{"a.txt", 10}, {"b.txt", 0}}, now);
    }
    // Checks with EXPECT because a gtest ASSERT returns without a value and cannot be used in a
    // function that returns the id. The secret comes back through the reference.
    std::string Accepted(std::uint32_t address, std::string& secret) {
        const std::string id = OfferTwo(address);
        EXPECT_TRUE(table.Answer(id, true, now));
        BatchState state{};
        EXPECT_EQ(table.State(id, address, state, secret), BatchAnswer::kOk);
        return id;
    }

    // Declared before table, since members are built in this order and the token maker reads the
    // counter.
    int tokens = 0;
    // A fixed starting point. Tests move time by adding to it in the call, so the table sees only
    // the times it is given.
    BatchClock::time_point now{};
    BatchTable table;
};

TEST_F(BatchTableTest, WaitingOffersAreLimitedPerAddressAndInAll) {
    ASSERT_NE(OfferTwo(kPhone), "");
    EXPECT_EQ(OfferTwo(kPhone), "") << "a second waiting offer of one address";
    // host << 24 | 10 has the layout of the constants above: 3 << 24 | 10 is 0x0300000a, which is
    // kOther. Hosts 3 to 5 together with kPhone make four waiting offers.
    for (std::uint32_t host = 3; host <= 5; ++host) {
        EXPECT_NE(OfferTwo(host << 24 | 10), "") << host;
    }
    EXPECT_EQ(OfferTwo(6u << 24 | 10), "") << "a fifth waiting offer in all";
    EXPECT_EQ(table.Offer(7u << 24 | 10, {}, now), "") << "an offer of no files";
}

TEST_F(BatchTableTest, AnAnsweredOfferMakesRoomAndOnlyItsAddressLearnsTheSecret) {
    const std::string id = OfferTwo(kPhone);
    BatchState state{};
    // Starts with a leftover so that the check below shows State overwriting it while the batch
    // still waits.
    std::string secret = "stale";
    ASSERT_EQ(table.State(id, kPhone, state, secret), BatchAnswer::kOk);
    EXPECT_EQ(state, BatchState::kWaiting);
    EXPECT_EQ(secret, "");
    ASSERT_TRUE(table.Answer(id, true, now));
    EXPECT_FALSE(table.Answer(id, false, now)) << "answered twice";
    // Another address gets the same answer as for a batch that does not exist, so it cannot tell
    // that the id is in use.
    EXPECT_EQ(table.State(id, kOther, state, secret), BatchAnswer::kUnknown);
    ASSERT_EQ(table.State(id, kPhone, state, secret), BatchAnswer::kOk);
    EXPECT_EQ(state, BatchState::kAccepted);
    // The second token drawn since the fixture was built.
    EXPECT_EQ(secret, "token-2");
    EXPECT_NE(OfferTwo(kPhone), "") << "the accepted batch no longer waits";
}

// Each row asks to start an upload of the accepted batch {a.txt: 10 bytes, b.txt: 0 bytes}.
struct UploadCase {
    // Becomes the test's name suffix, so it must be unique and made of letters and digits.
    const char* test;
    std::uint32_t address;
    bool rightSecret;
    std::size_t index;
    // Bytes the upload announces. They must equal what the file still lacks, here its whole size.
    std::uint64_t length;
    BatchAnswer expected;
};

// Takes WithParamInterface rather than TestWithParam, which would bring in a second testing::Test
// base beside the fixture's.
class BatchUploadTest : public BatchTableTest, public testing::WithParamInterface<UploadCase> {};

TEST_P(BatchUploadTest, StartsOnlyWhereTheFileStands) {
    const UploadCase& c = GetParam();
    std::string secret;
    const std::string id = Accepted(kPhone, secret);
    // The maker only appends numbers, so "token-x" can never match a drawn token.
    const UploadStart start =
        table.BeginUpload(id, c.address, c.rightSecret ? secret : "token-x", c.index, c.length, now);
    EXPECT_EQ(start.answer, c.expected);
    // A refused start must not take up an upload place.
    EXPECT_EQ(table.Uploads(), c.expected == BatchAnswer::kOk ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    BatchTable, BatchUploadTest,
    testing::Values(UploadCase{"Whole", kPhone, true, 0, 10, BatchAnswer::kOk},
                    UploadCase{"EmptyFile", kPhone, true, 1, 0, BatchAnswer::kOk},
                    UploadCase{"ShorterThanTheFile", kPhone, true, 0, 9, BatchAnswer::kConflict},
                    UploadCase{"LongerThanTheFile", kPhone, true, 0, 11, BatchAnswer::kConflict},
                    UploadCase{"NoSuchFile", kPhone, true, 2, 0, BatchAnswer::kUnknown},
                    UploadCase{"WrongSecret", kPhone, false, 0, 10, BatchAnswer::kForbidden},
                    UploadCase{"OtherAddress", kOther, true, 0, 10, BatchAnswer::kUnknown}),
    [](const testing::TestParamInfo<UploadCase>& info) { return std::string(info.param.test); });

TEST_F(BatchTableTest, AWaitingOrDeclinedBatchTakesNoUpload) {
    const std::string waiting = OfferTwo(kPhone);
    EXPECT_EQ(table.BeginUpload(waiting, kPhone, "", 0, 10, now).answer, BatchAnswer::kForbidden);
    ASSERT_TRUE(table.Answer(waiting, false, now));
    EXPECT_EQ(table.BeginUpload(waiting, kPhone, "", 0, 10, now).answer, BatchAnswer::kForbidden);
    std::vector<std::uint64_t> received;
    EXPECT_EQ(table.Received(waiting, kPhone, "", received), BatchAnswer::kForbidden);
}

TEST_F(BatchTableTest, AnInterruptedUploadResumesWithWhatIsLeft) {
    std::string secret;
    const std::string id = Accepted(kPhone, secret);
    ASSERT_EQ(table.BeginUpload(id, kPhone, secret, 0, 10, now).answer, BatchAnswer::kOk);
    // One upload is below the limit of two for an address, so the refusal comes from the file
    // being held.
    EXPECT_EQ(table.BeginUpload(id, kPhone, secret, 0, 10, now).answer, BatchAnswer::kBusy)
        << "a retry while the interrupted upload still holds the file";
    EXPECT_TRUE(table.MayGoOn(id, 0));
    // The third argument is the file's total so far, not the bytes of this upload: 4 here, and 10
    // after the resumed 6 bytes below.
    table.EndUpload(id, 0, 4, false, now);
    EXPECT_FALSE(table.MayGoOn(id, 0));

    std::vector<std::uint64_t> received;
    ASSERT_EQ(table.Received(id, kPhone, secret, received), BatchAnswer::kOk);
    EXPECT_EQ(received, (std::vector<std::uint64_t>{4, 0}));
    const UploadStart again = table.BeginUpload(id, kPhone, secret, 0, 10, now);
    EXPECT_EQ(again.answer, BatchAnswer::kConflict) << "the whole file again, where 4 bytes have come";
    // The refusal carries the offset, which tells the sender where to resume: 10 - 4 leaves 6 to
    // announce.
    EXPECT_EQ(again.offset, 4u);
    const UploadStart rest = table.BeginUpload(id, kPhone, secret, 0, 6, now);
    ASSERT_EQ(rest.answer, BatchAnswer::kOk);
    EXPECT_EQ(rest.offset, 4u);
    table.EndUpload(id, 0, 10, true, now);
    // The batch still exists because b.txt, though empty, has not been uploaded.
    EXPECT_EQ(table.BeginUpload(id, kPhone, secret, 0, 0, now).answer, BatchAnswer::kDone);
}

TEST_F(BatchTableTest, ABatchEndsWhenEveryFileIsWhole) {
    std::string secret;
    const std::string id = Accepted(kPhone, secret);
    // The empty file needs its own begin and end too; without them the batch would stay.
    for (std::size_t index : {0u, 1u}) {
        const std::uint64_t size = index == 0 ? 10 : 0;
        ASSERT_EQ(table.BeginUpload(id, kPhone, secret, index, size, now).answer, BatchAnswer::kOk);
        table.EndUpload(id, index, size, true, now);
    }
    BatchState state{};
    EXPECT_EQ(table.State(id, kPhone, state, secret), BatchAnswer::kUnknown);
}

TEST_F(BatchTableTest, UploadsAreLimitedPerAddressAndInAll) {
    // Five addresses with a batch of three files each.
    std::vector<std::pair<std::string, std::string>> batches;
    for (std::uint32_t host = 2; host <= 6; ++host) {
        const std::uint32_t address = host << 24 | 10;
        const std::string id = table.Offer(address, {{"a", 1}, {"b", 1}, {"c", 1}}, now);
        // Answered before the next address offers, so the five batches never meet the limit of
        // four waiting offers.
        ASSERT_TRUE(table.Answer(id, true, now));
        BatchState state{};
        std::string secret;
        ASSERT_EQ(table.State(id, address, state, secret), BatchAnswer::kOk);
        batches.emplace_back(id, secret);
    }
    for (std::size_t b = 0; b < batches.size(); ++b) {
        const std::uint32_t address = static_cast<std::uint32_t>(b + 2) << 24 | 10;
        const auto& [id, secret] = batches[b];
        const bool room = b < 4;  // two each for the first four fills the eight places
        // For the fifth address this is refused by the total alone, as it has no upload of its own
        // yet.
        EXPECT_EQ(table.BeginUpload(id, address, secret, 0, 1, now).answer,
                  room ? BatchAnswer::kOk : BatchAnswer::kBusy);
        EXPECT_EQ(table.BeginUpload(id, address, secret, 1, 1, now).answer,
                  room ? BatchAnswer::kOk : BatchAnswer::kBusy);
        EXPECT_EQ(table.BeginUpload(id, address, secret, 2, 1, now).answer, BatchAnswer::kBusy)
            << "a third at once from one address";
    }
    EXPECT_EQ(table.Uploads(), 8);
    table.EndUpload(batches[0].first, 0, 0, false, now);
    // The same file was refused in the loop, so this also shows that a busy answer leaves the file
    // free for a retry.
    EXPECT_EQ(table.BeginUpload(batches[4].first, 6u << 24 | 10, batches[4].second, 0, 1, now).answer,
              BatchAnswer::kOk)
        << "an ended upload makes room";
}

TEST_F(BatchTableTest, TimeEndsUnansweredOffersDeclinedBatchesAndIdleOnes) {
    const BatchLimits limits;
    const std::string unanswered = OfferTwo(kPhone);
    std::string secret;
    const std::string idle = Accepted(kOther, secret);
    // Overwrites the idle batch's secret, which is not needed again; only the busy batch gets an
    // upload.
    const std::string busy = Accepted(4u << 24 | 10, secret);
    ASSERT_EQ(table.BeginUpload(busy, 4u << 24 | 10, secret, 0, 10, now).answer, BatchAnswer::kOk);

    EXPECT_TRUE(table.Expire(now + limits.answerWithin - std::chrono::seconds(1)).empty());
    // Expire returns the ids of batches that are gone. An offer that has just timed out only
    // changes state, so its id is not among them yet.
    EXPECT_TRUE(table.Expire(now + limits.answerWithin).empty()) << "declined, and kept for its page";
    BatchState state{};
    std::string none;
    ASSERT_EQ(table.State(unanswered, kPhone, state, none), BatchAnswer::kOk);
    EXPECT_EQ(state, BatchState::kDeclined);
    EXPECT_FALSE(table.Answer(unanswered, true, now + limits.answerWithin))
        << "accepted after it was declined";

    const std::vector<std::string> ended = table.Expire(now + limits.idleFor);
    // Compared as sets, so the order in which batches end is left open.
    EXPECT_EQ(std::set<std::string>(ended.begin(), ended.end()), (std::set<std::string>{unanswered, idle}))
        << "the batch with an upload running stays";
    EXPECT_TRUE(table.MayGoOn(busy, 0));
}

TEST_F(BatchTableTest, DisablingAnAddressEndsItsBatchesAndStopsItsUploads) {
    std::string secret;
    const std::string id = Accepted(kPhone, secret);
    const std::string other = OfferTwo(kOther);
    ASSERT_EQ(table.BeginUpload(id, kPhone, secret, 0, 10, now).answer, BatchAnswer::kOk);
    EXPECT_EQ(table.EndAddress(kPhone), std::vector<std::string>{id});
    // This is how a running writer learns that it must stop.
    EXPECT_FALSE(table.MayGoOn(id, 0));
    table.EndUpload(id, 0, 10, true, now);  // the writer's end, after the batch went: nothing to do
    // Zero shows that the place was given back exactly once, although the batch ended before its
    // upload did.
    EXPECT_EQ(table.Uploads(), 0);
    // Only the other address's batch is left to end, so EndAddress neither touched it nor left its
    // own batch behind.
    EXPECT_EQ(table.EndAll(), std::vector<std::string>{other});
}

TEST(RandomToken, Is32HexCharactersAndDiffersEachTime) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string token = RandomToken();
        ASSERT_EQ(token.size(), 32u);
        EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos) << token;
        seen.insert(token);
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_TRUE(SameToken("abc", "abc"));
    EXPECT_FALSE(SameToken("abc", "abd"));
    // A prefix must not match, which a comparison stopping at the shorter length would allow.
    EXPECT_FALSE(SameToken("abc", "abcd"));
}

}  // namespace
