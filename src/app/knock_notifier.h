// A desktop notification for each client that asks for access while the window is out of sight, with
// the three answers the user list's menu gives, through the freedesktop notification service
// (org.freedesktop.Notifications on the session bus). GUI thread only.
#pragma once

#include <QCoreApplication>
#include <QDBusConnection>
#include <QImage>
#include <QObject>

#include <functional>
#include <string>

class DesktopNotices;
class ListModel;
class QWidget;

class KnockNotifier : public QObject {
    Q_DECLARE_TR_FUNCTIONS(KnockNotifier)

public:
    // Called when the operator picks an answer on the desktop: the asker's address and the status
    // ("Enabled", "Whitelist", "Disabled"). Runs on this object's thread, from its event loop.
    using Answer = std::function<void(const std::string& address, const char* status)>;

    // Talks to the service on `bus`; a bus that is not connected shows nothing, ever. `icon` goes with
    // every notification.
    KnockNotifier(const QDBusConnection& bus, const QImage& icon, Answer answer, QObject* parent = nullptr);

    // A USER text wrote row `row` of `users`: when its status is empty and the owner is away
    // (IsOwnerAway), shows the knock (Show) and asks the window manager for attention to `window` (none
    // without a window).
    void OnKnock(const ListModel& users, int row, QWidget* window);

    // Shows that `address` asks with `credentials` (shown as typed, escaped), replacing the notification
    // shown for that address. Returns at once (DesktopNotices::Show).
    void Show(const std::string& address, const std::string& credentials);

private:
    DesktopNotices* m_notices;
    Answer m_answer;
};
