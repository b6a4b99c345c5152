/*
 * Checks how the bytes of an HTTP request are turned into a RequestHead: where the head ends, and
 * which path, credentials, range and host are read from it. ParseRangeValue is tested on the bare
 * value first, then ParseRequestHead on whole heads, since a Range line must also be found and its
 * unit matched. Apart from FindHeadEnd, the cases stand in tables that run as parameterized tests,
 * so a new case is one more row. The Host rules have a table of their own.
 */
#include "server/request.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The head takes 16 + 9 + 2 = 27 bytes and the body 4, so the end is at 27, just past the blank
// line. The sequence that ends the head starts at offset 23, so a search resumed at 26 has to step
// back three bytes to see it whole. A result of 0 means that the head is not complete yet.
TEST(FindHeadEnd, FindsTheBlankLineAlsoWhenSplitAcrossReceives) {
    const std::string head = "GET / HTTP/1.0\r\nHost: x\r\n\r\nbody";
    EXPECT_EQ(FindHeadEnd(head), head.size() - 4);
    // A caller that searched the first 26 bytes already (the blank line split after "\r\n\r")
    // still finds it.
    EXPECT_EQ(FindHeadEnd(head, 26), head.size() - 4);
    EXPECT_EQ(FindHeadEnd("GET / HTTP/1.0\r\n\r"), 0u);
}

struct RangeCase {
    // Becomes part of the test's name, so it must be unique in its table and hold nothing but
    // ASCII letters, digits and underscores.
    const char* name;
    // GoogleTest finds this when it prints a parameter, so a failure shows the case's name instead
    // of the raw bytes of the struct.
    friend void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }
    const char* value;
    RangeRequest expected;
};

class RangeValueTest : public testing::TestWithParam<RangeCase> {};

TEST_P(RangeValueTest, ReadsLikeAtolWithTheSuffixForm) {
    EXPECT_EQ(ParseRangeValue(GetParam().value), GetParam().expected);
}

// An empty expectation is a default RangeRequest, meaning no range. A start of 0 gives the same
// result as text without digits, while "-0" remains a suffix request of length 0. The end of
// "100-199" is not kept. 4294967396 is 2^32 + 100, so a value cut to 32 bits would come out as 100
// and fail; a number too large for 64 bits stops at INT64_MAX.
const RangeCase kRangeCases[] = {
    {"StartAndEnd", "100-199", {RangeRequest::kFrom, 100}},
    {"OpenEnd", "100-", {RangeRequest::kFrom, 100}},
    {"Zero", "0-", {}},
    {"NoDigits", "abc", {}},
    {"LeadingBlanks", "  \t42-", {RangeRequest::kFrom, 42}},
    {"PlusSign", "+7-", {RangeRequest::kFrom, 7}},
    {"Suffix", "-500", {RangeRequest::kSuffix, 500}},
    {"SuffixZero", "-0", {RangeRequest::kSuffix, 0}},
    {"MinusWithoutDigits", "-", {}},
    {"Past4GiB", "4294967396-", {RangeRequest::kFrom, 4294967396LL}},
    {"HugeSaturates", "99999999999999999999999-", {RangeRequest::kFrom, INT64_MAX}},
};

INSTANTIATE_TEST_SUITE_P(Table, RangeValueTest, testing::ValuesIn(kRangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct HeadCase {
    const char* name;
    friend void PrintTo(const HeadCase& c, std::ostream* os) { *os << c.name; }
    // A std::string, not a pointer, because some heads hold a NUL byte in the middle.
    std::string head;
    std::string path;
    std::string credentials;
    bool knock = false;  // reported once when the client is not allowed
    RangeRequest range;
    // When set, the path is expected to be empty, not cut to the limit.
    bool tooLong = false;
};

class ParseHeadTest : public testing::TestWithParam<HeadCase> {};

TEST_P(ParseHeadTest, PicksPathCredentialsKnockAndRange) {
    const HeadCase& c = GetParam();
    const RequestHead head = ParseRequestHead(c.head);
    EXPECT_EQ(head.path, c.path);
    EXPECT_EQ(head.credentials, c.credentials);
    // True for any Authorization line, even one that yields no credentials, such as a Digest line
    // or "basic" in lower case.
    EXPECT_EQ(head.authorizationSeen, c.knock);
    EXPECT_EQ(head.range, c.range);
    EXPECT_EQ(head.pathTooLong, c.tooLong);
}

// With the slash in front this makes a path of 256 bytes, one over the limit; dropping one
// character gives exactly 255. It must stand above the table, which uses it during its own
// initialization.
const std::string kLong255(255, 'a');

// The first usable value wins: an empty target, a Digest line or a range from 0 leaves the field
// open for a later line, while a second good one is ignored. A line without its line break does
// not count. The NUL case passes its length explicitly, as a string built from the bare literal
// would stop at the NUL and lose the Range line under test.
const HeadCase kHeadCases[] = {
    {"Plain", "GET /a.bin HTTP/1.0\r\n\r\n", "/a.bin", "", false, {}},
    {"LowerCaseMethod", "get /a%20b HTTP/1.1\r\n\r\n", "/a b", "", false, {}},
    {"OtherMethod", "POST /a.bin HTTP/1.0\r\n\r\n", "", "", false, {}},
    {"SecondGetIgnored", "GET /first HTTP/1.0\r\nGET /second HTTP/1.0\r\n\r\n", "/first", "", false, {}},
    {"SecondGetTakenWhenFirstEmpty",
     "GET  HTTP/1.0\r\nGET /second HTTP/1.0\r\n\r\n",
     "/second",
     "",
     false,
     {}},
    {"GetAfterBlankLine", "\r\nGET /late HTTP/1.0\r\n", "/late", "", false, {}},
    {"UnterminatedLastLineIgnored", "GET /a HTTP/1.0", "", "", false, {}},
    {"NulEndsTheText", std::string("GET /a HTTP/1.0\r\n\0Range: bytes=5-\r\n\r\n", 38), "/a", "", false, {}},
    {"Credentials",
     "GET / HTTP/1.0\r\nAuthorization: Basic dXNlcjpwYXNz\r\n\r\n",
     "/",
     "user:pass",
     true,
     {}},
    {"BasicIsCaseSensitive",
     "GET / HTTP/1.0\r\nauthorization: basic dXNlcjpwYXNz\r\n\r\n",
     "/",
     "",
     true,
     {}},
    {"NotBase64KeepsText",
     "GET / HTTP/1.0\r\nauthorization: Basic bob:secret\r\n\r\n",
     "/",
     "bob:secret",
     true,
     {}},
    {"EmptyAuthThenBasic",
     "GET / HTTP/1.0\r\nAuthorization: Digest x\r\nAuthorization: Basic YTpi\r\nAuthorization: Basic "
     "YzpkCg==\r\n\r\n",
     "/",
     "a:b",
     true,
     {}},
    {"DecodedNulCutsCredentials", "GET / HTTP/1.0\r\nAuthorization: Basic YQBi\r\n\r\n", "/", "a", true, {}},
    {"Range", "GET /a HTTP/1.0\r\nRange: bytes=100-199\r\n\r\n", "/a", "", false, {RangeRequest::kFrom, 100}},
    {"RangeKeyAnyCase",
     "GET /a HTTP/1.0\r\nrange: BYTES=7-\r\n\r\n",
     "/a",
     "",
     false,
     {RangeRequest::kFrom, 7}},
    {"RangeNeedsNoBlank", "GET /a HTTP/1.0\r\nRange: bytes = 7-\r\n\r\n", "/a", "", false, {}},
    {"RangeZeroLetsALaterOneCount",
     "GET /a HTTP/1.0\r\nRange: bytes=0-\r\nRange: bytes=9-\r\n\r\n",
     "/a",
     "",
     false,
     {RangeRequest::kFrom, 9}},
    {"FirstRangeWins",
     "GET /a HTTP/1.0\r\nRange: bytes=5-\r\nRange: bytes=9-\r\n\r\n",
     "/a",
     "",
     false,
     {RangeRequest::kFrom, 5}},
    {"TargetOf255Bytes",
     "GET /" + kLong255.substr(1) + " HTTP/1.0\r\n\r\n",
     "/" + kLong255.substr(1),
     "",
     false,
     {}},
    {"DecodedPathOver255", "GET /" + kLong255 + " HTTP/1.0\r\n\r\n", "", "", false, {}, true},
    {"EncodedUtf8Of100Bytes",
     "GET /" +
         [] {
             // Fifty times 6 characters make 300 encoded ones, which decode to 2 bytes each, 100
             // in all. The target is longer than 255 characters but is accepted, since that limit
             // holds for the decoded path.
             std::string s;
             for (int i = 0; i < 50; ++i)
                 s += "%C3%A9";
             return s;
         }() +
         " HTTP/1.0\r\n\r\n",
     "/" +
         [] {
             std::string s;
             for (int i = 0; i < 50; ++i)
                 s += "\xc3\xa9";
             return s;
         }(),
     "",
     false,
     {}},
    {"TargetOver765Chars", "GET /" + std::string(800, 'b') + " HTTP/1.0\r\n\r\n", "", "", false, {}, true},
};

INSTANTIATE_TEST_SUITE_P(Table, ParseHeadTest, testing::ValuesIn(kHeadCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct HostLinesCase {
    const char* name;
    friend void PrintTo(const HostLinesCase& c, std::ostream* os) { *os << c.name; }
    std::string head;
    // Tells an absent Host (0) from an empty one (1), which both leave the host text empty, and
    // shows repeated lines, even when their values are equal.
    int lines;
    std::string host;
};

class HostLinesTest : public testing::TestWithParam<HostLinesCase> {};

TEST_P(HostLinesTest, CountsTheHeadsHostLinesAndKeepsTheFirstValue) {
    const HostLinesCase& c = GetParam();
    const RequestHead head = ParseRequestHead(c.head);
    EXPECT_EQ(head.hostLines, c.lines);
    EXPECT_EQ(head.host, c.host);
}

// Counting begins after any leading empty line and stops at the blank line that ends the head, so
// a Host line in the body changes nothing. The key matches in any case but must be followed
// directly by its colon: "Host : c" is not counted. Blanks are trimmed around the value and kept
// inside it.
const HostLinesCase kHostLinesCases[] = {
    {"None", "GET / HTTP/1.0\r\n\r\n", 0, ""},
    {"One", "GET / HTTP/1.1\r\nHost: 192.168.1.20\r\n\r\n", 1, "192.168.1.20"},
    {"KeyAnyCaseNoBlank", "GET / HTTP/1.1\r\nhOST:mypc:81\r\n\r\n", 1, "mypc:81"},
    {"BlanksAroundTheValue", "GET / HTTP/1.1\r\nHost: \t mypc.local \t\r\n\r\n", 1, "mypc.local"},
    {"BlanksInsideKept", "GET / HTTP/1.1\r\nHost: my pc\r\n\r\n", 1, "my pc"},
    {"EmptyValue", "GET / HTTP/1.1\r\nHost:\r\n\r\n", 1, ""},
    {"OnlyBlanks", "GET / HTTP/1.1\r\nHost:  \r\n\r\n", 1, ""},
    {"TwoLinesFirstValue", "GET / HTTP/1.1\r\nHost: a\r\nX: y\r\nHOST: b\r\n\r\n", 2, "a"},
    {"TwoEqualLines", "GET / HTTP/1.1\r\nHost: a\r\nHost: a\r\n\r\n", 2, "a"},
    {"FirstLineCounts", "Host: a\r\n\r\n", 1, "a"},
    {"InBodyOnly", "GET / HTTP/1.0\r\n\r\nHost: evil.example\r\n", 0, ""},
    {"InBodyNotCounted", "GET / HTTP/1.1\r\nHost: a\r\n\r\nHost: b\r\n", 1, "a"},
    {"LeadingEmptyLineSkipped", "\r\nGET / HTTP/1.1\r\nHost: evil.example\r\n\r\n", 1, "evil.example"},
    {"OtherKeys", "GET / HTTP/1.1\r\nX-Host: a\r\nHosts: b\r\nHost : c\r\n\r\n", 0, ""},
    {"UnterminatedLineIgnored", "GET / HTTP/1.1\r\nHost: a", 0, ""},
    {"NulEndsTheText", std::string("GET / HTTP/1.1\r\n\0Host: a\r\n\r\n", 28), 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, HostLinesTest, testing::ValuesIn(kHostLinesCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
