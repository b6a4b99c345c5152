#include "app/offer_dlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

#include "platform/netif.h"
#include "sharing/list_files.h"
#include "sharing/transfer_progress.h"

namespace {

// What a client typed is shown up to this many bytes: enough to recognise someone, not a page of text.
constexpr std::size_t kKnockShown = 120;

// How many rows of names show without scrolling.
constexpr int kRowsShown = 8;

std::string Bytes(std::uint64_t bytes) {
    return FormatBytes(static_cast<std::int64_t>(std::min<std::uint64_t>(
        bytes, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))));
}

std::string Files(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " file" : " files");
}

QLabel* AddText(QWidget* parent, QVBoxLayout* layout, const std::string& text) {
    auto* label = new QLabel(QString::fromStdString(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    return label;
}

// A list of names (and sizes, when given): a list and not a label, since a batch may hold many.
QTreeWidget* AddNames(QWidget* parent, QVBoxLayout* layout, const std::vector<std::string>& names,
                      const std::vector<std::uint64_t>& sizes, const QString& accessibleName) {
    auto* list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setAccessibleName(accessibleName);
    list->setColumnCount(sizes.empty() ? 1 : 2);
    list->setHeaderLabels(sizes.empty() ? QStringList{QStringLiteral("Name")}
                                        : QStringList{QStringLiteral("Saved as"), QStringLiteral("Size")});
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto* item = new QTreeWidgetItem(list);
        item->setText(0, QString::fromStdString(ReplaceControlCharacters(names[i])));
        if (!sizes.empty()) {
            item->setText(1, QString::fromStdString(Bytes(sizes[i])));
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    const int rows = std::clamp(static_cast<int>(names.size()), 1, kRowsShown);
    list->setMinimumSize(420,
                         list->header()->sizeHint().height() + rows * list->fontMetrics().height() * 3 / 2);
    layout->addWidget(list);
    return list;
}

}  // namespace

std::string DottedText(std::uint32_t address) {
    char dotted[DOTTED_SIZE];
    FormatDotted(address, dotted);
    return dotted;
}

std::string OfferQuestionText(const OfferNotice& notice, const std::string& knockText) {
    const std::string address = DottedText(notice.address);
    std::string text = address + " offers to send " + Files(notice.files.size()) + ", " +
                       Bytes(notice.total) + " in all.\n\n";
    if (knockText.empty()) {
        text += "The user list holds no information about it.";
    } else {
        std::string shown = ReplaceControlCharacters(knockText);
        if (shown.size() > kKnockShown) {
            shown.resize(kKnockShown);
            shown += "...";
        }
        // Basic credentials are compared with nothing: anyone may type any name.
        text += "It typed \"" + shown + "\" at its knock (not verified: anyone can type any name).";
    }
    if (notice.freeAfter) {
        text += *notice.freeAfter == 0
                    ? "\n\nThe disk does not have room for them: make room before accepting."
                    : "\n\nThe disk keeps " + Bytes(*notice.freeAfter) + " free after them.";
    }
    return text + "\n\nThey will be saved under these names:";
}

OfferDlg::OfferDlg(QWidget* parent, const OfferNotice& notice, const std::string& knockText,
                   std::chrono::milliseconds answerWithin, Answered answered)
    : QDialog(parent), m_answered(std::move(answered)) {
    const std::string address = DottedText(notice.address);
    setWindowTitle(QString::fromStdString("Files offered by " + address));
    setWindowModality(Qt::NonModal);
    auto* layout = new QVBoxLayout(this);
    AddText(this, layout, OfferQuestionText(notice, knockText));
    std::vector<std::string> names;
    std::vector<std::uint64_t> sizes;
    for (const OfferedFile& file : notice.files) {
        names.push_back(file.name);
        sizes.push_back(file.size);
    }
    m_files = AddNames(this, layout, names, sizes, QStringLiteral("Files offered"));

    auto* buttons = new QDialogButtonBox(this);
    m_accept = buttons->addButton(QStringLiteral("&Accept"), QDialogButtonBox::AcceptRole);
    m_acceptAlways =
        buttons->addButton(QString::fromStdString("Accept from " + address + " &until Halvane ends"),
                           QDialogButtonBox::AcceptRole);
    m_decline = buttons->addButton(QStringLiteral("&Decline"), QDialogButtonBox::RejectRole);
    // Enter declines: taking files in is what needs the owner's deliberate click.
    m_decline->setDefault(true);
    layout->addWidget(buttons);
    connect(m_accept, &QPushButton::clicked, this, [this] { Choose(kAccept); });
    connect(m_acceptAlways, &QPushButton::clicked, this, [this] { Choose(kAcceptAlways); });
    connect(m_decline, &QPushButton::clicked, this, [this] { Choose(kDecline); });

    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] { Choose(kDecline); });
    m_timeout.start(answerWithin);
    show();
}

std::vector<std::string> OfferDlg::ShownNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < m_files->topLevelItemCount(); ++i) {
        names.push_back(m_files->topLevelItem(i)->text(0).toStdString());
    }
    return names;
}

void OfferDlg::Withdraw() {
    m_answered = nullptr;
    m_timeout.stop();
    hide();
    deleteLater();
}

void OfferDlg::reject() {
    Choose(kDecline);
}

void OfferDlg::Choose(Choice choice) {
    m_timeout.stop();
    // Once: a click and the timeout may both be queued.
    if (Answered answered = std::exchange(m_answered, nullptr)) {
        answered(choice);
    }
    hide();
    deleteLater();
}

ArrivalDlg::ArrivalDlg(QWidget* parent, const BatchReport& report, const std::string& folder,
                       std::function<void()> openFolder)
    : QDialog(parent), m_saved(report.saved) {
    const std::string address = DottedText(report.address);
    setWindowTitle(QString::fromStdString("Files received from " + address));
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    const std::string where = " from " + address + " in " + ReplaceControlCharacters(folder);
    AddText(this, layout,
            report.how == BatchReport::kComplete ? Files(m_saved.size()) + " arrived" + where + ":"
                                                 : "The batch" + where + " ended before every file came. " +
                                                       Files(m_saved.size()) + " arrived whole:");
    AddNames(this, layout, m_saved, {}, QStringLiteral("Files received"));
    auto* buttons = new QDialogButtonBox(this);
    m_open = buttons->addButton(QStringLiteral("&Open folder"), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setDefault(true);
    layout->addWidget(buttons);
    connect(m_open, &QPushButton::clicked, this, [openFolder = std::move(openFolder)] { openFolder(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    show();
}
