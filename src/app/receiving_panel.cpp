#include "app/receiving_panel.h"

#include <arpa/inet.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QDBusConnection>
#include <QScreen>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QWidget>

#include <cmath>
#include <utility>

#include "app/desk_inbox.h"
#include "app/desktop_notices.h"
#include "app/link_static.h"
#include "app/offer_dlg.h"
#include "platform/gui_dialogs.h"
#include "sharing/list_files.h"
#include "sharing/transfer_progress.h"

namespace {

// How often the desk ends what ran out; its limits are minutes long, so a few seconds late is nothing.
constexpr std::chrono::seconds kExpireEvery{5};

// How often an accepted batch with no upload running is looked at for the start of its next one: the
// desk tells nothing when an upload starts, and a bar that starts a quarter second late is still honest.
constexpr std::chrono::milliseconds kLookForUploads{250};

// The screen's frame, the most often a bar can be seen to move; 60 Hz when the screen does not say.
std::chrono::milliseconds FrameInterval() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double rate = screen != nullptr && screen->refreshRate() >= 1 ? screen->refreshRate() : 60;
    return std::chrono::milliseconds(static_cast<int>(std::ceil(1000 / rate)));
}

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

std::string DefaultReceiveFolder() {
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return downloads.isEmpty() ? std::string() : downloads.toStdString() + "/Halvane";
}

ReceivingPanel::ReceivingPanel(ReceivingDesk* desk, QWidget& window, KnockText knockText)
    : QObject(&window),
      m_desk(desk),
      m_window(window),
      m_knockText(std::move(knockText)),
      m_folder(DefaultReceiveFolder()),
      m_answerWithin(std::chrono::duration_cast<std::chrono::milliseconds>(BatchLimits{}.answerWithin)) {
    m_switch = new QCheckBox(tr("&Receive files in"), &window);
    m_switch->setAccessibleName(tr("Receive files"));
    m_switch->setAccessibleDescription(
        tr("Lets allowed clients offer files to send here; each offer is asked about. Off at every start"));
    m_switch->setEnabled(m_desk != nullptr && !m_folder.empty());
    m_folderLink = new CLinkStatic(&window);
    m_folderLink->setText(QString::fromStdString(m_folder));
    m_folderLink->SetUp();
    m_folderLink->setAccessibleName(tr("Folder of received files"));
    connect(m_switch, &QCheckBox::toggled, this, [this](bool on) { OnSwitch(on); });
    if (m_desk == nullptr) {
        return;
    }
    // Workers call these and must return at once: what they tell is copied into the inbox, run on this
    // object's thread; a panel already gone never sees it (the inbox drops it, and the handlers are
    // taken back first).
    auto* inbox = new DeskInbox(this);
    m_desk->SetHandlers([this, post = inbox->Poster()](
                            const OfferNotice& notice) { post([this, notice] { OnOffer(notice); }); },
                        [this, post = inbox->Poster()](const BatchReport& report) {
                            post([this, report] { OnReport(report); });
                        });
    connect(&m_expire, &QTimer::timeout, this, [this] { m_desk->Expire(); });
    m_expire.setInterval(kExpireEvery);
    connect(&m_progress, &QTimer::timeout, this, [this] { ReadProgress(); });
    m_notices =
        new DesktopNotices(QDBusConnection::sessionBus(), window.windowIcon().pixmap(48).toImage(), this);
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

ArrivalDlg* ReceivingPanel::ArrivalDialog(std::uint32_t address) const {
    const auto it = m_arrivals.find(address);
    return it == m_arrivals.end() ? nullptr : it->second.data();
}

std::string ReceivingPanel::ArrivalKey(std::uint32_t address) {
    return "arrival " + DottedText(address);
}

void ReceivingPanel::OnSwitch(bool on) {
    if (!on) {
        m_desk->SwitchOff();
        // Nothing is waiting for the clock while receiving is off: an idle program wakes for nothing.
        m_expire.stop();
        return;
    }
    // The download folder itself may be missing on a fresh account; Halvane's folder goes in it. When it
    // cannot be made, SwitchOn's refusal says why.
    if (const std::string parent = m_folder.substr(0, m_folder.rfind('/')); !parent.empty()) {
        static_cast<void>(::mkdir(parent.c_str(), 0700));
    }
    std::string why;
    if (m_desk->SwitchOn(m_folder, why)) {
        m_expire.start();
        return;
    }
    const QSignalBlocker blocker(m_switch);
    m_switch->setChecked(false);
    ShowNoticeBox(&m_window, tr("Receiving stays off: %1 cannot be used (%2).")
                                 .arg(Text(ReplaceControlCharacters(m_folder)), Text(why))
                                 .toStdString());
}

void ReceivingPanel::OnOffer(const OfferNotice& notice) {
    // An offer from an address accepted until the end is not asked about: only its arrival is shown. One
    // that ran out or was ended before this event came needs nothing either.
    const WaitAnswer wait = m_desk->Wait(notice.id, notice.address);
    if (wait.answer != BatchAnswer::kOk) {
        return;
    }
    if (wait.state == BatchState::kAccepted) {
        Arriving(notice);
        return;
    }
    if (wait.state != BatchState::kWaiting) {
        return;
    }
    const bool away = IsOwnerAway();
    const std::string knock = m_knockText ? m_knockText(DottedText(notice.address)) : std::string();
    m_offers[notice.id] = new OfferDlg(&m_window, notice, knock, m_answerWithin,
                                       [this, notice](OfferDlg::Choice choice) { Answer(notice, choice); });
    if (away) {
        AskOnDesktop(notice, knock);
    }
}

void ReceivingPanel::AskOnDesktop(const OfferNotice& notice, const std::string& knock) {
    const std::string address = DottedText(notice.address);
    std::vector<DesktopNotices::Action> actions{
        {QStringLiteral("accept"), tr("Accept")},
        {QStringLiteral("decline"), tr("Decline")},
        {QStringLiteral("accept-always"), tr("Accept from %1 until Halvane ends").arg(Text(address))}};
    // The same answer as the question's button, through the question, which then closes.
    m_notices->Show(OfferKey(notice.id), Text(OfferSummaryText(notice)), Text(KnockLineText(knock)),
                    std::move(actions), [this, id = notice.id](const QString& action) {
                        OfferDlg* question = OfferDialog(id);
                        if (question == nullptr) {
                            return;
                        }
                        question->Choose(action == QLatin1String("accept")          ? OfferDlg::kAccept
                                         : action == QLatin1String("accept-always") ? OfferDlg::kAcceptAlways
                                                                                    : OfferDlg::kDecline);
                    });
    QApplication::alert(&m_window);
}

void ReceivingPanel::Answer(const OfferNotice& notice, int choice) {
    m_offers.erase(notice.id);
    m_notices->Withdraw(OfferKey(notice.id));
    switch (choice) {
        case OfferDlg::kAccept:
            if (m_desk->Answer(notice.id, true)) {
                Arriving(notice);
            }
            break;
        case OfferDlg::kAcceptAlways:
            m_desk->AcceptAlwaysFrom(notice.address, notice.id);
            if (m_desk->Wait(notice.id, notice.address).state == BatchState::kAccepted) {
                Arriving(notice);
            }
            break;
        default:
            m_desk->Answer(notice.id, false);
            break;
    }
}

ArrivalDlg& ReceivingPanel::ArrivalFor(std::uint32_t address) {
    QPointer<ArrivalDlg>& arrival = m_arrivals[address];
    if (!arrival) {
        arrival = new ArrivalDlg(&m_window, address, m_folder, [this] { m_folderLink->OnClicked(); });
    }
    return *arrival;
}

void ReceivingPanel::Arriving(const OfferNotice& notice) {
    m_accepted[notice.id] = notice;
    ArrivalFor(notice.address).AddBatch(notice);
    if (!m_progress.isActive()) {
        m_progress.start(kLookForUploads);
    }
}

void ReceivingPanel::ReadProgress() {
    const std::vector<UploadProgress> uploads = m_desk->Uploading();
    const auto now = std::chrono::steady_clock::now();
    for (const auto& [address, arrival] : m_arrivals) {
        if (arrival) {
            arrival->ShowProgress(uploads, now);
        }
    }
    if (!uploads.empty()) {
        m_progress.setInterval(FrameInterval());
    } else if (!m_accepted.empty()) {
        m_progress.setInterval(kLookForUploads);
    } else {
        m_progress.stop();
    }
}

void ReceivingPanel::OnReport(const BatchReport& report) {
    if (const auto it = m_offers.find(report.id); it != m_offers.end()) {
        if (it->second) {
            it->second->Withdraw();
        }
        m_offers.erase(it);
    }
    m_notices->Withdraw(OfferKey(report.id));
    std::optional<OfferNotice> accepted;
    if (const auto it = m_accepted.find(report.id); it != m_accepted.end()) {
        accepted = std::move(it->second);
        m_accepted.erase(it);
    }
    if (m_accepted.empty() && m_progress.isActive()) {
        // The last figures of the batch are drawn before the timer stops.
        ReadProgress();
    }
    ArrivalDlg* arrival = ArrivalDialog(report.address);
    const bool away = IsOwnerAway();
    if (arrival == nullptr || !arrival->Holds(report.id)) {
        if (report.saved.empty()) {
            return;
        }
        // The owner closed the window while the batch came: what arrived is said all the same.
        arrival = &ArrivalFor(report.address);
        if (accepted) {
            arrival->AddBatch(*accepted);
        }
    }
    const QPointer<ArrivalDlg> still(arrival);
    arrival->Ended(report);
    if (still && report.how == BatchReport::kComplete && away) {
        TellArrival(*still, report.address);
    }
}

void ReceivingPanel::TellArrival(const ArrivalDlg& arrival, std::uint32_t address) {
    const std::size_t count = arrival.ArrivedCount();
    const std::vector<std::string> saved = arrival.Saved();
    if (count == 0 || saved.empty()) {
        return;
    }
    const QString folder = Text(ReplaceControlCharacters(m_folder));
    const QString what = count == 1 ? tr("%1 in %2").arg(Text(ReplaceControlCharacters(saved[0])), folder)
                                    : tr("%n files, %1 in %2", nullptr, static_cast<int>(count))
                                          .arg(Text(ReceivedBytesText(arrival.SavedBytes())), folder);
    m_notices->Show(ArrivalKey(address), tr("Files received from %1").arg(Text(DottedText(address))), what,
                    {{QStringLiteral("open"), tr("Open folder")}},
                    [this](const QString&) { m_folderLink->OnClicked(); });
}

void ReceivingPanel::EndAddress(const std::string& dotted) {
    // The same reading of the row's text as the published allowed addresses use.
    const in_addr_t address = ::inet_addr(dotted.c_str());
    if (m_desk != nullptr && address != INADDR_NONE) {
        m_desk->EndAddress(address);
    }
}
