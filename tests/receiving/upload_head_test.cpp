/*
 * Runs ParseUploadHead over tables of request bytes and checks the status, the head length and the
 * fields it reports. Each input is first copied so that its last byte lies directly before an
 * unreadable page, and the copy must outlive the result, whose views point into it. The tables
 * cover finished heads, refused heads, Content-Length values and heads cut short or over the
 * limit. The last two tests send one whole PUT in pieces: the parser runs again on the bytes so
 * far until the head is complete, then its contentLength starts a BodyReader that must pick out
 * exactly the body.
 */
#include "receiving/upload_head.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <ostream>
#include <string>

#include "receiving/body_reader.h"

using namespace std::string_literals;

// The rows' expected heads name only the members that differ from their defaults (absent, false); gcc
// would ask for every member of a designated initializer.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// What a failing comparison prints: the members, not the bytes of the struct.
static void PrintTo(const UploadHeadResult& r, std::ostream* os) {
    // A present value is quoted and a missing one is not, so a field sent empty prints as "" and
    // one that was never sent as absent. The tests treat the two as different results.
    const auto text = [](const std::optional<std::string_view>& v) {
        return v ? "\"" + std::string(*v) + "\"" : "absent"s;
    };
    *os << "{status " << r.status << ", headLength " << r.headLength << ", method " << r.method
        << ", target \"" << r.target << "\", HTTP/1." << r.minorVersion << ", host " << text(r.host)
        << ", origin " << text(r.origin) << ", contentType " << text(r.contentType) << ", batch "
        << text(r.batch) << ", secret " << text(r.secret) << ", contentLength "
        << (r.contentLength ? std::to_string(*r.contentLength) : "absent"s) << ", transferEncoding "
        << r.transferEncoding << "}";
}

namespace {

// A copy of some bytes that ends where an unreadable page begins, so that a parser that reads one
// byte past the view it was given crashes instead of reading on quietly.
class GuardedBytes {
public:
    // Maps enough pages for the bytes plus one more, makes that last page unreadable and copies
    // the bytes right up against it. Throws when either system call fails.
    explicit GuardedBytes(std::string_view bytes) {
        const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        // Rounds up to whole pages. With pages of 4096 bytes, 5 bytes need (5 + 4095) / 4096 = 1
        // data page. An empty input needs 0, so the guard page is then the whole mapping.
        const std::size_t dataPages = (bytes.size() + page - 1) / page;
        m_size = (dataPages + 1) * page;
        void* map = ::mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // mmap reports failure with MAP_FAILED, which is not a null pointer, so a null check would
        // miss it.
        if (map == MAP_FAILED) {
            throw std::runtime_error("mmap failed");
        }
        m_map = static_cast<char*>(map);
        // Protection works on whole pages, which is why the guard is a page of its own. When this
        // fails the mapping is released by hand, because the destructor does not run for an object
        // whose constructor throws.
        if (::mprotect(m_map + dataPages * page, page, PROT_NONE) != 0) {
            ::munmap(m_map, m_size);
            throw std::runtime_error("mprotect failed");
        }
        // The bytes are aligned to the end of the data pages, not to their start. With one data
        // page of 4096 bytes, 5 bytes start at offset 4091 and the byte after them is the first of
        // the guard page. An empty input gives a view of length 0 that starts on the guard page
        // itself, so reading even one byte crashes.
        char* start = m_map + dataPages * page - bytes.size();
        std::memcpy(start, bytes.data(), bytes.size());
        m_view = std::string_view(start, bytes.size());
    }
    ~GuardedBytes() { ::munmap(m_map, m_size); }
    // A copy would unmap the same pages a second time, and views into them would dangle once the
    // first of the two was destroyed. Declaring these also leaves the class without a move.
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;

    // Valid only while this object lives.
    std::string_view View() const { return m_view; }

private:
    char* m_map = nullptr;
    std::size_t m_size = 0;
    std::string_view m_view;
};

// Large enough that the limit plays no part in the tests that leave it at this default. The tests
// about the limit pass their own.
constexpr std::size_t kLimit = 8192;

// Parses `bytes` placed against a guard page; the views of the result point into `guard`.
UploadHeadResult ParseGuarded(const GuardedBytes& guard, std::size_t limit = kLimit) {
    // Give the guard a name in the caller: a temporary would be unmapped at the end of the
    // statement, and the target and the other views in the result would dangle.
    return ParseUploadHead(guard.View(), limit);
}

// A head that is complete, the body bytes that follow it, and what the head says (its headLength is
// the head's size, filled in by the test).
struct CompleteCase {
    // Becomes the last part of the test's name, so it must be unique in its table and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // GoogleTest finds this through the argument's type and prints the row's name on a failure;
    // without it, it would dump the bytes of the struct.
    friend void PrintTo(const CompleteCase& c, std::ostream* os) { *os << c.name; }
    std::string head;
    std::string body;
    // Its views point at string literals, so they stay valid for the whole run.
    UploadHeadResult expected;
};

class CompleteHeadTest : public testing::TestWithParam<CompleteCase> {};

TEST_P(CompleteHeadTest, ReadsTheFieldsAndEndsAtTheBlankLine) {
    const CompleteCase& c = GetParam();
    // Head and body lie in one piece, as they would in a receive buffer, with the body's last byte
    // at the guard page. In rows with an empty body it is the end of the blank line that touches
    // the guard.
    const GuardedBytes guard(c.head + c.body);
    UploadHeadResult expected = c.expected;
    expected.status = UploadHeadResult::kComplete;
    // Taken from the row's text, so no row has to count its bytes and none of the body may be
    // counted in.
    expected.headLength = c.head.size();
    EXPECT_EQ(ParseGuarded(guard), expected);
}

// Used as a body. A parser that read on past the blank line would meet a second Host, more
// Content-Length lines and a Transfer-Encoding, and would refuse the request or report fields the
// real head does not have.
constexpr const char* kFakeHead =
    "GET /x HTTP/1.0\r\nHost: evil.example\r\nOrigin: http://evil.example\r\nContent-Length: 1\r\n"
    "Content-Length: 2\r\nTransfer-Encoding: chunked\r\nauthorization: Basic dXNlcjpwdw==\r\n"
    "X-Halvane-Batch: 0\r\nX-Halvane-Secret: 0\r\n\r\n";

const CompleteCase kCompleteCases[] = {
    {"Offer",
     "POST /send/offer HTTP/1.1\r\nHost: 192.168.1.20\r\nOrigin: http://192.168.1.20\r\n"
     "Content-Type: text/plain;charset=UTF-8\r\nContent-Length: 8\r\n\r\n",
     "4 a.txt\n",
     {.method = UploadHeadResult::kPost,
      .target = "/send/offer",
      .minorVersion = 1,
      .host = "192.168.1.20",
      .origin = "http://192.168.1.20",
      .contentType = "text/plain;charset=UTF-8",
      .contentLength = 8}},
    {"Put",
     "PUT /send/file/3 HTTP/1.1\r\nHost: 10.0.0.2:81\r\nX-Halvane-Batch: 0123456789abcdef0123456789abcdef\r\n"
     "X-Halvane-Secret: fedcba9876543210fedcba9876543210\r\nOrigin: http://10.0.0.2:81\r\n"
     "Content-Length: 5\r\nUser-Agent: Mozilla/5.0 (X11; Linux x86_64)\r\n\r\n",
     "hello",
     {.method = UploadHeadResult::kPut,
      .target = "/send/file/3",
      .minorVersion = 1,
      .host = "10.0.0.2:81",
      .origin = "http://10.0.0.2:81",
      .batch = "0123456789abcdef0123456789abcdef",
      .secret = "fedcba9876543210fedcba9876543210",
      .contentLength = 5}},
    {"WaitWithEmptyBody",
     "POST /send/wait HTTP/1.1\r\nHost: [fe80::1]:80\r\nX-Halvane-Batch: 0123456789abcdef0123456789abcdef\r\n"
     "Content-Length: 0\r\n\r\n",
     "",
     {.method = UploadHeadResult::kPost,
      .target = "/send/wait",
      .minorVersion = 1,
      .host = "[fe80::1]:80",
      .batch = "0123456789abcdef0123456789abcdef",
      .contentLength = 0}},
    {"PageHttp10NoFields",
     "GET /send/ HTTP/1.0\r\n\r\n",
     "",
     {.method = UploadHeadResult::kGet, .target = "/send/"}},
    {"NamesInAnyCase",
     "PUT /send/file/0 HTTP/1.1\r\nhOsT: a\r\nORIGIN: b\r\ncontent-type: c\r\nx-halvane-batch: d\r\n"
     "X-HALVANE-SECRET: e\r\ncontent-LENGTH: 1\r\ntransfer-ENCODING: identity\r\n\r\n",
     "z",
     {.method = UploadHeadResult::kPut,
      .target = "/send/file/0",
      .minorVersion = 1,
      .host = "a",
      .origin = "b",
      .contentType = "c",
      .batch = "d",
      .secret = "e",
      .contentLength = 1,
      .transferEncoding = true}},
    {"BlanksAroundValuesDropped",
     "POST /send/offer HTTP/1.1\r\nHost:\t 10.0.0.1 \t\r\nContent-Type:  text/plain; charset=utf-8 \r\n"
     "Content-Length:\t\t42  \r\n\r\n",
     "",
     {.method = UploadHeadResult::kPost,
      .target = "/send/offer",
      .minorVersion = 1,
      .host = "10.0.0.1",
      .contentType = "text/plain; charset=utf-8",
      .contentLength = 42}},
    {"EmptyValuesArePresent",
     "POST /send/wait HTTP/1.1\r\nHost:\r\nOrigin: \r\nX-Halvane-Secret:\t\r\n\r\n",
     "",
     {.method = UploadHeadResult::kPost,
      .target = "/send/wait",
      .minorVersion = 1,
      .host = "",
      .origin = "",
      .secret = ""}},
    {"OtherMethodIsNoError",
     "DELETE /send/file/0 HTTP/1.1\r\n\r\n",
     "",
     {.method = UploadHeadResult::kOtherMethod, .target = "/send/file/0", .minorVersion = 1}},
    {"MethodIsCaseSensitive",
     "put /send/file/0 HTTP/1.1\r\n\r\n",
     "",
     {.method = UploadHeadResult::kOtherMethod, .target = "/send/file/0", .minorVersion = 1}},
    {"TransferEncodingWithContentLengthBothReported",
     "PUT /send/file/0 HTTP/1.1\r\nTransfer-Encoding: chunked\r\nContent-Length: 3\r\n\r\n",
     "3\r\nabc\r\n0\r\n\r\n",
     {.method = UploadHeadResult::kPut,
      .target = "/send/file/0",
      .minorVersion = 1,
      .contentLength = 3,
      .transferEncoding = true}},
    {"EmptyTransferEncodingIsPresent",
     "PUT /send/file/0 HTTP/1.1\r\nTransfer-Encoding:\r\n\r\n",
     "",
     {.method = UploadHeadResult::kPut,
      .target = "/send/file/0",
      .minorVersion = 1,
      .transferEncoding = true}},
    {"OtherFieldsIgnoredEvenTwice",
     "GET /send/ HTTP/1.1\r\nAccept: text/html\r\nAccept: */*\r\nCookie: a=b\r\nUser-Agent: "
     "caf\xc3\xa9\r\n\r\n",
     "",
     {.method = UploadHeadResult::kGet, .target = "/send/", .minorVersion = 1}},
    {"TargetKeptAsSent",
     "PUT http://10.0.0.1/send/file/0?a=%20b HTTP/1.1\r\n\r\n",
     "",
     {.method = UploadHeadResult::kPut, .target = "http://10.0.0.1/send/file/0?a=%20b", .minorVersion = 1}},
    {"ColonsInValue",
     "GET /send/ HTTP/1.1\r\nHost: [::1]:8080\r\nOrigin: http://[::1]:8080\r\n\r\n",
     "",
     {.method = UploadHeadResult::kGet,
      .target = "/send/",
      .minorVersion = 1,
      .host = "[::1]:8080",
      .origin = "http://[::1]:8080"}},
    {"BodyHoldingAFakeHeadChangesNothing",
     "PUT /send/file/1 HTTP/1.1\r\nHost: 10.0.0.2\r\nContent-Length: 200\r\n\r\n",
     kFakeHead,
     {.method = UploadHeadResult::kPut,
      .target = "/send/file/1",
      .minorVersion = 1,
      .host = "10.0.0.2",
      .contentLength = 200}},
    {"BodyWithBareLfAndNulChangesNothing",
     "PUT /send/file/1 HTTP/1.0\r\nContent-Length: 4\r\n\r\n",
     "\n\0\r\x01"s,
     {.method = UploadHeadResult::kPut, .target = "/send/file/1", .contentLength = 4}},
};

// The lambda names each test after its row, for example
// Table/CompleteHeadTest.ReadsTheFieldsAndEndsAtTheBlankLine/Offer, so that one row can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(Table, CompleteHeadTest, testing::ValuesIn(kCompleteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A head that has ended but is refused, and the bytes after it.
struct MalformedCase {
    const char* name;
    friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }
    // Must end with the first CR LF CR LF it contains, since the test takes its size as the
    // expected headLength.
    std::string head;
    std::string body;
};

class MalformedHeadTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedHeadTest, IsRefusedOnceTheBlankLineHasArrived) {
    const MalformedCase& c = GetParam();
    const GuardedBytes guard(c.head + c.body);
    // Only the status and the length are set below. Fields read before the fault must not show: in
    // TwoHostLines the first Host is well formed, yet host is expected to be absent.
    UploadHeadResult expected;
    expected.status = UploadHeadResult::kMalformed;
    // A refused head still reports where it ended, unlike an incomplete or too large one, for
    // which UnfinishedHeadTest expects the default length.
    expected.headLength = c.head.size();
    EXPECT_EQ(ParseGuarded(guard), expected);
    // Until its blank line has arrived, it is only incomplete.
    const GuardedBytes partial(c.head.substr(0, c.head.size() - 1));
    // Only the final LF is missing and the fault is already there, so this holds the parser to
    // looking for the end of the head before it judges the content.
    EXPECT_EQ(ParseGuarded(partial).status, UploadHeadResult::kIncomplete);
}

// A reported field may come only once, even with an equal value or in another case. Lines end in
// CR LF, and a lone CR or LF is refused, as are folded lines and blanks before the colon. Control
// characters are refused even in the value of an ignored field. The request line is exactly three
// parts with single spaces, and the version is HTTP/1.0 or HTTP/1.1. Bytes above 0x7f are refused
// in the target, though the User-Agent row of the complete heads has them in a value. Rows with a
// NUL need the s suffix to keep the bytes after it.
const MalformedCase kMalformedCases[] = {
    {"TwoHostLines", "GET /send/ HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", ""},
    {"TwoHostLinesSameValue", "GET /send/ HTTP/1.1\r\nHost: a\r\nhost: a\r\n\r\n", ""},
    {"TwoContentLengthsEqual", "PUT /send/file/0 HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 1\r\n\r\n",
     "a"},
    {"TwoContentLengthsDiffer", "PUT /send/file/0 HTTP/1.1\r\nContent-Length: 1\r\ncontent-length: 2\r\n\r\n",
     "ab"},
    {"TwoOrigins", "POST /send/offer HTTP/1.1\r\nOrigin: http://a\r\nOrigin: http://a\r\n\r\n", ""},
    {"TwoContentTypes",
     "POST /send/offer HTTP/1.1\r\nContent-Type: text/plain\r\nContent-Type: text/html\r\n\r\n", ""},
    {"TwoBatches", "POST /send/wait HTTP/1.1\r\nX-Halvane-Batch: a\r\nX-Halvane-Batch: a\r\n\r\n", ""},
    {"TwoSecrets", "PUT /send/file/0 HTTP/1.1\r\nX-Halvane-Secret: a\r\nx-halvane-secret: b\r\n\r\n", ""},
    {"BadContentLength", "PUT /send/file/0 HTTP/1.1\r\nContent-Length: +1\r\n\r\n", ""},
    {"BareLfEndsRequestLine", "GET /send/ HTTP/1.1\nHost: a\r\n\r\n", ""},
    {"BareLfEndsFieldLine", "GET /send/ HTTP/1.1\r\nHost: a\nOrigin: b\r\n\r\n", ""},
    {"BareLfBeforeBlankLine", "GET /send/ HTTP/1.1\r\nHost: a\n\r\n\r\n", ""},
    {"BareCrInValue", "GET /send/ HTTP/1.1\r\nHost: a\rb\r\n\r\n", ""},
    {"BareCrBeforeBlankLine", "GET /send/ HTTP/1.1\r\nHost: a\r\r\n\r\n", ""},
    {"EmptyHead", "\r\n\r\n", "GET /send/ HTTP/1.1\r\n\r\n"},
    {"LeadingEmptyLine", "\r\nGET /send/ HTTP/1.1\r\n\r\n", ""},
    {"ObsFoldSpace", "GET /send/ HTTP/1.1\r\nHost: a\r\n b\r\n\r\n", ""},
    {"ObsFoldTab", "GET /send/ HTTP/1.1\r\nOrigin: http://a\r\n\tb\r\n\r\n", ""},
    {"BlankBeforeFirstField", "GET /send/ HTTP/1.1\r\n Host: a\r\n\r\n", ""},
    {"FieldWithoutColon", "GET /send/ HTTP/1.1\r\nHost a\r\n\r\n", ""},
    {"SpaceBeforeColon", "GET /send/ HTTP/1.1\r\nHost : a\r\n\r\n", ""},
    {"TabBeforeColon", "PUT /send/file/0 HTTP/1.1\r\nContent-Length\t: 1\r\n\r\n", "a"},
    {"EmptyFieldName", "GET /send/ HTTP/1.1\r\n: a\r\n\r\n", ""},
    {"FieldNameNotAToken", "GET /send/ HTTP/1.1\r\nX@Y: a\r\n\r\n", ""},
    {"NulInFieldName", "GET /send/ HTTP/1.1\r\nHo\0st: a\r\n\r\n"s, ""},
    {"NulInValue", "GET /send/ HTTP/1.1\r\nHost: a\0b\r\n\r\n"s, ""},
    {"NulInIgnoredValue", "GET /send/ HTTP/1.1\r\nAccept: \0\r\n\r\n"s, ""},
    {"EscapeInValue", "GET /send/ HTTP/1.1\r\nHost: a\x1b[2Jb\r\n\r\n", ""},
    {"DelInValue", "GET /send/ HTTP/1.1\r\nX-Halvane-Batch: a\x7f\r\n\r\n", ""},
    {"VerticalTabInValue", "GET /send/ HTTP/1.1\r\nOrigin: \va\r\n\r\n", ""},
    {"TwoSpacesAfterMethod", "GET  /send/ HTTP/1.1\r\n\r\n", ""},
    {"TwoSpacesBeforeVersion", "GET /send/  HTTP/1.1\r\n\r\n", ""},
    {"SpaceAfterVersion", "GET /send/ HTTP/1.1 \r\n\r\n", ""},
    {"SpaceBeforeMethod", " GET /send/ HTTP/1.1\r\n\r\n", ""},
    {"TabAsSeparator", "GET\t/send/ HTTP/1.1\r\n\r\n", ""},
    {"FourParts", "GET /send/ x HTTP/1.1\r\n\r\n", ""},
    {"NoVersion", "GET /send/\r\n\r\n", ""},
    {"MethodOnly", "GET\r\n\r\n", ""},
    {"MethodNotAToken", "G(T /send/ HTTP/1.1\r\n\r\n", ""},
    {"VersionTwo", "GET /send/ HTTP/2.0\r\n\r\n", ""},
    {"VersionOneTwo", "GET /send/ HTTP/1.2\r\n\r\n", ""},
    {"VersionLowerCase", "GET /send/ http/1.1\r\n\r\n", ""},
    {"VersionTooLong", "GET /send/ HTTP/1.10\r\n\r\n", ""},
    {"TargetWithRawUtf8", "PUT /send/caf\xc3\xa9 HTTP/1.1\r\n\r\n", ""},
    {"TargetWithDel", "PUT /send/\x7f HTTP/1.1\r\n\r\n", ""},
    {"TargetWithNul", "PUT /send/\0 HTTP/1.1\r\n\r\n"s, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, MalformedHeadTest, testing::ValuesIn(kMalformedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A Content-Length value, and the length it gives; absent: the head is malformed.
struct LengthCase {
    const char* name;
    friend void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }
    // Put directly behind the colon, so a row brings its own blanks: "7" is sent as
    // Content-Length:7 and " 1234" with one space.
    std::string value;
    std::optional<std::uint64_t> expected;
};

class ContentLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(ContentLengthTest, TakesDecimalDigitsAloneUpTo2To63Minus1) {
    const LengthCase& c = GetParam();
    const GuardedBytes guard("PUT /send/file/0 HTTP/1.1\r\nContent-Length:" + c.value + "\r\n\r\n");
    const UploadHeadResult head = ParseGuarded(guard);
    if (c.expected) {
        // Fatal on failure, since comparing the length of a head that was refused would only add a
        // second, misleading message.
        ASSERT_EQ(head.status, UploadHeadResult::kComplete);
        EXPECT_EQ(head.contentLength, c.expected);
    } else {
        EXPECT_EQ(head.status, UploadHeadResult::kMalformed);
        // Digits read before the fault must not be reported: " 5a" gives no length, not 5.
        EXPECT_EQ(head.contentLength, std::nullopt);
    }
}

// The bounds are chosen for overflow. 4294967296 is 2^32 and would become 0 in 32 bits.
// 9223372036854775807 is 2^63 - 1, the largest accepted; one more still fits in 64 unsigned bits
// but is refused. 18446744073709551616 is 2^64 and would wrap to 0 if the digits were summed
// without a check. Leading zeros do not mean octal, so 007 is 7. A list is refused even when its
// members are equal.
const LengthCase kLengthCases[] = {
    {"Zero", "0", 0},
    {"Plain", " 1234", 1234},
    {"NoBlank", "7", 7},
    {"BlanksAround", " \t 5 \t ", 5},
    {"LeadingZeros", " 007", 7},
    {"Past4GiB", " 4294967296", 4294967296u},
    {"Largest", " 9223372036854775807", 9223372036854775807u},
    {"OnePastLargest", " 9223372036854775808", std::nullopt},
    {"PastUint64", " 18446744073709551616", std::nullopt},
    {"FarPastUint64", " 99999999999999999999999999", std::nullopt},
    {"Empty", "", std::nullopt},
    {"OnlyBlanks", "  \t ", std::nullopt},
    {"PlusSign", " +1", std::nullopt},
    {"MinusSign", " -1", std::nullopt},
    {"SpaceInside", " 1 2", std::nullopt},
    {"Hex", " 0x10", std::nullopt},
    {"Fraction", " 1.0", std::nullopt},
    {"ListOfEqual", " 5, 5", std::nullopt},
    {"ListNoSpace", " 5,5", std::nullopt},
    {"TrailingLetter", " 5a", std::nullopt},
    {"FullwidthDigit", " \xef\xbc\x91", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Table, ContentLengthTest, testing::ValuesIn(kLengthCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Bytes without a finished head, the limit, and whether more may still make one.
struct UnfinishedCase {
    const char* name;
    friend void PrintTo(const UnfinishedCase& c, std::ostream* os) { *os << c.name; }
    std::string received;
    // Counts the bytes of the head with its blank line, not those of the body.
    std::size_t limit;
    UploadHeadResult::Status expected;
};

class UnfinishedHeadTest : public testing::TestWithParam<UnfinishedCase> {};

TEST_P(UnfinishedHeadTest, WaitsForTheBlankLineWithinTheLimit) {
    const UnfinishedCase& c = GetParam();
    const GuardedBytes guard(c.received);
    // Everything but the status keeps its default, so neither a length nor a field may be reported
    // before the head has ended, even when the request line is already whole.
    UploadHeadResult expected;
    expected.status = c.expected;
    EXPECT_EQ(ParseGuarded(guard, c.limit), expected);
}

// 23 bytes, blank line included.
const std::string kShortHead = "GET /send/ HTTP/1.1\r\n\r\n";

// Without a blank line inside the limit, the answer turns on how much has arrived: 99 bytes
// against a limit of 100 may still become a head, 100 may not. The same rule makes no bytes
// against a limit of 0 too large. Two LFs do not end a head, so that row is incomplete at limit
// 100 and too large at 28, being 29 bytes long. A blank line that ends past the limit does not
// count: 23 bytes fail at 22. kShortHead must stay above this table, which copies it while the
// globals are initialized.
const UnfinishedCase kUnfinishedCases[] = {
    {"Nothing", "", 100, UploadHeadResult::kIncomplete},
    {"RequestLineOnly", "GET /send/ HTTP/1.1\r\n", 100, UploadHeadResult::kIncomplete},
    {"BlankLineHalfThere", "GET /send/ HTTP/1.1\r\nHost: a\r\n\r", 100, UploadHeadResult::kIncomplete},
    {"BrokenButNotEnded", "GET  /send/ HTTP/1.1\r\nHost: a\r\nHost: b\r\n", 100,
     UploadHeadResult::kIncomplete},
    {"BareLfLinesNeverEnd", "GET /send/ HTTP/1.1\nHost: a\n\n", 100, UploadHeadResult::kIncomplete},
    {"BareLfLinesUpToTheLimit", "GET /send/ HTTP/1.1\nHost: a\n\n", 28, UploadHeadResult::kTooLarge},
    {"LimitReached", std::string(100, 'a'), 100, UploadHeadResult::kTooLarge},
    {"OneByteShortOfLimit", std::string(99, 'a'), 100, UploadHeadResult::kIncomplete},
    {"BlankLineOneBytePastLimit", kShortHead, 22, UploadHeadResult::kTooLarge},
    {"BlankLinePastLimitWithBody", kShortHead + "body", 20, UploadHeadResult::kTooLarge},
    {"ZeroLimit", "", 0, UploadHeadResult::kTooLarge},
};

INSTANTIATE_TEST_SUITE_P(Table, UnfinishedHeadTest, testing::ValuesIn(kUnfinishedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The other side of the row that fails at 22. 31 bytes arrive against a limit of 23, so having
// received more than the limit is no reason to refuse when the head itself fits.
TEST(UploadHeadLimit, AHeadThatEndsExactlyAtTheLimitIsComplete) {
    const GuardedBytes guard(kShortHead + "trailing");
    const UploadHeadResult head = ParseGuarded(guard, 23);
    EXPECT_EQ(head.status, UploadHeadResult::kComplete);
    EXPECT_EQ(head.headLength, 23u);
    EXPECT_EQ(head.target, "/send/");
}

// One whole PUT as a connection receives it: head, body, and bytes a client sent after the body.
class UploadSplitTest : public testing::Test {
protected:
    const std::string m_head =
        "PUT /send/file/0 HTTP/1.1\r\nHost: 10.0.0.2\r\nX-Halvane-Batch: 0123456789abcdef0123456789abcdef\r\n"
        "X-Halvane-Secret: fedcba9876543210fedcba9876543210\r\nContent-Length: 16\r\n\r\n";
    // 16 bytes, as the head announces, with a blank line in the middle. A parser that took the
    // last blank line for the end of the head, or a reader that stopped at one, would fail.
    const std::string m_body = "0123\r\n\r\n89abcdef";
    // Looks like the start of another request, so that any of it in the body is easy to see.
    const std::string m_trailing = "GET /x HTTP/1.0\r\n\r\n";
    // Built from the three members above, which must stay declared before it because members are
    // initialized in that order. It is 168 + 16 + 19 = 203 bytes long.
    const std::string m_request = m_head + m_body + m_trailing;

    // What the head says, with views into `received`'s copy of m_request.
    static UploadHeadResult Expected() {
        // headLength is the sum of the lines with their CR LF: 27 + 16 + 51 + 52 + 20, and 2 for
        // the blank line. A change to m_head has to be carried over here.
        return {.status = UploadHeadResult::kComplete,
                .headLength = 168,
                .method = UploadHeadResult::kPut,
                .target = "/send/file/0",
                .minorVersion = 1,
                .host = "10.0.0.2",
                .batch = "0123456789abcdef0123456789abcdef",
                .secret = "fedcba9876543210fedcba9876543210",
                .contentLength = 16};
    }
};

TEST_F(UploadSplitTest, EverySplitGivesTheSameHeadAndExactlyTheBody) {
    // Checks the number written in Expected() against the text first, so that a wrong count shows
    // up here and not as a failure at every split.
    ASSERT_EQ(m_head.size(), Expected().headLength);
    // Includes both ends: at 0 nothing has arrived, and at 203 everything has and the second read
    // is empty.
    for (std::size_t split = 0; split <= m_request.size(); ++split) {
        SCOPED_TRACE("split at " + std::to_string(split));
        const GuardedBytes received(m_request.substr(0, split));
        const UploadHeadResult head = ParseGuarded(received);
        if (split < m_head.size()) {
            EXPECT_EQ(head.status, UploadHeadResult::kIncomplete);
            continue;
        }
        // Fatal on failure, because contentLength is dereferenced next.
        ASSERT_EQ(head, Expected());
        // The bytes that came with the head, then everything else in one read.
        BodyReader reader(*head.contentLength);
        const std::string_view withHead = received.View().substr(head.headLength);
        const std::string_view rest = std::string_view(m_request).substr(split);
        // Take returns how many of the bytes belong to the body, and the rest is cut off. At split
        // 170 the first read brings 2 body bytes and the second must give 14 of its 33. At split
        // 190 the first holds 22 bytes, of which 16 are taken, and the second must give none.
        std::string body(withHead.substr(0, reader.Take(withHead)));
        body += rest.substr(0, reader.Take(rest));
        EXPECT_EQ(body, "0123\r\n\r\n89abcdef");
        EXPECT_TRUE(reader.Done());
        // Once the body is full, later bytes are left alone.
        EXPECT_EQ(reader.Take(m_trailing), 0u);
    }
}

TEST_F(UploadSplitTest, OneByteAtATime) {
    std::string received;
    // Empty while the head is still arriving; having a value is what switches the loop over to the
    // body.
    std::optional<BodyReader> reader;
    std::string body;
    for (const char byte : m_request) {
        if (reader) {
            const std::string_view read(&byte, 1);
            // The 19 bytes after the body pass through here too. Take must return 0 for them, or
            // the final comparison finds a body that is too long.
            body += read.substr(0, reader->Take(read));
            continue;
        }
        received += byte;
        // Made anew for each byte, so every prefix of the head is parsed with its own last byte
        // against the guard page.
        const GuardedBytes guard(received);
        const UploadHeadResult head = ParseGuarded(guard);
        if (received.size() < m_head.size()) {
            ASSERT_EQ(head.status, UploadHeadResult::kIncomplete) << "after " << received.size() << " bytes";
            continue;
        }
        ASSERT_EQ(head, Expected());
        // The byte that completed the head is not handed to the reader; the next one is the first
        // of the body.
        reader.emplace(*head.contentLength);
    }
    // Fatal on failure, because the reader is dereferenced below.
    ASSERT_TRUE(reader.has_value());
    EXPECT_EQ(body, "0123\r\n\r\n89abcdef");
    EXPECT_TRUE(reader->Done());
}

}  // namespace
