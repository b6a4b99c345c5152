/*
 * Checks ParseOffer, which turns a body of "SIZE NAME" lines, names percent-encoded, into a list
 * of files or one error with its line. A table run through ParseOfferTest covers the grammar line
 * by line. The tests after it build bodies at the limits on file count, body length and summed
 * sizes, one step inside and one step outside each. Wherever an error is expected, the file list
 * must come back empty.
 */
#include "receiving/offer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;

struct OfferCase {
    const char* test;
    std::string body;
    OfferError error;
    // Counted from 1 and naming the line at fault; 0 when the offer is valid or the body is empty.
    std::size_t line;
    std::vector<OfferedFile> files;
};

// gtest names the failing row by its name rather than by the bytes of the struct.
void PrintTo(const OfferCase& row, std::ostream* out) {
    *out << row.test;
}

class ParseOfferTest : public testing::TestWithParam<OfferCase> {};

TEST_P(ParseOfferTest, ReadsTheFilesOrTheFirstFault) {
    const OfferResult offer = ParseOffer(GetParam().body);
    EXPECT_EQ(offer.error, GetParam().error);
    EXPECT_EQ(offer.line, GetParam().line);
    // Compared on errors too, so files read before the fault must be dropped: FirstFaultCounts has
    // two good lines before its bad third, yet expects none.
    EXPECT_EQ(offer.files, GetParam().files);
}

OfferCase Valid(const char* test, std::string body, std::vector<OfferedFile> files) {
    return OfferCase{test, std::move(body), OfferError::kNone, 0, std::move(files)};
}

OfferCase Malformed(const char* test, std::string body, std::size_t line) {
    return OfferCase{test, std::move(body), OfferError::kMalformed, line, {}};
}

INSTANTIATE_TEST_SUITE_P(
    Offer, ParseOfferTest,
    testing::Values(
        Valid("OneFile", "5 a.txt", {{"a.txt", 5}}), Valid("OneFileEndingInLf", "5 a.txt\n", {{"a.txt", 5}}),
        Valid("TwoFiles", "1 a\n22 b\n", {{"a", 1}, {"b", 22}}),
        Valid("TwoFilesLastLfMissing", "1 a\n22 b", {{"a", 1}, {"b", 22}}),
        Valid("SameNameTwice", "1 a\n2 a\n", {{"a", 1}, {"a", 2}}),
        Valid("SizeZero", "0 empty\n", {{"empty", 0}}), Valid("EmptyName", "3 \n", {{"", 3}}),
        Valid("LargestSize", "9223372036854775807 big", {{"big", 9223372036854775807u}}),
        Valid("AllUnreserved", "1 AZaz09-_.!~*'()", {{"AZaz09-_.!~*'()", 1}}),
        Valid("EscapesLowerCase", "1 %e2%82%ac", {{"\xE2\x82\xAC", 1}}),
        Valid("EscapesUpperCase", "1 %E2%82%AC", {{"\xE2\x82\xAC", 1}}),
        Valid("EscapesMixedCase", "1 %e2%82%Ac", {{"\xE2\x82\xAC", 1}}),
        Valid("EscapedSpaceAndSlash", "1 my%20dir%2Fa.txt", {{"my dir/a.txt", 1}}),
        Valid("EscapedNulLfAndCr", "1 a%00b%0Ac%0D", {{std::string("a\0b\nc\r"sv), 1}}),
        Valid("EscapedPercent", "1 100%25", {{"100%", 1}}),
        Valid("EscapedInvalidUtf8", "1 %FF%C0%AF", {{"\xFF\xC0\xAF", 1}}),
        Valid("EscapedUnreservedToo", "1 %41", {{"A", 1}}), OfferCase{"Empty", "", OfferError::kEmpty, 0, {}},
        Malformed("LfAlone", "\n", 1), Malformed("SizeAboveLargest", "9223372036854775808 big", 1),
        Malformed("SizeAbove64Bits", "18446744073709551616 big", 1),
        Malformed("SizeManyDigits", "99999999999999999999999999 big", 1), Malformed("LeadingZero", "01 a", 1),
        Malformed("ZeroZero", "00 a", 1), Malformed("PlusSign", "+1 a", 1), Malformed("MinusSign", "-1 a", 1),
        Malformed("SpaceBeforeSize", " 1 a", 1), Malformed("HexSize", "0x10 a", 1),
        Malformed("LetterInSize", "1k a", 1), Malformed("NoSize", " a", 1), Malformed("NoSpace", "12", 1),
        Malformed("TabForSpace", "1\ta", 1), Malformed("TwoSpaces", "1  a", 1),
        Malformed("CrBeforeLf", "1 a\r\n", 1), Malformed("CrAtEnd", "1 a\r", 1),
        Malformed("RawSpaceInName", "1 a b", 1), Malformed("RawSlashInName", "1 a/b", 1),
        Malformed("RawPlusInName", "1 a+b", 1), Malformed("RawNonAsciiInName", "1 caf\xC3\xA9", 1),
        Malformed("RawNulInName", std::string("1 a\0b"sv), 1), Malformed("PercentAlone", "1 %", 1),
        Malformed("PercentOneDigit", "1 %4", 1), Malformed("PercentOneDigitThenMore", "1 %4g", 1),
        Malformed("PercentNotHex", "1 %zz", 1), Malformed("PercentSignedDigit", "1 %+f", 1),
        Malformed("PercentMinusDigit", "1 %-f", 1), Malformed("PercentSpaceDigit", "1 % f", 1),
        Malformed("EmptyLineInTheMiddle", "1 a\n\n2 b\n", 2), Malformed("TrailingEmptyLine", "1 a\n\n", 2),
        Malformed("SecondLineMalformed", "1 a\n01 b\n3 c\n", 2),
        Malformed("FirstFaultCounts", "1 a\n2 b\n3 %\n4 %zz\n", 3)),
    [](const testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.test); });

// `count` lines of "0 a".
std::string ShortLines(std::size_t count) {
    std::string body;
    for (std::size_t i = 0; i < count; ++i) {
        // Four bytes a line and size zero: even 1001 lines make only 4004 bytes and a total of 0,
        // so the count limit is the only one reached.
        body += "0 a\n";
    }
    return body;
}

TEST(Offer, TakesAThousandFiles) {
    const OfferResult offer = ParseOffer(ShortLines(1000));
    ASSERT_EQ(offer.error, OfferError::kNone);
    ASSERT_EQ(offer.files.size(), 1000u);
    EXPECT_EQ(offer.files.back(), (OfferedFile{"a", 0}));
}

TEST(Offer, RefusesAThousandAndOneFilesAtTheLastLine) {
    const OfferResult offer = ParseOffer(ShortLines(1001));
    EXPECT_EQ(offer.error, OfferError::kTooManyFiles);
    EXPECT_EQ(offer.line, 1001u);
    EXPECT_TRUE(offer.files.empty());
}

// The body breaks two rules, a bad first line and 1501 lines in all; the earlier line decides the
// error.
TEST(Offer, AMalformedLineBeforeTheThousandthCountsFirst) {
    const OfferResult offer = ParseOffer("01 a\n" + ShortLines(1500));
    EXPECT_EQ(offer.error, OfferError::kMalformed);
    EXPECT_EQ(offer.line, 1u);
}

// 999 short lines and a last one whose name makes the body exactly `bytes` long (no final LF).
std::string BodyOfBytes(std::size_t bytes) {
    // The fixed part is 999 * 4 + 2 = 3998 bytes, so 65536 leaves a name of 61538. `bytes` must be
    // at least 3998, or the unsigned subtraction below wraps. Size 7 tells the last file from the
    // zero-sized ones.
    std::string body = ShortLines(999) + "7 ";
    body += std::string(bytes - body.size(), 'b');
    return body;
}

TEST(Offer, Takes64KiB) {
    const std::string body = BodyOfBytes(65536);
    ASSERT_EQ(body.size(), 65536u);
    const OfferResult offer = ParseOffer(body);
    ASSERT_EQ(offer.error, OfferError::kNone);
    ASSERT_EQ(offer.files.size(), 1000u);
    EXPECT_EQ(offer.files.back().size, 7u);
    EXPECT_EQ(offer.files.back().name.size(), 65536u - 999 * 4 - 2);
}

TEST(Offer, RefusesOneByteMoreThan64KiB) {
    const std::string body = BodyOfBytes(65537);
    ASSERT_EQ(body.size(), 65537u);
    // Still 1000 well-formed lines, so the one extra byte is the only reason to refuse.
    const OfferResult offer = ParseOffer(body);
    EXPECT_EQ(offer.error, OfferError::kTooLarge);
    EXPECT_TRUE(offer.files.empty());
}

// Sizes that each pass but add up past what an offset can reach: two of 8 EiB wrapped a 64-bit total
// to a few bytes, which the owner's question then showed.
TEST(Offer, RefusesSizesThatAddUpPastTheLargestFile) {
    struct Case {
        const char* name;
        std::string body;
        OfferError error;
        std::size_t line;
    };
    const Case cases[] = {
        {"two_halves_fit", "4611686018427387903 a\n4611686018427387904 b\n", OfferError::kNone, 0},
        {"one_byte_over", "4611686018427387904 a\n4611686018427387904 b\n", OfferError::kTotalTooLarge, 2},
        {"wraps_past_2_64", "9223372036854775807 a\n9223372036854775807 b\n9 c\n", OfferError::kTotalTooLarge,
         2},
        {"largest_then_empty", "9223372036854775807 a\n0 b\n", OfferError::kNone, 0},
        {"largest_then_one", "0 a\n9223372036854775807 b\n1 c\n", OfferError::kTotalTooLarge, 3},
    };
    for (const Case& c : cases) {
        const OfferResult offer = ParseOffer(c.body);
        EXPECT_EQ(offer.error, c.error) << c.name;
        EXPECT_EQ(offer.line, c.line) << c.name;
        EXPECT_EQ(offer.files.empty(), c.error != OfferError::kNone) << c.name;
    }
}

}  // namespace
