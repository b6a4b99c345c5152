#include "platform/gui_list_view.h"

#include <QAbstractTableModel>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <charconv>
#include <functional>
#include <unordered_map>
#include <vector>

// The rows' bytes, the numbers written with them, and an index per column for FindItem. Views hear of
// inserted and removed rows at once, and of changed cells at most once a frame: a download writes its
// row for every 64 KiB, far more often than anyone can read it or a screen can show it.
class ListModel final : public QAbstractTableModel {
public:
    struct Cell {
        std::string bytes;
        std::optional<std::int64_t> number;
    };
    using Row = std::vector<Cell>;

private:
    struct BytesHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>{}(bytes); }
    };
    // The first row holding each non-empty text of one column.
    struct ColumnIndex {
        bool valid = false;
        std::unordered_map<std::string, int, BytesHash, std::equal_to<>> rows;
    };

public:
    explicit ListModel(QObject* parent) : QAbstractTableModel(parent) {
        m_announce.setSingleShot(true);
        m_announce.setInterval(16);
        QObject::connect(&m_announce, &QTimer::timeout, this, [this] {
            if (AnnounceChanges()) {
                // More changes within the next frame wait for its end.
                m_announce.start();
            }
        });
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_headers.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const Cell* cell = At(index.row(), index.column());
        if (cell == nullptr || index.parent().isValid()) {
            return {};
        }
        if (role == Qt::DisplayRole) {
            return QString::fromUtf8(cell->bytes.data(), static_cast<qsizetype>(cell->bytes.size()));
        }
        if (role == ListView::kNumberRole && cell->number) {
            return QVariant::fromValue<qint64>(*cell->number);
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
            return {};
        }
        if (role == Qt::DisplayRole) {
            return m_headers[static_cast<std::size_t>(section)];
        }
        if (role == Qt::TextAlignmentRole) {
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        }
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void InsertColumn(int column, const QString& header) {
        AnnounceChanges();
        beginInsertColumns({}, column, column);
        m_headers.insert(m_headers.begin() + column, header);
        for (Row& row : m_rows) {
            row.insert(row.begin() + column, Cell{});
        }
        m_index.insert(m_index.begin() + column, ColumnIndex{});
        for (ColumnIndex& index : m_index) {
            index.valid = false;
        }
        endInsertColumns();
    }

    void InsertRow(int row, std::string_view first) {
        AnnounceChanges();
        const bool appended = row == rowCount();
        beginInsertRows({}, row, row);
        m_rows.insert(m_rows.begin() + row, Row(m_headers.size()));
        if (!appended) {
            // Every later row moved down by one.
            InvalidateIndexes();
        }
        if (!m_headers.empty()) {
            Store(row, 0, first, std::nullopt);
        }
        endInsertRows();
    }

    void RemoveRow(int row) {
        AnnounceChanges();
        beginRemoveRows({}, row, row);
        m_rows.erase(m_rows.begin() + row);
        InvalidateIndexes();
        endRemoveRows();
    }

    // False when the cell does not exist.
    bool Write(int row, int column, std::string_view bytes, std::optional<std::int64_t> number) {
        const Cell* cell = At(row, column);
        if (cell == nullptr) {
            return false;
        }
        if (cell->bytes == bytes && cell->number == number) {
            return true;
        }
        Store(row, column, bytes, number);
        NoteChanged(row, column);
        return true;
    }

    const Cell* At(int row, int column) const {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) {
            return nullptr;
        }
        return &m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }

    int Find(int column, std::string_view bytes) const {
        if (column < 0 || column >= columnCount()) {
            return -1;
        }
        if (bytes.empty()) {
            // Empty cells are many and never indexed.
            for (int row = 0; row < rowCount(); ++row) {
                if (At(row, column)->bytes.empty()) {
                    return row;
                }
            }
            return -1;
        }
        ColumnIndex& index = m_index[static_cast<std::size_t>(column)];
        if (!index.valid) {
            index.rows.clear();
            for (int row = 0; row < rowCount(); ++row) {
                const std::string& cell = At(row, column)->bytes;
                if (!cell.empty()) {
                    index.rows.try_emplace(cell, row);
                }
            }
            index.valid = true;
        }
        const auto found = index.rows.find(bytes);
        return found == index.rows.end() ? -1 : found->second;
    }

private:
    void Store(int row, int column, std::string_view bytes, std::optional<std::int64_t> number) {
        Cell& cell = m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        ColumnIndex& index = m_index[static_cast<std::size_t>(column)];
        if (index.valid) {
            // Kept up to date where that is cheap; made again on the next lookup where it is not (the
            // old text's first row was this one, and a later row may hold the same text).
            const auto old = cell.bytes.empty() ? index.rows.end() : index.rows.find(cell.bytes);
            if (old != index.rows.end() && old->second == row) {
                index.valid = false;
            } else if (!bytes.empty()) {
                const auto [entry, added] = index.rows.try_emplace(std::string(bytes), row);
                if (!added && entry->second > row) {
                    entry->second = row;
                }
            }
        }
        cell.bytes.assign(bytes);
        cell.number = number;
    }

    void InvalidateIndexes() {
        for (ColumnIndex& index : m_index) {
            index.valid = false;
        }
    }

    void NoteChanged(int row, int column) {
        if (m_changedTop < 0) {
            m_changedTop = m_changedBottom = row;
            m_changedLeft = m_changedRight = column;
        } else {
            m_changedTop = std::min(m_changedTop, row);
            m_changedBottom = std::max(m_changedBottom, row);
            m_changedLeft = std::min(m_changedLeft, column);
            m_changedRight = std::max(m_changedRight, column);
        }
        if (!m_announce.isActive()) {
            // The first change after a quiet frame is told at once; the frame's later ones at its end.
            AnnounceChanges();
            m_announce.start();
        }
    }

    // Emits dataChanged for the cells changed since the last time; false when there were none. Also
    // before rows or columns move, so that the cells named are the ones that changed.
    bool AnnounceChanges() {
        if (m_changedTop < 0) {
            return false;
        }
        const QModelIndex topLeft = index(m_changedTop, m_changedLeft);
        const QModelIndex bottomRight = index(m_changedBottom, m_changedRight);
        m_changedTop = m_changedBottom = m_changedLeft = m_changedRight = -1;
        emit dataChanged(topLeft, bottomRight, {Qt::DisplayRole});
        return true;
    }

    std::vector<QString> m_headers;
    std::vector<Row> m_rows;
    mutable std::vector<ColumnIndex> m_index;  // one per column
    int m_changedTop = -1;
    int m_changedBottom = -1;
    int m_changedLeft = -1;
    int m_changedRight = -1;
    QTimer m_announce;
};

namespace {

QString Displayed(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// Cells hold paths, addresses and what clients typed, each read in its own direction: in a right-to-left
// window "/home/ana/a.jpg" would show its first slash at the far end. The isolate takes the direction of
// the text's first letter, so that an Arabic name stays as it is; the cells keep their bytes.
class CellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override {
        const QString text = QStyledItemDelegate::displayText(value, locale);
        const auto* view = qobject_cast<const QWidget*>(parent());
        if (view != nullptr && view->isRightToLeft() && !text.isEmpty()) {
            return QChar(0x2068) + text + QChar(0x2069);
        }
        return text;
    }
};

}  // namespace

ListView::ListView(QWidget* parent) : QTreeView(parent), m_model(new ListModel(this)) {
    setModel(m_model);
    setItemDelegate(new CellDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(false);
    // No single-selection style: several rows can be selected at once.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTextElideMode(Qt::ElideRight);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Right clicks are the list's own (its popup menu), not the window's background menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex index = indexAt(pos);
        emit rightClicked(index.isValid() ? index.row() : -1, viewport()->mapToGlobal(pos));
    });
}

ListView::~ListView() = default;

int ListView::InsertColumn(int index, const std::string& header, int width) {
    index = std::clamp(index, 0, m_model->columnCount());
    m_model->InsertColumn(index, Displayed(header));
    setColumnWidth(index, width);
    return index;
}

int ListView::InsertItem(int index, const std::string& text) {
    index = std::clamp(index, 0, m_model->rowCount());
    m_model->InsertRow(index, text);
    return index;
}

bool ListView::SetItemText(int row, int column, std::string_view text) {
    return m_model->Write(row, column, text, std::nullopt);
}

bool ListView::SetItemNumber(int row, int column, std::int64_t number) {
    char digits[24];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), number);
    return m_model->Write(row, column, std::string_view(digits, static_cast<std::size_t>(end - digits)),
                          number);
}

std::string ListView::GetItemText(int row, int column) const {
    const auto* cell = m_model->At(row, column);
    return cell != nullptr ? cell->bytes : std::string();
}

std::optional<std::int64_t> ListView::GetItemNumber(int row, int column) const {
    const auto* cell = m_model->At(row, column);
    return cell != nullptr ? cell->number : std::nullopt;
}

int ListView::GetItemCount() const {
    return m_model->rowCount();
}

int ListView::GetColumnCount() const {
    return m_model->columnCount();
}

int ListView::FindItem(int column, std::string_view bytes) const {
    return m_model->Find(column, bytes);
}

int ListView::GetNextSelected(int start) const {
    const QItemSelectionModel* selection = selectionModel();
    for (int row = std::max(start + 1, 0); row < m_model->rowCount(); ++row) {
        if (selection->isSelected(m_model->index(row, 0))) {
            return row;
        }
    }
    return -1;
}

bool ListView::DeleteItem(int row) {
    if (row < 0 || row >= m_model->rowCount()) {
        return false;
    }
    m_model->RemoveRow(row);
    return true;
}

void ListView::SetExtendedStyle(bool fullRowSelect, bool headerDragDrop, bool infoTip) {
    setSelectionBehavior(fullRowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setAllColumnsShowFocus(fullRowSelect);
    header()->setSectionsMovable(headerDragDrop);
    m_bInfoTip = infoTip;
}

bool ListView::event(QEvent* e) {
    // The menu key reaches the focused list as a context menu event from the keyboard (the platform
    // sends it ahead of the key itself), whose position is no help: the menu belongs at the row.
    if (e->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard) {
        e->accept();
        RightClickAtSelection();
        return true;
    }
    return QTreeView::event(e);
}

void ListView::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier) {
        e->accept();
        RightClickAtSelection();
        return;
    }
    QTreeView::keyPressEvent(e);
}

void ListView::RightClickAtSelection() {
    const QModelIndex current = currentIndex();
    int row =
        current.isValid() && selectionModel()->isSelected(current.siblingAtColumn(0)) ? current.row() : -1;
    if (row < 0) {
        row = GetNextSelected(-1);
    }
    QPoint at(0, 0);
    if (row >= 0) {
        const QModelIndex index = model()->index(row, 0);
        scrollTo(index);
        const QRect cell = visualRect(index);
        at = QPoint(cell.left() + cell.height(), cell.center().y());
    }
    emit rightClicked(row, viewport()->mapToGlobal(at));
}

bool ListView::viewportEvent(QEvent* e) {
    if (e->type() != QEvent::ToolTip) {
        return QTreeView::viewportEvent(e);
    }
    // Only a cell whose text its column cuts short shows a tooltip, with the whole text.
    const auto* help = static_cast<QHelpEvent*>(e);
    const QModelIndex index = indexAt(help->pos());
    if (m_bInfoTip && index.isValid()) {
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect cell = visualRect(index);
        const int needed = fontMetrics().horizontalAdvance(text) +
                           2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 2;
        if (needed > cell.width()) {
            // A cell holds what a client typed: shown as the text it is, never as markup.
            QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal),
                               viewport(), cell);
            return true;
        }
    }
    QToolTip::hideText();
    e->ignore();
    return true;
}
