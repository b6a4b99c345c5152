#include "app/offer_dlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

#include "app/translations.h"
#include "app/units.h"
#include "platform/netif.h"
#include "sharing/list_files.h"

namespace {

// What a client typed is shown up to this many bytes: enough to recognise someone, not a page of text.
constexpr std::size_t kKnockShown = 120;

// How many rows of names show without scrolling.
constexpr int kRowsShown = 8;

// A bar counts per mille: sizes go far beyond what its int holds.
constexpr int kBarSteps = 1000;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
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
    list->setHeaderLabels(sizes.empty() ? QStringList{OfferDlg::tr("Name")}
                                        : QStringList{OfferDlg::tr("Saved as"), OfferDlg::tr("Size")});
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto* item = new QTreeWidgetItem(list);
        item->setText(0, QString::fromStdString(ReplaceControlCharacters(names[i])));
        if (!sizes.empty()) {
            item->setText(1, QString::fromStdString(ReceivedBytesText(sizes[i])));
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

std::string ReceivedBytesText(std::uint64_t bytes) {
    return Units::Bytes(static_cast<std::int64_t>(std::min<std::uint64_t>(
                            bytes, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))))
        .toStdString();
}

std::string OfferSummaryText(const OfferNotice& notice) {
    const std::size_t n = notice.files.size();
    return OneOrMany(n, OfferDlg::tr("%1 offers to send 1 file, %2 in all."),
                     OfferDlg::tr("%1 offers to send %n files, %2 in all.", nullptr, static_cast<int>(n)))
        .arg(Text(DottedText(notice.address)), Text(ReceivedBytesText(notice.total)))
        .toStdString();
}

std::string KnockLineText(const std::string& knockText) {
    if (knockText.empty()) {
        return OfferDlg::tr("The user list holds no information about it.").toStdString();
    }
    std::string shown = ReplaceControlCharacters(knockText);
    if (shown.size() > kKnockShown) {
        shown.resize(kKnockShown);
        shown += "...";
    }
    // Basic credentials are compared with nothing: anyone may type any name.
    return OfferDlg::tr("It typed \"%1\" at its knock (not verified: anyone can type any name).")
        .arg(Text(shown))
        .toStdString();
}

std::string OfferQuestionText(const OfferNotice& notice, const std::string& knockText) {
    std::string text = OfferSummaryText(notice) + "\n\n" + KnockLineText(knockText);
    if (notice.freeAfter) {
        text +=
            "\n\n" + (*notice.freeAfter == 0
                          ? OfferDlg::tr("The disk does not have room for them: make room before accepting.")
                          : OfferDlg::tr("The disk keeps %1 free after them.")
                                .arg(Text(ReceivedBytesText(*notice.freeAfter))))
                         .toStdString();
    }
    return text + "\n\n" + OfferDlg::tr("They will be saved under these names:").toStdString();
}

OfferDlg::OfferDlg(QWidget* parent, const OfferNotice& notice, const std::string& knockText,
                   std::chrono::milliseconds answerWithin, Answered answered)
    : QDialog(parent), m_answered(std::move(answered)) {
    const std::string address = DottedText(notice.address);
    setWindowTitle(tr("Files offered by %1").arg(Text(address)));
    setWindowModality(Qt::NonModal);
    auto* layout = new QVBoxLayout(this);
    AddText(this, layout, OfferQuestionText(notice, knockText));
    std::vector<std::string> names;
    std::vector<std::uint64_t> sizes;
    for (const OfferedFile& file : notice.files) {
        names.push_back(file.name);
        sizes.push_back(file.size);
    }
    m_files = AddNames(this, layout, names, sizes, tr("Files offered"));

    auto* buttons = new QDialogButtonBox(this);
    m_accept = buttons->addButton(tr("&Accept"), QDialogButtonBox::AcceptRole);
    m_acceptAlways = buttons->addButton(tr("Accept from %1 &until Halvane ends").arg(Text(address)),
                                        QDialogButtonBox::AcceptRole);
    m_decline = buttons->addButton(tr("&Decline"), QDialogButtonBox::RejectRole);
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

ArrivalDlg::ArrivalDlg(QWidget* parent, std::uint32_t address, const std::string& folder,
                       std::function<void()> openFolder)
    : QDialog(parent), m_address(DottedText(address)), m_folder(ReplaceControlCharacters(folder)) {
    setWindowTitle(tr("Files from %1").arg(Text(m_address)));
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    m_text = AddText(this, layout, "");
    m_files = AddNames(this, layout, {}, {0}, tr("Files received"));
    m_files->setColumnCount(3);
    m_files->setHeaderLabels({OfferDlg::tr("Saved as"), OfferDlg::tr("Size"), tr("Received")});
    m_files->header()->setSectionResizeMode(2, QHeaderView::Fixed);
    m_files->header()->resizeSection(2, m_files->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 24);
    m_files->setMinimumWidth(m_files->minimumWidth() + m_files->header()->sectionSize(2));
    auto* buttons = new QDialogButtonBox(this);
    m_open = buttons->addButton(tr("&Open folder"), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setDefault(true);
    layout->addWidget(buttons);
    connect(m_open, &QPushButton::clicked, this, [openFolder = std::move(openFolder)] { openFolder(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    SayWhat();
    show();
}

void ArrivalDlg::AddBatch(const OfferNotice& notice) {
    for (std::size_t i = 0; i < notice.files.size(); ++i) {
        Row row;
        row.id = notice.id;
        row.index = i;
        row.name = notice.files[i].name;
        row.size = notice.files[i].size;
        AddRow(std::move(row), true);
    }
    SayWhat();
}

bool ArrivalDlg::Holds(const std::string& id) const {
    return std::any_of(m_rows.begin(), m_rows.end(), [&id](const Row& row) { return row.id == id; });
}

void ArrivalDlg::AddRow(Row row, bool arriving) {
    row.item = new QTreeWidgetItem(m_files);
    row.item->setText(0, QString::fromStdString(ReplaceControlCharacters(row.name)));
    if (row.size) {
        row.item->setText(1, QString::fromStdString(ReceivedBytesText(*row.size)));
    }
    row.item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    if (arriving) {
        // Per mille: a file's size may be far beyond what the bar's int counts.
        row.bar = new QProgressBar(m_files);
        row.bar->setRange(0, kBarSteps);
        row.bar->setValue(0);
        row.bar->setFormat(tr("waiting"));
        row.bar->setAccessibleName(tr("Received of %1").arg(Text(ReplaceControlCharacters(row.name))));
        m_files->setItemWidget(row.item, 2, row.bar);
    } else {
        row.item->setText(2, tr("arrived"));
    }
    m_rows.push_back(std::move(row));
}

QProgressBar* ArrivalDlg::Bar(const std::string& id, std::size_t index) const {
    for (const Row& row : m_rows) {
        if (row.id == id && row.index == index) {
            return row.bar;
        }
    }
    return nullptr;
}

void ArrivalDlg::ShowProgress(const std::vector<UploadProgress>& uploads,
                              std::chrono::steady_clock::time_point now) {
    for (const UploadProgress& upload : uploads) {
        for (Row& row : m_rows) {
            if (row.bar != nullptr && row.id == upload.id && row.index == upload.index) {
                Draw(row, upload.received, now);
                break;
            }
        }
    }
}

void ArrivalDlg::Draw(Row& row, std::uint64_t received, std::chrono::steady_clock::time_point now) {
    const std::uint64_t size = row.size.value_or(0);
    received = std::min(received, size);
    if (row.markAt == std::chrono::steady_clock::time_point{} || received < row.markReceived) {
        row.markAt = now;
        row.markReceived = received;
    } else if (const auto since = now - row.markAt; since >= std::chrono::seconds(1)) {
        row.rate =
            static_cast<double>(received - row.markReceived) / std::chrono::duration<double>(since).count();
        row.markAt = now;
        row.markReceived = received;
    }
    if (row.drawn && received == row.received) {
        return;
    }
    row.drawn = true;
    row.received = received;
    row.bar->setValue(size == 0 ? kBarSteps : static_cast<int>(received * kBarSteps / size));
    const QString text =
        row.rate ? tr("%1 of %2, %3/s")
                       .arg(Text(ReceivedBytesText(received)), Text(ReceivedBytesText(size)),
                            Text(ReceivedBytesText(static_cast<std::uint64_t>(*row.rate))))
                 : tr("%1 of %2").arg(Text(ReceivedBytesText(received)), Text(ReceivedBytesText(size)));
    row.bar->setFormat(text);
}

void ArrivalDlg::Ended(const BatchReport& report) {
    std::vector<Row> batch;
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (it->id == report.id) {
            batch.push_back(std::move(*it));
            it = m_rows.erase(it);
        } else {
            ++it;
        }
    }
    for (Row& row : batch) {
        delete row.item;
    }
    for (std::size_t i = 0; i < report.saved.size(); ++i) {
        // Whole: each file the offer named arrived, in its order. Cut short: a size is known only for a
        // name the offer gave.
        std::optional<std::uint64_t> size;
        if (report.how == BatchReport::kComplete && i < batch.size()) {
            size = batch[i].size;
        }
        for (const Row& row : batch) {
            size = !size && row.name == report.saved[i] ? row.size : size;
        }
        Row row;
        row.name = report.saved[i];
        row.size = size;
        AddRow(std::move(row), false);
    }
    m_endedShort = m_endedShort || (report.how != BatchReport::kComplete && !report.saved.empty());
    if (m_rows.empty()) {
        close();
        return;
    }
    SayWhat();
}

std::vector<std::string> ArrivalDlg::Saved() const {
    std::vector<std::string> saved;
    for (const Row& row : m_rows) {
        if (row.id.empty()) {
            saved.push_back(row.name);
        }
    }
    return saved;
}

std::uint64_t ArrivalDlg::SavedBytes() const {
    std::uint64_t bytes = 0;
    for (const Row& row : m_rows) {
        bytes += row.id.empty() ? row.size.value_or(0) : 0;
    }
    return bytes;
}

void ArrivalDlg::SayWhat() {
    const std::size_t arrived = Saved().size();
    const std::size_t arriving = m_rows.size() - arrived;
    const int arrivingCount = static_cast<int>(arriving);
    const int arrivedCount = static_cast<int>(arrived);
    // Each text takes its arguments in one pass: the folder's name may hold a '%' of its own.
    const QString address = Text(m_address), folder = Text(m_folder);
    QString text;
    if (arriving > 0 && arrived > 0) {
        text = OneOrMany(arriving, tr("1 file arriving from %1 in %2, %3 arrived:"),
                         tr("%n files arriving from %1 in %2, %3 arrived:", nullptr, arrivingCount))
                   .arg(address, folder, QString::number(arrived));
    } else if (arriving > 0) {
        text = OneOrMany(arriving, tr("1 file arriving from %1 in %2:"),
                         tr("%n files arriving from %1 in %2:", nullptr, arrivingCount))
                   .arg(address, folder);
    } else if (m_endedShort) {
        text = OneOrMany(
                   arrived, tr("A batch from %1 in %2 ended before every file came. 1 file arrived whole:"),
                   tr("A batch from %1 in %2 ended before every file came. %n files arrived whole:", nullptr,
                      arrivedCount))
                   .arg(address, folder);
    } else {
        text = OneOrMany(arrived, tr("1 file arrived from %1 in %2:"),
                         tr("%n files arrived from %1 in %2:", nullptr, arrivedCount))
                   .arg(address, folder);
    }
    m_text->setText(text);
    setWindowTitle(
        (arriving > 0 ? tr("Files arriving from %1") : tr("Files received from %1")).arg(Text(m_address)));
}
