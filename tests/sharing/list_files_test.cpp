#include "sharing/list_files.h"

#include <arpa/inet.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "test_util.h"

namespace {

class ListFileTest : public testing::Test {
protected:
    void SetUp() override { m_dir = MakeTestDir("halvane-lists"); }
    void TearDown() override {
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(m_dir);
    }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
    void Write(const char* name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string Read(const char* name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::filesystem::path m_dir;
};

TEST_F(ListFileTest, ReadsLinesKeepingTheirBytes) {
    const std::string longLine(3000, 'x');
    Write("file.txt", "/a/b c.txt\r\n\r\n/\xff\xfe/\xe9t\xe9\r\n/lf/only\n" + longLine + "\r\n/last/unended");
    EXPECT_EQ(ReadListFile(Path("file.txt")),
              (std::vector<std::string>{"/a/b c.txt", "/\xff\xfe/\xe9t\xe9", "/lf/only", longLine,
                                        "/last/unended"}));
    EXPECT_TRUE(ReadListFile(Path("missing.txt")).empty());
}

TEST_F(ListFileTest, SaveReplacesTheWholeFileAndLeavesNothingBeside) {
    Write("file.txt", "old contents that are longer\r\n");
    ASSERT_TRUE(SaveListFile(Path("file.txt"), "/new\r\n"));
    EXPECT_EQ(Read("file.txt"), "/new\r\n");
    ASSERT_TRUE(SaveListFile(Path("file.txt"), ""));
    EXPECT_EQ(Read("file.txt"), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir), {}), 1);
}

TEST_F(ListFileTest, SavedFilesAreTheUsersAlone) {
    // user.txt holds what clients typed as passwords: private whatever the umask and the old file's mode.
    Write("user.txt", "old\r\n");
    std::filesystem::permissions(Path("user.txt"), std::filesystem::perms(0644));
    const mode_t umask = ::umask(0);
    const bool saved = SaveListFile(Path("user.txt"), "1.2.3.4 ann:pw\r\n");
    ::umask(umask);
    ASSERT_TRUE(saved);
    struct stat info {};
    ASSERT_EQ(::stat(Path("user.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(ListFileTest, FailedSaveKeepsTheOldFile) {
    if (::geteuid() == 0) {
        // Root writes into read-only folders; a path below a regular file fails for everyone.
        Write("plain", "x");
        errno = 0;
        EXPECT_FALSE(SaveListFile(Path("plain") + "/file.txt", "/new\r\n"));
        EXPECT_EQ(errno, ENOTDIR);
        return;
    }
    Write("file.txt", "/old\r\n");
    std::filesystem::permissions(m_dir,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    errno = 0;
    EXPECT_FALSE(SaveListFile(Path("file.txt"), "/new\r\n"));
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(Read("file.txt"), "/old\r\n");
}

TEST(SplitUserLine, SplitsAtTheFirstSpace) {
    EXPECT_EQ(SplitUserLine("1.2.3.4 bob:pw with spaces").address, "1.2.3.4");
    EXPECT_EQ(SplitUserLine("1.2.3.4 bob:pw with spaces").info, "bob:pw with spaces");
    EXPECT_EQ(SplitUserLine("1.2.3.4").info, "");
    EXPECT_EQ(SplitUserLine("1.2.3.4 ").info, "");
}

std::uint32_t A(const char* dotted) {
    return ::inet_addr(dotted);
}

TEST(GatherUserList, PublishesEnabledAndWhitelistWritesWhitelist) {
    const std::vector<UserRow> rows = {
        {"10.0.0.1", "enabled", "Enabled"},
        {"10.0.0.2", "gone", "Disabled"},
        {"10.0.0.3", "new", ""},
        {"10.1", "short", "Whitelist"},
        {"010.0.0.1", "", "Whitelist"},
        {"0.0.0.0", "nobody", "Whitelist"},
        {"not an ip", "x", "Whitelist"},
        {"10.0.0.9", "case", "whitelist"},
    };
    const UserListSave save = GatherUserList(rows);
    EXPECT_EQ(save.addrs,
              (std::vector<std::uint32_t>{A("10.0.0.1"), A("10.0.0.1"), A("8.0.0.1"), INADDR_NONE}));
    EXPECT_EQ(save.fileText, "10.1 short\r\n010.0.0.1 \r\n0.0.0.0 nobody\r\nnot an ip x\r\n");
}

TEST(GatherUserList, StopsAtTheHundredthAddress) {
    std::vector<UserRow> rows;
    for (int i = 0; i < 101; ++i) {
        rows.push_back({"10.0.1." + std::to_string(i), "", i % 2 ? "Whitelist" : "Enabled"});
        rows.push_back({"10.0.2." + std::to_string(i), "", "Disabled"});
    }
    rows.push_back({"10.0.3.1", "", "Whitelist"});
    const UserListSave save = GatherUserList(rows);
    ASSERT_EQ(save.addrs.size(), 100u);
    EXPECT_EQ(save.addrs.back(), A("10.0.1.99"));
    EXPECT_EQ(save.fileText.find("10.0.1.100"), std::string::npos);
    // The rows marked allowed past the limit, which the window names to the owner; no Disabled one.
    EXPECT_EQ(save.notAllowed, (std::vector<std::size_t>{200, 202}));
}

TEST(GatherUserList, EveryWhitelistedRowIsOneLine) {
    // Cells that the Add dialog or an old version may hold: a line break must not start a line, and so
    // an address, of its own.
    const std::vector<UserRow> rows = {
        {"10.0.0.1", "ann:pw\r\n127.0.0.2 evil:x", "Whitelist"},
        {"10.0.0.3\n127.0.0.4", "lf", "Whitelist"},
        {"10.0.0.5", "cr\ronly", "Whitelist"},
    };
    const UserListSave save = GatherUserList(rows);
    EXPECT_EQ(save.fileText,
              "10.0.0.1 ann:pw??127.0.0.2 evil:x\r\n10.0.0.3?127.0.0.4 lf\r\n10.0.0.5 cr?only\r\n");
    EXPECT_EQ(SplitListLines(save.fileText).size(), 3u);
}

TEST(FormatFileList, OneLinePerPathAndNoneThatWouldBeTwo) {
    EXPECT_EQ(FormatFileList({}), "");
    EXPECT_EQ(FormatFileList({"/a b/c", "/d"}), "/a b/c\r\n/d\r\n");
    EXPECT_EQ(FormatFileList({"/x/evil\nrel.txt", "/d", "/cr\r", "/e"}), "/d\r\n/e\r\n");
    EXPECT_EQ(FormatFileList({std::string("/s/secret.txt\0/cute.jpg", 23), "/tab\tname", "/f"}), "/f\r\n");
}

TEST(IsListablePath, RefusesEmptyAndEveryControlByte) {
    EXPECT_TRUE(IsListablePath("/a b/\xc3\xa9t\xc3\xa9 \xff.txt"));
    EXPECT_FALSE(IsListablePath(""));
    for (int c = 0; c < 0x20; ++c) {
        EXPECT_FALSE(IsListablePath("/a" + std::string(1, static_cast<char>(c)) + "b")) << c;
    }
    EXPECT_FALSE(IsListablePath("/a\x7f"));
}

TEST(ReplaceControlBytes, LeavesPrintableBytesAndReplacesEachControlByte) {
    struct Case {
        std::string in, out;
    } const cases[] = {
        {"", ""},
        {"ann:pw with spaces", "ann:pw with spaces"},
        {"a\r\nb", "a??b"},
        {std::string("nul\0tab\tesc\x1b del\x7f", 17), "nul?tab?esc? del?"},
        // Bytes of other scripts (UTF-8 or not) are the client's text, not controls.
        {"\xc3\xa9t\xc3\xa9 \xff\x80", "\xc3\xa9t\xc3\xa9 \xff\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplaceControlBytes(c.in), c.out) << testing::PrintToString(c.in);
        EXPECT_EQ(FitsOneLine(c.in), c.in.find_first_of("\r\n") == std::string::npos);
    }
}

TEST(ReplaceControlCharacters, ReplacesEachCharacterThatReordersOrBreaksARow) {
    struct Case {
        const char* name;
        std::string in, out;
    } const cases[] = {
        {"Plain", "ann:pw", "ann:pw"},
        {"ControlBytes", std::string("a\r\n\0b", 5), "a???b"},
        // "10.0.0.1" typed after a right-to-left override reads as another address.
        {"RightToLeftOverride",
         "\xe2\x80\xae"
         "1.0.0.01",
         "?1.0.0.01"},
        {"EmbeddingsAndPop",
         "\xe2\x80\xaa"
         "a\xe2\x80\xab"
         "b\xe2\x80\xac"
         "c\xe2\x80\xad",
         "?a?b?c?"},
        {"Isolates", "\xe2\x81\xa6x\xe2\x81\xa7y\xe2\x81\xa8z\xe2\x81\xa9", "?x?y?z?"},
        {"Marks", "\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", "???"},
        {"LineAndParagraphSeparators",
         "a\xe2\x80\xa8"
         "b\xe2\x80\xa9"
         "c",
         "a?b?c"},
        {"NextLine",
         "a\xc2\x85"
         "b",
         "a?b"},
        // Neighbours of those characters, and bytes that are no UTF-8, are the client's text.
        {"Neighbours", "\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xc2\x84\xc3\xa9",
         "\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xc2\x84\xc3\xa9"},
        {"CutSequence", "\xe2\x80", "\xe2\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplaceControlCharacters(c.in), c.out) << c.name;
    }
}

}  // namespace
