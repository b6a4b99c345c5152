/*
 * Turns the owner's settings into a small text file and back, and puts the program's login entry
 * in place or takes it away. Loading reads lines through ReadListFile and parses them; saving
 * formats the settings and hands the text to SaveListFile. For login, the text built by
 * AutostartEntry is passed to SetAutostart, which writes it into the given folder, and
 * IsAutostartOn looks in that folder again. Nothing is remembered between calls: the files are the
 * only state.
 */
#include "app/session_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "app/app_folders.h"
#include "halvane_install.h"
#include "sharing/list_files.h"

namespace {

// Shared by the parser and the formatter, so what is saved can be read again. The "=" is part of
// it, so a longer key that starts the same does not match.
constexpr std::string_view kKeepSharing = "keep-sharing-when-closed=";

// `path` as one word of a desktop entry's Exec: bare when it holds nothing the entry's quoting rules
// read, else in double quotes; `%` doubled either way, since Exec reads it as a field code. Empty for a
// path with a character that needs an escape inside the quotes (`"`, `` ` ``, `$`, `\`): readers of
// entries disagree on those escapes.
std::string ExecWord(const std::string& path) {
    if (path.find_first_of("\"`$\\") != std::string::npos) {
        return {};
    }
    // A `%` is not among the bare characters, so a path with one is quoted as well as doubled:
    // /opt/50% off/halvane becomes "/opt/50%% off/halvane".
    const bool bare = std::all_of(path.begin(), path.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || std::strchr("/._-+,", c) != nullptr;
    });
    std::string word;
    for (const char c : path) {
        word += c == '%' ? std::string("%%") : std::string(1, c);
    }
    return bare ? word : "\"" + word + "\"";
}

}  // namespace

SessionSettings ParseSessionSettings(const std::vector<std::string>& lines) {
    SessionSettings settings;
    for (const std::string& line : lines) {
        const std::string_view text(line);
        if (text.substr(0, kKeepSharing.size()) == kKeepSharing) {
            const std::string_view value = text.substr(kKeepSharing.size());
            // Only these exact words count. After a "yes" line, one with "Yes" or "yes " changes
            // nothing, and the earlier value stays.
            if (value == "yes" || value == "no") {
                settings.keepSharing = value == "yes";
            }
        }
    }
    return settings;
}

// The text is made from the settings alone, so lines the parser passed over are not in it. A new
// setting needs both a line here and a case in ParseSessionSettings.
std::string FormatSessionSettings(const SessionSettings& settings) {
    return std::string(kKeepSharing) + (settings.keepSharing ? "yes" : "no") + "\n";
}

SessionSettings LoadSessionSettings(const std::string& folder) {
    const ListFileRead read = ReadListFile(folder, SETTINGS_NAME);
    return read.outcome == ListFileRead::kLoaded ? ParseSessionSettings(read.lines) : SessionSettings{};
}

bool SaveSessionSettings(const std::string& folder, const SessionSettings& settings) {
    return SaveListFile(folder, SETTINGS_NAME, FormatSessionSettings(settings));
}

std::string AutostartFolder(const char* xdgConfigHome, const std::string& home) {
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
        return std::string(xdgConfigHome) + "/autostart";
    }
    return home + "/.config/autostart";
}

std::string AutostartEntry(const std::string& program, bool installed) {
    const QByteArray bytes = QByteArray::fromStdString(program);
    // Decoding replaces bytes that are not valid UTF-8, so encoding again gives other bytes and
    // the comparison fails. The cast keeps the bytes of non-ASCII letters, negative where char is
    // signed, from counting as control characters.
    const bool text = QString::fromUtf8(bytes).toUtf8() == bytes &&
                      std::none_of(program.begin(), program.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    const std::string exec = installed ? std::string("halvane") : ExecWord(program);
    // An installed program is named by its command alone, so none of the path's tests apply to it.
    if (!installed && (program.empty() || program.front() != '/' || !text || exec.empty())) {
        return {};
    }
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Halvane\n"
           "Comment=Keeps sharing files in the background from login\n"
           "Exec=" +
           exec +
           " --background\n"
           "Icon=" HALVANE_APP_ID
           "\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

bool IsAutostartOn(const std::string& folder) {
    // stat follows links, so a link to a regular file counts as on, and a failure of any kind
    // reads as off.
    struct stat info {};
    return ::stat((folder + "/" + AUTOSTART_NAME).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string SetAutostart(const std::string& folder, bool on, const std::string& entry) {
    if (on) {
        // Refused before the folder is made, so a path that cannot be written leaves the disk
        // untouched.
        if (entry.empty()) {
            return "this copy's path cannot be written in a desktop entry";
        }
        if (std::string why = MakePrivateFolder(folder); !why.empty()) {
            return why;
        }
        if (!SaveListFile(folder, AUTOSTART_NAME, entry)) {
            // Copied at once, because the calls below may change errno. OpenUsersFolder is called
            // here only for the reason it puts in `why`.
            const int error = errno;
            // EPERM: the folder is not the user's alone, and its refusal says why.
            std::string why;
            if (error == EPERM) {
                OpenUsersFolder(folder, why);
            }
            return folder + ": " + (why.empty() ? std::strerror(error) : why);
        }
        return {};
    }
    std::string why;
    const UniqueFd dir = OpenUsersFolder(folder, why);
    if (!dir.IsOpen()) {
        // No folder: no entry either.
        return errno == ENOENT ? std::string() : folder + ": " + (why.empty() ? std::strerror(errno) : why);
    }
    // Removal goes through the opened folder, not its path, so it acts on the very folder that was
    // checked. An entry already gone is success, so switching off twice returns "" both times.
    if (::unlinkat(dir.Get(), AUTOSTART_NAME, 0) != 0 && errno != ENOENT) {
        return folder + "/" + AUTOSTART_NAME + ": " + std::strerror(errno);
    }
    return {};
}
