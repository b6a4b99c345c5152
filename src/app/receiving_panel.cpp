#include "app/receiving_panel.h"

#include <arpa/inet.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QWidget>

#include <utility>

#include "app/link_static.h"
#include "app/offer_dlg.h"
#include "platform/gui_dialogs.h"
#include "sharing/list_files.h"

namespace {

// How often the desk ends what ran out; its limits are minutes long, so a few seconds late is nothing.
constexpr std::chrono::seconds kExpireEvery{5};

}  // namespace

std::string DefaultReceiveFolder() {
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return downloads.isEmpty() ? std::string() : downloads.toStdString() + "/Halvane";
}

ReceivingPanel::ReceivingPanel(ReceivingDesk* desk, QWidget& window, const QRect& switchAt,
                               const QRect& folderAt, KnockText knockText)
    : QObject(&window),
      m_desk(desk),
      m_window(window),
      m_knockText(std::move(knockText)),
      m_folder(DefaultReceiveFolder()),
      m_answerWithin(std::chrono::duration_cast<std::chrono::milliseconds>(BatchLimits{}.answerWithin)) {
    m_switch = new QCheckBox(QStringLiteral("&Receive files in"), &window);
    m_switch->setGeometry(switchAt);
    m_switch->setAccessibleName(QStringLiteral("Receive files"));
    m_switch->setAccessibleDescription(
        QStringLiteral("Lets allowed clients offer files to send here; each offer is asked about. Off at "
                       "every start"));
    m_switch->setEnabled(m_desk != nullptr && !m_folder.empty());
    m_folderLink = new CLinkStatic(&window);
    m_folderLink->setText(QString::fromStdString(m_folder));
    m_folderLink->SetUp();
    m_folderLink->setGeometry(folderAt);
    m_folderLink->setAccessibleName(QStringLiteral("Folder of received files"));
    connect(m_switch, &QCheckBox::toggled, this, [this](bool on) { OnSwitch(on); });
    if (m_desk == nullptr) {
        return;
    }
    // Workers call these and must return at once: what they tell is copied into an event for this
    // object's thread, which a panel already gone would never see (its handlers are taken back first).
    m_desk->SetHandlers(
        [this](const OfferNotice& notice) {
            QMetaObject::invokeMethod(
                this, [this, notice] { OnOffer(notice); }, Qt::QueuedConnection);
        },
        [this](const BatchReport& report) {
            QMetaObject::invokeMethod(
                this, [this, report] { OnReport(report); }, Qt::QueuedConnection);
        });
    connect(&m_expire, &QTimer::timeout, this, [this] { m_desk->Expire(); });
    m_expire.start(kExpireEvery);
}

ReceivingPanel::~ReceivingPanel() {
    if (m_desk != nullptr) {
        m_desk->SetHandlers({}, {});
    }
}

OfferDlg* ReceivingPanel::OfferDialog(const std::string& id) const {
    const auto it = m_offers.find(id);
    return it == m_offers.end() ? nullptr : it->second.data();
}

void ReceivingPanel::OnSwitch(bool on) {
    if (!on) {
        m_desk->SwitchOff();
        return;
    }
    // The download folder itself may be missing on a fresh account; Halvane's folder goes in it. When it
    // cannot be made, SwitchOn's refusal says why.
    if (const std::string parent = m_folder.substr(0, m_folder.rfind('/')); !parent.empty()) {
        static_cast<void>(::mkdir(parent.c_str(), 0700));
    }
    std::string why;
    if (m_desk->SwitchOn(m_folder, why)) {
        return;
    }
    const QSignalBlocker blocker(m_switch);
    m_switch->setChecked(false);
    ShowNoticeBox(&m_window, "Receiving stays off: " + ReplaceControlCharacters(m_folder) +
                                 " cannot be used (" + why + ").");
}

void ReceivingPanel::OnOffer(const OfferNotice& notice) {
    // An offer from an address accepted until the end is not asked about: only its arrival is shown. One
    // that ran out or was ended before this event came needs nothing either.
    const WaitAnswer wait = m_desk->Wait(notice.id, notice.address);
    if (wait.answer != BatchAnswer::kOk || wait.state != BatchState::kWaiting) {
        return;
    }
    const std::string knock = m_knockText ? m_knockText(DottedText(notice.address)) : std::string();
    m_offers[notice.id] = new OfferDlg(&m_window, notice, knock, m_answerWithin,
                                       [this, notice](OfferDlg::Choice choice) { Answer(notice, choice); });
}

void ReceivingPanel::Answer(const OfferNotice& notice, int choice) {
    m_offers.erase(notice.id);
    switch (choice) {
        case OfferDlg::kAccept:
            m_desk->Answer(notice.id, true);
            break;
        case OfferDlg::kAcceptAlways:
            m_desk->AcceptAlwaysFrom(notice.address, notice.id);
            break;
        default:
            m_desk->Answer(notice.id, false);
            break;
    }
}

void ReceivingPanel::OnReport(const BatchReport& report) {
    if (const auto it = m_offers.find(report.id); it != m_offers.end()) {
        if (it->second) {
            it->second->Withdraw();
        }
        m_offers.erase(it);
    }
    if (report.saved.empty()) {
        return;
    }
    BatchReport shown = report;
    QPointer<ArrivalDlg>& arrival = m_arrivals[report.address];
    if (arrival) {
        shown.saved.insert(shown.saved.begin(), arrival->Saved().begin(), arrival->Saved().end());
        arrival->close();
    }
    arrival = new ArrivalDlg(&m_window, shown, m_folder, [this] { m_folderLink->OnClicked(); });
}

void ReceivingPanel::EndAddress(const std::string& dotted) {
    // The same reading of the row's text as the published allowed addresses use.
    const in_addr_t address = ::inet_addr(dotted.c_str());
    if (m_desk != nullptr && address != INADDR_NONE) {
        m_desk->EndAddress(address);
    }
}
