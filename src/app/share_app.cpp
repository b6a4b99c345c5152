#include "app/share_app.h"

#include <unistd.h>

#include <QApplication>
#include <QIcon>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/app_folders.h"
#include "app/share_dlg.h"
#include "halvane_install.h"
#include "halvane_version.h"
#include "platform/gui_dialogs.h"
#include "platform/gui_signals.h"
#include "platform/privileges.h"
#include "server/listener.h"

char g_szAppDir[APP_DIR_SIZE];

namespace {

#ifdef HALVANE_BENCH_NULL_NOTIFY
// Benchmark build only: the server's texts reach a receiver that returns at once, so that bench/run can
// tell what the window's synchronous handling of each chunk costs a download.
class NullNotifyTarget final : public NotifyTarget {
public:
    long Deliver(unsigned /*msg*/, const char* /*text*/) override { return 0; }
};
#endif

// The server's start as the window asks for it, on the port bound before the privileges went.
ServerHooks WindowServerHooks(BoundPort bound) {
    auto port = std::make_shared<BoundPort>(std::move(bound));
    ServerHooks hooks = ServerHooks::Real();
    hooks.start = [port](char* pszUrls, NotifyTarget* hNotifyWnd, unsigned nNotifyMsg) {
#ifdef HALVANE_BENCH_NULL_NOTIFY
        static NullNotifyTarget target;
        hNotifyWnd = &target;
#endif
        return StartServer(pszUrls, hNotifyWnd, nNotifyMsg, std::move(*port));
    };
    return hooks;
}

// What is left of the 2 s in which a signal must end the program, once the window is gone.
constexpr std::chrono::milliseconds kServerStopBound{1500};

}  // namespace

std::string AppDirOf(std::string_view exePath) {
    const std::size_t slash = exePath.rfind('/');
    return std::string(exePath.substr(0, slash == std::string_view::npos ? 0 : slash));
}

std::string ExecutablePath() {
    char path[APP_DIR_SIZE];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return {};
    }
    return std::string(path, static_cast<std::size_t>(length));
}

int CShareApp::InitInstance(int argc, char** argv) {
    // Before Qt and the server start their threads, so that all of them inherit the mask.
    BlockEndSignals();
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
    QApplication::setApplicationDisplayName(QStringLiteral(HALVANE_DISPLAY_NAME));
    QApplication::setApplicationVersion(QStringLiteral(HALVANE_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/halvane.png")));
    // Lets the desktop match the window with the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(HALVANE_APP_ID));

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

    const std::string folderError = InitAppDir(CurrentAppPlace());
    if (!folderError.empty()) {
        // Lists kept where nobody may write would be lost at the next start without a word.
        const std::string text = "The folder for file.txt and user.txt cannot be made (" + folderError +
                                 "): the lists will not be kept.";
        std::fprintf(stderr, "halvane: %s\n", text.c_str());
        ShowMessageBox(nullptr, text, BoxButtons::Ok, BoxIcon::Exclamation);
        if (bEnded) {
            return 0;
        }
    }

    CShareDlg dlg(nullptr, WindowServerHooks(std::move(bound)));
    pDlg = &dlg;
    dlg.exec();
    pDlg = nullptr;

    // Workers blocked in a notification would keep StopServer waiting on this very thread.
    dlg.CloseNotifications();
    if (!StopServer(kServerStopBound)) {
        // A worker still running must not meet the window, tables or locks torn down: end here.
        std::_Exit(0);
    }
    return 0;
}
