/*
 * Checks on a real file system how a receive folder is opened or refused, and how an incoming file
 * is written and then named in it. The path is the same in most tests: a ReceiveFolder opens
 * root/Halvane, IncomingFile::Create announces a size, Write adds bytes at an offset, and Finish
 * returns the name given, or an empty string with the reason in Error(). Tests that run over both
 * unseen ways delete the folder at the top of each pass and let ReceiveFolder make it again, so a
 * pass inherits nothing from the one before. Many results are proved by comparing the folder's
 * listing before and after.
 */
#include "receiving/received_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/unique_fd.h"
#include "receiving/test_files.h"
#include "test_util.h"

namespace {

// A uid that no test runs as: the other local user who may own a folder.
constexpr uid_t kOtherUser = 4343;

// The ways a file is written unseen that a real file system takes: each test of what is written runs
// over both.
constexpr UnseenWay kBothWays[] = {UnseenWay::kUnnamedFile, UnseenWay::kHiddenFile};

const char* WayName(UnseenWay way) {
    // Anything but kHiddenFile reads as "unnamed file", so a third way would need its own text
    // here or failures would be traced under the wrong label.
    return way == UnseenWay::kHiddenFile ? "hidden file" : "unnamed file";
}

// A temporary folder of the test's own ("root"), in which the received files' folder is root/Halvane;
// removed with everything in it afterwards.
class ReceivedFileTest : public testing::Test {
protected:
    void SetUp() override { m_root = MakeTestDir("halvane-received"); }
    void TearDown() override {
        std::error_code ignored;
        // A test may leave the root with another mode; the owner needs read, write and search on
        // it for remove_all to empty it. An error here is dropped because remove_all copes with a
        // root that is already gone.
        std::filesystem::permissions(m_root, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_root);
    }
    // SetUp makes only the root. Halvane itself appears when a ReceiveFolder is opened or a test
    // makes it, which lets the tests choose what stands at this path first.
    std::string FolderPath() const { return (m_root / "Halvane").string(); }
    std::string At(const std::string& name) const { return (m_root / "Halvane" / name).string(); }
    std::vector<std::string> Names() const { return FolderNames(FolderPath()); }
    std::string Read(const std::string& name) const { return ReadWhole(At(name)); }
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before the next call reads or lists it. The folder must exist already.
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(At(name), std::ios::binary) << bytes;
    }

    std::filesystem::path m_root;
};

TEST_F(ReceivedFileTest, MakesAMissingFolderPrivate) {
    const ReceiveFolder folder(FolderPath());
    ASSERT_TRUE(folder.IsOpen()) << folder.Why();
    EXPECT_EQ(folder.Why(), "");
    struct stat info {};
    ASSERT_EQ(::stat(FolderPath().c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask keeps the set-id and sticky bits as well as the permissions, so the mode must be
    // exactly 0700.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
}

// A folder that another user could change under the owner's feet, or that is not the one named.
TEST_F(ReceivedFileTest, RefusesAFolderThatIsNotTheUsersAlone) {
    enum Setup { kLinkToFolder, kDanglingLink, kRegularFile, kMode, kParentMode, kNoParent };
    const struct {
        const char* name;
        Setup setup;
        // Read only for kMode and kParentMode; the other rows leave it 0.
        mode_t mode;
        // Compared as a whole string, so the wording and the four octal digits of the mode are
        // part of what is tested.
        const char* why;
    } rows[] = {
        {"link to a private folder", kLinkToFolder, 0, "it is a symbolic link"},
        {"link to nowhere", kDanglingLink, 0, "it is a symbolic link"},
        {"a regular file", kRegularFile, 0, "it is not a folder"},
        {"group may write", kMode, 0770, "other users may write it (mode 0770)"},
        {"others may write", kMode, 0703, "other users may write it (mode 0703)"},
        {"sticky and anyone may write", kMode, 01777, "other users may write it (mode 1777)"},
        {"its folder anyone may write", kParentMode, 01777,
         "its folder is not yours alone: other users may write it (mode 1777)"},
        {"its folder missing", kNoParent, 0, "its folder cannot be opened: No such file or directory"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Deleting the root itself, not just its contents, also drops a mode that an earlier row
        // set on it.
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "elsewhere");
        std::string path = FolderPath();
        switch (row.setup) {
            case kLinkToFolder:
                // The target is made private so that the link is the one thing left to object to;
                // a looser target could be refused for its mode and hide a missing link check.
                std::filesystem::permissions(m_root / "elsewhere", std::filesystem::perms::owner_all);
                std::filesystem::create_directory_symlink(m_root / "elsewhere", path);
                break;
            case kDanglingLink:
                std::filesystem::create_directory_symlink(m_root / "nowhere", path);
                break;
            case kRegularFile:
                std::ofstream(path) << "x";
                break;
            case kMode:
                ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
                // mkdir's mode is cut by the umask: 0770 under a umask of 022 would come out as
                // 0750 and no longer be writable by the group. chmod sets the row's bits exactly.
                ASSERT_EQ(::chmod(path.c_str(), row.mode), 0);
                break;
            case kParentMode:
                // Halvane is not made here, so the refusal has to come from looking at the folder
                // above it, before anything is created. The sticky bit does not excuse a parent
                // that others may write.
                ASSERT_EQ(::chmod(m_root.c_str(), row.mode), 0);
                break;
            case kNoParent:
                // Two levels are absent here. Only the last one may be made by ReceiveFolder, so
                // the lack of "missing" is an error and not something to create.
                path = (m_root / "missing" / "Halvane").string();
                break;
        }
        const ReceiveFolder folder(path);
        EXPECT_FALSE(folder.IsOpen());
        EXPECT_EQ(folder.Fd(), -1);
        EXPECT_EQ(folder.Why(), row.why);
        // Nothing is made through a link, nor beside a refused folder.
        EXPECT_TRUE(FolderNames((m_root / "elsewhere").string()).empty());
        // Creating a folder through the dangling link would have made this path.
        EXPECT_FALSE(std::filesystem::exists(m_root / "nowhere"));
        // A refused folder can still be handed to Create, which reports the failure in its status.
        EXPECT_EQ(IncomingFile::Create(folder, 1).Status(), CreateStatus::kFailed);
    }
}

TEST_F(ReceivedFileTest, RefusesAnotherUsersFolder) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root gives a folder to another user";
    }
    ASSERT_EQ(::mkdir(FolderPath().c_str(), 0700), 0);
    // The mode stays 0700, so the owner is the only thing wrong with this folder. The uid must
    // match the number spelled out in the expected reason below.
    ASSERT_EQ(::chown(FolderPath().c_str(), kOtherUser, kOtherUser), 0);
    const ReceiveFolder folder(FolderPath());
    EXPECT_FALSE(folder.IsOpen());
    EXPECT_EQ(folder.Why(), "it belongs to uid 4343");
}

// What is in the folder before a file arrives under the same name: it stays as it was, and the file
// takes the next free numbered name.
TEST_F(ReceivedFileTest, NeverReplacesNorFollowsWhatIsThere) {
    enum Kind { kNothing, kFile, kFileAndFirstNumber, kDanglingLink, kLinkOutside, kFolder };
    const struct {
        const char* name;
        Kind kind;
        // The name Finish must return, which is also the one name added to the listing.
        const char* given;
    } rows[] = {
        {"free name", kNothing, "a.txt"},
        {"an existing file", kFile, "a (1).txt"},
        {"an existing file and its first number", kFileAndFirstNumber, "a (2).txt"},
        {"a link to nowhere", kDanglingLink, "a (1).txt"},
        {"a link to a file outside", kLinkOutside, "a (1).txt"},
        {"a folder", kFolder, "a (1).txt"},
    };
    // Lies beside the folder rather than in it, so clearing the folder leaves it in place and a
    // write through the link would show in its contents.
    const std::string outside = (m_root / "outside.txt").string();
    for (const UnseenWay way : kBothWays) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(WayName(way)) + ": " + row.name);
            std::filesystem::remove_all(FolderPath());
            // Written afresh for each row, so damage done in one row is not reported again in the
            // next.
            std::ofstream(outside, std::ios::binary) << "the owner's own";
            // Opened before the switch because opening is what makes the folder that Put, symlink
            // and mkdir then fill.
            const ReceiveFolder folder(FolderPath(), 0, way);
            ASSERT_TRUE(folder.IsOpen()) << folder.Why();
            switch (row.kind) {
                case kNothing:
                    break;
                case kFile:
                    Put("a.txt", "old");
                    break;
                case kFileAndFirstNumber:
                    Put("a.txt", "old");
                    Put("a (1).txt", "old 1");
                    break;
                case kDanglingLink:
                    // The target does not exist. An open that followed the link with O_CREAT would
                    // make it, which the check for made-through-link below would catch.
                    ASSERT_EQ(::symlink((m_root / "made-through-link").c_str(), At("a.txt").c_str()), 0);
                    break;
                case kLinkOutside:
                    ASSERT_EQ(::symlink(outside.c_str(), At("a.txt").c_str()), 0);
                    break;
                case kFolder:
                    ASSERT_EQ(::mkdir(At("a.txt").c_str(), 0700), 0);
                    break;
            }
            const std::vector<std::string> before = Names();
            const std::string bytes = "new bytes\n";
            EXPECT_EQ(ReceiveWhole(folder, "a.txt", bytes), row.given);
            EXPECT_EQ(Read(row.given), bytes);
            // The listing must be the old one plus the given name and nothing else, so a leftover
            // hidden file fails too. With "a (1).txt" and "a.txt" there before, "a (2).txt" is
            // appended and sorting puts it between them.
            std::vector<std::string> expected = before;
            expected.push_back(row.given);
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(Names(), expected);
            if (row.kind == kFile || row.kind == kFileAndFirstNumber) {
                EXPECT_EQ(Read("a.txt"), "old");
            }
            if (row.kind == kFileAndFirstNumber) {
                EXPECT_EQ(Read("a (1).txt"), "old 1");
            }
            if (row.kind == kDanglingLink || row.kind == kLinkOutside) {
                // is_symlink looks at the link itself, so it holds for a dangling one and fails if
                // the link was replaced by a file.
                EXPECT_TRUE(std::filesystem::is_symlink(At("a.txt")));
            }
            EXPECT_FALSE(std::filesystem::exists(m_root / "made-through-link"));
            EXPECT_EQ(ReadWhole(outside), "the owner's own");
        }
    }
}

TEST_F(ReceivedFileTest, FilesOfOneBatchWithOneNameAreNumbered) {
    for (const UnseenWay way : kBothWays) {
        SCOPED_TRACE(WayName(way));
        std::filesystem::remove_all(FolderPath());
        const ReceiveFolder folder(FolderPath(), 0, way);
        ASSERT_TRUE(folder.IsOpen()) << folder.Why();
        EXPECT_EQ(ReceiveWhole(folder, "a.txt", "first"), "a.txt");
        EXPECT_EQ(ReceiveWhole(folder, "a.txt", "second"), "a (1).txt");
        EXPECT_EQ(ReceiveWhole(folder, "a.txt", "third"), "a (2).txt");
        // Sorted by bytes: the space after "a" comes before the dot, so the numbered names precede
        // the plain one.
        EXPECT_EQ(Names(), (std::vector<std::string>{"a (1).txt", "a (2).txt", "a.txt"}));
        EXPECT_EQ(Read("a.txt"), "first");
        EXPECT_EQ(Read("a (1).txt"), "second");
        EXPECT_EQ(Read("a (2).txt"), "third");
    }
}

// A folder that holds every numbered name a file could get: the search for a free one ends, and the
// file is not given a name past the bound nor over one that is there.
TEST_F(ReceivedFileTest, GivesUpWhenEveryNumberedNameIsTaken) {
    const ReceiveFolder folder(FolderPath(), 0);
    ASSERT_TRUE(folder.IsOpen()) << folder.Why();
    // Starts at the plain name and ends at number kMaxNameTries - 1, so the bound counts the
    // unnumbered name as one of the tries.
    for (unsigned n = 0; n < kMaxNameTries; ++n) {
        const std::string name = n == 0 ? "a.txt" : "a (" + std::to_string(n) + ").txt";
        // O_EXCL makes the setup fail if a name is already there, so each pass takes one more
        // name.
        const UniqueFd fd(::open(At(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        ASSERT_TRUE(fd.IsOpen()) << name;
    }
    const std::vector<std::string> before = Names();
    IncomingFile file = IncomingFile::Create(folder, 3);
    ASSERT_EQ(file.Status(), CreateStatus::kReady) << file.Error();
    ASSERT_TRUE(file.Write(0, "new"));
    EXPECT_EQ(file.Finish("a.txt"), "");
    EXPECT_EQ(file.Error(), EEXIST);
    // Assigning an empty file drops the unfinished one. That has to happen before the listing,
    // because a file still being written may have a hidden name in the folder.
    file = IncomingFile();
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(Read("a (9999).txt"), "");
    // Running out of names for a.txt does not spoil the folder: another name is still given at the
    // first try.
    EXPECT_EQ(ReceiveWhole(folder, "b.txt", "b"), "b.txt");
}

TEST_F(ReceivedFileTest, AResumedWriteGoesOnWhereItStopped) {
    const std::string bytes = ContentOf("resumed.bin", 300001);
    for (const UnseenWay way : kBothWays) {
        SCOPED_TRACE(WayName(way));
        std::filesystem::remove_all(FolderPath());
        const ReceiveFolder folder(FolderPath(), 0, way);
        IncomingFile file = IncomingFile::Create(folder, bytes.size());
        ASSERT_EQ(file.Status(), CreateStatus::kReady) << file.Error();
        // The size is odd, so the parts differ: 150000 bytes first, then 150001. The refused
        // offsets are 150001, one past the end so far, and 149999, one before it.
        const std::size_t half = bytes.size() / 2;
        ASSERT_TRUE(file.Write(0, std::string_view(bytes).substr(0, half)));
        EXPECT_EQ(file.Received(), half);
        // The offset a client resumes at is checked: a gap or a repeat is refused, nothing written.
        EXPECT_FALSE(file.Write(half + 1, "x"));
        EXPECT_EQ(file.Error(), EINVAL);
        EXPECT_FALSE(file.Write(half - 1, "x"));
        EXPECT_EQ(file.Received(), half);
        // Resumes at Received(), which the two refusals left unchanged; had either moved it, this
        // write or the final comparison would fail.
        ASSERT_TRUE(file.Write(file.Received(), std::string_view(bytes).substr(half)));
        EXPECT_EQ(file.Received(), bytes.size());
        ASSERT_EQ(file.Finish("resumed.bin"), "resumed.bin");
        EXPECT_EQ(Read("resumed.bin"), bytes);
    }
}

TEST_F(ReceivedFileTest, RefusesBytesPastTheAnnouncedSizeAndAnUnfinishedName) {
    for (const UnseenWay way : kBothWays) {
        SCOPED_TRACE(WayName(way));
        std::filesystem::remove_all(FolderPath());
        const ReceiveFolder folder(FolderPath(), 0, way);
        IncomingFile file = IncomingFile::Create(folder, 10);
        ASSERT_EQ(file.Status(), CreateStatus::kReady) << file.Error();
        // Eleven bytes for a size of ten are refused whole. The ten that would fit are not kept,
        // so Received() stays 0.
        EXPECT_FALSE(file.Write(0, "12345678901"));
        EXPECT_EQ(file.Error(), EFBIG);
        EXPECT_EQ(file.Received(), 0u);
        ASSERT_TRUE(file.Write(0, "123456"));
        // Six of ten bytes are there. Finish refuses with EINVAL but keeps the file open for
        // writing, which the later writes rely on.
        EXPECT_EQ(file.Finish("short.txt"), "");
        EXPECT_EQ(file.Error(), EINVAL);
        // The offset is right, but 6 + 5 = 11 exceeds the size; the next write of four bytes ends
        // exactly at 10.
        EXPECT_FALSE(file.Write(6, "78901"));
        EXPECT_EQ(file.Error(), EFBIG);
        ASSERT_TRUE(file.Write(6, "7890"));
        EXPECT_FALSE(file.Write(10, "1"));
        // Names SafeReceivedName never gives: a path, a hidden name, nothing.
        for (const std::string_view bad :
             {std::string_view(), std::string_view("a/b"), std::string_view(".halvane-0000000000000000.part"),
              std::string_view(".."), std::string_view("a\0b", 3)}) {
            // A refused name costs nothing: the same file is offered several bad ones in turn and
            // is still finished under a good one afterwards.
            EXPECT_EQ(file.Finish(bad), "") << bad;
            EXPECT_EQ(file.Error(), EINVAL);
        }
        EXPECT_EQ(file.Finish("whole.txt"), "whole.txt");
        EXPECT_EQ(Read("whole.txt"), "1234567890");
        // A finished file takes nothing more, and is named once.
        EXPECT_FALSE(file.Write(10, ""));
        // Returns an empty string rather than "whole (1).txt", so a repeated Finish cannot leave a
        // second copy.
        EXPECT_EQ(file.Finish("whole.txt"), "");
        EXPECT_EQ(Names(), std::vector<std::string>{"whole.txt"});
    }
}

TEST_F(ReceivedFileTest, ADroppedFileLeavesTheFolderAsItWas) {
    for (const UnseenWay way : kBothWays) {
        SCOPED_TRACE(WayName(way));
        std::filesystem::remove_all(FolderPath());
        const ReceiveFolder folder(FolderPath(), 0, way);
        Put("kept.txt", "kept");
        const std::vector<std::string> before = Names();
        {
            IncomingFile file = IncomingFile::Create(folder, 1000);
            ASSERT_EQ(file.Status(), CreateStatus::kReady) << file.Error();
            ASSERT_TRUE(file.Write(0, std::string(500, 'x')));
            // Moved twice: only the last owner takes it back, once.
            IncomingFile moved(std::move(file));
            IncomingFile again;
            again = std::move(moved);
            EXPECT_EQ(again.Received(), 500u);
            // Shows the two ways apart while the write is under way: the hidden file adds one name
            // to the listing, the unnamed one adds none.
            if (way == UnseenWay::kHiddenFile) {
                EXPECT_EQ(Names().size(), before.size() + 1);
            } else {
                EXPECT_EQ(Names(), before);
            }
        }
        EXPECT_EQ(Names(), before);
        EXPECT_EQ(Read("kept.txt"), "kept");
    }
}

TEST_F(ReceivedFileTest, AReceivedFileIsTheOwnersAloneAndNeverExecutable) {
    for (const UnseenWay way : kBothWays) {
        SCOPED_TRACE(WayName(way));
        std::filesystem::remove_all(FolderPath());
        const ReceiveFolder folder(FolderPath(), 0, way);
        // With no umask to take bits away, the mode is what the file was made with.
        const mode_t umask = ::umask(0);
        const std::string name = ReceiveWhole(folder, "run.sh", "#!/bin/sh\n");
        ::umask(umask);
        ASSERT_EQ(name, "run.sh");
        struct stat info {};
        // lstat describes the entry itself, so a link at this name would fail the regular-file
        // check instead of passing for its target.
        ASSERT_EQ(::lstat(At(name).c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        // One link means that the final name is the only one left; a hidden name still pointing at
        // the same file would make it two.
        EXPECT_EQ(info.st_nlink, 1u);
        EXPECT_EQ(info.st_uid, ::geteuid());
    }
}

// The hidden file exists for file systems without O_TMPFILE. A writer's leftover is removed by the next
// open of the folder; a hidden file still being written, a link or a name of another pattern is not.
TEST_F(ReceivedFileTest, TheNextOpenRemovesWhatAKilledWriterLeft) {
    const ReceiveFolder folder(FolderPath(), 0, UnseenWay::kHiddenFile);
    ASSERT_TRUE(folder.IsOpen()) << folder.Why();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child kills itself with SIGKILL in the middle of a write, so no destructor gets to
    // remove the hidden file. Reaching _exit(1) means the setup failed; it ends the child without
    // running the rest of the test program a second time.
    if (child == 0) {
        IncomingFile file = IncomingFile::Create(folder, 100);
        if (file.Status() == CreateStatus::kReady && file.Write(0, std::string(50, 'x'))) {
            ::raise(SIGKILL);
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Tells the intended kill from the child's _exit(1), which would be a normal exit.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    std::vector<std::string> left = Names();
    ASSERT_EQ(left.size(), 1u);
    const std::string leftover = left[0];
    // The prefix has 9 characters, the middle part 16 and ".part" 5, which makes 30.
    EXPECT_TRUE(leftover.rfind(".halvane-", 0) == 0 && leftover.size() == 30) << leftover;

    // This link's name fits the pattern exactly, so only its being a link can spare it. Its
    // target, kept.txt, is written next and must keep its contents.
    ASSERT_EQ(::symlink(At("kept.txt").c_str(), At(".halvane-0123456789abcdef.part").c_str()), 0);
    Put("kept.txt", "kept");
    Put(".halvane-notours.part", "kept");
    IncomingFile writing = IncomingFile::Create(folder, 10);
    ASSERT_EQ(writing.Status(), CreateStatus::kReady);
    // Taken while the leftover is still there: the expected listing is this one with that single
    // name erased.
    const std::vector<std::string> whileWriting = Names();

    // The removal happens while this second folder is opened, with the first folder and its
    // unfinished file still in use.
    const ReceiveFolder reopened(FolderPath());
    ASSERT_TRUE(reopened.IsOpen()) << reopened.Why();
    std::vector<std::string> expected = whileWriting;
    expected.erase(std::find(expected.begin(), expected.end(), leftover));
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(Read("kept.txt"), "kept");
    // Surviving in the listing is not enough: the file must still accept its bytes and get its
    // name after the other open has cleaned up.
    ASSERT_TRUE(writing.Write(0, "0123456789"));
    EXPECT_EQ(writing.Finish("later.txt"), "later.txt");
    EXPECT_EQ(Read("later.txt"), "0123456789");
}

}  // namespace
