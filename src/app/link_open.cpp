/*
 * Hands an address to a browser program and turns a failed start into a numeric code with a
 * readable text. OpenInBrowser tries xdg-open first; when that cannot be started, it takes the
 * command registered for text/html, cuts it at its placeholder, splits it into arguments and
 * appends the address. A failing errno becomes a code of at most 32, which OpenErrorText puts into
 * words. No state is kept between calls.
 */
#include "app/link_open.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdlib>

#include "platform/spawn.h"

namespace {

constexpr const char* kPlaceholders[] = {"%u", "%U", "%f", "%F"};

// Takes the earliest hit of the codes, so their order in the table does not matter. npos is the
// largest size_t, so std::min prefers a hit to a miss, and npos comes back when no code occurs.
std::size_t FirstOf(const std::string& command, bool quoted) {
    std::size_t first = std::string::npos;
    for (const char* code : kPlaceholders) {
        const std::string needle = quoted ? "\"" + std::string(code) + "\"" : std::string(code);
        first = std::min(first, command.find(needle));
    }
    return first;
}

}  // namespace

BrowserEnvironment BrowserEnvironment::FromEnvironment() {
    const char* path = std::getenv("PATH");
    // The fixed list serves when PATH is unset; a PATH that is set but empty is kept empty.
    return {path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin", DesktopDirs::FromEnvironment()};
}

std::string CutAtPlaceholder(const std::string& command) {
    // The quoted form goes first so that its opening quote is cut too: viewer "%u" -x becomes
    // viewer and a blank, and what follows the placeholder is dropped. Without a placeholder cut
    // stays npos and substr returns the whole command.
    std::size_t cut = FirstOf(command, true);
    if (cut == std::string::npos) {
        cut = FirstOf(command, false);
    }
    return command.substr(0, cut);
}

std::vector<std::string> SplitExecLine(const std::string& exec) {
    std::vector<std::string> args;
    std::string arg;
    bool inArg = false;
    bool quoted = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted) {
            // A backslash escapes the next character inside quotes; outside them it is an ordinary
            // character. At the very end of the text it has nothing to escape and is kept.
            if (c == '\\' && i + 1 < exec.size()) {
                arg += exec[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                arg += c;
            }
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n') {
            if (inArg) {
                args.push_back(arg);
            }
            arg.clear();
            inArg = false;
            continue;
        }
        inArg = true;
        if (c == '"') {
            quoted = true;
        } else if (c == '%' && i + 1 < exec.size()) {
            // "%%" is a percent sign; any other field code has nothing to stand for here.
            if (exec[++i] == '%') {
                arg += '%';
            }
        } else {
            arg += c;
        }
    }
    // No blank follows the last argument to push it; one whose quote was left open ends here too.
    if (inArg) {
        args.push_back(arg);
    }
    // A lone %i or "" opened an argument but added nothing to it, and is removed here; --name=%c
    // stays as --name=.
    std::erase_if(args, [](const std::string& a) { return a.empty(); });
    return args;
}

std::vector<std::string> BuildBrowserCommand(const std::string& command, const std::string& target) {
    std::vector<std::string> argv = SplitExecLine(CutAtPlaceholder(command));
    // Added after the split, so blanks, quotes or percent signs in the target are not interpreted.
    argv.push_back(target);
    return argv;
}

// Expects a nonzero errno: 0 is itself a failure code here, for exhausted resources.
int OpenErrorCode(int error) {
    switch (error) {
        case ENOENT:
            return 2;
        case ENOTDIR:
        case ELOOP:
        case ENAMETOOLONG:
            return 3;
        case EACCES:
        case EPERM:
            return 5;
        case ENOMEM:
            return 8;
        case ENOEXEC:
        case ELIBBAD:
            return 11;
        case EAGAIN:
        case EMFILE:
        case ENFILE:
            return 0;
        case ETXTBSY:
            return 26;
        default:
            // Negated to stay apart from the table's codes: EIO, 5 on Linux, becomes -5 and not
            // the 5 of a denied access.
            return -error;
    }
}

std::string OpenErrorText(int code) {
    const char* text = nullptr;
    switch (code) {
        case 0:
            text = QT_TRANSLATE_NOOP("CLinkStatic", "The operating system is out\nof memory or resources.");
            break;
        case 2:
            text = QT_TRANSLATE_NOOP("CLinkStatic", "The specified file was not found.");
            break;
        case 3:
            text = QT_TRANSLATE_NOOP("CLinkStatic", "The specified path was not found.");
            break;
        case 5:
            text = QT_TRANSLATE_NOOP("CLinkStatic",
                                     "The operating system denied\naccess to the specified file.");
            break;
        case 8:
            text = QT_TRANSLATE_NOOP("CLinkStatic", "There was not enough memory to complete the operation.");
            break;
        case 11:
            text = QT_TRANSLATE_NOOP("CLinkStatic",
                                     "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).");
            break;
        case 26:
            text = QT_TRANSLATE_NOOP("CLinkStatic", "A sharing violation occurred. ");
            break;
        case 27:
            text = QT_TRANSLATE_NOOP("CLinkStatic", "The filename association is\nincomplete or invalid.");
            break;
        case 28:
            text = QT_TRANSLATE_NOOP(
                "CLinkStatic", "The DDE transaction could not\nbe completed because the request timed out.");
            break;
        case 29:
            text = QT_TRANSLATE_NOOP("CLinkStatic", "The DDE transaction failed.");
            break;
        case 30:
            text = QT_TRANSLATE_NOOP(
                "CLinkStatic",
                "The DDE transaction could not\nbe completed because other DDE transactions\nwere being "
                "processed.");
            break;
        case 31:
            text = QT_TRANSLATE_NOOP(
                "CLinkStatic", "There is no application associated\nwith the given filename extension.");
            break;
        case 32:
            text = QT_TRANSLATE_NOOP("CLinkStatic", "The specified dynamic-link library was not found.");
            break;
        default:
            break;
    }
    const QString detail =
        text != nullptr
            ? QCoreApplication::translate("CLinkStatic", text)
            : QCoreApplication::translate("CLinkStatic", "Unknown Error (%1) occurred.").arg(code);
    return QCoreApplication::translate("CLinkStatic", "Unable to open hyperlink:\n\n%1")
        .arg(detail)
        .toStdString();
}

int OpenInBrowser(const std::string& target, const BrowserEnvironment& env) {
    int error = SpawnDetached({"xdg-open", target}, env.searchPath);
    if (error == 0) {
        return OPEN_SUCCEEDED;
    }
    // No desktop opener at all is the counterpart of a file type with no association.
    const int desktopResult = error == ENOENT ? OPEN_NO_ASSOCIATION : OpenErrorCode(error);
    const std::string command = FindDefaultExec("text/html", env.dirs);
    // With nothing registered the first attempt's code stands, such as 31 when xdg-open is
    // missing. Otherwise the second attempt's code replaces it.
    if (command.empty()) {
        return desktopResult;
    }
    error = SpawnDetached(BuildBrowserCommand(command, target), env.searchPath);
    return error == 0 ? OPEN_SUCCEEDED : OpenErrorCode(error);
}
