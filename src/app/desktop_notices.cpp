/*
 * Talks to the notification service by asynchronous D-Bus calls, with one record per key in
 * m_shown. Show fills the record and Send issues Notify; OnReply stores the id and the answering
 * bus name, then carries out what Show or Withdraw asked for meanwhile. The service's signals find
 * their record by that id and name, and Forget drops it. The pending flag keeps at most one Notify
 * per key under way, and a record stays in the map until its answer has come.
 */
#include "app/desktop_notices.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// The "image-data" hint: raw RGBA pixels, (iiibiiay) on the bus, so that the icon needs no file.
struct NotifyImage {
    int width = 0;
    int height = 0;
    int rowStride = 0;
    bool hasAlpha = true;
    int bitsPerSample = 8;
    int channels = 4;
    QByteArray data;
};

// Qt derives the D-Bus signature from what is streamed here, so the order and types of these
// fields are the wire format.
QDBusArgument& operator<<(QDBusArgument& arg, const NotifyImage& image) {
    arg.beginStructure();
    arg << image.width << image.height << image.rowStride << image.hasAlpha << image.bitsPerSample
        << image.channels << image.data;
    arg.endStructure();
    return arg;
}

// Registering the type with Qt D-Bus takes both directions, though Send only writes images.
const QDBusArgument& operator>>(const QDBusArgument& arg, NotifyImage& image) {
    arg.beginStructure();
    arg >> image.width >> image.height >> image.rowStride >> image.hasAlpha >> image.bitsPerSample >>
        image.channels >> image.data;
    arg.endStructure();
    return arg;
}

}  // namespace

Q_DECLARE_METATYPE(NotifyImage)

DesktopNotices::DesktopNotices(const QDBusConnection& bus, const QImage& icon, QObject* parent)
    : QObject(parent), m_bus(bus), m_icon(icon.convertToFormat(QImage::Format_RGBA8888)) {
    // Must come before Send puts an image into a variant: an unregistered type cannot be
    // marshalled.
    qDBusRegisterMetaType<NotifyImage>();
    if (!m_bus.isConnected()) {
        return;
    }
    // From any sender: the sender is checked against the one that answered Notify, without a blocking
    // name lookup here.
    m_bus.connect(QString(), kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(OnActionInvoked(uint, QString, QDBusMessage)));
    m_bus.connect(QString(), kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                  SLOT(OnNotificationClosed(uint, uint, QDBusMessage)));
}

void DesktopNotices::Show(const std::string& key, const QString& summary, const QString& body,
                          std::vector<Action> actions, Picked picked) {
    if (!m_bus.isConnected()) {
        return;
    }
    // A new key starts with id 0, which asks the service for a new notification; a known key keeps
    // its id, so the next Send replaces what is shown.
    Shown& shown = m_shown[key];
    shown.summary = summary;
    shown.body = body;
    shown.actions = std::move(actions);
    shown.picked = std::move(picked);
    shown.withdrawn = false;
    if (shown.pending) {
        // Its id is not known yet: sent now, it would stand beside the first instead of replacing it.
        shown.again = true;
        return;
    }
    Send(key, shown);
}

void DesktopNotices::Withdraw(const std::string& key) {
    const auto it = m_shown.find(key);
    if (it == m_shown.end()) {
        return;
    }
    // The record has to stay for OnReply to find the id to close. Clearing again here, as Show
    // clears withdrawn, lets the last request win, so the two flags are never both set.
    if (it->second.pending) {
        it->second.again = false;
        it->second.withdrawn = true;
        return;
    }
    Close(it->second.id);
    m_shown.erase(it);
}

void DesktopNotices::Send(const std::string& key, Shown& shown) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    QStringList actions;
    // Keys and labels go out as one flat list: two actions become four strings, each key before
    // its label.
    for (const auto& [action, label] : shown.actions) {
        actions << action << label;
    }
    QVariantMap hints;
    if (!m_icon.isNull()) {
        // The constructor gave the icon four bytes a pixel, so a 64 by 64 icon has a stride of 256
        // and 16384 bytes of data.
        const NotifyImage image{
            m_icon.width(),
            m_icon.height(),
            static_cast<int>(m_icon.bytesPerLine()),
            true,
            8,
            4,
            QByteArray(reinterpret_cast<const char*>(m_icon.constBits()), qsizetype(m_icon.sizeInBytes()))};
        hints.insert(QStringLiteral("image-data"), QVariant::fromValue(image));
    }
    // The body may be read as markup: what a client typed or named is shown as text, never as markup.
    call << QGuiApplication::applicationDisplayName() << shown.id << QString() << shown.summary
         << shown.body.toHtmlEscaped() << actions << hints << -1;
    // Set before the call goes out, so that a Show or Withdraw from here on waits for the answer.
    // The texts just sent are the latest, hence again is cleared.
    shown.pending = true;
    shown.again = false;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    // The key is captured by value and looked up again on the answer, so no reference into the map
    // has to outlive this call.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, key](QDBusPendingCallWatcher* finished) { OnReply(key, finished); });
}

void DesktopNotices::Close(uint id) {
    if (id == 0) {
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    call << id;
    // Its answer tells nothing this side needs: the service says NotificationClosed as well.
    call.setAutoStartService(false);
    m_bus.asyncCall(call);
}

void DesktopNotices::OnReply(const std::string& key, QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const auto it = m_shown.find(key);
    if (it == m_shown.end()) {
        return;
    }
    Shown& shown = it->second;
    shown.pending = false;
    const QDBusPendingReply<uint> reply = *call;
    // Example: Show, then a second Show before the answer. The answer brings id 7, again is set,
    // and Send goes out with 7, so the second text replaces the first. Had Withdraw come instead,
    // 7 would be closed and the record erased. A failed call with again set is followed by one
    // more Send for the newer texts.
    if (reply.isValid()) {
        shown.id = reply.value();
        shown.owner = reply.reply().service();
    } else if (!shown.again) {
        // No service, or it did not answer: nothing is shown, nothing to replace later.
        m_shown.erase(it);
        return;
    }
    if (shown.withdrawn) {
        Close(shown.id);
        m_shown.erase(it);
    } else if (shown.again) {
        Send(key, shown);
    }
}

DesktopNotices::ShownMap::iterator DesktopNotices::FindShown(uint id, const QDBusMessage& message) {
    for (auto it = m_shown.begin(); it != m_shown.end(); ++it) {
        // Ids are unique only within one service, so the sender must match too: a restarted
        // service may hand out the same number under another bus name. Records still at id 0 match
        // nothing.
        if (it->second.id == id && id != 0 && it->second.owner == message.service()) {
            return it;
        }
    }
    return m_shown.end();
}

void DesktopNotices::Forget(ShownMap::iterator it) {
    if (it->second.pending) {
        // The answer under way still needs its record. With the id at 0 the old notification's
        // later signals no longer match, and a Send before a new id arrives asks for a new
        // notification.
        it->second.id = 0;
    } else {
        m_shown.erase(it);
    }
}

void DesktopNotices::OnActionInvoked(uint id, const QString& action, const QDBusMessage& message) {
    const auto it = FindShown(id, message);
    if (it == m_shown.end()) {
        return;
    }
    // Copied, and the action checked, before Forget, which may destroy the record that holds both.
    const Picked picked = it->second.picked;
    bool known = false;
    for (const Action& offered : it->second.actions) {
        known = known || offered.first == action;
    }
    Forget(it);
    // Only the keys this side offered: the service's "default" (a click on the body) answers nothing.
    if (known && picked) {
        picked(action);
    }
}

void DesktopNotices::OnNotificationClosed(uint id, uint, const QDBusMessage& message) {
    // A close that follows a picked action usually finds nothing here, as OnActionInvoked has
    // already forgotten the record.
    const auto it = FindShown(id, message);
    if (it != m_shown.end()) {
        Forget(it);
    }
}

bool IsOwnerAway() {
    return QApplication::activeWindow() == nullptr;
}
