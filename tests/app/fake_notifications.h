// A notification service for tests: owns org.freedesktop.Notifications on a connection of its own to the
// test's bus, records every Notify call, answers with ids of its own (or, when told, never answers), and
// sends ActionInvoked and NotificationClosed on request. Lives on the GUI thread: its calls are handled
// while the test runs the event loop.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QVariantMap>

#include <vector>

struct NotifyCall {
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    int expireTimeout = 0;
    QSize image;              // the "image-data" hint's size, empty without one
    bool imageWhole = false;  // its bytes are height × row stride, 4 channels of 8 bits
    uint id = 0;              // what the service answered, 0 while it does not
};

class FakeNotifications : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // Connects to the session bus named by DBUS_SESSION_BUS_ADDRESS and takes the service's name.
    FakeNotifications();
    ~FakeNotifications() override;

    bool Registered() const { return m_bRegistered; }
    // From now on Notify calls are recorded but never answered.
    void StopAnswering() { m_bAnswering = false; }
    const std::vector<NotifyCall>& Calls() const { return m_calls; }
    // The ids CloseNotification was called with, in order.
    const std::vector<uint>& CloseCalls() const { return m_closeCalls; }

    // The signals the desktop sends when the user picks an action or the notification goes.
    void InvokeAction(uint id, const QString& key);
    void Close(uint id, uint reason);

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout);
    QStringList GetCapabilities();
    void CloseNotification(uint id);

private:
    QDBusConnection m_bus;
    bool m_bRegistered = false;
    bool m_bAnswering = true;
    uint m_nextId = 41;
    std::vector<NotifyCall> m_calls;
    std::vector<uint> m_closeCalls;
    std::vector<QDBusMessage> m_unanswered;
};
