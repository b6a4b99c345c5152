#include "app/share_app.h"

#include <unistd.h>

#include <QApplication>
#include <QIcon>

#include <chrono>
#include <cstdlib>

#include "app/app_folders.h"
#include "app/share_dlg.h"
#include "halvane_install.h"
#include "halvane_version.h"
#include "platform/gui_dialogs.h"
#include "platform/gui_signals.h"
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

ServerHooks WindowServerHooks() {
    static NullNotifyTarget target;
    ServerHooks hooks = ServerHooks::Real();
    hooks.start = [](char* pszUrls, NotifyTarget* /*hNotifyWnd*/, unsigned nNotifyMsg) {
        return StartServer(pszUrls, &target, nNotifyMsg);
    };
    return hooks;
}
#else
ServerHooks WindowServerHooks() {
    return ServerHooks::Real();
}
#endif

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
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral(HALVANE_DISPLAY_NAME));
    QApplication::setApplicationVersion(QStringLiteral(HALVANE_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/halvane.png")));
    // Lets the desktop match the window with the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(HALVANE_APP_ID));
    const std::string folderError = InitAppDir(CurrentAppPlace());
    if (!folderError.empty()) {
        // Lists kept where nobody may write would be lost at the next start without a word.
        ShowMessageBox(nullptr,
                       "The folder for file.txt and user.txt cannot be made (" + folderError +
                           "): the lists will not be kept.",
                       BoxButtons::Ok, BoxIcon::Exclamation);
    }

    CShareDlg dlg(nullptr, WindowServerHooks());
    // A logout, kill or Ctrl+C ends the program at once, without the exit question; exit() also ends
    // the loops of a message box or menu that is open.
    EndSignalWatcher watcher([&dlg](int) {
        dlg.EndWithoutQuestion();
        QCoreApplication::exit(0);
    });
    dlg.exec();

    // Workers blocked in a notification would keep StopServer waiting on this very thread.
    dlg.CloseNotifications();
    if (!StopServer(kServerStopBound)) {
        // A worker still running must not meet the window, tables or locks torn down: end here.
        std::_Exit(0);
    }
    return 0;
}
