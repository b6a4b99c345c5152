// Start-up and end of the halvane program.
#pragma once

#include <string>
#include <string_view>

// Room for any path Linux hands out (PATH_MAX) and its NUL.
inline constexpr int APP_DIR_SIZE = 4096;

// The directory that holds file.txt and user.txt, without a trailing "/" ("" for the root directory):
// the executable's own for a copy in a folder it can write, the user's configuration folder for an
// installed copy (ChooseAppFolders). Written once by CShareApp before the window exists; read-only
// afterwards, by any thread without a lock.
extern char g_szAppDir[APP_DIR_SIZE];

// The directory part of an executable's absolute path: everything before its last "/".
std::string AppDirOf(std::string_view exePath);

// The executable's absolute path (/proc/self/exe), or empty when the system does not tell.
std::string ExecutablePath();

class CShareApp {
public:
    // Runs the program: the window, modal, for the whole life of the process; the server from the
    // window's start to the end. Returns the process's exit status. Main thread, once.
    int InitInstance(int argc, char** argv);
};
