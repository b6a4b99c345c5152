// Where the lists and the help page live: beside a copy in a folder of the user's alone, in the user's
// configuration folder for an installed copy and any other; a first start that makes that folder, and
// one that finds it, or the lists in it, open to other users.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/app_folders.h"
#include "app/share_dlg.h"
#include "app_dir.h"
#include "offline_window.h"
#include "test_util.h"

namespace fs = std::filesystem;

namespace {

// Each table row describes a place in plain values, so root's and other users' folders are covered
// without making them. Lists stay beside the program only when its folder is the user's alone,
// writable and not the install's own bin folder; failing one of the three sends them to the
// configuration folder.
TEST(AppFolders, ListsBesideACopyInTheUsersOwnFolderElseInTheUsersConfiguration) {
    struct Row {
        const char* name;
        const char* exeDir;
        bool usersAlone;  // exeDir is the user's, and no one else may write it
        bool writable;
        // Compared with exeDir as a whole folder: /usr/bin/old is below /usr/bin and still does
        // not count as installed.
        const char* binDir;
        // Null, empty and relative values all fall back to .config under home; only an absolute
        // path is taken.
        const char* xdgConfigHome;
        const char* home;
        const char* lists;
        // Help needs one condition less than the lists: the read-only /home/ann/ro keeps its own
        // help page while its lists go elsewhere.
        const char* help;
        // True in the rows whose lists are in the configuration folder, false where they stay
        // beside the program.
        bool personal;
    };
    const Row rows[] = {
        {"build-folder copy", "/home/ann/halvane/build/src/app", true, true, "/usr/bin", "/home/ann/cfg",
         "/home/ann", "/home/ann/halvane/build/src/app", "/home/ann/halvane/build/src/app", false},
        {"copy in the root folder, run by root", "", true, true, "/usr/bin", nullptr, "/root", "", "", false},
        {"installed, XDG_CONFIG_HOME unset", "/usr/bin", false, false, "/usr/bin", nullptr, "/home/ann",
         "/home/ann/.config/halvane", "/usr/share/halvane", true},
        {"installed, XDG_CONFIG_HOME empty", "/usr/bin", false, false, "/usr/bin", "", "/home/ann",
         "/home/ann/.config/halvane", "/usr/share/halvane", true},
        {"installed, XDG_CONFIG_HOME relative", "/usr/bin", false, false, "/usr/bin", "cfg/x", "/home/ann",
         "/home/ann/.config/halvane", "/usr/share/halvane", true},
        {"installed, XDG_CONFIG_HOME set", "/usr/bin", false, false, "/usr/bin", "/srv/a b/conf", "/home/ann",
         "/srv/a b/conf/halvane", "/usr/share/halvane", true},
        {"installed, run by root who owns and may write the prefix", "/usr/bin", true, true, "/usr/bin",
         nullptr, "/root", "/root/.config/halvane", "/usr/share/halvane", true},
        {"copy in a folder of the user's below the install's bin", "/usr/bin/old", true, true, "/usr/bin",
         nullptr, "/home/ann", "/usr/bin/old", "/usr/bin/old", false},
        {"copy in a folder of the user's that it cannot write", "/home/ann/ro", true, false, "/usr/bin",
         "/home/ann/cfg", "/home/ann", "/home/ann/cfg/halvane", "/home/ann/ro", true},
        {"copy in root's folder, run by a user", "/opt/halvane", false, false, "/usr/bin", "/home/ann/cfg",
         "/home/ann", "/home/ann/cfg/halvane", "/usr/share/halvane", true},
        // Another user may have put lists and a help page beside the copy: neither is taken from there.
        {"copy in a 1777 folder", "/tmp/share", false, true, "/usr/bin", nullptr, "/home/ann",
         "/home/ann/.config/halvane", "/usr/share/halvane", true},
        {"copy in the user's folder that the group may write", "/home/ann/team", false, true, "/usr/bin",
         "/home/ann/cfg", "/home/ann", "/home/ann/cfg/halvane", "/usr/share/halvane", true},
        {"copy in another user's folder that the user may write", "/home/bob/bin", false, true, "/usr/bin",
         nullptr, "/home/ann", "/home/ann/.config/halvane", "/usr/share/halvane", true},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the row's name
    // tells which one failed.
    for (const Row& row : rows) {
        AppPlace place;
        place.exeDir = row.exeDir;
        place.exeDirUsersAlone = row.usersAlone;
        place.exeDirWritable = row.writable;
        place.installBinDir = row.binDir;
        place.installHelpDir = "/usr/share/halvane";
        place.xdgConfigHome = row.xdgConfigHome;
        place.home = row.home;
        const AppFolders folders = ChooseAppFolders(place);
        EXPECT_EQ(folders.lists, row.lists) << row.name;
        EXPECT_EQ(folders.help, row.help) << row.name;
        EXPECT_EQ(folders.personal, row.personal) << row.name;
    }
}

// Saves g_szAppDir, which the other window tests rely on, and puts it back.
class FirstStart : public testing::Test {
protected:
    // exeDir equals installBinDir, so these tests start as an installed copy and the lists go to
    // the configuration folder. The bin folder is really made, so that a test can check that
    // nothing was written into it; home is only named, which leaves its creation to the code under
    // test.
    void SetUp() override {
        m_saved = g_szAppDir;
        m_dir = MakeTestDir("halvane-folders");
        fs::create_directory(m_dir / "bin");
        m_place.exeDir = (m_dir / "bin").string();
        m_place.installBinDir = m_place.exeDir;
        m_place.installHelpDir = (m_dir / "share/halvane").string();
        m_place.home = (m_dir / "home").string();
    }
    void TearDown() override {
        // The old folder is set again before the tree is deleted, so the global does not name a
        // removed folder when the next test starts.
        UseListsFolder(m_saved);
        fs::remove_all(m_dir);
    }

    // The mask keeps the set-id and sticky bits along with the permissions and drops the file
    // type. A failed stat is recorded as a test failure and gives 0, since `info` starts zeroed.
    static unsigned ModeOf(const fs::path& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    }

    std::string m_saved;
    fs::path m_dir;
    AppPlace m_place;
};

TEST_F(FirstStart, MakesTheMissingFolderPrivateAndStartsWithEmptyLists) {
    const std::string xdg = (m_dir / "conf").string();
    // The cast gives both elements of the braced list one type; a bare nullptr beside a const
    // char* would not compile. The two rounds use separate folders, so the second is a first start
    // as well.
    for (const char* xdgConfigHome : {static_cast<const char*>(nullptr), xdg.c_str()}) {
        m_place.xdgConfigHome = xdgConfigHome;
        const fs::path lists =
            xdgConfigHome == nullptr ? m_dir / "home/.config/halvane" : m_dir / "conf/halvane";
        SCOPED_TRACE(lists.string());
        std::string error;
        const AppFolders folders = InitAppDir(m_place, error);
        ASSERT_EQ(error, "");
        EXPECT_EQ(folders.help, m_place.installHelpDir);
        EXPECT_EQ(std::string(g_szAppDir), lists.string());
        EXPECT_EQ(ModeOf(lists), 0700u);
        // The parent was missing too, .config in one round and conf in the other, so folders made
        // on the way must be as private as the last one.
        EXPECT_EQ(ModeOf(lists.parent_path()), 0700u);

        FakeServer server;
        CShareDlg dlg(nullptr, server.Hooks());
        EXPECT_EQ(dlg.m_fileList.GetItemCount(), 0);
        EXPECT_EQ(dlg.m_userList.GetItemCount(), 0);
        // The start writes both lists, empty, into the new folder and nothing beside the program.
        EXPECT_EQ(fs::file_size(lists / "file.txt"), 0u);
        // fs::file_size throws for a missing file, so these checks also prove that both files were
        // made.
        EXPECT_EQ(fs::file_size(lists / "user.txt"), 0u);
        EXPECT_TRUE(fs::is_empty(m_dir / "bin"));
    }
}

TEST_F(FirstStart, KeepsAnExistingFolderAndItsLists) {
    const fs::path lists = m_dir / "conf/halvane";
    fs::create_directories(lists);
    // This is mode 0750: the group may read but not write, so the folder is accepted. The check
    // after InitAppDir proves that it is not tightened to 0700, the mode a new folder gets.
    fs::permissions(lists, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    std::ofstream(lists / "user.txt", std::ios::binary) << "127.0.0.2 ann\r\n";
    const std::string xdg = (m_dir / "conf").string();
    m_place.xdgConfigHome = xdg.c_str();
    std::string error;
    InitAppDir(m_place, error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(ModeOf(lists), 0750u);
    FakeServer server;
    CShareDlg dlg(nullptr, server.Hooks());
    // The one planted line must come back as one row; a start that took the folder for a new one
    // would show none.
    EXPECT_EQ(dlg.m_userList.GetItemCount(), 1);
}

TEST_F(FirstStart, SaysWhyTheFolderCannotBeMade) {
    // A plain file in the path makes creation fail for root as well, whom permission bits would
    // not stop, so the test gives the same result under either account.
    std::ofstream(m_dir / "conf") << "a file where a folder should be";
    const std::string xdg = (m_dir / "conf").string();
    m_place.xdgConfigHome = xdg.c_str();
    std::string error;
    // The chosen folder is returned even when it cannot be made. This call also fills `error`, so
    // it has to come before the check of the text.
    EXPECT_EQ(InitAppDir(m_place, error).lists, xdg + "/halvane");
    EXPECT_EQ(error, "The folder for file.txt and user.txt cannot be made (" + xdg +
                         "/halvane: Not a directory): the lists will not be kept.");
}

// An existing lists folder that another user owns or may write: the start says so, and what to do; the
// window neither loads nor writes it, and its saves do not say it a second time.
class RefusedFolder : public FirstStart {
protected:
    // The base's SetUp comes first because m_dir and m_place are needed here. The configuration
    // path is a member rather than a local, so the characters handed to m_place outlive this
    // method.
    void SetUp() override {
        FirstStart::SetUp();
        m_xdg = (m_dir / "conf").string();
        m_lists = m_dir / "conf/halvane";
        m_place.xdgConfigHome = m_xdg.c_str();
        fs::create_directories(m_lists);
        // Both lists hold an entry, so an empty window later proves that they were not read,
        // rather than that there was nothing to read.
        std::ofstream(m_lists / "user.txt", std::ios::binary) << "127.0.0.7 me\r\n";
        std::ofstream(m_lists / "file.txt", std::ios::binary) << "/home/ann/.ssh/id_rsa\r\n";
    }
    // The folder's names and the planted lists' bytes, as they were planted.
    void ExpectUntouched() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_lists)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is read in no particular order, so the names are sorted before they are
        // compared. The full list is compared, so an extra file left behind by a save fails too.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"file.txt", "user.txt"}));
        EXPECT_EQ(ReadFile(m_lists / "user.txt"), "127.0.0.7 me\r\n");
        EXPECT_EQ(ReadFile(m_lists / "file.txt"), "/home/ann/.ssh/id_rsa\r\n");
    }
    // Read as binary, so that the planted line ends are compared byte for byte. A file that cannot
    // be opened gives an empty string, which then fails the comparison.
    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Starts as the program does: InitAppDir, then a window told of the folder when InitAppDir spoke.
    void ExpectRefused(const std::string& said) {
        // `said` is the full text, compared exactly. The lists folder is still set to the refused
        // one, so the empty window below is due to the refusal and not to looking elsewhere.
        std::string error;
        InitAppDir(m_place, error);
        EXPECT_EQ(error, said);
        EXPECT_EQ(std::string(g_szAppDir), m_lists.string());
        {
            // The inner block destroys the first window and its server before the files are
            // checked, so a write made on closing would be caught as well, and the second window
            // starts on its own.
            FakeServer server;
            CShareDlg dlg(nullptr, server.Hooks(), {}, !error.empty());
            EXPECT_EQ(dlg.m_userList.GetItemCount(), 0);
            EXPECT_EQ(dlg.m_fileList.GetItemCount(), 0);
            EXPECT_EQ(Notices(dlg), std::vector<std::string>{});
            // Notices are checked before and after the drop: neither opening the window nor acting
            // in it may repeat what InitAppDir has already said.
            dlg.OnDropFiles({m_lists.string()});
            EXPECT_EQ(Notices(dlg), std::vector<std::string>{});
        }
        ExpectUntouched();
        // A window that no start told says it once itself, with the same words.
        FakeServer server;
        CShareDlg dlg(nullptr, server.Hooks());
        EXPECT_EQ(dlg.m_userList.GetItemCount(), 0);
        dlg.OnDropFiles({m_lists.string()});
        // The comparison with a list of one text fails both when the notice is missing and when
        // the drop brings a second one.
        EXPECT_EQ(Notices(dlg), std::vector<std::string>{said});
        ExpectUntouched();
    }

    std::string m_xdg;
    fs::path m_lists;
};

TEST_F(RefusedFolder, OthersMayWriteIt) {
    // Group write alone, write for everyone, and write for everyone with the sticky bit. That bit
    // limits who may delete or rename files but lets others add them, so it does not make the
    // folder acceptable. A refused start changes nothing, so each round finds the same planted
    // lists.
    for (const unsigned mode : {0775u, 0777u, 01777u}) {
        fs::permissions(m_lists, fs::perms(mode));
        char octal[8];
        // Padding to four digits turns 0775 into "0775", while 01777 is already "1777"; the
        // message must show the mode in this form.
        std::snprintf(octal, sizeof octal, "%04o", mode);
        SCOPED_TRACE(octal);
        ExpectRefused("Halvane does not use the folder " + m_lists.string() +
                      " for file.txt and user.txt: other users may write it (mode " + octal +
                      "). Lists another user could put there would decide which of your files are shared, "
                      "and with whom: nothing there is read or written, and the lists will not be kept. To "
                      "use it, make it yours alone: chmod go-w " +
                      m_lists.string() + ", then start Halvane again.");
    }
}

TEST_F(RefusedFolder, AnotherUserOwnsIt) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "giving the folder to another user needs root";
    }
    // chown takes a number that need not belong to an account, so no user has to be set up.
    // Without the new owner the rest would prove nothing, hence ASSERT.
    ASSERT_EQ(::chown(m_lists.c_str(), 4343, 4343), 0);
    ExpectRefused("Halvane does not use the folder " + m_lists.string() +
                  " for file.txt and user.txt: it belongs to uid 4343. Lists another user could put there "
                  "would decide which of your files are shared, and with whom: nothing there is read or "
                  "written, and the lists will not be kept. Have it moved away (by its owner, or root); "
                  "Halvane then makes a new one of yours.");
}

// Here the folder itself is acceptable, as the empty error shows, so it is the check of each
// single file that keeps the lists out.
TEST_F(FirstStart, ListsThatAreNotFilesOfTheUsersAloneAreNotLoadedAndTheWindowSaysSoOnce) {
    const fs::path lists = m_dir / "conf/halvane";
    fs::create_directories(lists);
    const std::string xdg = (m_dir / "conf").string();
    m_place.xdgConfigHome = xdg.c_str();
    // The owner's private file, a line of which would whitelist an address, reached through a link.
    std::ofstream(m_dir / "id_rsa", std::ios::binary) << "127.0.0.7 me\r\n";
    // The target's line would make a row if the link were followed, so the empty user list below
    // shows that it was not.
    fs::create_symlink(m_dir / "id_rsa", lists / "user.txt");
    std::ofstream(lists / "file.txt", std::ios::binary) << "/home/ann/.ssh/id_rsa\r\n";
    // Set explicitly because the mode of a newly made file depends on the umask, and the expected
    // message names 0666.
    fs::permissions(lists / "file.txt", fs::perms(0666));
    std::string error;
    InitAppDir(m_place, error);
    ASSERT_EQ(error, "");
    FakeServer server;
    CShareDlg dlg(nullptr, server.Hooks());
    EXPECT_EQ(dlg.m_userList.GetItemCount(), 0);
    EXPECT_EQ(dlg.m_fileList.GetItemCount(), 0);
    // Both refusals share one notice, user.txt first and a blank line between them; two separate
    // notices would fail this comparison.
    EXPECT_EQ(
        Notices(dlg),
        std::vector<std::string>{
            "user.txt in " + lists.string() +
            " was not loaded: it is a symbolic link. Only a file of yours that nobody else may write is "
            "loaded; the next save replaces it.\n\nfile.txt in " +
            lists.string() +
            " was not loaded: other users may write it (mode 0666). Only a file of yours that nobody "
            "else may write is loaded; the next save replaces it."});
    // The start's saves replaced both, the link itself and not the file it named.
    EXPECT_FALSE(fs::is_symlink(lists / "user.txt"));
    EXPECT_EQ(fs::file_size(lists / "user.txt"), 0u);
    EXPECT_EQ(fs::file_size(lists / "file.txt"), 0u);
    // A file emptied in place would have kept mode 0666; 0600 shows that a new one took its place.
    EXPECT_EQ(fs::status(lists / "file.txt").permissions(), fs::perms(0600));
    // Saving through the link would have emptied this file, so its unchanged content proves that
    // only the link was replaced.
    std::ifstream key(m_dir / "id_rsa", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(key), {}), "127.0.0.7 me\r\n");
}

}  // namespace
