/*
 * Finds the command that opens a MIME type by reading the desktop's configuration files afresh on
 * each call. FromEnvironment turns the XDG variables into a DesktopDirs, from which MimeAppsLists
 * builds the candidate paths. FindDefaultExec reads those in order, takes the entry ids listed for
 * the type and looks up each id as a desktop entry until one is found. Lists and entries share one
 * format, so both go through ReadDesktopValue. A file that cannot be opened counts as absent, and
 * the search moves on.
 */
#include "platform/desktop.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Empty items are dropped: "a;;b;" split at ';' gives "a" and "b". Empty text gives no items,
// which is what makes FromEnvironment fall back to its default directories.
std::vector<std::string> SplitList(std::string_view text, char separator) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further separator find() gives npos; capped to the text's size, it still
        // yields the last item, and start then passes the size and ends the loop.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) {
            items.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return items;
}

// An unset variable and an empty one give the same result, so one empty() check in the caller
// covers both.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

std::string Unescape(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is copied as it is, which also
        // keeps the ++i below inside the text.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        // Stepping i here consumes the pair as a whole: the three characters \\s become \s, not a
        // backslash and a space.
        switch (value[++i]) {
            case 's':
                out += ' ';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case '\\':
                out += '\\';
                break;
            // Other escapes belong to the Exec quoting, which the caller undoes.
            default:
                out += '\\';
                out += value[i];
                break;
        }
    }
    return out;
}

// The mimeapps.list files in the order freedesktop.org's MIME applications rules give: per directory the
// desktop-specific files first.
std::vector<std::string> MimeAppsLists(const DesktopDirs& dirs) {
    std::vector<std::string> configs{dirs.configHome};
    configs.insert(configs.end(), dirs.configDirs.begin(), dirs.configDirs.end());
    std::vector<std::string> datas{dirs.dataHome};
    datas.insert(datas.end(), dirs.dataDirs.begin(), dirs.dataDirs.end());
    std::vector<std::string> lists;
    auto addDir = [&](const std::string& dir) {
        for (const std::string& desktop : dirs.desktops) {
            lists.push_back(dir + "/" + desktop + "-mimeapps.list");
        }
        lists.push_back(dir + "/mimeapps.list");
    };
    for (const std::string& dir : configs) {
        addDir(dir);
    }
    for (const std::string& dir : datas) {
        addDir(dir + "/applications");
    }
    // The legacy files follow the mimeapps.list files of all directories, so they decide only when
    // none of those names an installed entry.
    for (const std::string& dir : datas) {
        lists.push_back(dir + "/applications/defaults.list");
    }
    for (const std::string& dir : datas) {
        lists.push_back(dir + "/applications/mimeinfo.cache");
    }
    return lists;
}

// The file of desktop entry `id` in the first data directory that holds it.
std::optional<std::string> ReadDesktopEntry(const std::string& id, const DesktopDirs& dirs) {
    // The user's own directory comes first, so an entry there hides a system-wide one with the
    // same id.
    std::vector<std::string> datas{dirs.dataHome};
    datas.insert(datas.end(), dirs.dataDirs.begin(), dirs.dataDirs.end());
    for (const std::string& dir : datas) {
        if (auto text = ReadFile(dir + "/applications/" + id)) {
            return text;
        }
    }
    return std::nullopt;
}

}  // namespace

DesktopDirs DesktopDirs::FromEnvironment() {
    const std::string home = Environment("HOME");
    DesktopDirs dirs;
    dirs.configHome = Environment("XDG_CONFIG_HOME");
    if (dirs.configHome.empty()) {
        dirs.configHome = home + "/.config";
    }
    dirs.configDirs = SplitList(Environment("XDG_CONFIG_DIRS"), ':');
    if (dirs.configDirs.empty()) {
        dirs.configDirs = {"/etc/xdg"};
    }
    dirs.dataHome = Environment("XDG_DATA_HOME");
    if (dirs.dataHome.empty()) {
        dirs.dataHome = home + "/.local/share";
    }
    dirs.dataDirs = SplitList(Environment("XDG_DATA_DIRS"), ':');
    if (dirs.dataDirs.empty()) {
        dirs.dataDirs = {"/usr/local/share", "/usr/share"};
    }
    for (std::string desktop : SplitList(Environment("XDG_CURRENT_DESKTOP"), ':')) {
        for (char& c : desktop) {
            // The cast keeps bytes above 127 from reaching tolower() as negative values, for which
            // its behaviour is undefined.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        dirs.desktops.push_back(desktop);
    }
    return dirs;
}

// Scans line by line, with inGroup telling whether the last header seen was the wanted one. The
// first match wins, and a key with nothing after '=' gives an empty string, not nullopt.
std::optional<std::string> ReadDesktopValue(std::string_view text, std::string_view group,
                                            std::string_view key) {
    bool inGroup = false;
    for (const std::string& rawLine : SplitList(text, '\n')) {
        const std::string_view line = Trim(rawLine);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            // The length check makes the match exact: "MIME Cache" needs a line of 12 characters,
            // so "[MIME Cache 2]" does not open the group.
            inGroup = line.size() == group.size() + 2 && line.substr(1, group.size()) == group &&
                      line.back() == ']';
            continue;
        }
        // Only the first '=' separates, so "Exec=env A=1 app" gives "env A=1 app".
        const std::size_t equals = line.find('=');
        if (inGroup && equals != std::string_view::npos && Trim(line.substr(0, equals)) == key) {
            // Trimmed before unescaping, so that a space written as \s at either end survives.
            return Unescape(Trim(line.substr(equals + 1)));
        }
    }
    return std::nullopt;
}

std::string FindDefaultExec(const std::string& mimeType, const DesktopDirs& dirs) {
    for (const std::string& list : MimeAppsLists(dirs)) {
        const std::optional<std::string> text = ReadFile(list);
        if (!text) {
            continue;
        }
        const bool isCache = list.ends_with("/mimeinfo.cache");
        const std::optional<std::string> ids =
            ReadDesktopValue(*text, isCache ? "MIME Cache" : "Default Applications", mimeType);
        if (!ids) {
            continue;
        }
        // The first entry that is installed wins; one that is not is passed over.
        for (const std::string& id : SplitList(*ids, ';')) {
            if (const std::optional<std::string> entry = ReadDesktopEntry(id, dirs)) {
                const std::optional<std::string> exec = ReadDesktopValue(*entry, "Desktop Entry", "Exec");
                // An installed entry without an Exec line ends the search with an empty result;
                // later ids and lists are not tried.
                return exec.value_or("");
            }
        }
    }
    return {};
}
