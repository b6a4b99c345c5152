/*
 * Plays the desktop's side of a notification exchange: a Notify call becomes a NotifyCall record,
 * with any image hint unpacked and checked, and gets an id back or no reply. CloseNotification and
 * the test's own requests go out as signals from the same object path. The constructor claims the
 * service name on a named connection and the destructor gives both up, so a later fake can use
 * them again.
 */
#include "fake_notifications.h"

#include <QDBusArgument>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

}  // namespace

FakeNotifications::FakeNotifications()
    : m_bus(
          QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-notifications"))) {
    // The chain stops at the first failure, and the name comes last: a client that sees the name
    // finds the object already there.
    m_bRegistered = m_bus.isConnected() &&
                    m_bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots) &&
                    m_bus.registerService(kService);
}

FakeNotifications::~FakeNotifications() {
    m_bus.unregisterService(kService);
    m_bus.unregisterObject(kPath);
    // The bus connection is torn down later on Qt's D-Bus thread, and its objects' destructors look at
    // the objects connected to them: this one must be cut loose first, here, while it still exists.
    QObject::disconnect(this, nullptr, nullptr, nullptr);
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-notifications"));
}

uint FakeNotifications::Notify(const QString& appName, uint replacesId, const QString& appIcon,
                               const QString& summary, const QString& body, const QStringList& actions,
                               const QVariantMap& hints, int expireTimeout) {
    NotifyCall call{appName, replacesId, appIcon, summary, body, actions, expireTimeout, {}, false, 0};
    if (hints.contains(QStringLiteral("image-data"))) {
        const QDBusArgument image = hints.value(QStringLiteral("image-data")).value<QDBusArgument>();
        int width = 0, height = 0, stride = 0, bits = 0, channels = 0;
        bool alpha = false;
        QByteArray data;
        image.beginStructure();
        image >> width >> height >> stride >> alpha >> bits >> channels >> data;
        image.endStructure();
        call.image = QSize(width, height);
        // Rows may be padded: a width of 3 needs a stride of at least 12, and a stride of 16 with
        // height 2 needs exactly 32 bytes.
        call.imageWhole =
            alpha && bits == 8 && channels == 4 && stride >= width * 4 && data.size() == height * stride;
    }
    if (!m_bAnswering) {
        // The delayed reply keeps Qt from sending the 0 returned below, so the caller's request
        // stays pending.
        setDelayedReply(true);
        m_unanswered.push_back(message());
        m_calls.push_back(call);
        return 0;
    }
    // A replacement keeps the caller's id and uses up no new one: the first fresh call gets 41,
    // replacing 41 answers 41, and the next fresh call gets 42.
    call.id = replacesId != 0 ? replacesId : m_nextId++;
    m_calls.push_back(call);
    return call.id;
}

QStringList FakeNotifications::GetCapabilities() {
    return {QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("body-markup")};
}

void FakeNotifications::CloseNotification(uint id) {
    m_closeCalls.push_back(id);
    Close(id, 3);
}

void FakeNotifications::InvokeAction(uint id, const QString& key) {
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kService, QStringLiteral("ActionInvoked"));
    signal << id << key;
    m_bus.send(signal);
}

void FakeNotifications::Close(uint id, uint reason) {
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kService, QStringLiteral("NotificationClosed"));
    signal << id << reason;
    m_bus.send(signal);
}
