/*
 * Runs the reading and saving of list files against real folders, and the helpers behind them
 * against values in memory. The folder tests bring a temporary folder into some state (modes,
 * owners, links, a FIFO), call ReadListFile or SaveListFile, then check the outcome, errno and
 * what is left on disk. The remaining tests pass rows, paths or text to helpers that decide what
 * is published, what becomes a line of a file and which bytes are replaced. Giving things to
 * another user needs root, so those tests are skipped for an ordinary user.
 */
#include "sharing/list_files.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>

#include "test_util.h"

namespace {

// A uid that no test runs as: the other local user who may have written a folder or a file.
constexpr uid_t kOtherUser = 4343;

// Each test gets its own folder in m_dir, and the helpers take names relative to it. The helpers
// assert nothing themselves, so a failed write shows only in a later expectation.
class ListFileTest : public testing::Test {
protected:
    void SetUp() override { m_dir = MakeTestDir("halvane-lists"); }
    void TearDown() override {
        // Some tests leave the folder without write permission, and an ordinary owner could then
        // not remove the entries in it.
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(m_dir);
    }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
    void Write(const char* name, const std::string& bytes) const {
        // Binary mode keeps "\r\n" as written. The temporary stream closes at the end of the
        // statement, so the bytes are in the file before the next call reads it.
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string Read(const char* name) const {
        std::ifstream in(Path(name), std::ios::binary);
        // A file that cannot be opened gives an empty string, just as an empty one does; a test
        // that expects "" needs Names() to show that the file exists. Links are followed.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir)) {
            names.push_back(entry.path().filename().string());
        }
        // directory_iterator gives entries in no set order. Every entry is listed, so a temporary
        // file left by a save would show up in the comparison.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::filesystem::path m_dir;
};

TEST_F(ListFileTest, ReadsLinesKeepingTheirBytes) {
    const std::string longLine(3000, 'x');
    // The text mixes CRLF, a lone LF, a blank line and a last line with no end. The blank line is
    // dropped, the unended one is kept, and bytes that are not valid UTF-8 come back unchanged,
    // which leaves five lines.
    Write("file.txt", "/a/b c.txt\r\n\r\n/\xff\xfe/\xe9t\xe9\r\n/lf/only\n" + longLine + "\r\n/last/unended");
    const ListFileRead read = ReadListFile(m_dir.string(), "file.txt");
    EXPECT_EQ(read.outcome, ListFileRead::kLoaded);
    EXPECT_EQ(read.lines, (std::vector<std::string>{"/a/b c.txt", "/\xff\xfe/\xe9t\xe9", "/lf/only", longLine,
                                                    "/last/unended"}));
    EXPECT_EQ(ReadListFile(m_dir.string(), "missing.txt").outcome, ListFileRead::kAbsent);
}

TEST_F(ListFileTest, SaveReplacesTheWholeFileAndLeavesNothingBeside) {
    // The old text is longer than the new one, so writing over it without truncation would leave a
    // tail behind.
    Write("file.txt", "old contents that are longer\r\n");
    ASSERT_TRUE(SaveListFile(m_dir.string(), "file.txt", "/new\r\n"));
    EXPECT_EQ(Read("file.txt"), "/new\r\n");
    // Saving empty text still leaves a file, of length zero, rather than removing it.
    ASSERT_TRUE(SaveListFile(m_dir.string(), "file.txt", ""));
    EXPECT_EQ(Read("file.txt"), "");
    EXPECT_EQ(Names(), std::vector<std::string>{"file.txt"});
}

TEST_F(ListFileTest, SavedFilesAreTheUsersAlone) {
    // user.txt holds what clients typed as passwords: private whatever the umask and the old file's mode.
    Write("user.txt", "old\r\n");
    std::filesystem::permissions(Path("user.txt"), std::filesystem::perms(0644));
    // With a umask of 0 no bit is masked, so the resulting mode is the one the save itself chose.
    // The umask belongs to the whole process, so it is put back before the ASSERT, whose early
    // return would otherwise leave it at 0 for later tests.
    const mode_t umask = ::umask(0);
    const bool saved = SaveListFile(m_dir.string(), "user.txt", "1.2.3.4 ann:pw\r\n");
    ::umask(umask);
    ASSERT_TRUE(saved);
    struct stat info {};
    ASSERT_EQ(::stat(Path("user.txt").c_str(), &info), 0);
    // The mask drops the file type but keeps the setuid, setgid and sticky bits, so none of those
    // may be set either.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(ListFileTest, FailedSaveKeepsTheOldFile) {
    if (::geteuid() == 0) {
        // Root writes into read-only folders; a path below a regular file fails for everyone.
        Write("plain", "x");
        errno = 0;
        EXPECT_FALSE(SaveListFile(Path("plain"), "file.txt", "/new\r\n"));
        EXPECT_EQ(errno, ENOTDIR);
        return;
    }
    Write("file.txt", "/old\r\n");
    // Mode 0500 lets the owner open and search the folder but create or rename nothing in it, so
    // the save fails in the file system and not in the ownership check, which would give EPERM.
    std::filesystem::permissions(m_dir,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Cleared first so that a value left by an earlier call cannot satisfy the check below.
    errno = 0;
    EXPECT_FALSE(SaveListFile(m_dir.string(), "file.txt", "/new\r\n"));
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(Read("file.txt"), "/old\r\n");
}

// Whose a folder or file is, and who else may write it, from its status alone.
TEST(WhyNotUsersAlone, OwnerAndWriteBits) {
    // The rows are judged for uid 1000. The owner is looked at before the write bits: the folder
    // of uid 4343 with mode 0777 is reported for its owner alone. The sticky bit neither excuses
    // nor causes a refusal, as 01777 is refused and 01700 accepted. The mode is given as four
    // octal digits without the file type.
    const struct {
        const char* name;
        uid_t owner;
        mode_t mode;
        const char* why;
    } rows[] = {
        {"private folder", 1000, S_IFDIR | 0700, ""},
        {"folder others may read", 1000, S_IFDIR | 0755, ""},
        {"sticky private folder", 1000, S_IFDIR | 01700, ""},
        {"private file", 1000, S_IFREG | 0600, ""},
        {"file others may read", 1000, S_IFREG | 0644, ""},
        {"group may write", 1000, S_IFDIR | 0775, "other users may write it (mode 0775)"},
        {"group alone may write", 1000, S_IFDIR | 0720, "other users may write it (mode 0720)"},
        {"others alone may write", 1000, S_IFDIR | 0702, "other users may write it (mode 0702)"},
        {"anyone may write", 1000, S_IFDIR | 0777, "other users may write it (mode 0777)"},
        {"sticky folder anyone may write", 1000, S_IFDIR | 01777, "other users may write it (mode 1777)"},
        {"file anyone may write", 1000, S_IFREG | 0666, "other users may write it (mode 0666)"},
        {"another user's private folder", 4343, S_IFDIR | 0700, "it belongs to uid 4343"},
        {"root's folder", 0, S_IFDIR | 0755, "it belongs to uid 0"},
        {"another user's open folder", 4343, S_IFDIR | 0777, "it belongs to uid 4343"},
    };
    for (const auto& row : rows) {
        struct stat info {};
        info.st_uid = row.owner;
        info.st_mode = row.mode;
        // An empty string means there is no objection.
        EXPECT_EQ(WhyNotUsersAlone(info, 1000), row.why) << row.name;
    }
}

// The folder check on real folders: what OpenUsersFolder opens, and what it says of the rest.
TEST_F(ListFileTest, OpensOnlyAFolderOfTheUsersAlone) {
    const struct {
        const char* name;
        mode_t mode;       // 0: not a folder made here
        const char* open;  // the name opened: a folder, or a link or a file beside them
        bool opened;
        int error;
        const char* refused;
    } rows[] = {
        {"0700", 0700, "0700", true, 0, ""},
        {"0755", 0755, "0755", true, 0, ""},
        {"0775", 0775, "0775", false, EPERM, "other users may write it (mode 0775)"},
        {"0777", 0777, "0777", false, EPERM, "other users may write it (mode 0777)"},
        {"1777", 01777, "1777", false, EPERM, "other users may write it (mode 1777)"},
        // A link is followed: what counts is the folder the descriptor holds, as every file is reached
        // through it (a link kept in a dotfiles folder, for instance, works).
        {"link to 0700", 0, "link-0700", true, 0, ""},
        {"link to 1777", 0, "link-1777", false, EPERM, "other users may write it (mode 1777)"},
        {"regular file", 0, "plain", false, ENOTDIR, ""},
        {"missing", 0, "missing", false, ENOENT, ""},
    };
    for (const auto& row : rows) {
        if (row.mode != 0) {
            std::filesystem::create_directory(m_dir / row.name);
            // create_directory is subject to the umask, so the exact mode is set afterwards. Under
            // a umask of 022 a folder asked for as 0777 would come out as 0755 and be opened.
            std::filesystem::permissions(m_dir / row.name, std::filesystem::perms(row.mode));
        }
    }
    std::filesystem::create_directory_symlink(m_dir / "0700", m_dir / "link-0700");
    std::filesystem::create_directory_symlink(m_dir / "1777", m_dir / "link-1777");
    Write("plain", "x");
    for (const auto& row : rows) {
        // Filled beforehand to show that the call clears it, both when the folder opens and when
        // it fails for a plain reason such as ENOENT, where no refusal text is due.
        std::string refused = "left over";
        errno = 0;
        const UniqueFd fd = OpenUsersFolder(Path(row.open), refused);
        EXPECT_EQ(fd.IsOpen(), row.opened) << row.name;
        // errno is compared for failures only, since a call that succeeds may still change it.
        if (!row.opened) {
            EXPECT_EQ(errno, row.error) << row.name;
        }
        EXPECT_EQ(refused, row.refused) << row.name;
    }
}

TEST_F(ListFileTest, AnotherUsersFolderIsNeitherReadNorWritten) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "giving the folder to another user needs root";
    }
    Write("user.txt", "127.0.0.7 me\r\n");
    // Root can still read and write the folder after this, so the refusals below come from the
    // ownership check and not from the file system.
    ASSERT_EQ(::chown(m_dir.c_str(), kOtherUser, kOtherUser), 0);
    std::string refused;
    EXPECT_FALSE(OpenUsersFolder(m_dir.string(), refused).IsOpen());
    EXPECT_EQ(refused, "it belongs to uid 4343");
    const ListFileRead read = ReadListFile(m_dir.string(), "user.txt");
    // A refused folder has an outcome of its own, apart from kAbsent and kNotLoaded, and its
    // reason is passed on in `why`.
    EXPECT_EQ(read.outcome, ListFileRead::kNoFolder);
    EXPECT_EQ(read.why, "it belongs to uid 4343");
    EXPECT_TRUE(read.lines.empty());
    errno = 0;
    EXPECT_FALSE(SaveListFile(m_dir.string(), "user.txt", "10.0.0.1 x\r\n"));
    EXPECT_EQ(errno, EPERM);
    EXPECT_EQ(Read("user.txt"), "127.0.0.7 me\r\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"user.txt"});
}

TEST_F(ListFileTest, AFolderOthersMayWriteIsNeitherReadNorWritten) {
    for (const auto mode :
         {std::filesystem::perms(0775), std::filesystem::perms(0777), std::filesystem::perms(01777)}) {
        // The trace prints the mode in decimal: 0775 appears as 509, 0777 as 511 and 01777 as
        // 1023.
        SCOPED_TRACE(static_cast<int>(mode));
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all);
        Write("file.txt", "/home/ann/.ssh/id_rsa\r\n");
        Write("user.txt", "127.0.0.7 me\r\n");
        // Each of these modes leaves the owner full access, so the file system would allow both
        // the read and the save. The sticky folder is refused too, although others could not
        // delete the owner's files there.
        std::filesystem::permissions(m_dir, mode);
        const ListFileRead read = ReadListFile(m_dir.string(), "user.txt");
        EXPECT_EQ(read.outcome, ListFileRead::kNoFolder);
        EXPECT_TRUE(read.lines.empty());
        errno = 0;
        EXPECT_FALSE(SaveListFile(m_dir.string(), "file.txt", "/new\r\n"));
        EXPECT_EQ(errno, EPERM);
        EXPECT_EQ(Read("file.txt"), "/home/ann/.ssh/id_rsa\r\n");
        EXPECT_EQ(Names(), (std::vector<std::string>{"file.txt", "user.txt"}));
    }
}

// What may stand under a list's name in a folder of the user's: only a regular file of the user's
// alone is loaded.
TEST_F(ListFileTest, LoadsOnlyARegularFileOfTheUsersAlone) {
    // The owner's private file, which a link or another user's list could name.
    Write("id_rsa", "/secret\r\n");
    // The target is a file that loads under its own name in the table below, so the link itself is
    // the only ground for refusing link.txt.
    std::filesystem::create_symlink(Path("id_rsa"), Path("link.txt"));
    std::filesystem::create_directory(Path("dir.txt"));
    Write("open.txt", "/shared\r\n");
    std::filesystem::permissions(Path("open.txt"), std::filesystem::perms(0666));
    Write("readable.txt", "/a\r\n");
    std::filesystem::permissions(Path("readable.txt"), std::filesystem::perms(0644));
    // An absent file gives no reason, while each file that is present but not loaded gives one and
    // yields no lines.
    const struct {
        const char* name;
        ListFileRead::Outcome outcome;
        std::vector<std::string> lines;
        const char* why;
    } rows[] = {
        {"readable.txt", ListFileRead::kLoaded, {"/a"}, ""},
        {"id_rsa", ListFileRead::kLoaded, {"/secret"}, ""},
        {"missing.txt", ListFileRead::kAbsent, {}, ""},
        {"link.txt", ListFileRead::kNotLoaded, {}, "it is a symbolic link"},
        {"dir.txt", ListFileRead::kNotLoaded, {}, "it is not a regular file"},
        {"open.txt", ListFileRead::kNotLoaded, {}, "other users may write it (mode 0666)"},
    };
    for (const auto& row : rows) {
        const ListFileRead read = ReadListFile(m_dir.string(), row.name);
        EXPECT_EQ(read.outcome, row.outcome) << row.name;
        EXPECT_EQ(read.lines, row.lines) << row.name;
        EXPECT_EQ(read.why, row.why) << row.name;
    }
}

TEST_F(ListFileTest, AFifoIsNeitherWaitedOnNorRead) {
    // Owned by the user and with mode 0600, the FIFO can be refused only for its type.
    ASSERT_EQ(::mkfifo(Path("file.txt").c_str(), 0600), 0);
    // Opening a FIFO for reading normally blocks until a writer comes, so the read runs on a
    // thread of its own and the test can notice the wait.
    auto read = std::async(std::launch::async, [this] { return ReadListFile(m_dir.string(), "file.txt"); });
    // Reporting the timeout is not enough, because get() below would wait for the same thread. The
    // writer opened here releases it, and O_NONBLOCK makes that open fail instead of hanging when
    // nobody is reading.
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the read waits for a writer on the FIFO";
        // A writer that comes and goes lets a waiting open, and a read after it, end.
        const UniqueFd writer(::open(Path("file.txt").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    }
    const ListFileRead result = read.get();
    EXPECT_EQ(result.outcome, ListFileRead::kNotLoaded);
    EXPECT_TRUE(result.lines.empty());
    EXPECT_EQ(result.why, "it is not a regular file");
}

TEST_F(ListFileTest, AnotherUsersFileIsNotLoaded) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "giving a file to another user needs root";
    }
    Write("user.txt", "127.0.0.7 me\r\n");
    // Only the file changes hands. The folder still passes its check, so the outcome is kNotLoaded
    // and not kNoFolder, and a save into the folder remains possible.
    ASSERT_EQ(::chown(Path("user.txt").c_str(), kOtherUser, kOtherUser), 0);
    const ListFileRead read = ReadListFile(m_dir.string(), "user.txt");
    EXPECT_EQ(read.outcome, ListFileRead::kNotLoaded);
    EXPECT_TRUE(read.lines.empty());
    EXPECT_EQ(read.why, "it belongs to uid 4343");
    // The save replaces it with a file of the user's.
    ASSERT_TRUE(SaveListFile(m_dir.string(), "user.txt", "10.0.0.1 x\r\n"));
    // Writing into the existing file would have kept uid 4343, so the new owner shows that a new
    // file took the name.
    struct stat info {};
    ASSERT_EQ(::stat(Path("user.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, ::getuid());
    EXPECT_EQ(ReadListFile(m_dir.string(), "user.txt").lines, std::vector<std::string>{"10.0.0.1 x"});
}

TEST_F(ListFileTest, SaveReplacesALinkInsteadOfWritingThroughIt) {
    Write("id_rsa", "PRIVATE\n");
    std::filesystem::create_symlink(Path("id_rsa"), Path("file.txt"));
    ASSERT_TRUE(SaveListFile(m_dir.string(), "file.txt", "/new\r\n"));
    // Read follows links, so it would return the new text even after a write through the link.
    // This check and the unchanged id_rsa tell the two apart.
    EXPECT_FALSE(std::filesystem::is_symlink(Path("file.txt")));
    EXPECT_EQ(Read("file.txt"), "/new\r\n");
    EXPECT_EQ(Read("id_rsa"), "PRIVATE\n");
}

TEST(SplitUserLine, SplitsAtTheFirstSpace) {
    // Spaces after the first stay in `info`. A line without a space and one that ends at its only
    // space both give an empty `info`.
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
    // Addresses are written as typed, not in the form they parse to, and the Enabled row is not
    // written. An empty second cell leaves a trailing space, which SplitUserLine reads back as an
    // empty `info`.
    EXPECT_EQ(save.fileText, "10.1 short\r\n010.0.0.1 \r\n0.0.0.0 nobody\r\nnot an ip x\r\n");
}

TEST(GatherUserList, StopsAtTheHundredthAddress) {
    std::vector<UserRow> rows;
    // Address 10.0.1.i sits at row 2i, with a Disabled row after it. The hundredth address is
    // therefore i = 99, and the marked rows past the limit are 200 (i = 100) and 202 (the one
    // added after the loop).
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
    // A path with a control byte is left out whole instead of being altered, since an altered path
    // would name a different file.
    EXPECT_EQ(FormatFileList({"/x/evil\nrel.txt", "/d", "/cr\r", "/e"}), "/d\r\n/e\r\n");
    // The length is passed because a plain literal would end at the NUL: 13 bytes before it, the
    // NUL, and 9 after it make 23.
    EXPECT_EQ(FormatFileList({std::string("/s/secret.txt\0/cute.jpg", 23), "/tab\tname", "/f"}), "/f\r\n");
}

TEST(IsListablePath, RefusesEmptyAndEveryControlByte) {
    EXPECT_TRUE(IsListablePath("/a b/\xc3\xa9t\xc3\xa9 \xff.txt"));
    EXPECT_FALSE(IsListablePath(""));
    // Covers 0x00 to 0x1f; the string built from a count and a character keeps even the NUL. 0x7f
    // lies outside this range and is checked separately.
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
        // FitsOneLine is narrower than the replacement: only CR and LF count against it, so the
        // case with a NUL, a tab and an escape still fits one line.
        EXPECT_EQ(FitsOneLine(c.in), c.in.find_first_of("\r\n") == std::string::npos);
    }
}

TEST(ReplaceControlCharacters, ReplacesEachCharacterThatReordersOrBreaksARow) {
    // A whole multi-byte sequence becomes a single question mark. After E2 80 the last bytes A8 to
    // AE are replaced while A7 and AF are kept; after E2 81, A6 to A9 are replaced and A5 is kept.
    // Literals are split where the next character is a hex digit, which the escape would otherwise
    // swallow.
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
