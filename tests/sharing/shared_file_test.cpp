// Which file a listed path may send: the note its row takes when it is added, then what a download
// opens after the folder has changed, as the owner (the user running the tests) or another user could
// have changed it. Another user's files and links need root, to give them away (chown); those rows are
// skipped for an ordinary user.
#include "sharing/shared_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "test_util.h"

namespace {

// A user that is neither the one running the tests nor root.
constexpr uid_t kOtherUid = 4343;

// A temporary folder of the test's own, the owner's: "share" holds the listed file, "home" the owner's
// other files. Removed with everything in it by the destructor.
class Folder {
public:
    explicit Folder(const std::string& prefix) : m_root(MakeTestDir(prefix)) {
        std::filesystem::create_directories(m_root / "share");
        std::filesystem::create_directories(m_root / "home");
    }
    ~Folder() { std::filesystem::remove_all(m_root); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    std::string At(const std::string& relative) const { return (m_root / relative).string(); }

    // Writes `bytes` into the file, truncating it when it exists (the same inode).
    void Write(const std::string& relative, const std::string& bytes) const {
        const UniqueFd fd(::open(At(relative).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        ASSERT_TRUE(fd.IsOpen()) << relative;
        ASSERT_EQ(::write(fd.Get(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // An editor's save: the new content in a file beside, renamed over the old name.
    void WriteAndRenameOver(const std::string& relative, const std::string& bytes,
                            uid_t owner = ::geteuid()) const {
        const std::string beside = relative + ".swp";
        Write(beside, bytes);
        GiveTo(beside, owner);
        Rename(beside, relative);
    }
    void Symlink(const std::string& target, const std::string& relative, uid_t owner = ::geteuid()) const {
        ASSERT_EQ(::symlink(target.c_str(), At(relative).c_str()), 0) << relative;
        GiveTo(relative, owner);
    }
    // Makes the file, folder or link itself (never what a link points to) belong to `owner`.
    void GiveTo(const std::string& relative, uid_t owner) const {
        if (owner != ::geteuid()) {
            ASSERT_EQ(::fchownat(AT_FDCWD, At(relative).c_str(), owner, owner, AT_SYMLINK_NOFOLLOW), 0);
        }
    }
    void Rename(const std::string& from, const std::string& to) const {
        ASSERT_EQ(::rename(At(from).c_str(), At(to).c_str()), 0) << from << " -> " << to;
    }
    void Remove(const std::string& relative) const {
        ASSERT_EQ(::unlink(At(relative).c_str()), 0) << relative;
    }
    void HardLink(const std::string& from, const std::string& to) const {
        ASSERT_EQ(::link(At(from).c_str(), At(to).c_str()), 0) << from << " -> " << to;
    }
    void Fifo(const std::string& relative) const { ASSERT_EQ(::mkfifo(At(relative).c_str(), 0600), 0); }
    void MakeFolder(const std::string& relative) const {
        ASSERT_TRUE(std::filesystem::create_directory(At(relative))) << relative;
    }

private:
    std::filesystem::path m_root;
};

// What a download of `path` gets: the bytes of the file it opened, or nothing when it is refused.
std::optional<std::string> Download(const std::string& path, const FileIdentity& noted) {
    const OpenedFile file = OpenSharedFile(path, noted);
    if (!file.fd.IsOpen()) {
        // Refused for what the path is, never answered as busy: the program has descriptors to spare.
        EXPECT_EQ(file.error, 0) << std::strerror(file.error);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(file.fd.Get(), buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    EXPECT_EQ(static_cast<off_t>(bytes.size()), file.st.st_size) << "the status is not of the file read";
    return bytes;
}

struct ServeCase {
    const char* name;
    friend void PrintTo(const ServeCase& c, std::ostream* os) { *os << c.name; }
    bool needsRoot;                             // it gives files or links to kOtherUid
    const char* listed;                         // the row's path, in the folder
    std::function<void(const Folder&)> before;  // the folder when the row is added
    std::function<void(const Folder&)> after;   // what changes before the download
    std::optional<std::string> sent;            // what the download gets; nothing: the not-found answer
};

class ServeTest : public testing::TestWithParam<ServeCase> {};

TEST_P(ServeTest, DownloadSendsTheNotedFileOrItsOwnersRenewalOnly) {
    const ServeCase& c = GetParam();
    if (c.needsRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "giving a file or link to another user (chown) needs root";
    }
    const Folder folder("halvane-served");
    ASSERT_NO_FATAL_FAILURE(c.before(folder));
    const FileIdentity noted = NoteSharedFile(folder.At(c.listed));
    ASSERT_NO_FATAL_FAILURE(c.after(folder));
    EXPECT_EQ(Download(folder.At(c.listed), noted), c.sent);
}

void Nothing(const Folder&) {}
void Notes(const Folder& f) {
    f.Write("share/notes.txt", "v1");
}
void AlbumAt(const Folder& f) {
    f.Write("home/album.txt", "album");
}
// share/notes.txt -> c1 -> ... -> c(count - 1) -> home/album.txt: `count` links, all the owner's.
void LinkChain(const Folder& f, int count) {
    AlbumAt(f);
    for (int i = 0; i < count; ++i) {
        const std::string target = i == count - 1 ? "../home/album.txt" : "c" + std::to_string(i + 1);
        f.Symlink(target, i == 0 ? "share/notes.txt" : "share/c" + std::to_string(i));
    }
}

const ServeCase kServeCases[] = {
    {"NotedFile", false, "share/notes.txt", Notes, Nothing, "v1"},
    {"NotedFileRewrittenInPlace", false, "share/notes.txt", Notes,
     [](const Folder& f) { f.Write("share/notes.txt", "version two"); }, "version two"},
    {"OwnersRelativeLink", false, "share/notes.txt",
     [](const Folder& f) {
         AlbumAt(f);
         f.Symlink("../home/album.txt", "share/notes.txt");
     },
     Nothing, "album"},
    {"OwnersAbsoluteLink", false, "share/notes.txt",
     [](const Folder& f) {
         AlbumAt(f);
         f.Symlink(f.At("home/album.txt"), "share/notes.txt");
     },
     Nothing, "album"},
    {"OwnersLinkToTheFolder", false, "linked/notes.txt",
     [](const Folder& f) {
         Notes(f);
         f.Symlink("share/", "linked");
     },
     Nothing, "v1"},
    {"FortyLinks", false, "share/notes.txt", [](const Folder& f) { LinkChain(f, 40); }, Nothing, "album"},
    {"FortyOneLinks", false, "share/notes.txt", [](const Folder& f) { LinkChain(f, 41); }, Nothing,
     std::nullopt},
    {"EditorsSaveByRenameOver", false, "share/notes.txt", Notes,
     [](const Folder& f) { f.WriteAndRenameOver("share/notes.txt", "v2"); }, "v2"},
    {"MissingWhenListedThenWrittenByTheOwner", false, "share/notes.txt", Nothing, Notes, "v1"},
    {"HardLinkInItsPlace", false, "share/notes.txt", Notes,
     [](const Folder& f) {
         f.Write("share/other.txt", "other");
         f.Remove("share/notes.txt");
         f.HardLink("share/other.txt", "share/notes.txt");
     },
     std::nullopt},
    {"AnotherFolderOfTheOwnersMovedIntoThePath", false, "share/notes.txt", Notes,
     [](const Folder& f) {
         f.MakeFolder("elsewhere");
         f.Write("elsewhere/notes.txt", "elsewhere");
         f.Rename("share", "share.old");
         f.Rename("elsewhere", "share");
     },
     std::nullopt},
    {"Removed", false, "share/notes.txt", Notes, [](const Folder& f) { f.Remove("share/notes.txt"); },
     std::nullopt},
    {"FifoInItsPlace", false, "share/notes.txt", Notes,
     [](const Folder& f) {
         f.Remove("share/notes.txt");
         f.Fifo("share/notes.txt");
     },
     std::nullopt},
    {"FifoListed", false, "share/notes.txt", [](const Folder& f) { f.Fifo("share/notes.txt"); }, Nothing,
     std::nullopt},
    {"FolderInItsPlace", false, "share/notes.txt", Notes,
     [](const Folder& f) {
         f.Remove("share/notes.txt");
         f.MakeFolder("share/notes.txt");
     },
     std::nullopt},
    {"LinkToItselfInItsPlace", false, "share/notes.txt", Notes,
     [](const Folder& f) {
         f.Remove("share/notes.txt");
         f.Symlink("notes.txt", "share/notes.txt");
     },
     std::nullopt},
    {"PathEndingInSlash", false, "share/notes.txt/", Notes, Nothing, std::nullopt},
    {"OtherUsersLinkInItsPlace", true, "share/notes.txt", Notes,
     [](const Folder& f) {
         f.Write("home/private.txt", "private");
         f.Remove("share/notes.txt");
         f.Symlink(f.At("home/private.txt"), "share/notes.txt", kOtherUid);
     },
     std::nullopt},
    {"OtherUsersLinkToAnotherFileOfTheFolder", true, "share/notes.txt",
     [](const Folder& f) {
         Notes(f);
         f.Write("share/diary.txt", "diary");
     },
     [](const Folder& f) {
         f.Remove("share/notes.txt");
         f.Symlink("diary.txt", "share/notes.txt", kOtherUid);
     },
     std::nullopt},
    // Their link leads to the very file that was noted, and is still not followed.
    {"OtherUsersLinkToTheFolderOnThePath", true, "share/sub/notes.txt",
     [](const Folder& f) {
         f.MakeFolder("share/sub");
         f.Write("share/sub/notes.txt", "v1");
     },
     [](const Folder& f) {
         f.Rename("share/sub", "share/old");
         f.Symlink("old", "share/sub", kOtherUid);
     },
     std::nullopt},
    {"OtherUsersFileInItsPlace", true, "share/notes.txt", Notes,
     [](const Folder& f) { f.WriteAndRenameOver("share/notes.txt", "theirs", kOtherUid); }, std::nullopt},
    // Written just after the removal, the new file often gets the freed inode number (ext4 here).
    {"OtherUsersFileAfterTheListedOneIsRemoved", true, "share/notes.txt", Notes,
     [](const Folder& f) {
         f.Remove("share/notes.txt");
         f.Write("share/notes.txt", "theirs");
         f.GiveTo("share/notes.txt", kOtherUid);
     },
     std::nullopt},
    {"MissingWhenListedThenWrittenByAnotherUser", true, "share/notes.txt", Nothing,
     [](const Folder& f) {
         Notes(f);
         f.GiveTo("share/notes.txt", kOtherUid);
     },
     std::nullopt},
    // A file of someone else's that the owner shares: its renewal is its owner's to make.
    {"OtherUsersFileListedThenRenewedByThem", true, "share/notes.txt",
     [](const Folder& f) {
         Notes(f);
         f.GiveTo("share/notes.txt", kOtherUid);
     },
     [](const Folder& f) { f.WriteAndRenameOver("share/notes.txt", "theirs v2", kOtherUid); }, "theirs v2"},
};

INSTANTIATE_TEST_SUITE_P(Table, ServeTest, testing::ValuesIn(kServeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A file's status with only what IsServableAs looks at.
struct stat FileStat(dev_t device, ino_t inode, uid_t owner, nlink_t links, mode_t type = S_IFREG) {
    struct stat st {};
    st.st_dev = device;
    st.st_ino = inode;
    st.st_uid = owner;
    st.st_nlink = links;
    st.st_mode = type | 0644;
    return st;
}

TEST(IsServableAs, ComparesTheNotedFileThenTheRenewalsOwnerLinksAndFolder) {
    const FileIdentity noted{true, 8, 100, 1000, 8, 50};
    const FileIdentity unknown{};
    const uid_t self = 1000;
    struct Row {
        const char* name;
        FileIdentity note;
        struct stat file;
        ino_t folder;
        bool servable;
    };
    const Row rows[] = {
        {"TheNotedFile", noted, FileStat(8, 100, 1000, 1), 50, true},
        {"TheNotedFileWithTwoLinksElsewhere", noted, FileStat(8, 100, 1000, 2), 60, true},
        {"TheNotedInodeOnAnotherUsersFile", noted, FileStat(8, 100, 2000, 1), 50, false},
        {"SameInodeOnAnotherDevice", noted, FileStat(9, 100, 2000, 1), 50, false},
        {"Renewal", noted, FileStat(8, 101, 1000, 1), 50, true},
        {"RenewalWithTwoLinks", noted, FileStat(8, 101, 1000, 2), 50, false},
        {"RenewalOfAnotherOwner", noted, FileStat(8, 101, 2000, 1), 50, false},
        {"RenewalInAnotherFolder", noted, FileStat(8, 101, 1000, 1), 51, false},
        {"NotARegularFile", noted, FileStat(8, 100, 1000, 1, S_IFIFO), 50, false},
        {"UnknownNoteOwnFile", unknown, FileStat(8, 101, 1000, 1), 77, true},
        {"UnknownNoteTwoLinks", unknown, FileStat(8, 101, 1000, 2), 77, false},
        {"UnknownNoteOtherOwner", unknown, FileStat(8, 101, 2000, 1), 77, false},
        {"UnknownNoteMatchesNoInode", unknown, FileStat(0, 0, 2000, 1), 0, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(IsServableAs(row.note, row.file, 8, row.folder, self), row.servable) << row.name;
    }
}

TEST(NoteSharedFile, NotesTheRegularFileTheWalkReachesAndItsFolder) {
    const Folder folder("halvane-noted");
    folder.Write("home/album.txt", "album");
    folder.Symlink("../home/album.txt", "share/link");
    struct stat file {};
    struct stat home {};
    ASSERT_EQ(::stat(folder.At("home/album.txt").c_str(), &file), 0);
    ASSERT_EQ(::stat(folder.At("home").c_str(), &home), 0);
    const FileIdentity expected{true, file.st_dev, file.st_ino, file.st_uid, home.st_dev, home.st_ino};
    EXPECT_EQ(NoteSharedFile(folder.At("home/album.txt")), expected);
    EXPECT_EQ(NoteSharedFile(folder.At("share/link")), expected);
    EXPECT_EQ(NoteSharedFile(folder.At("share/../home/./album.txt")), expected);
    for (const char* unknown : {"share/missing", "home", "home/", "share/link/", ""}) {
        EXPECT_FALSE(NoteSharedFile(unknown[0] == '\0' ? "" : folder.At(unknown)).known) << unknown;
    }
}

// Out of descriptors, a listed file cannot be opened, and that says nothing of the file: the download is
// answered busy (error set), never "not found". Each road: the noted file at once, the walk for a file
// not noted, and a walk through the owner's link.
TEST(OpenSharedFile, WithoutADescriptorToSpareTheFileIsBusyNotMissing) {
    const Folder folder("halvane-no-descriptors");
    folder.Write("home/album.txt", "album");
    folder.Symlink("../home/album.txt", "share/link");
    const FileIdentity noted = NoteSharedFile(folder.At("home/album.txt"));
    ASSERT_TRUE(noted.known);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    std::vector<UniqueFd> held;
    {
        rlimit lowered = old;
        lowered.rlim_cur = std::min<rlim_t>(old.rlim_cur, 256);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
        // Every descriptor the limit leaves is taken.
        for (UniqueFd fd(::dup(0)); fd.IsOpen(); fd = UniqueFd(::dup(0))) {
            held.push_back(std::move(fd));
        }
        ASSERT_EQ(errno, EMFILE);
        const struct {
            const char* name;
            std::string path;
            FileIdentity noted;
        } rows[] = {
            {"noted", folder.At("home/album.txt"), noted},
            {"not noted", folder.At("home/album.txt"), FileIdentity{}},
            {"through a link", folder.At("share/link"), noted},
        };
        for (const auto& row : rows) {
            const OpenedFile file = OpenSharedFile(row.path, row.noted);
            EXPECT_FALSE(file.fd.IsOpen()) << row.name;
            EXPECT_EQ(file.error, EMFILE) << row.name;
        }
    }
    held.clear();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &old), 0);
    // With descriptors again, the same file is sent.
    EXPECT_EQ(Download(folder.At("share/link"), noted), "album");
}

}  // namespace
