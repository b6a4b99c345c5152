// The owner's question about one offer of files sent to this computer, and the word on a batch that
// arrived: small windows beside the main one, never modal, so that neither the window nor the server's
// workers ever wait for the owner. GUI thread only.
#pragma once

#include <QDialog>
#include <QTimer>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "receiving/receiving_desk.h"

class QPushButton;
class QTreeWidget;

// What a batch's offer is about, as the question states it: the sender, what it typed at its knock
// (never verified), and what the folder would hold after the batch.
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

    QPushButton* AcceptButton() const { return m_accept; }
    QPushButton* DeclineButton() const { return m_decline; }
    QPushButton* AcceptAlwaysButton() const { return m_acceptAlways; }
    // The names the files will be saved under, in the offer's order, as the list shows them.
    std::vector<std::string> ShownNames() const;

protected:
    // Escape and the close box decline: an offer left unanswered must not stay open for the sender.
    void reject() override;

private:
    void Choose(Choice choice);

    Answered m_answered;
    QTimer m_timeout;
    QPushButton* m_accept = nullptr;
    QPushButton* m_decline = nullptr;
    QPushButton* m_acceptAlways = nullptr;
    QTreeWidget* m_files = nullptr;
};

// What arrived from one batch, with a button that opens the folder (`openFolder`). Shows itself;
// deletes itself once closed.
class ArrivalDlg : public QDialog {
    Q_OBJECT

public:
    ArrivalDlg(QWidget* parent, const BatchReport& report, const std::string& folder,
               std::function<void()> openFolder);

    QPushButton* OpenButton() const { return m_open; }
    // The names the files were saved under, as shown.
    const std::vector<std::string>& Saved() const { return m_saved; }

private:
    QPushButton* m_open = nullptr;
    std::vector<std::string> m_saved;
};

// The dotted-decimal text of `address` (network order).
std::string DottedText(std::uint32_t address);
