// The message by which a second start of the program hands its command line's files to the copy that
// already runs over the same lists. Pure functions over bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HandOver {
    std::vector<std::string> files;  // absolute paths, as the file system holds them
    std::string activationToken;     // $XDG_ACTIVATION_TOKEN of the second start (Wayland); may be empty
    std::string startupId;           // $DESKTOP_STARTUP_ID of the second start (X11); may be empty
    bool quit = false;               // halvane --quit: the running program is asked to end
    bool background = false;         // halvane --background: the files are taken, the window stays as it is
};

// A message longer than this is refused unread: 100 shared files of the longest Linux paths fit twice.
inline constexpr std::size_t kMaxHandOverSize = 1 << 20;

// The message: "halvane-hand-over/1", then a record per file ("F" and the path), the activation token
// ("A") and the startup id ("S") when not empty, "B" for a start in the background, "Q" when it asks the
// program to end, and "E" last; every part ends with a NUL byte, which no path and no environment value can
// hold.
std::string FormatHandOver(const HandOver& message);

// The message in `bytes`, whole: its header, then records in the order FormatHandOver writes them (a
// file's path absolute; a token or id of printable ASCII, at most 4096 bytes, each at most once), its "E"
// record and nothing after it. nullopt for anything else, and for more than kMaxHandOverSize bytes.
std::optional<HandOver> ParseHandOver(std::string_view bytes);

// Takes files off the end of `message` until its formatted message fits kMaxHandOverSize, so that a
// start naming more than a hand-over can carry hands over what fits instead of nothing. Returns how many
// files it took off.
std::size_t FitHandOver(HandOver& message);

// The running program's answer once it has taken the files: "1", followed by the decimal count of files
// it left out because its list was full when there were any. An answer of "1" alone is what versions
// before the count gave.
std::string FormatHandOverAnswer(std::size_t leftOut);

// The count of an answer (0 for "1" alone); nullopt for anything else, such as no answer at all.
std::optional<std::size_t> ParseHandOverAnswer(std::string_view bytes);

// `path` made absolute against `cwd` (an absolute folder), with "." segments and repeated slashes taken
// out; ".." and symbolic links stay as they are, so the file keeps the name it was given.
std::string AbsolutePath(std::string_view path, std::string_view cwd);
