/*
 * Raises a desktop notice for a user row that has no status yet and passes the operator's choice
 * back through a callback. One table of commands supplies both the buttons and the lookup of the
 * picked key, so an offered button and the status it reports cannot drift apart.
 */
#include "app/knock_notifier.h"

#include <QApplication>
#include <QWidget>

#include "app/desktop_notices.h"
#include "app/translations.h"
#include "app/user_list.h"
#include "platform/gui_list_view.h"

namespace {

// The notice's buttons, in the order it shows them.
constexpr const StatusCommand* kActions[] = {&kEnableCommand, &kWhiteListCommand, &kDisableCommand};

}  // namespace

KnockNotifier::KnockNotifier(const QDBusConnection& bus, const QImage& icon, Answer answer, QObject* parent)
    : QObject(parent), m_notices(new DesktopNotices(bus, icon, this)), m_answer(std::move(answer)) {}

void KnockNotifier::OnKnock(const ListModel& users, int row, QWidget* window) {
    // The row is tested first, so a negative one never reaches the model. A user whose status is
    // already filled in raises no notice.
    if (row < 0 || !users.GetItemText(row, USER_COL_STATUS).empty() || !IsOwnerAway()) {
        return;
    }
    Show(users.GetItemText(row, USER_COL_ADDRESS), users.GetItemText(row, USER_COL_INFO));
    if (window != nullptr) {
        QApplication::alert(window);
    }
}

void KnockNotifier::Show(const std::string& address, const std::string& credentials) {
    std::vector<DesktopNotices::Action> actions;
    for (const StatusCommand* action : kActions) {
        actions.emplace_back(QString::fromLatin1(action->actionKey),
                             WithoutMnemonic(QCoreApplication::translate("CShareDlg", action->menuLabel)));
    }
    const QString shownAddress = QString::fromUtf8(address.data(), qsizetype(address.size()));
    // The address is also the notice's key. The callback holds its own copy, because the pick
    // comes after this call has returned.
    m_notices->Show(address, tr("%1 asks for access").arg(shownAddress),
                    QString::fromUtf8(credentials.data(), qsizetype(credentials.size())), std::move(actions),
                    [this, address](const QString& picked) {
                        for (const StatusCommand* known : kActions) {
                            // A key that matches no command leaves the callback uncalled.
                            if (picked == QLatin1String(known->actionKey)) {
                                m_answer(address, known->status);
                            }
                        }
                    });
}
