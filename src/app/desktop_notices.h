// Notifications on the desktop through the freedesktop notification service (org.freedesktop.Notifications
// on the session bus), each under a key of the caller's: a later one under the same key replaces it, an
// action picked there reaches the handler given with it, and the caller may take it back. The window's
// knocks, offers and arrivals all go through one of these. GUI thread only.
#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QDBusMessage;

// Whether the owner is away from Halvane: none of its windows is active. The one test of when the
// desktop is told (a knock, an offer, files arriving). Any window counts, not only the main one: an
// owner reading one question sees the next open beside it. GUI thread.
bool IsOwnerAway();
class QDBusPendingCallWatcher;

class DesktopNotices : public QObject {
    Q_OBJECT

public:
    // A button of a notification: the key the service hands back, and the label it shows.
    using Action = std::pair<QString, QString>;
    // Called with the key of the action the user picked; runs from this object's event loop. The
    // notification is forgotten before it runs, so it may show another under the same key.
    using Picked = std::function<void(const QString& action)>;

    // Talks to the service on `bus`; a bus that is not connected shows nothing, ever. `icon` goes with
    // every notification.
    DesktopNotices(const QDBusConnection& bus, const QImage& icon, QObject* parent = nullptr);

    // Shows `summary` and `body` (plain text: escaped here, since the service may read the body as
    // markup) with `actions`, replacing what is shown under `key`. Returns at once: the call goes out
    // without waiting, and its answer (the notification's id) is taken from the event loop; a Show while
    // that answer is outstanding goes out once it has come, with the latest texts.
    void Show(const std::string& key, const QString& summary, const QString& body,
              std::vector<Action> actions, Picked picked);
    // Closes what is shown under `key` (at once, or once its id is known); nothing when there is none.
    void Withdraw(const std::string& key);
    // Whether something is shown, or on its way, under `key`.
    bool Holds(const std::string& key) const { return m_shown.count(key) != 0; }

private slots:
    void OnActionInvoked(uint id, const QString& action, const QDBusMessage& message);
    void OnNotificationClosed(uint id, uint reason, const QDBusMessage& message);

private:
    // What is shown, or on its way, under one key.
    struct Shown {
        uint id = 0;    // the service's id, 0 before it answered
        QString owner;  // the unique bus name that answered: only its signals count
        bool pending = false;
        bool again = false;      // newer texts wait for `pending`
        bool withdrawn = false;  // to be closed once `pending` brings its id
        QString summary;
        QString body;
        std::vector<Action> actions;
        Picked picked;
    };
    using ShownMap = std::map<std::string, Shown>;

    void Send(const std::string& key, Shown& shown);
    void Close(uint id);
    void OnReply(const std::string& key, QDBusPendingCallWatcher* call);
    ShownMap::iterator FindShown(uint id, const QDBusMessage& message);
    // Forgets `it`, or only its id while a call for it is still on its way.
    void Forget(ShownMap::iterator it);

    QDBusConnection m_bus;
    QImage m_icon;
    ShownMap m_shown;
};
