/*
 * Works out where the lists and the help page live, then readies the lists folder. CurrentAppPlace
 * gathers the facts from the system, ChooseAppFolders decides from those facts alone, and
 * InitAppDir acts on the decision: it fills g_szAppDir, makes a personal folder, then asks
 * ListsFolderRefusal whether the folder may be used. Folder paths carry no trailing slash, so the
 * root folder is an empty string, and access and stat are given "/" in its place.
 */
#include "app/app_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "halvane_install.h"
#include "sharing/list_files.h"

char g_szAppDir[APP_DIR_SIZE];

namespace {

bool IsAbsolute(const char* path) {
    // An unset variable arrives as null and an empty one starts with its NUL, so both count as not
    // absolute.
    return path != nullptr && path[0] == '/';
}

// The XDG base directory rule: a relative $XDG_CONFIG_HOME is invalid and is ignored.
std::string ConfigHome(const AppPlace& place) {
    return IsAbsolute(place.xdgConfigHome) ? std::string(place.xdgConfigHome) : place.home + "/.config";
}

// `path` with its symbolic links resolved, or as it is when it does not exist.
std::string Resolved(const std::string& path) {
    // With a null buffer realpath allocates the result, which has to be freed once it is copied.
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) {
        return path;
    }
    std::string result(real);
    std::free(real);
    return result;
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (IsAbsolute(home)) {
        return home;
    }
    // getpwuid returns storage that a later call may overwrite; the path is copied into the
    // returned string at once.
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && IsAbsolute(entry->pw_dir) ? entry->pw_dir : "";
}

}  // namespace

AppFolders ChooseAppFolders(const AppPlace& place) {
    // A plain text comparison, so it holds only while both sides are free of symbolic links;
    // CurrentAppPlace sees to that for the install folder with Resolved.
    const bool installed = place.exeDir == place.installBinDir;
    const bool own = !installed && place.exeDirUsersAlone;
    AppFolders folders;
    folders.help = own ? place.exeDir : place.installHelpDir;
    // Help and lists are settled apart: a copy in the user's own but read-only folder still reads
    // its help there, while its lists go to the configuration folder.
    if (own && place.exeDirWritable) {
        folders.lists = place.exeDir;
    } else {
        folders.lists = ConfigHome(place) + "/halvane";
        folders.personal = true;
    }
    return folders;
}

AppPlace CurrentAppPlace() {
    AppPlace place;
    const std::string exePath = ExecutablePath();
    place.exeDir = exePath.empty() ? QCoreApplication::applicationDirPath().toStdString() : AppDirOf(exePath);
    // The reason is dropped here, since only the yes or no matters for the choice;
    // ListsFolderRefusal asks again about the folder finally chosen.
    std::string refused;
    place.exeDirUsersAlone = OpenUsersFolder(place.exeDir, refused).IsOpen();
    // The root folder is "" in exeDir, the form file.txt's path is made from.
    place.exeDirWritable = ::access(place.exeDir.empty() ? "/" : place.exeDir.c_str(), W_OK) == 0;
    place.installBinDir = Resolved(HALVANE_INSTALL_BINDIR);
    place.installHelpDir = Resolved(HALVANE_INSTALL_HELPDIR);
    place.xdgConfigHome = std::getenv("XDG_CONFIG_HOME");
    place.home = HomeFolder();
    return place;
}

std::string MakePrivateFolder(const std::string& dir) {
    std::vector<std::string> missing;
    std::string path = dir;
    struct stat info {};
    // Climbs until a folder exists, noting each missing one. With only /home/a present,
    // /home/a/.config/halvane is noted first and /home/a/.config second. An error other than "does
    // not exist" ends the climb, as nothing could be concluded about the folders above.
    while (!path.empty() && ::stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            return path + ": " + std::strerror(errno);
        }
        missing.push_back(path);
        path = AppDirOf(path);
    }
    // An empty path means the climb reached the root without a successful stat, so info holds
    // nothing to test.
    if (!path.empty() && !S_ISDIR(info.st_mode)) {
        return path + ": " + std::strerror(ENOTDIR);
    }
    // The deepest folder was noted first, so going backwards makes parents before children. EEXIST
    // passes because another process may have made the folder since the climb.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // mkdir applies the umask, which can only take rights away from 0700.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            return *it + ": " + std::strerror(errno);
        }
    }
    return {};
}

std::string ListsFolderRefusal(const std::string& dir) {
    std::string why;
    if (OpenUsersFolder(dir, why).IsOpen() || why.empty()) {
        return {};
    }
    struct stat info {};
    // Only a folder's owner or root can chmod it, so a folder of another user gets the advice to
    // have it moved away. When stat fails, the chmod text is used.
    const bool foreign = ::stat(dir.empty() ? "/" : dir.c_str(), &info) == 0 && info.st_uid != ::getuid();
    const std::string shown = dir.empty() ? "/" : dir;
    // All values go into one arg call below, which fills the places in a single pass: a folder
    // name that contains "%2" is shown as it is.
    const QString shownText = QString::fromStdString(shown), whyText = QString::fromStdString(why);
    return (foreign
                ? QCoreApplication::translate(
                      "AppFolders",
                      "Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user "
                      "could put there would decide which of your files are shared, and with whom: nothing "
                      "there is read or written, and the lists will not be kept. Have it moved away (by its "
                      "owner, or root); Halvane then makes a new one of yours.")
                      .arg(shownText, whyText)
                : QCoreApplication::translate(
                      "AppFolders",
                      "Halvane does not use the folder %1 for file.txt and user.txt: %2. Lists another user "
                      "could put there would decide which of your files are shared, and with whom: nothing "
                      "there is read or written, and the lists will not be kept. To use it, make it yours "
                      "alone: %3, then start Halvane again.")
                      .arg(shownText, whyText, QString::fromStdString("chmod go-w " + ShellQuoted(shown))))
        .toStdString();
}

AppFolders InitAppDir(const AppPlace& place, std::string& error) {
    const AppFolders folders = ChooseAppFolders(place);
    std::strncpy(g_szAppDir, folders.lists.c_str(), APP_DIR_SIZE - 1);
    // strncpy adds no NUL when the path fills the space it is given.
    g_szAppDir[APP_DIR_SIZE - 1] = '\0';
    // The folder is made before it is checked, since the check has to open it. A folder that is
    // not personal skips this step and goes straight to the check.
    if (const std::string why = folders.personal ? MakePrivateFolder(folders.lists) : std::string();
        !why.empty()) {
        // Lists kept where nobody may write would be lost at the next start without a word.
        error =
            QCoreApplication::translate("AppFolders",
                                        "The folder for file.txt and user.txt cannot be made (%1): the lists "
                                        "will not be kept.")
                .arg(QString::fromStdString(why))
                .toStdString();
        return folders;
    }
    error = ListsFolderRefusal(folders.lists);
    return folders;
}

std::string AppDirOf(std::string_view exePath) {
    const std::size_t slash = exePath.rfind('/');
    // "/opt/x/halvane" gives "/opt/x", "/halvane" gives "", and a path without a slash gives ""
    // too.
    return std::string(exePath.substr(0, slash == std::string_view::npos ? 0 : slash));
}

std::string ExecutablePath() {
    char path[APP_DIR_SIZE];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return {};
    }
    // readlink writes no NUL, so the length it returned marks the end.
    return std::string(path, static_cast<std::size_t>(length));
}

std::string ShellQuoted(const std::string& text) {
    // Empty text is not plain: it must come out as '' or the shell would see no word at all. The
    // cast keeps bytes above 127 from reaching isalnum as negative values, which it does not
    // accept.
    const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("/._-+,:@%=", c) != nullptr;
    });
    if (plain) {
        return text;
    }
    std::string quoted = "'";
    for (const char c : text) {
        // Nothing can be escaped inside single quotes, so a quote closes the string, adds an
        // escaped quote and opens it again: it's becomes 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}
