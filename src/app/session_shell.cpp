/*
 * Keeps the session reachable on the desktop while its window is hidden, by a tray icon or,
 * without one, by a notice. The constructor builds the menu actions, hooks into the window's close
 * and asks the bus, without waiting, whether a tray host exists. The answer makes the icon or
 * releases a notice that Start held back, so both orders of events work. The hooks given to the
 * window capture this object and are taken back when it ends.
 */
#include "app/session_shell.h"

#include <QAction>
#include <QCheckBox>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

#include <cerrno>
#include <cstring>
#include <utility>

#include "app/desktop_notices.h"
#include "app/receiving_panel.h"
#include "app/share_dlg.h"
#include "platform/gui_dialogs.h"
#include "server/listener.h"

namespace {

// One string serves as the bus name of the watcher and as the name of its interface, so the calls
// below pass it for both.
const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");

// How often the tooltip counts the connections while any is open.
constexpr std::chrono::seconds kActivityEvery{2};

}  // namespace

SessionShell::SessionShell(CShareDlg& window, Options options, QObject* parent)
    : QObject(parent), m_window(window), m_options(std::move(options)) {
    // Read through m_options: the `options` parameter has already been moved from.
    m_settings = LoadSessionSettings(m_options.listsFolder);
    // A start at login keeps sharing whatever was set: the window it would end with is one nobody opened.
    m_settings.keepSharing = m_settings.keepSharing || m_options.background;

    m_show = new QAction(tr("&Show Halvane"), this);
    connect(m_show, &QAction::triggered, this, [this] { ShowWindow(); });
    m_receive = new QAction(tr("&Receive files"), this);
    m_receive->setCheckable(true);
    if (QCheckBox* receiving = m_window.m_receiving != nullptr ? m_window.m_receiving->Switch() : nullptr) {
        // One switch: the window's check box, which the tray's entry follows and sets.
        m_receive->setEnabled(receiving->isEnabled());
        m_receive->setChecked(receiving->isChecked());
        // This pair cannot loop: setChecked on the entry emits toggled but not triggered, so a
        // change of the box stops at the entry. A click on the entry sets the box, whose toggled
        // then sets the entry to the value it already has.
        connect(receiving, &QCheckBox::toggled, m_receive, &QAction::setChecked);
        connect(m_receive, &QAction::triggered, receiving, &QCheckBox::setChecked);
    } else {
        m_receive->setEnabled(false);
    }
    m_keepSharing = new QAction(tr("&Keep sharing when closed"), this);
    m_keepSharing->setCheckable(true);
    m_keepSharing->setChecked(m_settings.keepSharing);
    // Connected to triggered, not toggled: SetKeepSharing calls setChecked itself and would
    // otherwise be entered again.
    connect(m_keepSharing, &QAction::triggered, this, &SessionShell::SetKeepSharing);
    m_startAtLogin = new QAction(tr("Start at &login"), this);
    m_startAtLogin->setCheckable(true);
    m_startAtLogin->setChecked(StartsAtLogin());
    // With an empty autostartEntry the entry is still enabled while the start at login is on, so
    // that it can be turned off; once off, it could not be turned on again.
    m_startAtLogin->setEnabled(!m_options.autostartEntry.empty() || StartsAtLogin());
    connect(m_startAtLogin, &QAction::triggered, this, &SessionShell::SetStartAtLogin);
    m_quit = new QAction(tr("&Quit Halvane"), this);
    connect(m_quit, &QAction::triggered, this, [this] { Quit(); });

    m_window.AddSystemMenuActions({m_keepSharing, m_startAtLogin});
    m_window.closeInstead = [this] { return CloseInstead(); };
    m_window.Session().onServerText = [this] { OnActivity(); };

    // A QMenu takes only a widget as parent, so the destructor deletes this one. The actions
    // belong to the shell, not to the menu.
    m_trayMenu = new QMenu();
    m_trayMenu->addAction(m_show);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_receive);
    m_trayMenu->addAction(m_keepSharing);
    m_trayMenu->addAction(m_startAtLogin);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_quit);

    m_activity.setInterval(kActivityEvery);
    connect(&m_activity, &QTimer::timeout, this, [this] { UpdateToolTip(); });

    if (m_options.bus.isConnected()) {
        m_notices = new DesktopNotices(m_options.bus,
                                       QIcon(QStringLiteral(":/halvane.png")).pixmap(48).toImage(), this);
        // Both subscriptions come before the first question, so a host that registers in between
        // is still noticed. The watcher can be on the bus before a host is, hence one for each
        // event.
        m_watcher = new QDBusServiceWatcher(kWatcherService, m_options.bus,
                                            QDBusServiceWatcher::WatchForRegistration, this);
        connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this,
                [this] { MakeTrayWhenHostIsThere(); });
        m_options.bus.connect(kWatcherService, kWatcherPath, kWatcherService,
                              QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(OnHostRegistered()));
        MakeTrayWhenHostIsThere();
    } else {
        // No answer can come without a bus; the question counts as settled so that Start does not
        // wait for one.
        m_hostAsked = true;
    }
}

SessionShell::~SessionShell() {
    // Both hooks capture this shell, while the window and its session live on after it.
    m_window.closeInstead = nullptr;
    m_window.Session().onServerText = nullptr;
    // The tray icon goes first: it points to the menu but does not own it.
    delete m_tray;
    delete m_trayMenu;
}

void SessionShell::Start() {
    if (!m_options.background) {
        m_window.show();
        return;
    }
    // With a tray there is nothing to tell. Without one, the bus may not have answered yet, as its
    // reply needs a running event loop; the notice then waits for the reply in
    // MakeTrayWhenHostIsThere.
    if (m_tray == nullptr) {
        if (m_hostAsked) {
            TellBackground();
        } else {
            m_tellWhenAsked = true;
        }
    }
}

bool SessionShell::CloseInstead() {
    if (!m_settings.keepSharing) {
        return false;
    }
    m_window.hide();
    // Unlike Start, a close does not wait for the bus: the window has just vanished, so the notice
    // shows at once. MakeTray withdraws it if an icon appears later.
    if (m_tray == nullptr) {
        TellBackground();
    }
    return true;
}

std::size_t SessionShell::ShowWindow(const std::vector<std::string>& files,
                                     const std::string& activationToken, const std::string& startupId) {
    // The notice says that the window is closed, which stops being true here. m_backgroundTold
    // stays set, so a later close does not show it again.
    if (m_notices != nullptr) {
        m_notices->Withdraw(kBackgroundKey);
    }
    return m_window.OnOpenFiles(files, activationToken, startupId);
}

bool SessionShell::Quit() {
    return m_window.OnQuit();
}

void SessionShell::SetKeepSharing(bool on) {
    // Changed before it is saved, so CloseInstead follows the new value even when the file cannot
    // be written.
    m_settings.keepSharing = on;
    m_keepSharing->setChecked(on);
    if (!SaveSessionSettings(m_options.listsFolder, m_settings)) {
        Alert(tr("The setting cannot be saved in %1: %2. It holds until Halvane ends.")
                  .arg(QString::fromStdString(m_options.listsFolder),
                       QString::fromLocal8Bit(std::strerror(errno)))
                  .toStdString());
    }
}

bool SessionShell::StartsAtLogin() const {
    return IsAutostartOn(m_options.autostartFolder);
}

void SessionShell::SetStartAtLogin(bool on) {
    const std::string why = SetAutostart(m_options.autostartFolder, on, m_options.autostartEntry);
    // Set from what is really there, not from `on`: the click has already flipped the mark, and
    // after a failed change this puts it back.
    m_startAtLogin->setChecked(StartsAtLogin());
    if (!why.empty()) {
        Alert((on ? tr("Halvane cannot start at login: %1.") : tr("Halvane still starts at login: %1."))
                  .arg(QString::fromStdString(why))
                  .toStdString());
    }
}

void SessionShell::OnActivity() {
    // A burst of server texts costs one count: while the timer runs, the next count is left to its
    // tick. If nothing is open, UpdateToolTip stops the timer before start() sets it going, and
    // the tick two seconds later stops it for good.
    if (m_tray != nullptr && !m_activity.isActive()) {
        UpdateToolTip();
        m_activity.start();
    }
}

// The bus connection finds this slot by its name and signature, so renaming it means changing the
// SLOT text in the constructor too.
void SessionShell::OnHostRegistered() {
    MakeTrayWhenHostIsThere();
}

void SessionShell::MakeTrayWhenHostIsThere() {
    if (m_tray != nullptr) {
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(kWatcherService, kWatcherPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kWatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    // Not waited on: whatever owns the name on the bus answers in its own time, or never.
    auto* call = new QDBusPendingCallWatcher(m_options.bus.asyncCall(get), this);
    // The call is a child of the shell, so an answer that comes after the shell's end reaches
    // nobody.
    connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* answered) {
        answered->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *answered;
        // An error counts as no host, for example when nobody owns the watcher's name. That is not
        // final: a later registration asks again.
        const bool host = !reply.isError() && reply.value().variant().toBool();
        m_hostAsked = true;
        if (host) {
            MakeTray();
        } else if (m_tellWhenAsked) {
            TellBackground();
        }
        m_tellWhenAsked = false;
    });
}

void SessionShell::MakeTray() {
    // Checked again, since two questions can be under way at once and both be answered with yes.
    if (m_tray != nullptr) {
        return;
    }
    m_tray = new QSystemTrayIcon(QIcon(QStringLiteral(":/halvane.png")));
    m_tray->setContextMenu(m_trayMenu);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
            ShowWindow();
        }
    });
    UpdateToolTip();
    m_tray->show();
    if (m_notices != nullptr) {
        m_notices->Withdraw(kBackgroundKey);
    }
}

void SessionShell::UpdateToolTip() {
    // Counted once, so that stopping the timer and the text shown rest on the same number.
    const int open = OpenConnectionCount();
    if (open == 0) {
        m_activity.stop();
    }
    if (m_tray != nullptr) {
        m_tray->setToolTip(open == 0 ? tr("Halvane: sharing; nothing is being sent or received")
                                     : tr("Halvane: sending or receiving (open connections: %1)").arg(open));
    }
}

void SessionShell::TellBackground() {
    // Told at most once in the shell's life, and the flag is set only when there is a way to tell.
    if (m_backgroundTold || m_notices == nullptr) {
        return;
    }
    m_backgroundTold = true;
    std::vector<DesktopNotices::Action> actions{{QStringLiteral("open"), tr("Open")},
                                                {QStringLiteral("quit"), tr("Quit Halvane")}};
    m_notices->Show(
        kBackgroundKey, tr("Halvane keeps sharing"),
        tr("Its window is closed; downloads, knocks and files sent to you go on. To show the window "
           "again, start Halvane from the applications menu."),
        std::move(actions), [this](const QString& action) {
            // "default" is not among the actions above: it is the key desktop notifications use
            // for a click on the notice itself.
            if (action == QLatin1String("quit")) {
                Quit();
            } else if (action == QLatin1String("open") || action == QLatin1String("default")) {
                ShowWindow();
            }
        });
}

void SessionShell::Alert(const std::string& text) {
    // A setting changed from the tray can fail while the window is hidden; the box then stands
    // alone instead of belonging to a window nobody sees.
    ShowNoticeBox(m_window.isVisible() ? &m_window : nullptr, text);
}
