/*
 * Builds the two windows for files sent to this computer: the question about an offer, and the
 * list of what arrives once it is accepted. OfferDlg puts the offer into words, lists its files
 * and passes one choice to its callback, whether that comes from a button, the timer or closing
 * the window. ArrivalDlg passes batches, progress and reports on to its ArrivalModel and rewrites
 * its heading from the model's counts when a batch starts or ends. The text functions at the top
 * are used by both windows.
 */
#include "app/offer_dlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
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

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The texts may hold what a remote sender typed, so plain text is forced: markup in them shows as
// characters instead of being rendered. The parent owns the label.
QLabel* AddText(QWidget* parent, QVBoxLayout* layout, const std::string& text) {
    auto* label = new QLabel(QString::fromStdString(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    return label;
}

// The files of an offer as the question lists them: the names they will be saved under and their sizes.
class OfferedFilesModel : public QAbstractTableModel {
public:
    // Formats names and sizes once and keeps copies, so the offer need not outlive the
    // constructor. Both lists are filled in the same loop, and a row number therefore means the
    // same file in each.
    OfferedFilesModel(const std::vector<OfferedFile>& files, QObject* parent) : QAbstractTableModel(parent) {
        m_names.reserve(static_cast<qsizetype>(files.size()));
        m_sizes.reserve(static_cast<qsizetype>(files.size()));
        for (const OfferedFile& file : files) {
            m_names.push_back(QString::fromStdString(ReplaceControlCharacters(file.name)));
            m_sizes.push_back(QString::fromStdString(ReceivedBytesText(file.size)));
        }
    }
    // The tree view also asks for the children of a row; answering 0 for a valid parent keeps the
    // table flat.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_names.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) {
            return {};
        }
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
            return index.column() == 0 ? m_names[index.row()] : m_sizes[index.row()];
        }
        if (role == Qt::TextAlignmentRole && index.column() == 1) {
            return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
            return {};
        }
        return section == 0 ? OfferDlg::tr("Saved as") : OfferDlg::tr("Size");
    }

private:
    QStringList m_names;
    QStringList m_sizes;
};

// A list of files over `model`: one view, whatever the number of rows. A name too long for its column is
// cut in the middle, so that its ending, which tells what the file is, always shows.
QTreeView* AddList(QWidget* parent, QVBoxLayout* layout, QAbstractItemModel* model,
                   const QString& accessibleName) {
    auto* list = new QTreeView(parent);
    list->setModel(model);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setTextElideMode(Qt::ElideMiddle);
    list->setAccessibleName(accessibleName);
    // The name column takes the spare width, so the last column must not stretch as well.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Height for 1 to 8 rows at one and a half text lines each, multiplied before the division to
    // lose no fraction early: 3 rows of 16 pixels give 72, plus the header. An empty model still
    // gets room for one row.
    const int rows = std::clamp(model->rowCount(), 1, kRowsShown);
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
    // Clamped before the cast, because Units::Bytes is given a signed number: a size of 2^63 or
    // more would otherwise turn negative.
    return Units::Bytes(static_cast<std::int64_t>(std::min<std::uint64_t>(
                            bytes, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))))
        .toStdString();
}

std::string OfferSummaryText(const OfferNotice& notice) {
    const std::size_t n = notice.files.size();
    // tr fills in %n itself, which leaves %1 and %2 of either form for the address and the total.
    return OneOrMany(n, OfferDlg::tr("%1 offers to send 1 file, %2 in all."),
                     OfferDlg::tr("%1 offers to send %n files, %2 in all.", nullptr, static_cast<int>(n)))
        .arg(Text(DottedText(notice.address)), Text(ReceivedBytesText(notice.total)))
        .toStdString();
}

std::string KnockLineText(const std::string& knockText) {
    if (knockText.empty()) {
        return OfferDlg::tr("The user list holds no information about it.").toStdString();
    }
    // Control characters are replaced before the length is checked, so the limit applies to the
    // text as shown: 200 bytes become the first 120 and three dots.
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
    // An unset freeAfter leaves the disk out of the question altogether; a set value of 0 means
    // that there is no room, not that the figure is unknown.
    if (notice.freeAfter) {
        text +=
            "\n\n" + (*notice.freeAfter == 0
                          ? OfferDlg::tr("The disk does not have room for them: make room before accepting.")
                          : OfferDlg::tr("The disk keeps %1 free after them.")
                                .arg(Text(ReceivedBytesText(*notice.freeAfter))))
                         .toStdString();
    }
    // Ends in a colon because the constructor places the list of names right below this text.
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
    m_files = AddList(this, layout, new OfferedFilesModel(notice.files, this), tr("Files offered"));

    auto* buttons = new QDialogButtonBox(this);
    // Two buttons share AcceptRole, so the box's accepted signal could not tell them apart; each
    // button's own clicked signal is connected instead.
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

    // Running out of time takes the same path as the Decline button, so the callback hears of it
    // in the same way.
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] { Choose(kDecline); });
    m_timeout.start(answerWithin);
    show();
}

std::vector<std::string> OfferDlg::ShownNames() const {
    std::vector<std::string> names;
    const QAbstractItemModel* model = m_files->model();
    for (int i = 0; i < model->rowCount(); ++i) {
        names.push_back(model->index(i, 0).data().toString().toStdString());
    }
    return names;
}

void OfferDlg::Withdraw() {
    // Cleared first: a click or timeout already queued then finds no callback and only closes the
    // window.
    m_answered = nullptr;
    m_timeout.stop();
    hide();
    deleteLater();
}

// QDialog calls this for Escape and for the close box. The base version is not called, so
// QDialog's rejected and finished signals are not emitted; the answer travels through the
// callback.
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
    // Deferred, since the signal of one of this window's own buttons may still be on the call
    // stack.
    deleteLater();
}

ArrivalDlg::ArrivalDlg(QWidget* parent, std::uint32_t address, const std::string& folder,
                       std::function<void()> openFolder)
    : QDialog(parent), m_address(DottedText(address)), m_folder(ReplaceControlCharacters(folder)) {
    setWindowTitle(tr("Files from %1").arg(Text(m_address)));
    setWindowModality(Qt::NonModal);
    // close() is enough to destroy this window, so a pointer to it must not be kept past closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    // Left empty here; SayWhat fills it at the end, once both the label and the model exist.
    m_text = AddText(this, layout, "");
    m_model = new ArrivalModel(this);
    m_files = AddList(this, layout, m_model, tr("Files received"));
    // The view does not take ownership of a delegate, so it is made a child of the view to be
    // freed with it.
    m_files->setItemDelegateForColumn(ArrivalModel::kReceived, new ArrivalBarDelegate(m_files));
    m_files->header()->setSectionResizeMode(ArrivalModel::kReceived, QHeaderView::Fixed);
    m_files->header()->resizeSection(ArrivalModel::kReceived,
                                     m_files->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 24);
    // Widens the list by the fixed bar column, so that the names keep the 420 pixels AddList
    // planned for.
    m_files->setMinimumWidth(m_files->minimumWidth() +
                             m_files->header()->sectionSize(ArrivalModel::kReceived));
    auto* buttons = new QDialogButtonBox(this);
    m_open = buttons->addButton(tr("&Open folder"), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setDefault(true);
    layout->addWidget(buttons);
    // Opening the folder leaves the window open.
    connect(m_open, &QPushButton::clicked, this, [openFolder = std::move(openFolder)] { openFolder(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    SayWhat();
    show();
}

void ArrivalDlg::AddBatch(const OfferNotice& notice) {
    // The model goes first, because SayWhat reads its counts.
    m_model->AddBatch(notice);
    SayWhat();
}

bool ArrivalDlg::Holds(const std::string& id) const {
    return m_model->Holds(id);
}

std::optional<BarFigure> ArrivalDlg::Figure(const std::string& id, std::size_t index) const {
    return m_model->Figure(id, index);
}

void ArrivalDlg::ShowProgress(const std::vector<UploadProgress>& uploads,
                              std::chrono::steady_clock::time_point now) {
    // Moves the bars and leaves the heading as it is.
    m_model->ShowProgress(uploads, now);
}

void ArrivalDlg::Ended(const BatchReport& report) {
    m_model->End(report);
    // Nothing left to show: closing also schedules the deletion, so the heading is not rewritten
    // and the caller has to let go of the window.
    if (m_model->rowCount() == 0) {
        close();
        return;
    }
    SayWhat();
}

std::vector<std::string> ArrivalDlg::Saved() const {
    return m_model->Saved();
}

std::size_t ArrivalDlg::ArrivedCount() const {
    return m_model->ArrivedCount();
}

std::uint64_t ArrivalDlg::SavedBytes() const {
    return m_model->ArrivedBytes();
}

void ArrivalDlg::SayWhat() {
    const std::size_t arrived = m_model->ArrivedCount();
    const std::size_t arriving = m_model->Arriving();
    const int arrivingCount = static_cast<int>(arriving);
    const int arrivedCount = static_cast<int>(arrived);
    // Each text takes its arguments in one pass: the folder's name may hold a '%' of its own.
    const QString address = Text(m_address), folder = Text(m_folder);
    QString text;
    // Files still arriving take precedence over a batch that ended short, which is mentioned once
    // nothing is under way. With 2 arriving and 3 arrived the heading reads "2 files arriving from
    // ..., 3 arrived:".
    if (arriving > 0 && arrived > 0) {
        text = OneOrMany(arriving, tr("1 file arriving from %1 in %2, %3 arrived:"),
                         tr("%n files arriving from %1 in %2, %3 arrived:", nullptr, arrivingCount))
                   .arg(address, folder, QString::number(arrived));
    } else if (arriving > 0) {
        text = OneOrMany(arriving, tr("1 file arriving from %1 in %2:"),
                         tr("%n files arriving from %1 in %2:", nullptr, arrivingCount))
                   .arg(address, folder);
    } else if (m_model->EndedShort()) {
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
    // The title says "arriving" as long as one file is under way, even when others have arrived.
    setWindowTitle(
        (arriving > 0 ? tr("Files arriving from %1") : tr("Files received from %1")).arg(Text(m_address)));
}
