/*
 * Keeps all files in one vector split at m_arriving: files of running batches before it, arrived
 * files after it. m_batches holds each running batch's id and row count in the same order, and
 * RowsOf adds up those counts to find a batch. AddBatch inserts at the split, ShowProgress renews
 * figures through Draw, and End takes a batch's rows out and hands its saved files to AddArrived.
 * The vector, the split and the batch list must change together, between the model's begin and end
 * calls, or views and look-ups point at wrong rows. ArrivalBarDelegate paints the figures it reads
 * through data.
 */
#include "app/arrival_model.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionProgressBar>

#include <algorithm>
#include <iterator>
#include <limits>
#include <unordered_map>

#include "app/units.h"
#include "sharing/list_files.h"

// The texts keep the arrival window's context, which the catalogues translate them under.
namespace {

// The scale shared by Draw, which computes the figure, and paint, which sets it as the bar's
// maximum; the two must agree.
constexpr int kBarSteps = 1000;

// Pixels between a bar and the row above and below it.
constexpr int kBarMargin = 2;

QString BytesText(std::uint64_t bytes) {
    // Capped first, because a count above the signed maximum would turn negative in the cast.
    return Units::Bytes(static_cast<std::int64_t>(std::min<std::uint64_t>(
        bytes, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))));
}

}  // namespace

ArrivalModel::ArrivalModel(QObject* parent) : QAbstractTableModel(parent) {}

int ArrivalModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ArrivalModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant ArrivalModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    // An empty id is the mark of an arrived file: End leaves it unset in the rows it makes.
    const bool arriving = !row.id.empty();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            switch (index.column()) {
                case kName:
                    return row.name;
                case kSize:
                    return row.size ? BytesText(*row.size) : QString();
                case kReceived:
                    return arriving ? row.figure.text : QCoreApplication::translate("ArrivalDlg", "arrived");
            }
            break;
        case Qt::TextAlignmentRole:
            if (index.column() == kSize) {
                return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
            }
            break;
        // Having no value here is what tells the delegate to draw a cell as ordinary text.
        case kPerMilleRole:
            if (arriving && index.column() == kReceived) {
                return row.figure.perMille;
            }
            break;
    }
    return {};
}

QVariant ArrivalModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
        case kName:
            return QCoreApplication::translate("OfferDlg", "Saved as");
        case kSize:
            return QCoreApplication::translate("OfferDlg", "Size");
        case kReceived:
            return QCoreApplication::translate("ArrivalDlg", "Received");
    }
    return {};
}

std::optional<ArrivalModel::Span> ArrivalModel::RowsOf(const std::string& id) const {
    // Costs one step per batch, not per file. With batches of 3 and 5 files, the second is found
    // at first 3, rows 5.
    std::size_t first = 0;
    for (const Batch& batch : m_batches) {
        if (batch.id == id) {
            return Span{first, batch.rows};
        }
        first += batch.rows;
    }
    return std::nullopt;
}

void ArrivalModel::AddBatch(const OfferNotice& notice) {
    // An empty batch would announce a row range that ends before it starts, and a second batch
    // with the same id could never be found by RowsOf, which stops at the first.
    if (notice.files.empty() || RowsOf(notice.id)) {
        return;
    }
    std::vector<Row> rows;
    rows.reserve(notice.files.size());
    for (std::size_t i = 0; i < notice.files.size(); ++i) {
        Row row;
        row.id = notice.id;
        row.index = i;
        // The raw name is kept beside the cleaned one because End matches it against the names in
        // the report.
        row.savedName = notice.files[i].name;
        row.name = QString::fromStdString(ReplaceControlCharacters(row.savedName));
        row.size = notice.files[i].size;
        row.figure.text = QCoreApplication::translate("ArrivalDlg", "waiting");
        rows.push_back(std::move(row));
    }
    // The split is where the new rows go: with 3 files arriving, a batch of 5 becomes rows 3 to 7,
    // and the arrived files move down. The last row announced is inclusive, hence the minus one.
    const int first = static_cast<int>(m_arriving);
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(m_arriving),
                  std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    m_arriving += rows.size();
    m_batches.push_back({notice.id, rows.size()});
    endInsertRows();
}

bool ArrivalModel::Holds(const std::string& id) const {
    return RowsOf(id).has_value();
}

std::optional<BarFigure> ArrivalModel::Figure(const std::string& id, std::size_t index) const {
    const std::optional<Span> rows = RowsOf(id);
    // Without the bound, an index past this batch would read a row of the next batch or an arrived
    // file.
    if (!rows || index >= rows->rows) {
        return std::nullopt;
    }
    return m_rows[rows->first + index].figure;
}

void ArrivalModel::ShowProgress(const std::vector<UploadProgress>& uploads,
                                std::chrono::steady_clock::time_point now) {
    for (const UploadProgress& upload : uploads) {
        const std::optional<Span> rows = RowsOf(upload.id);
        if (!rows || upload.index >= rows->rows) {
            continue;
        }
        const std::size_t at = rows->first + upload.index;
        // One cell is announced per changed row, so a view repaints no more than that.
        if (Draw(m_rows[at], upload.received, now)) {
            const QModelIndex cell = index(static_cast<int>(at), kReceived);
            emit dataChanged(cell, cell, {Qt::DisplayRole, kPerMilleRole});
        }
    }
}

bool ArrivalModel::Draw(Row& row, std::uint64_t received, std::chrono::steady_clock::time_point now) {
    // A size the offer did not give counts as 0. The cap below then holds the received bytes at 0
    // too, and the bar is shown full.
    const std::uint64_t size = row.size.value_or(0);
    received = std::min(received, size);
    // A default time means no mark has been set yet. A count below the mark starts the measuring
    // anew, since the unsigned subtraction below would wrap round to a huge rate.
    if (row.markAt == std::chrono::steady_clock::time_point{} || received < row.markReceived) {
        row.markAt = now;
        row.markReceived = received;
    } else if (const auto since = now - row.markAt; since >= std::chrono::seconds(1)) {
        // The average since the last mark: 3,000,000 bytes in 1.5 seconds give 2,000,000 a second.
        // Calls less than a second after the mark leave both the rate and the mark alone.
        row.rate =
            static_cast<double>(received - row.markReceived) / std::chrono::duration<double>(since).count();
        row.markAt = now;
        row.markReceived = received;
    }
    // The drawn flag sets a row never drawn apart from one drawn at 0 bytes, so the first call
    // replaces "waiting" even when nothing has come yet.
    if (row.drawn && received == row.received) {
        return false;
    }
    row.drawn = true;
    row.received = received;
    // Multiplies before dividing, as whole-number division would otherwise give 0 until the end: 1
    // byte of 3 gives 333. An empty file counts as complete and avoids a division by zero.
    row.figure.perMille = size == 0 ? kBarSteps : static_cast<int>(received * kBarSteps / size);
    row.figure.text =
        row.rate
            ? QCoreApplication::translate("ArrivalDlg", "%1 of %2, %3/s")
                  .arg(BytesText(received), BytesText(size), BytesText(static_cast<std::uint64_t>(*row.rate)))
            : QCoreApplication::translate("ArrivalDlg", "%1 of %2").arg(BytesText(received), BytesText(size));
    return true;
}

void ArrivalModel::End(const BatchReport& report) {
    std::vector<Row> batch;
    // Skipped for a batch not held here; batch then stays empty, and the sizes of its files remain
    // unknown.
    if (const std::optional<Span> rows = RowsOf(report.id)) {
        const auto begin = m_rows.begin() + static_cast<std::ptrdiff_t>(rows->first);
        const auto end = begin + static_cast<std::ptrdiff_t>(rows->rows);
        beginRemoveRows({}, static_cast<int>(rows->first), static_cast<int>(rows->first + rows->rows) - 1);
        // Moved out before the erase because the sizes are still needed below; the emptied rows
        // are gone before any view is told the removal is over.
        batch.assign(std::make_move_iterator(begin), std::make_move_iterator(end));
        m_rows.erase(begin, end);
        m_arriving -= rows->rows;
        std::erase_if(m_batches, [&](const Batch& b) { return b.id == report.id; });
        endRemoveRows();
    }
    // A name the offer gave finds its size in one look-up, however many files the batch had.
    std::unordered_map<std::string, std::uint64_t> sizeOf;
    // When a name occurs twice, emplace keeps the size of the first.
    for (const Row& row : batch) {
        if (row.size) {
            sizeOf.emplace(row.savedName, *row.size);
        }
    }
    std::vector<Row> arrived;
    arrived.reserve(report.saved.size());
    for (std::size_t i = 0; i < report.saved.size(); ++i) {
        Row row;
        row.savedName = report.saved[i];
        row.name = QString::fromStdString(ReplaceControlCharacters(row.savedName));
        // Whole: each file the offer named arrived, in its order. Cut short: a size is known only for a
        // name the offer gave.
        if (report.how == BatchReport::kComplete && i < batch.size()) {
            row.size = batch[i].size;
        } else if (const auto it = sizeOf.find(row.savedName); it != sizeOf.end()) {
            // Also serves a complete report that lists more files than the batch had rows.
            row.size = it->second;
        }
        arrived.push_back(std::move(row));
    }
    // Once set it stays set, whatever later batches do. A short batch that saved nothing leaves it
    // as it was.
    m_endedShort = m_endedShort || (report.how != BatchReport::kComplete && !report.saved.empty());
    AddArrived(std::move(arrived));
}

void ArrivalModel::AddArrived(std::vector<Row> rows) {
    // Counted before any trimming, so the totals include files that never get a row. An unknown
    // size adds nothing to the bytes.
    for (const Row& row : rows) {
        ++m_arrivedCount;
        m_arrivedBytes += row.size.value_or(0);
    }
    // Only the newest kArrivedShown are kept: those of a batch larger than that, and then the oldest.
    if (rows.size() > kArrivedShown) {
        // Of 1200 files the first 200 go, and the last 1000 stay.
        rows.erase(rows.begin(), rows.end() - static_cast<std::ptrdiff_t>(kArrivedShown));
    }
    const std::size_t shown = m_rows.size() - m_arriving;
    if (shown + rows.size() > kArrivedShown) {
        // With 900 shown and 300 new, the 200 oldest are dropped. As at most 1000 rows are new by
        // now, the drop never exceeds the rows shown and cannot reach past the end.
        const std::size_t drop = shown + rows.size() - kArrivedShown;
        // The oldest arrived files sit right at the split, so the removal starts there and leaves
        // the arriving rows and m_arriving untouched.
        beginRemoveRows({}, static_cast<int>(m_arriving), static_cast<int>(m_arriving + drop) - 1);
        const auto begin = m_rows.begin() + static_cast<std::ptrdiff_t>(m_arriving);
        m_rows.erase(begin, begin + static_cast<std::ptrdiff_t>(drop));
        endRemoveRows();
    }
    if (rows.empty()) {
        return;
    }
    // Read after the removal above, which may have shortened the vector.
    const int first = static_cast<int>(m_rows.size());
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
}

std::vector<std::string> ArrivalModel::Saved() const {
    std::vector<std::string> saved;
    // Starts at the split, so files still arriving are left out.
    for (std::size_t i = m_arriving; i < m_rows.size(); ++i) {
        saved.push_back(m_rows[i].savedName);
    }
    return saved;
}

void ArrivalBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const QVariant perMille = index.data(ArrivalModel::kPerMilleRole);
    if (!perMille.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionProgressBar bar;
    // Sets the palette, font metrics and state from the view, but also the view's whole rectangle,
    // so the cell's own rectangle has to be set after it.
    bar.initFrom(option.widget);
    bar.rect = option.rect.adjusted(1, kBarMargin, -1, -kBarMargin);
    bar.minimum = 0;
    bar.maximum = kBarSteps;
    bar.progress = perMille.toInt();
    bar.text = index.data(Qt::DisplayRole).toString();
    bar.textVisible = true;
    bar.textAlignment = Qt::AlignCenter;
    // Styles read the bar's direction from this flag, which initFrom does not set.
    bar.state |= QStyle::State_Horizontal;
    // The view's own style is preferred, since it may differ from the application's.
    QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ProgressBar, &bar, painter, option.widget);
}

QSize ArrivalBarDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionProgressBar bar;
    bar.initFrom(option.widget);
    bar.textVisible = true;
    const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    // The style adds its frame to a content one text line high, so the result follows the style
    // and font in use.
    const QSize barSize = style->sizeFromContents(
        QStyle::CT_ProgressBar, &bar, QSize(size.width(), option.fontMetrics.height()), option.widget);
    // Allows for the margins paint cuts off above and below: a bar 20 pixels high needs a row of
    // 24, unless the text is taller still.
    size.setHeight(std::max(size.height(), barSize.height() + 2 * kBarMargin));
    return size;
}
