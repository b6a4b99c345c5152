// What the desktop shows of the session: whether closing the window ends Halvane or only hides it, the
// tray icon where the desktop has one, the word on the desktop when it has none, the start at login and
// the ways to quit. The window stays the view and the owner's controls; this decides when it shows.
// GUI thread only.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QTimer>

#include <cstddef>
#include <string>
#include <vector>

#include "app/session_settings.h"

class CShareDlg;
class DesktopNotices;
class QAction;
class QDBusServiceWatcher;
class QMenu;
class QSystemTrayIcon;

class SessionShell : public QObject {
    Q_OBJECT

public:
    struct Options {
        std::string listsFolder;      // where settings.txt is kept (g_szAppDir)
        std::string autostartFolder;  // AutostartFolder
        std::string autostartEntry;   // AutostartEntry of this program; empty: it cannot start at login
        bool background = false;      // --background: start hidden, and keep sharing when closed
        QDBusConnection bus = QDBusConnection(QString());  // the session bus; not connected: no tray, no word
    };

    // Reads the settings and puts its entries in `window`'s system menu; the window's close goes through
    // CloseInstead from here on. Nothing shows before Start.
    SessionShell(CShareDlg& window, Options options, QObject* parent = nullptr);
    ~SessionShell() override;
    SessionShell(const SessionShell&) = delete;
    SessionShell& operator=(const SessionShell&) = delete;

    // Shows the window, or in the background tells the desktop how to reach it when no tray shows it.
    void Start();

    // The owner closed the window: true when it was hidden and sharing goes on (the setting is on), false
    // when the window should ask the exit question as always.
    bool CloseInstead();

    // Brings the window back (the tray, the word's Open, a later start, with the start's files and
    // desktop ids as CShareDlg::OnOpenFiles takes them). Returns how many files were left out.
    std::size_t ShowWindow(const std::vector<std::string>& files = {},
                           const std::string& activationToken = {}, const std::string& startupId = {});

    // Tray, word and --quit: ends at once when nothing is sent or received, else asks the exit question.
    // Returns whether the program ends.
    bool Quit();

    bool KeepSharing() const { return m_settings.keepSharing; }
    void SetKeepSharing(bool on);
    bool StartsAtLogin() const;
    void SetStartAtLogin(bool on);

    // The tray icon once a tray host showed up on the bus, else null.
    QSystemTrayIcon* Tray() const { return m_tray; }
    // The tray's menu (made with the session, shown once the tray is).
    QMenu* TrayMenu() const { return m_trayMenu; }
    // The key under which the word on the background is shown.
    static constexpr const char* kBackgroundKey = "background";

    // A server text reached the window: the tooltip follows the transfers until none is left.
    void OnActivity();

private slots:
    // The watcher on the bus says a host registered.
    void OnHostRegistered();

private:
    // Makes the tray icon when a StatusNotifierWatcher with a host is on the bus. Qt asks the bus only
    // once per process whether a tray host exists, and that answer sticks: the icon is made no sooner
    // than a host is known, so that a host that starts after Halvane (at login) still gets it.
    void MakeTrayWhenHostIsThere();
    void MakeTray();
    void TellBackground();
    void UpdateToolTip();
    void Alert(const std::string& text);

    CShareDlg& m_window;
    Options m_options;
    SessionSettings m_settings;
    QAction* m_show = nullptr;
    QAction* m_receive = nullptr;
    QAction* m_keepSharing = nullptr;
    QAction* m_startAtLogin = nullptr;
    QAction* m_quit = nullptr;
    QMenu* m_trayMenu = nullptr;
    QSystemTrayIcon* m_tray = nullptr;
    QDBusServiceWatcher* m_watcher = nullptr;
    DesktopNotices* m_notices = nullptr;
    bool m_backgroundTold = false;
    // Whether the bus answered if a tray host exists; a background start waits for it to know whether to
    // tell the desktop.
    bool m_hostAsked = false;
    bool m_tellWhenAsked = false;
    // Runs only while connections are open: the tooltip counts them, and stops with the last.
    QTimer m_activity;
};
