// The desktop's register of applications (freedesktop.org MIME applications and desktop entries), read
// only: which command opens a MIME type. Plain files, any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The XDG base directories that the lookup searches, most important first.
struct DesktopDirs {
    std::string configHome;               // $XDG_CONFIG_HOME or ~/.config
    std::vector<std::string> configDirs;  // $XDG_CONFIG_DIRS or /etc/xdg
    std::string dataHome;                 // $XDG_DATA_HOME or ~/.local/share
    std::vector<std::string> dataDirs;    // $XDG_DATA_DIRS or /usr/local/share:/usr/share
    std::vector<std::string> desktops;    // $XDG_CURRENT_DESKTOP's names in lower case

    static DesktopDirs FromEnvironment();
};

// The value of `key` in `[group]` of a desktop-entry style text (a .desktop or mimeapps.list file),
// with the general escapes (\s \n \t \r \\) undone; nullopt when the group or key is missing.
std::optional<std::string> ReadDesktopValue(std::string_view text, std::string_view group,
                                            std::string_view key);

// The Exec line of the desktop's default application for `mimeType`: the first installed entry named
// for it in the mimeapps.list files (then the legacy defaults.list, then the mimeinfo.cache files), in
// freedesktop.org's order. Empty when none is registered or its entry has no Exec line.
std::string FindDefaultExec(const std::string& mimeType, const DesktopDirs& dirs);
