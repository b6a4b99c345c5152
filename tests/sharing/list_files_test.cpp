#include "sharing/list_files.h"

#include <arpa/inet.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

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

TEST_F(ListFileTest, FailedSaveKeepsTheOldFile) {
    if (::geteuid() == 0) {
        // Root writes into read-only folders; a path below a regular file fails for everyone.
        Write("plain", "x");
        EXPECT_FALSE(SaveListFile(Path("plain") + "/file.txt", "/new\r\n"));
        return;
    }
    Write("file.txt", "/old\r\n");
    std::filesystem::permissions(m_dir,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(SaveListFile(Path("file.txt"), "/new\r\n"));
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
    const UserListSave save = GatherUserList(rows);
    ASSERT_EQ(save.addrs.size(), 100u);
    EXPECT_EQ(save.addrs.back(), A("10.0.1.99"));
    EXPECT_EQ(save.fileText.find("10.0.1.100"), std::string::npos);
}

TEST(FormatFileList, OneLinePerPath) {
    EXPECT_EQ(FormatFileList({}), "");
    EXPECT_EQ(FormatFileList({"/a b/c", "/d"}), "/a b/c\r\n/d\r\n");
}

}  // namespace
