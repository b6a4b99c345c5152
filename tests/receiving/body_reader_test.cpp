/*
 * Feeds BodyReader a Content-Length and a run of reads, and checks how many bytes of each read it
 * counts as body. One reader lives through all reads of a table row, so each Take depends on the
 * ones before it. The table checks Remaining and Done after the last read; the closing test checks
 * them between reads.
 */
#include "receiving/body_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A Content-Length, the reads as they arrive, and how many bytes of each are body.
struct TakeCase {
    const char* name;
    friend void PrintTo(const TakeCase& c, std::ostream* os) { *os << c.name; }
    std::uint64_t contentLength;
    std::vector<std::string> reads;
    std::vector<std::size_t> taken;
    std::uint64_t remaining;
};

class BodyReaderTest : public testing::TestWithParam<TakeCase> {};

TEST_P(BodyReaderTest, TakesNotOneBytePastContentLength) {
    const TakeCase& c = GetParam();
    // The loop indexes both vectors by the read's number, so a row with a shorter `taken` would be
    // read past its end.
    ASSERT_EQ(c.reads.size(), c.taken.size());
    BodyReader reader(c.contentLength);
    for (std::size_t i = 0; i < c.reads.size(); ++i) {
        EXPECT_EQ(reader.Take(c.reads[i]), c.taken[i]) << "read " << i;
    }
    EXPECT_EQ(reader.Remaining(), c.remaining);
    EXPECT_EQ(reader.Done(), c.remaining == 0);
}

// PastFourGiB is 2^32 + 1: cut to 32 bits it would become 1, and "ab" would yield one byte instead
// of two.
const TakeCase kTakeCases[] = {
    {"EmptyBodyTakesNothing", 0, {"GET /x HTTP/1.0\r\n\r\n"}, {0}, 0},
    {"EmptyBodyNoReads", 0, {}, {}, 0},
    {"OneExactRead", 5, {"hello"}, {5}, 0},
    {"ShortRead", 5, {"hel"}, {3}, 2},
    {"ReadPastTheEnd", 5, {"helloGET /x HTTP/1.0\r\n\r\n"}, {5}, 0},
    {"SplitAcrossReads", 5, {"he", "ll", "oEXTRA"}, {2, 2, 1}, 0},
    {"ByteAtATimeThenMore", 3, {"a", "b", "c", "d", "e"}, {1, 1, 1, 0, 0}, 0},
    {"EmptyReadsTakeNothing", 2, {"", "x", "", "yz"}, {0, 1, 0, 1}, 0},
    {"NulAndLineBreaksAreBody", 4, {std::string("\0\r\n\0", 4)}, {4}, 0},
    {"LargestLength", 9223372036854775807u, {"abc"}, {3}, 9223372036854775804u},
    {"PastFourGiB", 4294967297u, {"ab"}, {2}, 4294967295u},
};

INSTANTIATE_TEST_SUITE_P(Table, BodyReaderTest, testing::ValuesIn(kTakeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BodyReaderDone, OnlyOnceTheLastByteIsTaken) {
    BodyReader reader(2);
    EXPECT_FALSE(reader.Done());
    EXPECT_EQ(reader.Take("a"), 1u);
    EXPECT_FALSE(reader.Done());
    EXPECT_EQ(reader.Remaining(), 1u);
    EXPECT_EQ(reader.Take("bc"), 1u);
    EXPECT_TRUE(reader.Done());
    EXPECT_EQ(reader.Remaining(), 0u);
}

}  // namespace
