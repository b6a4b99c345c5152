// Where the windows that a test makes keep their lists.
#pragma once

#include <string>

#include "app/app_folders.h"

// Points g_szAppDir at `dir`, through the one function that writes it, as for a copy of the program
// kept in that folder, taken to be the user's alone (every read and save still checks that it is).
inline void UseListsFolder(const std::string& dir) {
    AppPlace place;
    place.exeDir = dir;
    place.exeDirUsersAlone = true;
    place.exeDirWritable = true;
    std::string error;
    InitAppDir(place, error);
}
