// A desktop notification for each client that asks for access while the window is out of sight, with
// the three answers the user list's menu gives, through the freedesktop notification service
// (org.freedesktop.Notifications on the session bus). GUI thread only.
#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QObject>

#include <functional>
#include <map>
#include <string>

class ListView;
class QDBusMessage;
class QDBusPendingCallWatcher;
class QWidget;

class KnockNotifier : public QObject {
    Q_OBJECT

public:
    // Called when the operator picks an answer on the desktop: the asker's address and the status
    // ("Enabled", "Whitelist", "Disabled"). Runs on this object's thread, from its event loop.
    using Answer = std::function<void(const std::string& address, const char* status)>;

    // Talks to the service on `bus`; a bus that is not connected shows nothing, ever. `icon` goes with
    // every notification.
    KnockNotifier(const QDBusConnection& bus, const QImage& icon, Answer answer, QObject* parent = nullptr);

    // A USER text wrote row `row` of `users`: when its status is empty and `window` is not the active
    // window, shows the knock (Show) and asks the window manager for attention to `window`.
    void OnKnock(const ListView& users, int row, QWidget& window);

    // Shows that `address` asks with `credentials` (shown as typed, escaped), replacing the notification
    // shown for that address. Returns at once: the call goes out without waiting, and its answer (the
    // notification's id) is taken from the event loop; a knock while that answer is outstanding is
    // shown once it has come.
    void Show(const std::string& address, const std::string& credentials);

private slots:
    void OnActionInvoked(uint id, const QString& action, const QDBusMessage& message);
    void OnNotificationClosed(uint id, uint reason, const QDBusMessage& message);

private:
    // What is shown, or on its way, for one address.
    struct Shown {
        uint id = 0;    // the service's id, 0 before it answered
        QString owner;  // the unique bus name that answered: only its signals count
        bool pending = false;
        bool again = false;  // a newer knock waits for `pending`
        QString credentials;
    };

    void Send(const std::string& address, Shown& shown);
    void OnReply(const std::string& address, QDBusPendingCallWatcher* call);
    std::map<std::string, Shown>::iterator FindShown(uint id, const QDBusMessage& message);

    QDBusConnection m_bus;
    QImage m_icon;
    Answer m_answer;
    std::map<std::string, Shown> m_shown;
};
