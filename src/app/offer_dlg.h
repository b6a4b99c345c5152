// The owner's question about one offer of files sent to this computer, and the window where accepted
// batches arrive: small windows beside the main one, never modal, so that neither the window nor the
// server's workers ever wait for the owner. GUI thread only.
#pragma once

#include <QDialog>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/arrival_model.h"
#include "receiving/receiving_desk.h"

class QLabel;
class QPushButton;
class QTreeView;

// Who offers how much: "192.0.2.9 offers to send 2 files, 3.0 MiB in all."
std::string OfferSummaryText(const OfferNotice& notice);
// A byte count of the receiving side as the window shows it ("3.2 MiB"), however large.
std::string ReceivedBytesText(std::uint64_t bytes);
// What the sender typed at its knock ("" when it never knocked), marked as never verified.
std::string KnockLineText(const std::string& knockText);
// What a batch's offer is about, as the question states it: the summary, the knock's line, and what the
// folder would hold after the batch.
std::string OfferQuestionText(const OfferNotice& notice, const std::string& knockText);

class OfferDlg : public QDialog {
    Q_OBJECT

public:
    enum Choice { kAccept, kDecline, kAcceptAlways };
    // Called once with the owner's choice; kDecline also when the time to answer ran out or the owner
    // closed the window.
    using Answered = std::function<void(Choice)>;

    // Shows itself. `knockText`: what the sender typed at its knock ("" when it never knocked).
    // Unanswered after `answerWithin` it closes as declined. Deletes itself once closed.
    OfferDlg(QWidget* parent, const OfferNotice& notice, const std::string& knockText,
             std::chrono::milliseconds answerWithin, Answered answered);

    // Closes without an answer: the batch ended elsewhere (switched off, timed out in the desk).
    void Withdraw();
    // Answers as the button of `choice` does (an action picked on the desktop): once, then closes.
    void Choose(Choice choice);

    QPushButton* AcceptButton() const { return m_accept; }
    QPushButton* DeclineButton() const { return m_decline; }
    QPushButton* AcceptAlwaysButton() const { return m_acceptAlways; }
    // The names the files will be saved under, in the offer's order, as the list shows them.
    std::vector<std::string> ShownNames() const;
    QTreeView* FilesView() const { return m_files; }

protected:
    // Escape and the close box decline: an offer left unanswered must not stay open for the sender.
    void reject() override;

private:
    Answered m_answered;
    QTimer m_timeout;
    QPushButton* m_accept = nullptr;
    QPushButton* m_decline = nullptr;
    QPushButton* m_acceptAlways = nullptr;
    QTreeView* m_files = nullptr;
};

// The batches one address sends: each accepted batch's files with a bar that fills as they arrive, then
// the names they were saved under, and a button that opens the folder (`openFolder`). Shows itself without
// taking the focus (a batch accepted until the end may start while the owner types elsewhere); deletes
// itself once closed.
class ArrivalDlg : public QDialog {
    Q_OBJECT

public:
    ArrivalDlg(QWidget* parent, std::uint32_t address, const std::string& folder,
               std::function<void()> openFolder);

    // The files of accepted batch `notice`, arriving from now on.
    void AddBatch(const OfferNotice& notice);
    // Whether batch `id` is arriving here.
    bool Holds(const std::string& id) const;
    // Sets the bars of this window's arriving files from `uploads` (the desk's Uploading()), each at most
    // once; `now` is when the figures were read, for the rates.
    void ShowProgress(const std::vector<UploadProgress>& uploads, std::chrono::steady_clock::time_point now);
    // Batch `report.id` ended: its rows become the files that arrived whole, under their names. A report
    // of a batch not held here adds what arrived. Closes the window when it is left with nothing.
    void Ended(const BatchReport& report);

    QPushButton* OpenButton() const { return m_open; }
    // The names the arrived files were saved under, in the order they are shown (the newest
    // ArrivalModel::kArrivedShown).
    std::vector<std::string> Saved() const;
    // How many files arrived in all, and their bytes as far as they are known (the offer's sizes).
    std::size_t ArrivedCount() const;
    std::uint64_t SavedBytes() const;
    // The bar of file `index` of arriving batch `id`; none when there is none.
    std::optional<BarFigure> Figure(const std::string& id, std::size_t index) const;
    // The rows, as the view shows them.
    const ArrivalModel& Model() const { return *m_model; }

private:
    void SayWhat();

    std::string m_address;
    std::string m_folder;
    QLabel* m_text = nullptr;
    ArrivalModel* m_model = nullptr;
    QTreeView* m_files = nullptr;
    QPushButton* m_open = nullptr;
};

// The dotted-decimal text of `address` (network order).
std::string DottedText(std::uint32_t address);
