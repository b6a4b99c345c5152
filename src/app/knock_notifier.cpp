#include "app/knock_notifier.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QWidget>

#include "app/user_list.h"
#include "platform/gui_list_view.h"

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// The notice's buttons, in the order it shows them.
constexpr const StatusCommand* kActions[] = {&kEnableCommand, &kWhiteListCommand, &kDisableCommand};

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

QDBusArgument& operator<<(QDBusArgument& arg, const NotifyImage& image) {
    arg.beginStructure();
    arg << image.width << image.height << image.rowStride << image.hasAlpha << image.bitsPerSample
        << image.channels << image.data;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, NotifyImage& image) {
    arg.beginStructure();
    arg >> image.width >> image.height >> image.rowStride >> image.hasAlpha >> image.bitsPerSample >>
        image.channels >> image.data;
    arg.endStructure();
    return arg;
}

}  // namespace

Q_DECLARE_METATYPE(NotifyImage)

KnockNotifier::KnockNotifier(const QDBusConnection& bus, const QImage& icon, Answer answer, QObject* parent)
    : QObject(parent),
      m_bus(bus),
      m_icon(icon.convertToFormat(QImage::Format_RGBA8888)),
      m_answer(std::move(answer)) {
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

void KnockNotifier::OnKnock(const ListView& users, int row, QWidget& window) {
    if (row < 0 || !users.GetItemText(row, USER_COL_STATUS).empty() || window.isActiveWindow()) {
        return;
    }
    Show(users.GetItemText(row, USER_COL_ADDRESS), users.GetItemText(row, USER_COL_INFO));
    QApplication::alert(&window);
}

void KnockNotifier::Show(const std::string& address, const std::string& credentials) {
    if (!m_bus.isConnected()) {
        return;
    }
    Shown& shown = m_shown[address];
    shown.credentials = QString::fromUtf8(credentials.data(), qsizetype(credentials.size()));
    if (shown.pending) {
        // Its id is not known yet: sent now, it would stand beside the first instead of replacing it.
        shown.again = true;
        return;
    }
    Send(address, shown);
}

void KnockNotifier::Send(const std::string& address, Shown& shown) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    QStringList actions;
    for (const StatusCommand* action : kActions) {
        actions << QString::fromLatin1(action->actionKey) << QString::fromStdString(PlainLabel(*action));
    }
    QVariantMap hints;
    if (!m_icon.isNull()) {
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
    // The body may be read as markup: what a client typed is shown as text, never as markup.
    call << QGuiApplication::applicationDisplayName() << shown.id << QString()
         << QString::fromUtf8(address.data(), qsizetype(address.size())) + QStringLiteral(" asks for access")
         << shown.credentials.toHtmlEscaped() << actions << hints << -1;
    shown.pending = true;
    shown.again = false;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, address](QDBusPendingCallWatcher* finished) { OnReply(address, finished); });
}

void KnockNotifier::OnReply(const std::string& address, QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const auto it = m_shown.find(address);
    if (it == m_shown.end()) {
        return;
    }
    Shown& shown = it->second;
    shown.pending = false;
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isValid()) {
        shown.id = reply.value();
        shown.owner = reply.reply().service();
    } else if (!shown.again) {
        // No service, or it did not answer: nothing is shown, nothing to replace later.
        m_shown.erase(it);
        return;
    }
    if (shown.again) {
        Send(address, shown);
    }
}

std::map<std::string, KnockNotifier::Shown>::iterator KnockNotifier::FindShown(uint id,
                                                                               const QDBusMessage& message) {
    for (auto it = m_shown.begin(); it != m_shown.end(); ++it) {
        if (it->second.id == id && id != 0 && it->second.owner == message.service()) {
            return it;
        }
    }
    return m_shown.end();
}

void KnockNotifier::OnActionInvoked(uint id, const QString& action, const QDBusMessage& message) {
    const auto it = FindShown(id, message);
    if (it == m_shown.end()) {
        return;
    }
    const std::string address = it->first;
    if (!it->second.pending) {
        m_shown.erase(it);
    } else {
        it->second.id = 0;
    }
    for (const StatusCommand* known : kActions) {
        if (action == QLatin1String(known->actionKey)) {
            m_answer(address, known->status);
        }
    }
}

void KnockNotifier::OnNotificationClosed(uint id, uint, const QDBusMessage& message) {
    const auto it = FindShown(id, message);
    if (it == m_shown.end()) {
        return;
    }
    if (it->second.pending) {
        it->second.id = 0;
    } else {
        m_shown.erase(it);
    }
}
