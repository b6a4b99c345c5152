// The "Sent" cell's figure and bar, the counts read from the cells, the rate from texts at known times,
// and the rows' tooltips.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "sharing/transfer_progress.h"

namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock::time_point;

struct FigureCase {
    const char* name;
    std::int64_t sent;
    std::optional<std::int64_t> size;
    double fraction;
    bool complete;
    std::optional<int> percent;
};

TEST(TransferProgress, FigureAndBarOfSentOverSize) {
    const FigureCase cases[] = {
        {"ZeroByteFile", 0, 0, 1.0, true, 100},
        {"NothingYet", 0, 1000, 0.0, false, 0},
        {"HalfOfAKibibyte", 512, 1024, 0.5, false, 50},
        {"Typical", 524288000, 734003200, 524288000.0 / 734003200, false, 71},
        {"OneByteShortSaysNinetyNine", 1048575, 1048576, 1048575.0 / 1048576, false, 99},
        {"Complete", 1843221, 1843221, 1.0, true, 100},
        {"PastFourGiB", 4294967296 + 65536, 6442450944, (4294967296.0 + 65536) / 6442450944, false, 66},
        {"HugeOneShort", 8589934591, 8589934592, 8589934591.0 / 8589934592, false, 99},
        // Resumed at 600000 of 1000000: the count is of this connection, the bar shows that part.
        {"ResumedCountsFromItsOffset", 400000, 1000000, 0.4, false, 40},
        {"FileGrewAfterItWasListed", 2000, 1000, 1.0, false, std::nullopt},
        {"SizeUnreadable", 1536, std::nullopt, 0.0, false, std::nullopt},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgressFigure figure = FigureOf(c.sent, c.size);
        EXPECT_DOUBLE_EQ(figure.fraction, c.fraction);
        EXPECT_EQ(figure.complete, c.complete);
        EXPECT_EQ(figure.percent, c.percent);
    }
}

// The unit is the largest that leaves at least 1.0 once rounded to one decimal; the window words it.
TEST(TransferProgress, BytesScaledToTheirUnit) {
    const struct {
        std::int64_t bytes;
        double value;
        int unit;
    } cases[] = {{0, 0, 0},
                 {1023, 1023, 0},
                 {1024, 1.0, 1},
                 {1048524, 1048524.0 / 1024, 1},
                 // 1023.95 KiB and more would read "1024.0 KiB".
                 {1048525, 1048525.0 / 1024 / 1024, 2},
                 {1099511627776, 1.0, 4},
                 {INT64_MAX, 8.0, kLargestByteUnit}};
    for (const auto& c : cases) {
        const ScaledBytes scaled = ScaleBytes(c.bytes);
        EXPECT_DOUBLE_EQ(scaled.value, c.value) << c.bytes;
        EXPECT_EQ(scaled.unit, c.unit) << c.bytes;
    }
}

TEST(TransferProgress, CountsAreDigitsOnly) {
    const std::pair<const char*, std::optional<std::int64_t>> cells[] = {
        {"", std::nullopt},
        {"0", 0},
        {"734003200", 734003200},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {"12a", std::nullopt},
        {" 1", std::nullopt},
        {"999999999999999999", 999999999999999999},
        {"9999999999999999999", std::nullopt}};
    for (const auto& [cell, count] : cells) {
        EXPECT_EQ(ParseCount(cell), count) << '"' << cell << '"';
    }
}

// A clock the test sets.
class RatesTest : public testing::Test {
protected:
    Time m_now{std::chrono::hours(1)};
    TransferRates m_rates{[this] { return m_now; }};

    // `count` texts for `row`, one every `step`, each `chunk` bytes more than the last, the first at
    // now + step.
    std::int64_t Send(int row, std::int64_t from, int count, std::chrono::milliseconds step,
                      std::int64_t chunk = 65536) {
        for (int i = 0; i < count; ++i) {
            m_now += step;
            from += chunk;
            m_rates.OnSent(row, from);
        }
        return from;
    }
};

TEST_F(RatesTest, RateFromTextsAtKnownTimes) {
    m_rates.RowsInserted(0, 2);
    EXPECT_FALSE(m_rates.IsRunning(1));
    m_rates.OnSent(1, 65536);
    EXPECT_TRUE(m_rates.IsRunning(1));
    EXPECT_EQ(m_rates.Rate(1), std::nullopt);  // one text says nothing about speed
    // 64 KiB every 100 ms: 640 KiB/s.
    std::int64_t sent = Send(1, 65536, 10, 100ms);
    EXPECT_DOUBLE_EQ(*m_rates.Rate(1), 655360.0);
    // Four times faster for two seconds: the rate follows within them.
    sent = Send(1, sent, 80, 25ms);
    EXPECT_DOUBLE_EQ(*m_rates.Rate(1), 4 * 655360.0);
    EXPECT_FALSE(m_rates.IsRunning(0));

    // Running until 2 s after the last text, and then no rate.
    m_now += 1999ms;
    EXPECT_TRUE(m_rates.IsRunning(1));
    EXPECT_EQ(m_rates.RunningUntil(1), m_now + 1ms);
    m_now += 1ms;
    EXPECT_FALSE(m_rates.IsRunning(1));
    EXPECT_EQ(m_rates.Rate(1), std::nullopt);

    // After the pause, a new download starts over: its first text gives no rate yet.
    Send(1, sent, 1, 10ms);
    EXPECT_EQ(m_rates.Rate(1), std::nullopt);
}

TEST_F(RatesTest, ACountThatGoesBackIsAnotherDownload) {
    m_rates.RowsInserted(0, 1);
    Send(0, 0, 20, 100ms);  // 20 texts: 1310720 bytes
    Send(0, 0, 2, 100ms);   // another client starts the same file
    EXPECT_DOUBLE_EQ(*m_rates.Rate(0), 655360.0);
}

TEST_F(RatesTest, RowsInsertedAndRemovedKeepTheirOwnState) {
    m_rates.RowsInserted(0, 3);
    Send(2, 0, 5, 100ms);
    m_rates.RowsInserted(0, 1);  // a row above: row 2 is now row 3
    EXPECT_FALSE(m_rates.IsRunning(2));
    EXPECT_TRUE(m_rates.IsRunning(3));
    m_rates.RowsRemoved(0, 2);
    EXPECT_TRUE(m_rates.IsRunning(1));
    m_rates.RowsRemoved(1, 1);
    EXPECT_FALSE(m_rates.IsRunning(1));
    m_rates.OnSent(-1, 5);  // ignored
}

}  // namespace
