// The window's side of receiving files: the "Receive files" switch with the folder beside it, the
// owner's question for each offer (also on the desktop while the window is out of sight), the files of
// accepted batches arriving with their bars, the word on what arrived, and the desk's clock. GUI thread only;
// the handlers it gives the desk run on the server's workers and only queue what they are told to it.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "receiving/receiving_desk.h"

class ArrivalDlg;
class CLinkStatic;
class DesktopNotices;
class OfferDlg;
class QCheckBox;
class QWidget;

// The folder received files go to: the desktop's download folder (xdg-user-dir DOWNLOAD) and "Halvane".
std::string DefaultReceiveFolder();

class ReceivingPanel : public QObject {
    Q_DECLARE_TR_FUNCTIONS(ReceivingPanel)

public:
    // What the client at a dotted address typed at its knock, as the user list keeps it ("" for none).
    using KnockText = std::function<std::string(const std::string& dotted)>;

    // Puts the switch and the folder in `window` (which places them), which also parents the dialogs. `desk`:
    // the program's, which outlives this panel; null leaves the switch disabled. The switch starts off:
    // receiving is an exposure the owner turns on for the moment.
    ReceivingPanel(ReceivingDesk* desk, QWidget& window, KnockText knockText);
    // Takes the handlers back from the desk, so that nothing reaches this panel once it is gone.
    ~ReceivingPanel() override;
    ReceivingPanel(const ReceivingPanel&) = delete;
    ReceivingPanel& operator=(const ReceivingPanel&) = delete;

    QCheckBox* Switch() const { return m_switch; }
    CLinkStatic* FolderLink() const { return m_folderLink; }
    const std::string& Folder() const { return m_folder; }
    // The question about batch `id` while it is open, else null.
    OfferDlg* OfferDialog(const std::string& id) const;
    // The window of what `address` sends while it is open, else null.
    ArrivalDlg* ArrivalDialog(std::uint32_t address) const;
    // Reads the desk's running uploads into the arrival windows: every frame while uploads run, a few
    // times a second while an accepted batch waits for its next upload, and not at all otherwise.
    const QTimer& ProgressTimer() const { return m_progress; }
    // The desktop notification keys of an offer and of an address's arrivals.
    static std::string OfferKey(const std::string& id) { return "offer " + id; }
    static std::string ArrivalKey(std::uint32_t address);

    // How long a question waits for the owner before it closes as declined (tests shorten it).
    void SetAnswerWithin(std::chrono::milliseconds within) { m_answerWithin = within; }

    // The owner disabled the address `dotted` in the user list: its batches end.
    void EndAddress(const std::string& dotted);

    // What the desk's handlers queue here.
    void OnOffer(const OfferNotice& notice);
    void OnReport(const BatchReport& report);

private:
    void OnSwitch(bool on);
    void Answer(const OfferNotice& notice, int choice);
    void AskOnDesktop(const OfferNotice& notice, const std::string& knock);
    void TellArrival(const ArrivalDlg& arrival, std::uint32_t address);
    // Batch `notice` was accepted: its files are shown arriving.
    void Arriving(const OfferNotice& notice);
    ArrivalDlg& ArrivalFor(std::uint32_t address);
    void ReadProgress();

    ReceivingDesk* m_desk;
    QWidget& m_window;
    KnockText m_knockText;
    std::string m_folder;
    QCheckBox* m_switch = nullptr;
    CLinkStatic* m_folderLink = nullptr;
    DesktopNotices* m_notices = nullptr;
    QTimer m_expire;
    QTimer m_progress;
    // Accepted batches until their report, for their arrival windows.
    std::map<std::string, OfferNotice> m_accepted;
    std::chrono::milliseconds m_answerWithin{std::chrono::seconds(120)};
    std::map<std::string, QPointer<OfferDlg>> m_offers;
    // At most one word on arrivals per address: an address accepted until the end may send batch after
    // batch, and each would otherwise open a window of its own.
    std::map<std::uint32_t, QPointer<ArrivalDlg>> m_arrivals;
};
