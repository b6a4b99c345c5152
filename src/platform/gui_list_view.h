// A list of rows and text columns with a header: a QTreeView over a ListModel (its own, or one that
// outlives it), with the calls the window and its two lists make. Rows and columns are counted from 0;
// GUI thread only.
#pragma once

#include <QTreeView>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/list_model.h"

class ListView : public QTreeView {
    Q_OBJECT

public:
    // A cell written with SetItemNumber answers this role with its number (a qint64); others with an
    // invalid QVariant. For delegates that draw a figure: they read the number, not the text.
    static constexpr int kNumberRole = ListModel::kNumberRole;

    // Shows `model`, which the caller keeps for longer than this view; without one, a model of its own.
    explicit ListView(QWidget* parent = nullptr, ListModel* model = nullptr);
    ~ListView() override;

    // Adds a left-aligned column with `header` at `index` (clamped to the column count), `width`
    // pixels wide. Returns the index it got.
    int InsertColumn(int index, const std::string& header, int width);

    // Inserts a row at `index` (clamped to the row count) with `text` in column 0 and the other cells
    // empty. Returns the index it got.
    int InsertItem(int index, const std::string& text);

    // Writes one cell; false when the row or column does not exist. Cells keep their bytes exactly,
    // also bytes that are not UTF-8 (a file name on Linux is any bytes); they are shown as UTF-8.
    bool SetItemText(int row, int column, std::string_view text);

    // Writes `number` in decimal into one cell and keeps the number with it (kNumberRole); false when
    // the cell does not exist.
    bool SetItemNumber(int row, int column, std::int64_t number);

    // The bytes of one cell as last written, or empty when the cell does not exist.
    std::string GetItemText(int row, int column) const;

    // The number last written with SetItemNumber; nothing when the cell does not exist or its last
    // write was text.
    std::optional<std::int64_t> GetItemNumber(int row, int column) const;

    int GetItemCount() const;
    int GetColumnCount() const;

    // The first row whose cell in `column` holds exactly `bytes`, or -1. A download's progress looks
    // its row up this way for every 64 KiB: answered from an index of the column, which is made again
    // only after rows move or the column is written.
    int FindItem(int column, std::string_view bytes) const;

    // The first selected row after `start` (from the first row when -1), in row order; -1 when none.
    int GetNextSelected(int start = -1) const;

    // Removes one row; false when it does not exist.
    bool DeleteItem(int row);

    // The rows this view shows; a function over a list's rows takes the view as its rows.
    ListModel& Model() const { return *m_model; }
    operator ListModel&() { return *m_model; }
    operator const ListModel&() const { return *m_model; }

    // Full-row selection, columns reordered by dragging their headers, and a tooltip with the whole
    // text of a cell that its column cuts short.
    void SetExtendedStyle(bool fullRowSelect, bool headerDragDrop, bool infoTip);

signals:
    // The right mouse button was released over the list: `row` is the row under the pointer or -1,
    // `globalPos` where a popup menu belongs. The menu key and Shift+F10 give the selected row instead,
    // with `globalPos` on it.
    void rightClicked(int row, const QPoint& globalPos);

protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // rightClicked for the keyboard: at the current row when it is selected, else the first selected
    // one, else at the list's top left with -1.
    void RightClickAtSelection();

    ListModel* m_model;  // a child of this view, or the caller's
    bool m_bInfoTip = false;
};
