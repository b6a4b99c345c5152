// The rows of one list, apart from any view of them: the calls the program's two lists make, over a Qt
// table model that list views show. A list lives as long as the program; a view may come and go. GUI
// thread only.
#pragma once

#include <QAbstractTableModel>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The rows' bytes, the numbers written with them, and an index per column for FindItem. Views hear of
// inserted and removed rows at once, and of changed cells at most once a frame: a download writes its
// row for every 64 KiB, far more often than anyone can read it or a screen can show it.
class ListModel final : public QAbstractTableModel {
public:
    // A cell written with SetItemNumber answers this role with its number (a qint64); others with an
    // invalid QVariant. For delegates that draw a figure: they read the number, not the text.
    static constexpr int kNumberRole = Qt::UserRole + 2;

    // Adds a column with `header` at `index` (clamped to the column count). Returns the index it got.
    int InsertColumn(int index, const std::string& header);
    // Inserts a row at `index` (clamped to the row count) with `text` in column 0 and the other cells
    // empty. Returns the index it got.
    int InsertItem(int index, const std::string& text);
    // Writes one cell; false when the row or column does not exist. Cells keep their bytes exactly, also
    // bytes that are not UTF-8 (a file name on Linux is any bytes); they are shown as UTF-8.
    bool SetItemText(int row, int column, std::string_view text);
    // Writes `number` in decimal into one cell and keeps the number with it (kNumberRole); false when the
    // cell does not exist.
    bool SetItemNumber(int row, int column, std::int64_t number);
    // The bytes of one cell as last written, or empty when the cell does not exist.
    std::string GetItemText(int row, int column) const;
    // The number last written with SetItemNumber; nothing when the cell does not exist or its last write
    // was text.
    std::optional<std::int64_t> GetItemNumber(int row, int column) const;
    int GetItemCount() const { return rowCount(); }
    int GetColumnCount() const { return columnCount(); }
    // The first row whose cell in `column` holds exactly `bytes`, or -1. A download's progress looks its
    // row up this way for every 64 KiB: answered from an index of the column, which is made again only
    // after rows move or the column is written.
    int FindItem(int column, std::string_view bytes) const { return Find(column, bytes); }
    // Removes one row; false when it does not exist.
    bool DeleteItem(int row);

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
    explicit ListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {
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
        if (role == kNumberRole && cell->number) {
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

private:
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
