// What the owner sets for the program's life beyond its window: whether closing the window keeps
// sharing, and whether Halvane starts at login. Kept apart from file.txt and user.txt, which stay as they
// are whatever is set here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The settings file in the lists folder (g_szAppDir), beside file.txt and user.txt.
inline constexpr const char* SETTINGS_NAME = "settings.txt";

struct SessionSettings {
    // Closing the window hides it; the server, knocks, offers and receiving go on.
    bool keepSharing = false;
};

// The settings that `lines` (as ReadListFile splits them) set: "keep-sharing-when-closed=yes" or "=no";
// any other line is left alone, a later line wins.
SessionSettings ParseSessionSettings(const std::vector<std::string>& lines);
std::string FormatSessionSettings(const SessionSettings& settings);

// Read and written as the lists are (ReadListFile, SaveListFile): only a file of the user's alone in a
// folder of the user's alone is read; the save replaces the whole file or nothing. A missing or refused
// file reads as the defaults. The save returns false with errno set.
SessionSettings LoadSessionSettings(const std::string& folder);
bool SaveSessionSettings(const std::string& folder, const SessionSettings& settings);

// The folder the desktop starts entries from at login: $XDG_CONFIG_HOME/autostart, or
// `home`/.config/autostart when the variable is unset, empty or not absolute.
std::string AutostartFolder(const char* xdgConfigHome, const std::string& home);
// The name of Halvane's entry in it.
inline constexpr const char* AUTOSTART_NAME = "halvane.desktop";

// The entry that starts `program` at login in the background: "halvane" when it is the installed
// program, found on PATH, else its absolute path, quoted as a desktop entry's Exec quotes. Empty when the
// path cannot be written in one (not UTF-8, or a control character).
std::string AutostartEntry(const std::string& program, bool installed);

// Whether Halvane's entry is in `folder` (a regular file, as the desktop would read it).
bool IsAutostartOn(const std::string& folder);
// Writes the entry (making `folder` with mode 0700 when missing) or removes it. Returns "" on success,
// else why not, in a few words.
std::string SetAutostart(const std::string& folder, bool on, const std::string& entry);
