/*
 * Checks the USER and FILE notices from both ends: the format functions write them into a caller's
 * buffer, ParseServerNotice takes them apart, and UserCellsOf turns a parsed notice into the cells
 * of a row. Parsing keeps control bytes as they came; they are replaced only in UserCellsOf, so
 * text bound for a row has to pass through it. IsUserNotice looks at the beginning of a text
 * alone.
 */
#include "sharing/notify_text.h"

#include <gtest/gtest.h>

namespace {

struct NoticeCase {
    const char* name;
    std::string text;
    ServerNotice::Kind kind;
    std::string address, credentials, sent, path;
    // Makes the test framework print the case's name instead of its raw bytes.
    friend void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }
};

class ParseServerNoticeTest : public testing::TestWithParam<NoticeCase> {};

TEST_P(ParseServerNoticeTest, Reads) {
    const NoticeCase& c = GetParam();
    const ServerNotice n = ParseServerNotice(c.text.c_str());
    EXPECT_EQ(n.kind, c.kind);
    // All fields are compared for each kind, so a value that lands in a field the kind does not
    // use fails the test.
    EXPECT_EQ(n.address, c.address);
    EXPECT_EQ(n.credentials, c.credentials);
    EXPECT_EQ(n.sent, c.sent);
    EXPECT_EQ(n.path, c.path);
}

// Must stay above kCases, which copies it during initialization; objects in one source file are
// initialized in order.
const std::string k100(100, '1');

const NoticeCase kCases[] = {
    {"User", "USER 10.0.0.2 bob:pw", ServerNotice::kUser, "10.0.0.2", "bob:pw", "", ""},
    {"UserSpacesInCredentials", "USER 10.0.0.2 bob smith:p w", ServerNotice::kUser, "10.0.0.2",
     "bob smith:p w", "", ""},
    {"UserEmptyCredentials", "USER 10.0.0.2 ", ServerNotice::kUser, "10.0.0.2", "", "", ""},
    {"UserLowerCase", "user 10.0.0.2 x", ServerNotice::kUser, "10.0.0.2", "x", "", ""},
    {"File", "FILE 65536 -> 10.0.0.3 0 /srv/my file.bin", ServerNotice::kFile, "10.0.0.3", "", "65536",
     "/srv/my file.bin"},
    {"FileMixedCase", "File 7 -> 1.2.3.4 0 /a", ServerNotice::kFile, "1.2.3.4", "", "7", "/a"},
    {"FileBig", "FILE 5368709120 -> 1.2.3.4 0 /a", ServerNotice::kFile, "1.2.3.4", "", "5368709120", "/a"},
    {"OtherWord", "USERS 10.0.0.2 x", ServerNotice::kNone, "", "", "", ""},
    {"NoSpaceAfterAddress", "USER 10.0.0.2", ServerNotice::kNone, "", "", "", ""},
    {"FileMissingTokens", "FILE 7 -> 1.2.3.4", ServerNotice::kNone, "", "", "", ""},
    {"TokenOf100", "USER " + k100 + " x", ServerNotice::kNone, "", "", "", ""},
    {"Empty", "", ServerNotice::kNone, "", "", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Table, ParseServerNoticeTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What a client typed reaches its row without a byte that could break a line or end the address.
TEST(UserCellsOf, ReplacesControlBytesInBothCells) {
    const ServerNotice notice = ParseServerNotice("USER 127.0.0.1 ann:pw\r\n127.0.0.2 evil:x\t\x7f");
    ASSERT_EQ(notice.kind, ServerNotice::kUser);
    EXPECT_EQ(notice.credentials, "ann:pw\r\n127.0.0.2 evil:x\t\x7f");
    const UserCells cells = UserCellsOf(notice);
    EXPECT_EQ(cells.address, "127.0.0.1");
    EXPECT_EQ(cells.info, "ann:pw??127.0.0.2 evil:x??");
    // Filled in by hand, so the address cell is tested whatever the parser lets through.
    ServerNotice forged;
    forged.kind = ServerNotice::kUser;
    forged.address = "1.2.3.4\n5.6.7.8";
    EXPECT_EQ(UserCellsOf(forged).address, "1.2.3.4?5.6.7.8");
}

// The texts as the window must receive them, byte for byte; a short buffer holds what fits and a NUL.
TEST(FormatNotice, WritesTheTextsTheWindowReads) {
    char out[64];
    EXPECT_EQ(FormatUserNotice(out, sizeof out, "10.0.0.2", "bob smith:p w"), 27);
    EXPECT_STREQ(out, "USER 10.0.0.2 bob smith:p w");
    EXPECT_EQ(FormatUserNotice(out, sizeof out, "10.0.0.2", ""), 14);
    EXPECT_STREQ(out, "USER 10.0.0.2 ");
    EXPECT_EQ(FormatFileNotice(out, sizeof out, 5368709120, "1.2.3.4", "/srv/my file.bin"), 45);
    EXPECT_STREQ(out, "FILE 5368709120 -> 1.2.3.4 0 /srv/my file.bin");
    char small[12];
    // The result is the full length, 26, although only 11 characters and the NUL fit; a result not
    // below the buffer size means the text was cut.
    EXPECT_EQ(FormatFileNotice(small, sizeof small, 65536, "1.2.3.4", "/a"), 26);
    EXPECT_STREQ(small, "FILE 65536 ");
}

// What the window takes ahead of a batch: exactly the texts that read as a USER text, never reading
// past a short one.
TEST(IsUserNotice, OnlyTheTextsThatBeginAsAUserText) {
    EXPECT_FALSE(IsUserNotice(nullptr));
    for (const char* user : {"USER 1.2.3.4 a:b", "user 1.2.3.4", "UsEr ", "USER "}) {
        EXPECT_TRUE(IsUserNotice(user)) << user;
    }
    for (const char* other : {"", "U", "USER", "USERS 1.2.3.4", " USER 1.2.3.4", "FILE 1 -> 1.2.3.4 0 /a"}) {
        EXPECT_FALSE(IsUserNotice(other)) << other;
    }
}

}  // namespace
