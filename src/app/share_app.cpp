#include "app/share_app.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDBusConnection>
#include <QIcon>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app_folders.h"
#include "app/command_line.h"
#include "app/hand_over_receiver.h"
#include "app/handover.h"
#include "app/instance.h"
#include "app/session_settings.h"
#include "app/session_shell.h"
#include "app/share_dlg.h"
#include "app/share_session.h"
#include "app/translations.h"
#include "halvane_install.h"
#include "halvane_version.h"
#include "platform/gui_dialogs.h"
#include "platform/gui_signals.h"
#include "platform/privileges.h"
#include "receiving/receiving_desk.h"
#include "server/listener.h"
#include "sharing/list_files.h"
#include "sharing/published_tables.h"

namespace {

#ifdef HALVANE_BENCH_NULL_NOTIFY
// Benchmark build only: the server's texts reach a receiver that returns at once, so that bench/run can
// tell what the window's synchronous handling of each chunk costs a download.
class NullNotifyTarget final : public NotifyTarget {
public:
    long Deliver(unsigned /*msg*/, const char* /*text*/) override { return 0; }
};
#endif

// The server's start as the window asks for it, on the port bound before the privileges went, with the
// program's receiving desk.
ServerHooks WindowServerHooks(BoundPort bound, ReceivingDesk* receiving) {
    auto port = std::make_shared<BoundPort>(std::move(bound));
    ServerHooks hooks = ServerHooks::Real(receiving);
    hooks.start = [port, receiving](char* pszUrls, NotifyTarget* hNotifyWnd, unsigned nNotifyMsg) {
#ifdef HALVANE_BENCH_NULL_NOTIFY
        static NullNotifyTarget target;
        hNotifyWnd = &target;
#endif
        ServerOptions options;
        options.receiving = receiving;
        return StartServer(pszUrls, hNotifyWnd, nNotifyMsg, std::move(*port), options);
    };
    return hooks;
}

// How long a later start waits for the running program to take its files (the running one may still be
// starting, or busy in a modal box of its own).
constexpr std::chrono::milliseconds kHandOverLimit{10000};
// --quit may wait for the owner to answer the exit question.
constexpr std::chrono::milliseconds kQuitLimit{120000};

// Says on standard error what is wrong with the file named `file` on the command line.
void TellFile(const std::string& file, const char* why) {
    std::fprintf(stderr, "halvane: %s: %s\n", TerminalText(file).c_str(), why);
}

// The command line's files as absolute paths against the working folder; a file that is not there, or
// whose name Halvane cannot list, is reported and left out. With the desktop's activation token and
// startup id, for the running program.
HandOver HandOverOf(const std::vector<std::string>& files) {
    HandOver handOver;
    std::error_code error;
    const std::string cwd = std::filesystem::current_path(error).native();
    const bool haveCwd = !error && !cwd.empty();
    for (const std::string& file : files) {
        if (file.empty() || (file.front() != '/' && !haveCwd)) {
            TellFile(file, "cannot tell where it is");
            continue;
        }
        const std::string path = AbsolutePath(file, cwd);
        if (!IsListablePath(path)) {
            TellFile(file,
                     "its name holds a control character (such as a line break), which Halvane does "
                     "not share");
            continue;
        }
        if (::access(path.c_str(), F_OK) != 0) {
            TellFile(file, std::strerror(errno));
            continue;
        }
        handOver.files.push_back(path);
    }
    for (auto [name, value] : {std::pair{"XDG_ACTIVATION_TOKEN", &handOver.activationToken},
                               std::pair{"DESKTOP_STARTUP_ID", &handOver.startupId}}) {
        const char* text = std::getenv(name);
        if (text != nullptr && std::string_view(text).size() <= 4096 &&
            std::all_of(text, text + std::strlen(text), [](char c) { return c >= 0x20 && c <= 0x7E; })) {
            *value = text;
        }
    }
    return handOver;
}

// Raises the soft limit on open descriptors toward the hard one, as servers do: each download, upload
// and kept file holds descriptors, and the usual soft limit of 1024 is kept low for programs that use
// select(), which nothing here does. At most kDescriptors: the programs Halvane starts inherit the limit,
// and some walk every descriptor below it.
void RaiseDescriptorLimit() {
    constexpr rlim_t kDescriptors = 65536;
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= kDescriptors) {
        return;
    }
    limit.rlim_cur = std::min(limit.rlim_max, kDescriptors);
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

// What a command line that asks for no window gets: the exit status of --help, --version or an error;
// nullopt for a start.
std::optional<int> AnswerWithoutWindow(const CommandLine& line, int argc, char** argv) {
    switch (line.action) {
        case CommandLine::kError:
            std::fprintf(stderr, "halvane: %s\nTry 'halvane --help' for more information.\n",
                         TerminalText(line.error).c_str());
            return 2;
        case CommandLine::kHelp: {
            // The parser names the program after the application object; no display is opened. Qt reads
            // the environment from here on: not while the installed program holds its capability.
            if (const std::string why = DropPrivileges(); !why.empty()) {
                std::fprintf(stderr, "halvane: cannot give up its privileges (%s)\n", why.c_str());
                return 1;
            }
            const QCoreApplication core(argc, argv);
            std::fputs(CommandLineHelp().c_str(), stdout);
            return 0;
        }
        case CommandLine::kVersion:
            std::printf("halvane %s\n", HALVANE_VERSION);
            return 0;
        case CommandLine::kRun:
        case CommandLine::kQuit:
            break;
    }
    return std::nullopt;
}

// One program per personal lists folder: a later start hands its files to the one that runs, before it
// binds a port (it would take 81) or reads the lists (it would save over the other's). Returns the exit
// status when this start ends here; else nullopt, with `claim` holding the folder when it could.
std::optional<int> ClaimOrHandOver(const AppPlace& place, const HandOver& handOver, InstanceClaim& claim) {
    const AppFolders folders = ChooseAppFolders(place);
    if (!folders.personal) {
        return std::nullopt;
    }
    // What one message can carry goes over; the rest is named here, where the files were named.
    HandOver message = handOver;
    FitHandOver(message);
    InstanceStart start = InstanceStart::ClaimOrHandOver(
        InstancePathsFor(folders.lists, std::getenv("XDG_RUNTIME_DIR")), message, kHandOverLimit);
    switch (start.outcome) {
        case InstanceStart::kHandedOver:
            for (std::size_t i = message.files.size(); i < handOver.files.size(); ++i) {
                TellFile(handOver.files[i],
                         "not handed over: the names together are longer than one "
                         "hand-over takes (1 MiB)");
            }
            if (start.leftOut > 0) {
                std::fprintf(stderr,
                             "halvane: %zu of the files were not added: Halvane shares at most %d files. "
                             "The window names them.\n",
                             start.leftOut, MAX_SHARED_FILES);
            }
            return 0;
        case InstanceStart::kNoAnswer:
            std::fprintf(stderr, "halvane: Halvane runs with the lists in %s, but %s.\n",
                         TerminalText(folders.lists).c_str(), TerminalText(start.why).c_str());
            return 1;
        case InstanceStart::kAlone:
            std::fprintf(stderr, "halvane: cannot tell whether Halvane already runs (%s)\n",
                         TerminalText(start.why).c_str());
            break;
        case InstanceStart::kFirst:
            claim = std::move(start.claim);
            break;
    }
    return std::nullopt;
}

// halvane --quit: asks the program that runs over the same lists to end, and never starts one. Returns
// 0 when it ended, 1 when none ran or it went on (its owner declined, or it did not answer).
int AskToQuit(const AppPlace& place) {
    const AppFolders folders = ChooseAppFolders(place);
    if (!folders.personal) {
        std::fprintf(stderr, "halvane: --quit reaches only a Halvane that keeps its lists in your folders\n");
        return 1;
    }
    HandOver message;
    message.quit = true;
    const InstancePaths paths = InstancePathsFor(folders.lists, std::getenv("XDG_RUNTIME_DIR"));
    InstanceStart start = InstanceStart::ClaimOrHandOver(paths, message, kQuitLimit);
    switch (start.outcome) {
        case InstanceStart::kHandedOver:
            // It answers before it stops its server: ended means its lock is free, so that a start
            // right after finds no program ending.
            if (!InstanceStart::WaitForEnd(paths, kHandOverLimit)) {
                std::fprintf(stderr, "halvane: Halvane is ending but has not ended yet\n");
                return 1;
            }
            return 0;
        case InstanceStart::kFirst:
            // Held for a moment only: what this start claimed goes with it.
            std::fprintf(stderr, "halvane: no Halvane runs with the lists in %s\n",
                         TerminalText(folders.lists).c_str());
            return 1;
        case InstanceStart::kNoAnswer:
            std::fprintf(stderr, "halvane: Halvane runs with the lists in %s and goes on\n",
                         TerminalText(folders.lists).c_str());
            return 1;
        case InstanceStart::kAlone:
            std::fprintf(stderr, "halvane: cannot tell whether Halvane runs (%s)\n",
                         TerminalText(start.why).c_str());
            return 1;
    }
    return 1;
}

// The Qt application's names and icon, by which the desktop matches its windows with the menu entry.
void NameApplication() {
    QApplication::setApplicationDisplayName(QStringLiteral(HALVANE_DISPLAY_NAME));
    QApplication::setApplicationVersion(QStringLiteral(HALVANE_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/halvane.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral(HALVANE_APP_ID));
}

// The shell's options for the program at `place` with `folders`: its settings in the lists folder, its
// entry at login.
SessionShell::Options SessionOptions(const AppPlace& place, const AppFolders& folders, bool background) {
    SessionShell::Options options;
    options.listsFolder = folders.lists;
    options.background = background;
    options.autostartFolder = AutostartFolder(place.xdgConfigHome, place.home);
    const std::string program = ExecutablePath();
    options.autostartEntry = AutostartEntry(program, place.exeDir == place.installBinDir);
    options.bus = QDBusConnection::sessionBus();
    return options;
}

// The window for the rest of the program's life, shown or kept in the background by the session, with
// the server from its start to its end; the later starts' hand-overs come in on `claim`. Returns the exit
// status.
int RunWindow(const AppPlace& place, BoundPort bound, const HandOver& handOver, const InstanceClaim& claim) {
    // A logout, kill or Ctrl+C ends the program at once, without the exit question, from the first
    // message box on; exit() also ends the loops of a message box or menu that is open.
    CShareDlg* pDlg = nullptr;
    bool bEnded = false;
    EndSignalWatcher watcher([&pDlg, &bEnded](int) {
        bEnded = true;
        if (pDlg != nullptr) {
            pDlg->EndWithoutQuestion();
        }
        QCoreApplication::exit(0);
    });

    std::string folderError;
    const AppFolders folders = InitAppDir(place, folderError);
    if (!folderError.empty()) {
        std::fprintf(stderr, "halvane: %s\n", folderError.c_str());
    }

    // Before the server starts, and gone only after it stopped (declared before the window, it outlives
    // the window too): the server's workers and the window both hold it.
    ReceivingDesk desk;
    ShareSession session(WindowServerHooks(std::move(bound), &desk), !folderError.empty(),
                         QDBusConnection::sessionBus(),
                         QIcon(QStringLiteral(":/halvane.png")).pixmap(48).toImage());
    CShareDlg dlg(session, nullptr, folders.help);
    pDlg = &dlg;
    // The program ends with the window's end (the exit question, Quit, a signal), not with its last window
    // hidden: a window kept in the background is hidden too.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&dlg, &QDialog::finished, [] { QCoreApplication::exit(0); });
    SessionShell shell(dlg, SessionOptions(place, folders, handOver.background));
    const HandOverReceiver receiver(
        claim.ListenFd(), [&dlg, &shell](const HandOver& message) -> std::optional<std::size_t> {
            if (message.quit) {
                return shell.Quit() ? std::optional<std::size_t>(0) : std::nullopt;
            }
            if (message.background) {
                return dlg.OnDropFiles(message.files).leftOut.size();
            }
            return shell.ShowWindow(message.files, message.activationToken, message.startupId);
        });
    if (!handOver.files.empty()) {
        dlg.OnDropFiles(handOver.files);
    }
    // Told once the server runs, with the lists empty: a box before it would hold every client, those
    // the owner is about to let in too, until the owner answers.
    if (!folderError.empty()) {
        ShowMessageBox(nullptr, folderError, BoxButtons::Ok, BoxIcon::Exclamation);
    }
    if (!bEnded) {
        shell.Start();
        QApplication::exec();
    }
    pDlg = nullptr;

    // Workers blocked in a notification would keep StopServer waiting on this very thread.
    session.CloseNotifications();
    StopServerOrEnd();
    return 0;
}

}  // namespace

int CShareApp::InitInstance(int argc, char** argv) {
    // Before Qt and the server start their threads, so that all of them inherit the mask.
    BlockEndSignals();
    const CommandLine line = ReadCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (const std::optional<int> status = AnswerWithoutWindow(line, argc, argv)) {
        return *status;
    }
    const AppPlace place = CurrentAppPlace();
    if (line.action == CommandLine::kQuit) {
        return AskToQuit(place);
    }
    RaiseDescriptorLimit();
    HandOver handOver = HandOverOf(line.files);
    handOver.background = line.background;
    InstanceClaim claim;
    if (const std::optional<int> status = ClaimOrHandOver(place, handOver, claim)) {
        return *status;
    }

    // Port 80 needs a privilege (the installed program's file capability). It is used here and given up
    // before Qt reads anything from the environment: Qt loads plugins from folders that QT_PLUGIN_PATH
    // and its kin name, even in a program started with capabilities. Capabilities are per thread: no
    // thread exists yet.
    BoundPort bound = BindServerPort();
    if (const std::string why = DropPrivileges(); !why.empty()) {
        std::fprintf(stderr, "halvane: cannot give up its privileges (%s)\n", why.c_str());
        return 1;
    }
    QApplication app(argc, argv);
    NameApplication();
    // Qt's own catalogue of a right-to-left language turns the whole program's layout around.
    const Translations translations;
    return RunWindow(place, std::move(bound), handOver, claim);
}
