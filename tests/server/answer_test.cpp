/*
 * Checks the functions that decide on an answer and format it, with plain values in and exact
 * values out, so no socket or running server is involved. The path follows a request: ChooseAnswer
 * turns a parsed head, the access decision, the computer's own names and the file table into a
 * kind and an index, PlanFileRange turns a size and range into a status and span, and the Format
 * functions turn those into bytes. Most cases sit in tables run by parameterized tests. Each test
 * builds its own inputs, so their order does not matter.
 */
#include "server/answer.h"

#include <arpa/inet.h>

#include <gtest/gtest.h>

namespace {

TEST(WireTexts, HaveTheirExactLengths) {
    EXPECT_EQ(kChallengeText.size(), 162u);
    EXPECT_EQ(kWaitingPageText.size(), 153u);
    EXPECT_EQ(kListHeadText.size(), 19u);
    EXPECT_EQ(kNotFoundText.size(), 35u);
    EXPECT_EQ(kBusyText.size(), 39u);
    // The Content-Length written in the text counts what follows the blank line, closing CRLF
    // included: 97 bytes here. Rewording the sentence means recounting that number, or a client
    // would wait for bytes that never come or lose the last ones.
    EXPECT_EQ(kMisdirectedText,
              "HTTP/1.0 421 Misdirected Request\r\nContent-Type: text/plain\r\nContent-Length: 97\r\n"
              "Cache-Control: no-store\r\n\r\nThis computer does not answer for that name: open it by the "
              "address or name its owner gave you.\r\n");
    // The same bond between number and sentence: the body is 55 bytes with its CRLF.
    EXPECT_EQ(kBadHostText,
              "HTTP/1.0 400 Bad Request\r\nContent-Type: text/plain\r\nContent-Length: 55\r\n"
              "Cache-Control: no-store\r\n\r\nBad request: the Host line must name one host[:port].\r\n");
}

// Rows fill the members by position, so the order here is part of the table. The defaulted members
// come last so that most rows can stop after the index.
struct ChoiceCase {
    const char* name;
    // GoogleTest finds this friend through the argument's type and prints the case name for a
    // failing parameter instead of its raw bytes.
    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
    std::string path;
    std::string credentials;
    bool allowed;
    AnswerKind kind;
    // A position in the file table, or -1 when the answer is not a file.
    int index;
    bool tooLong = false;
    bool authorization = false;  // the head had an "authorization:" line
    bool knock = false;          // expected: the window hears of the asker
};

class ChooseAnswerTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseAnswerTest, Decides) {
    const ChoiceCase& c = GetParam();
    SharedFileTable files;
    // Paths and names run in parallel: position i of one belongs to position i of the other. The
    // table is awkward on purpose: "a.bin" occurs twice, and the last name is empty, so a lookup
    // of "" would hit index 3 if "/" or a too long path ever reached the name search.
    files.paths = {"/srv/a.bin", "/other/a.bin", "/srv/B.txt", "/srv/"};
    files.names = {"a.bin", "a.bin", "B.txt", ""};
    RequestHead head;
    head.path = c.path;
    head.credentials = c.credentials;
    head.pathTooLong = c.tooLong;
    head.authorizationSeen = c.authorization;
    // The names are default ones and the head's Host members are left untouched, so these rows
    // exercise access and lookup only; the Host rule has its own table below.
    const AnswerChoice choice = ChooseAnswer(head, c.allowed, OwnNames{}, files);
    EXPECT_EQ(choice.kind, c.kind);
    EXPECT_EQ(choice.fileIndex, c.index);
    EXPECT_EQ(choice.knock, c.knock);
}

// Access comes before lookup: a stranger asking for the shared "/a.bin" gets the challenge, as for
// any path. An authorization line makes a stranger knock even when its credentials are empty,
// though the answer is then still the challenge. For allowed askers the first character is dropped
// unseen and the rest compared exactly: "xB.txt" becomes "B.txt" and gives index 2, while "/b.txt"
// finds nothing.
const ChoiceCase kChoiceCases[] = {
    {"StrangerWithoutCredentials", "/a.bin", "", false, AnswerKind::kChallenge, -1},
    {"StrangerWithCredentials", "/", "bob:pw", false, AnswerKind::kWaitingPage, -1, false, true, true},
    {"StrangerWithEmptyAuthorization", "/", "", false, AnswerKind::kChallenge, -1, false, true, true},
    {"List", "/", "", true, AnswerKind::kLinkList, -1},
    {"AllowedWithCredentialsIsServed", "/", "bob:pw", true, AnswerKind::kLinkList, -1, false, true, false},
    {"FirstOfEqualNames", "/a.bin", "", true, AnswerKind::kFile, 0},
    {"CaseMatters", "/b.txt", "", true, AnswerKind::kNotFound, -1},
    {"AnyFirstCharacterIsDropped", "xB.txt", "", true, AnswerKind::kFile, 2},
    {"NotShared", "/c.bin", "", true, AnswerKind::kNotFound, -1},
    {"TooLongMatchesNothing", "", "", true, AnswerKind::kNotFound, -1, true},
};

// The generator turns each row's name into the test's name, so names must be unique in the table
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, ChooseAnswerTest, testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The Host rule ahead of the access decision, on a connection that reached 192.168.1.20 of "mypc".
struct HostChoiceCase {
    const char* name;
    friend void PrintTo(const HostChoiceCase& c, std::ostream* os) { *os << c.name; }
    // Counted apart from the value, because no Host line (0) and one empty line (1 with "") get
    // different answers.
    int hostLines;
    std::string host;
    bool allowed;
    std::string path;
    AnswerKind kind;
    bool knock = false;
};

class ChooseAnswerHostTest : public testing::TestWithParam<HostChoiceCase> {};

TEST_P(ChooseAnswerHostTest, RefusesForeignAndMalformedHostsFromAnyone) {
    const HostChoiceCase& c = GetParam();
    SharedFileTable files;
    files.paths = {"/srv/a.bin"};
    files.names = {"a.bin"};
    OwnNames own;
    own.local.sin_family = AF_INET;
    // inet_addr already returns network byte order, which is what s_addr holds, so no htonl
    // belongs here.
    own.local.sin_addr.s_addr = ::inet_addr("192.168.1.20");
    own.hostName = "mypc";
    const std::string domains[] = {"fritz.box"};
    own.searchDomains = domains;
    RequestHead head;
    head.path = c.path;
    head.hostLines = c.hostLines;
    head.host = c.host;
    // Every stranger here sent credentials: only the Host rule keeps the window from hearing of it.
    head.credentials = c.allowed ? "" : "bob:pw";
    head.authorizationSeen = !c.allowed;
    const AnswerChoice choice = ChooseAnswer(head, c.allowed, own, files);
    EXPECT_EQ(choice.kind, c.kind);
    EXPECT_EQ(choice.knock, c.knock);
    // The table has one file, so a served file must be index 0 and any other answer must carry -1.
    EXPECT_EQ(choice.fileIndex, c.kind == AnswerKind::kFile ? 0 : -1);
}

// The order of the checks shows in the rows. Two Host lines or a malformed value give kBadHost
// even when the address is the right one, as with the port "8o". A well-formed but foreign name
// gives kMisdirected before access or lookup count, so "/none" is not reported as missing and a
// stranger does not knock. Own names match in any letter case, bare, under "local" or under a
// search domain: "MyPC.fritz.box" passes, "mypc" under another domain does not.
const HostChoiceCase kHostChoiceCases[] = {
    {"NoHostLineList", 0, "", true, "/", AnswerKind::kLinkList},
    {"NoHostLineFile", 0, "", true, "/a.bin", AnswerKind::kFile},
    {"NoHostLineStrangerKnocks", 0, "", false, "/", AnswerKind::kWaitingPage, true},
    {"OwnAddressList", 1, "192.168.1.20", true, "/", AnswerKind::kLinkList},
    {"OwnAddressFile", 1, "192.168.1.20:80", true, "/a.bin", AnswerKind::kFile},
    {"OwnNameFile", 1, "MyPC.fritz.box", true, "/a.bin", AnswerKind::kFile},
    {"OwnNameStrangerKnocks", 1, "mypc.local", false, "/", AnswerKind::kWaitingPage, true},
    {"HostNameUnderForeignDomain", 1, "mypc.attacker.test", true, "/a.bin", AnswerKind::kMisdirected},
    {"LocalhostList", 1, "localhost", true, "/", AnswerKind::kLinkList},
    {"ForeignList", 1, "evil.example", true, "/", AnswerKind::kMisdirected},
    {"ForeignFile", 1, "evil.example", true, "/a.bin", AnswerKind::kMisdirected},
    {"ForeignNotFound", 1, "evil.example", true, "/none", AnswerKind::kMisdirected},
    {"ForeignStrangerIsNotReported", 1, "evil.example", false, "/", AnswerKind::kMisdirected},
    {"OtherAddress", 1, "192.168.1.21", true, "/", AnswerKind::kMisdirected},
    {"EmptyHost", 1, "", true, "/", AnswerKind::kMisdirected},
    {"TwoHostLines", 2, "192.168.1.20", true, "/", AnswerKind::kBadHost},
    {"TwoHostLinesStranger", 2, "192.168.1.20", false, "/", AnswerKind::kBadHost},
    {"MalformedHost", 1, "my pc", true, "/a.bin", AnswerKind::kBadHost},
    {"BadPortStranger", 1, "192.168.1.20:8o", false, "/", AnswerKind::kBadHost},
};

INSTANTIATE_TEST_SUITE_P(Table, ChooseAnswerHostTest, testing::ValuesIn(kHostChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlanCase {
    const char* name;
    friend void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }
    std::int64_t size;
    RangeRequest range;
    // Status, first byte to send and number of bytes to send, in that order.
    FilePlan plan;
};

class PlanFileRangeTest : public testing::TestWithParam<PlanCase> {};

TEST_P(PlanFileRangeTest, Plans) {
    EXPECT_EQ(PlanFileRange(GetParam().size, GetParam().range), GetParam().plan);
}

// The LL matters: 5 << 30 does not fit a 32-bit int.
constexpr std::int64_t k5GiB = 5LL << 30;

// A start must lie below the size: 999 of 1000 leaves one byte, 1000 is already 416. A suffix
// counts from the end, so 10 of 1000 starts at 990, and one longer than the file is cut to the
// whole file but stays a 206. An empty file is a normal 200 without a range, yet every range on it
// here gives 416, since there is no byte to point at.
const PlanCase kPlanCases[] = {
    {"Whole", 1000, {}, {200, 0, 1000}},
    {"Empty", 0, {}, {200, 0, 0}},
    {"From100", 1000, {RangeRequest::kFrom, 100}, {206, 100, 900}},
    {"LastByte", 1000, {RangeRequest::kFrom, 999}, {206, 999, 1}},
    {"AtEnd", 1000, {RangeRequest::kFrom, 1000}, {416, 0, 0}},
    {"PastEnd", 1000, {RangeRequest::kFrom, 5000}, {416, 0, 0}},
    {"FromOnEmpty", 0, {RangeRequest::kFrom, 1}, {416, 0, 0}},
    {"Suffix", 1000, {RangeRequest::kSuffix, 10}, {206, 990, 10}},
    {"SuffixWholeFile", 1000, {RangeRequest::kSuffix, 1000}, {206, 0, 1000}},
    {"SuffixLongerThanFile", 1000, {RangeRequest::kSuffix, 5000}, {206, 0, 1000}},
    {"SuffixZero", 1000, {RangeRequest::kSuffix, 0}, {416, 0, 0}},
    {"SuffixOfEmpty", 0, {RangeRequest::kSuffix, 5}, {416, 0, 0}},
    {"Past4GiB",
     k5GiB,
     {RangeRequest::kFrom, (4LL << 30) + 100},
     {206, (4LL << 30) + 100, k5GiB - (4LL << 30) - 100}},
};

INSTANTIATE_TEST_SUITE_P(Table, PlanFileRangeTest, testing::ValuesIn(kPlanCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatFileHead, WritesTheHeadsByteForByte) {
    EXPECT_EQ(FormatFileHead({200, 0, 1000}, 1000, "a.bin"),
              "HTTP/1.0 200 OK\r\nAccept-Ranges: bytes\r\nContent-Length: 1000\r\n"
              "Content-Type: application/octet-stream\r\nContent-Disposition: attachment; "
              "filename=\"a.bin\"\r\n\r\n");
    // Content-Range names the last byte, not the one after it: 100 + 900 - 1 = 999.
    EXPECT_EQ(FormatFileHead({206, 100, 900}, 1000, "a.bin"),
              "HTTP/1.0 206 Partial Content\r\nAccept-Ranges: bytes\r\nContent-Length: 900\r\n"
              "Content-Range: bytes 100-999/1000\r\nContent-Type: application/octet-stream\r\n"
              "Content-Disposition: attachment; filename=\"a.bin\"\r\n\r\n");
    // With 416 the star stands for the missing span and the size tells the client what would fit;
    // no length, type or file name is sent.
    EXPECT_EQ(FormatFileHead({416, 0, 0}, 1000, "a.bin"),
              "HTTP/1.0 416 Range Not Satisfiable\r\nContent-Range: bytes */1000\r\n\r\n");
    // These numbers exceed 32 bits. The start is 4294967296 + 100, the rest is 5368709120 -
    // 4294967396 = 1073741724, and the last byte is 5368709119. Cut to 32 bits, the start would
    // read 100.
    const std::string big = FormatFileHead({206, (4LL << 30) + 100, k5GiB - (4LL << 30) - 100}, k5GiB, "big");
    EXPECT_NE(big.find("Content-Length: 1073741724\r\n"), std::string::npos) << big;
    EXPECT_NE(big.find("Content-Range: bytes 4294967396-5368709119/5368709120\r\n"), std::string::npos)
        << big;
}

// One file name with its expected form in a header, in a link target and in visible HTML; each
// place has its own dangerous characters.
struct NameCase {
    const char* name;
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
    std::string input;
    std::string disposition;
    std::string href;
    std::string text;
};

class NameEscapingTest : public testing::TestWithParam<NameCase> {};

TEST_P(NameEscapingTest, EscapesForEachPlace) {
    const NameCase& c = GetParam();
    EXPECT_EQ(FormatDispositionName(c.input), c.disposition);
    EXPECT_EQ(PercentEncodeName(c.input), c.href);
    EXPECT_EQ(HtmlEscape(c.input), c.text);
}

// In the header, a quote, backslash, control byte or non-ASCII byte becomes "_", and only then is
// the exact name added as filename*. Replacement goes by byte, so a two-byte letter gives two
// underscores. In links the colon is encoded too: "javascript:x" as it stands would be read as a
// scheme, "javascript%3Ax" stays a relative name.
const NameCase kNameCases[] = {
    {"Plain", "a.bin", "filename=\"a.bin\"", "a.bin", "a.bin"},
    {"Blank", "My File.txt", "filename=\"My File.txt\"", "My%20File.txt", "My File.txt"},
    {"SchemeStaysRelative", "javascript:x", "filename=\"javascript:x\"", "javascript%3Ax", "javascript:x"},
    {"HashAndQuery", "a#b?c%d", "filename=\"a#b?c%d\"", "a%23b%3Fc%25d", "a#b?c%d"},
    {"Markup", "<b>&'\"", "filename=\"<b>&'_\"; filename*=UTF-8''%3Cb%3E&%27%22", "%3Cb%3E%26%27%22",
     "&lt;b&gt;&amp;&#39;&quot;"},
    {"Backslash", "a\\b", "filename=\"a_b\"; filename*=UTF-8''a%5Cb", "a%5Cb", "a\\b"},
    {"ControlByte", "a\tb", "filename=\"a_b\"; filename*=UTF-8''a%09b", "a%09b", "a\tb"},
    {"Utf8", "\xc3\xa9t\xc3\xa9.txt", "filename=\"__t__.txt\"; filename*=UTF-8''%C3%A9t%C3%A9.txt",
     "%C3%A9t%C3%A9.txt", "\xc3\xa9t\xc3\xa9.txt"},
};

INSTANTIATE_TEST_SUITE_P(Table, NameEscapingTest, testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatLinkList, AsciiNamesStayAsTheyAre) {
    EXPECT_EQ(FormatLinkList({}), "HTTP/1.0 200 OK\r\n\r\n");
    EXPECT_EQ(
        FormatLinkList({"a.bin", "b.txt"}),
        "HTTP/1.0 200 OK\r\n\r\n<a href=\"a.bin\">a.bin</a><br>\r\n<a href=\"b.txt\">b.txt</a><br>\r\n");
}

// One non-ASCII name anywhere is enough, so the whole list has to be looked at before the first
// link is written: here the declaration precedes the plain "a b".
TEST(FormatLinkList, NonAsciiNameDeclaresUtf8Once) {
    EXPECT_EQ(FormatLinkList({"a b", "\xc3\xa9", "c&d"}),
              "HTTP/1.0 200 OK\r\n\r\n<!DOCTYPE html><meta charset=\"utf-8\">\r\n"
              "<a href=\"a%20b\">a b</a><br>\r\n<a href=\"%C3%A9\">\xc3\xa9</a><br>\r\n"
              "<a href=\"c%26d\">c&amp;d</a><br>\r\n");
}

// The credentials come from an unknown asker and land in HTML, so their markup must arrive as
// text. The address follows directly, without a separator.
TEST(FormatWaitingPage, EscapesWhatTheClientSent) {
    EXPECT_EQ(FormatWaitingPage("bob:<script>", "127.0.0.2"),
              std::string(kWaitingPageText) + "bob:&lt;script&gt;127.0.0.2");
}

}  // namespace
