// The report-view list: cells keep their bytes, rows and columns move as inserted and deleted, and the
// selection is read in row order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

#include <string>
#include <vector>

#include "platform/gui_list_view.h"

namespace {

// Reads a row through GetItemText(), one entry per column. A row that does not exist gives empty
// strings, not a shorter list.
std::vector<std::string> Row(const ListView& list, int row) {
    std::vector<std::string> cells;
    for (int column = 0; column < list.columnCount(); ++column) {
        cells.push_back(list.GetItemText(row, column));
    }
    return cells;
}

TEST(ListView, ColumnsTakeHeaderAndWidthAndAMiddleInsertMovesCellsRight) {
    ListView list;
    EXPECT_EQ(list.InsertColumn(0, "IP Address", 100), 0);
    EXPECT_EQ(list.InsertColumn(1, "Status", 200), 1);
    list.InsertItem(0, "10.0.0.1");
    list.SetItemText(0, 1, "Enabled");
    // "Enabled" was written to column 1; inserting a column there moves it to column 2, and the
    // new column's cell is empty.
    EXPECT_EQ(list.InsertColumn(1, "User Information", 150), 1);
    // A position past the end appends: with three columns, 9 becomes 3, and the returned index is
    // the real one.
    EXPECT_EQ(list.InsertColumn(9, "Last", 60), 3);

    EXPECT_EQ(list.headerItem()->text(1).toStdString(), "User Information");
    EXPECT_EQ(list.columnWidth(1), 150);
    EXPECT_EQ(list.columnWidth(2), 200);
    EXPECT_EQ(Row(list, 0), (std::vector<std::string>{"10.0.0.1", "", "Enabled", ""}));
}

TEST(ListView, RowsAreInsertedWrittenReadAndDeleted) {
    ListView list;
    list.InsertColumn(0, "File Name", 150);
    list.InsertColumn(1, "Local Path", 150);
    EXPECT_EQ(list.InsertItem(0, "b"), 0);
    EXPECT_EQ(list.InsertItem(0, "a"), 0);
    EXPECT_EQ(list.InsertItem(list.GetItemCount(), "c"), 2);
    // Rows are clamped like columns: 99 in a list of three gives row 3. The order is now a, b, c,
    // d.
    EXPECT_EQ(list.InsertItem(99, "d"), 3);
    // A Linux file name is bytes: a Latin-1 name must come back as written, not as U+FFFD.
    const std::string latin1 = "/srv/caf\xe9 menu.txt";
    EXPECT_TRUE(list.SetItemText(1, 1, latin1));
    EXPECT_EQ(list.GetItemText(1, 1), latin1);

    struct Bad {
        int row, column;
    };
    // One step outside each edge of four rows and two columns: writing is refused and reading
    // gives an empty string.
    for (const Bad bad : {Bad{-1, 0}, Bad{4, 0}, Bad{0, 2}, Bad{0, -1}}) {
        SCOPED_TRACE(std::to_string(bad.row) + "," + std::to_string(bad.column));
        EXPECT_FALSE(list.SetItemText(bad.row, bad.column, "x"));
        EXPECT_EQ(list.GetItemText(bad.row, bad.column), "");
    }
    EXPECT_TRUE(list.DeleteItem(0));
    // Row 3 held "d" until the deletion above moved it to row 2, so there is no row 3 left to
    // delete.
    EXPECT_FALSE(list.DeleteItem(3));
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(Row(list, 0), (std::vector<std::string>{"b", latin1}));
    EXPECT_EQ(list.GetItemText(2, 0), "d");
}

TEST(ListView, SelectedRowsAreFoundInRowOrder) {
    ListView list;
    list.InsertColumn(0, "IP Address", 100);
    for (int i = 0; i < 5; ++i) {
        list.InsertItem(i, std::to_string(i));
    }
    list.SetExtendedStyle(true, true, true);
    EXPECT_EQ(list.GetNextSelected(), -1);
    // Selected in the order 3, 1 but found as 1, 3: the search goes by row, not by when a row was
    // selected.
    list.topLevelItem(3)->setSelected(true);
    list.topLevelItem(1)->setSelected(true);
    EXPECT_EQ(list.GetNextSelected(), 1);
    // The search starts after the given row, so passing the last result walks the selection until
    // -1 ends it.
    EXPECT_EQ(list.GetNextSelected(1), 3);
    EXPECT_EQ(list.GetNextSelected(3), -1);
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(list.header()->sectionsMovable());
}

// A cell cut short shows its whole text as a tooltip: a client's text, shown as the text it is.
TEST(ListView, ACutCellShowsItsTextAsPlainText) {
    ListView list;
    // At 60 pixels the column is far too narrow for the text below, so the cell is cut and has a
    // reason to show a tooltip.
    list.InsertColumn(0, "User Information", 60);
    list.SetExtendedStyle(true, true, true);
    const std::string typed = "<b>bold</b><img src=\"file:///etc/hostname\"> & a long tail of text";
    list.InsertItem(0, typed);
    list.resize(200, 100);
    list.show();
    const QRect cell = list.visualRect(list.model()->index(0, 0));
    // The tooltip event is sent to the viewport by hand, at the cell's centre, so no pointer or
    // hover delay is needed.
    QHelpEvent hover(QEvent::ToolTip, cell.center(), list.viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(list.viewport(), &hover);
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    // The tooltip is rendered as HTML and read back as plain text. That gives the typed text only
    // if its markup was escaped; an unescaped <b> would be taken as a tag and vanish.
    QTextDocument rendered;
    rendered.setHtml(shown);
    EXPECT_EQ(rendered.toPlainText().toStdString(), typed);
}

}  // namespace
