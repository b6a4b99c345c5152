// For tests of the window alone: no server behind it and no lists left over from an earlier test.
#pragma once

#include <cstdio>
#include <string>

#include "app/app_folders.h"
#include "app/share_dlg.h"

// The window's lists are kept beside the test program: gone, so that a window starts empty.
inline void RemoveListFiles() {
    std::remove((std::string(g_szAppDir) + "/file.txt").c_str());
    std::remove((std::string(g_szAppDir) + "/user.txt").c_str());
}

// A server start that does nothing and reports port 80.
inline ServerHooks NoServer() {
    return {[](char*, NotifyTarget*, unsigned) { return true; }, [] { return ServerStatus{80, 0}; }};
}
