// Where the program keeps file.txt and user.txt, and where it finds its help page: beside the executable
// for a copy in a folder that is the user's alone, in the user's configuration folder for an installed
// copy and for a copy in anyone else's folder.
#pragma once

#include <string>
#include <string_view>

// Room for any path Linux hands out (PATH_MAX) and its NUL.
inline constexpr int APP_DIR_SIZE = 4096;

// The directory that holds file.txt and user.txt, without a trailing "/" ("" for the root directory):
// the executable's own for a copy in a folder of the user's alone, the user's configuration folder
// otherwise (ChooseAppFolders). Written only by InitAppDir, once by the program before the window
// exists (and by each test for its own folder); read-only afterwards, by any thread without a lock.
extern char g_szAppDir[APP_DIR_SIZE];

// The directory part of an executable's absolute path: everything before its last "/".
std::string AppDirOf(std::string_view exePath);

// The executable's absolute path (/proc/self/exe), or empty when the system does not tell.
std::string ExecutablePath();

// What the choice looks at. Paths are absolute and free of symbolic links.
struct AppPlace {
    std::string exeDir;  // the folder that holds the running executable
    // Whether exeDir belongs to the user who runs the program (getuid) and neither its group nor other
    // users may write it (WhyNotUsersAlone).
    bool exeDirUsersAlone = false;
    bool exeDirWritable = true;  // whether this process may create files in exeDir
    std::string installBinDir;   // the bin folder of the prefix the program was built to be installed in
    std::string installHelpDir;  // where that install keeps help.html
    const char* xdgConfigHome = nullptr;  // $XDG_CONFIG_HOME as the environment holds it; null when unset
    std::string home;                     // the user's home folder
};

struct AppFolders {
    std::string lists;      // holds file.txt and user.txt; no trailing "/"
    std::string help;       // holds help.html
    bool personal = false;  // lists is the user's own folder, to be created (mode 0700) when missing
};

// The folders for a program at `place`. An executable in the install's bin folder is installed: its
// lists go to $XDG_CONFIG_HOME/halvane (~/.config/halvane when the variable is unset, empty or not
// absolute), whoever runs it, root included, so that nothing is ever written into the prefix, and its
// help page is the install's. A copy in a folder of the user's alone keeps both beside itself, the lists
// too unless it cannot write there, in which case they go to the user's folder. A copy in a folder that
// someone else owns or may write (a 1777 one, another user's) takes nothing from it, since another
// user could have put lists or a help page there: it runs as the installed program does. Pure.
AppFolders ChooseAppFolders(const AppPlace& place);

// The place of the running program: its executable (/proc/self/exe) and its folder's owner and mode, the
// configured install folders with their symbolic links resolved, $XDG_CONFIG_HOME, and $HOME (the
// password database's home when $HOME is unset or not absolute).
AppPlace CurrentAppPlace();

// Creates `dir` and any missing parent with mode 0700 (the XDG rule for the folders it names); an
// existing folder is left as it is. Returns "" on success, else why it failed.
std::string MakePrivateFolder(const std::string& dir);

// What keeps the folder `dir` from holding the lists, as the owner is told it: "" when it is a directory
// of the user's alone (OpenUsersFolder), or when it cannot be opened at all; else a message that names the
// folder, its owner or mode, and what to do.
std::string ListsFolderRefusal(const std::string& dir);

// Chooses the folders for `place` and points g_szAppDir at the lists folder, creating it first when it
// is the user's own and missing. Returns the folders chosen; `error` is "" when the lists folder can be
// used, else what to tell the owner: that it cannot be made, or why it is refused (ListsFolderRefusal).
// g_szAppDir names it all the same: every read and save checks the folder again and leaves a refused
// one alone. Main thread, before the window exists.
AppFolders InitAppDir(const AppPlace& place, std::string& error);

// `text` as one word of a shell command line: as it is when it holds only characters no shell reads
// specially, else in single quotes.
std::string ShellQuoted(const std::string& text);
