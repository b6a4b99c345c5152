// The list view: cells keep their bytes and numbers, rows and columns move as inserted and deleted,
// the selection is read in row order, observers hear of changes, and FindItem agrees with a scan.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "list_rows.h"
#include "platform/gui_list_view.h"

namespace {

std::vector<std::string> Row(const ListView& list, int row) {
    std::vector<std::string> cells;
    for (int column = 0; column < list.GetColumnCount(); ++column) {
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
    EXPECT_EQ(list.InsertColumn(1, "User Information", 150), 1);
    EXPECT_EQ(list.InsertColumn(9, "Last", 60), 3);

    EXPECT_EQ(HeaderText(list, 1), "User Information");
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
    EXPECT_EQ(list.InsertItem(99, "d"), 3);
    // A Linux file name is bytes: a Latin-1 name must come back as written, not as U+FFFD.
    const std::string latin1 = "/srv/caf\xe9 menu.txt";
    EXPECT_TRUE(list.SetItemText(1, 1, latin1));
    EXPECT_EQ(list.GetItemText(1, 1), latin1);

    struct Bad {
        int row, column;
    };
    for (const Bad bad : {Bad{-1, 0}, Bad{4, 0}, Bad{0, 2}, Bad{0, -1}}) {
        SCOPED_TRACE(std::to_string(bad.row) + "," + std::to_string(bad.column));
        EXPECT_FALSE(list.SetItemText(bad.row, bad.column, "x"));
        EXPECT_EQ(list.GetItemText(bad.row, bad.column), "");
    }
    EXPECT_TRUE(list.DeleteItem(0));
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
    SelectRow(list, 3);
    SelectRow(list, 1);
    EXPECT_EQ(list.GetNextSelected(), 1);
    EXPECT_EQ(list.GetNextSelected(1), 3);
    EXPECT_EQ(list.GetNextSelected(3), -1);
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(list.header()->sectionsMovable());
}

// A cell cut short shows its whole text as a tooltip: a client's text, shown as the text it is.
TEST(ListView, ACutCellShowsItsTextAsPlainText) {
    ListView list;
    list.InsertColumn(0, "User Information", 60);
    list.SetExtendedStyle(true, true, true);
    const std::string typed = "<b>bold</b><img src=\"file:///etc/hostname\"> & a long tail of text";
    list.InsertItem(0, typed);
    list.resize(200, 100);
    list.show();
    const QRect cell = list.visualRect(list.model()->index(0, 0));
    QHelpEvent hover(QEvent::ToolTip, cell.center(), list.viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(list.viewport(), &hover);
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    QTextDocument rendered;
    rendered.setHtml(shown);
    EXPECT_EQ(rendered.toPlainText().toStdString(), typed);
}

// Changed cells reach the model's observers: the first change at once, a burst of them within the
// frame, as one signal, never one per write.
TEST(ListView, ChangedCellsAreAnnouncedOnceAFrame) {
    ListView list;
    list.InsertColumn(0, "File Name", 150);
    list.InsertColumn(1, "Sent", 80);
    for (int i = 0; i < 4; ++i) {
        list.InsertItem(i, "f" + std::to_string(i));
    }
    QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);
    list.SetItemNumber(1, 1, 65536);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_TRUE(Announced(changed, 1, 1));
    for (int i = 2; i <= 1000; ++i) {
        list.SetItemNumber(3, 1, i * 65536LL);
        list.SetItemText(2, 0, "g" + std::to_string(i));
    }
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(changed.wait(1000));
    EXPECT_EQ(changed.size(), 2);
    EXPECT_TRUE(Announced(changed, 3, 1));
    EXPECT_TRUE(Announced(changed, 2, 0));
    // Rewriting what a cell holds changes nothing: in the frame that follows, the end-of-frame signal
    // names only the cell that did change, in the row above.
    changed.clear();
    list.SetItemNumber(3, 1, 1000 * 65536LL);
    list.SetItemText(2, 1, "changed");
    // Told at the frame's end, or at once when the machine was slow enough for the frame to end first.
    ASSERT_TRUE(!changed.isEmpty() || changed.wait(1000));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_TRUE(Announced(changed, 2, 1));
    EXPECT_FALSE(Announced(changed, 3, 1)) << "a cell rewritten with what it held was announced";

    // A change still waiting when rows move is told first, with the rows it was made in.
    list.SetItemText(3, 0, "moved");
    list.SetItemText(3, 0, "moved again");
    QSignalSpy removed(list.model(), &QAbstractItemModel::rowsRemoved);
    changed.clear();
    list.DeleteItem(0);
    ASSERT_EQ(removed.size(), 1);
    EXPECT_TRUE(Announced(changed, 3, 0));
}

// Numbers are kept beside their decimal text; a text write drops the number.
TEST(ListView, ANumberIsKeptWithItsText) {
    ListView list;
    list.InsertColumn(0, "Size", 80);
    list.InsertItem(0, "");
    EXPECT_TRUE(list.SetItemNumber(0, 0, 5000000000LL));
    EXPECT_EQ(list.GetItemText(0, 0), "5000000000");
    EXPECT_EQ(list.GetItemNumber(0, 0), 5000000000LL);
    EXPECT_EQ(list.model()->index(0, 0).data(ListView::kNumberRole).toLongLong(), 5000000000LL);
    EXPECT_TRUE(list.SetItemText(0, 0, "5000000000"));
    EXPECT_EQ(list.GetItemNumber(0, 0), std::nullopt);
    EXPECT_FALSE(list.model()->index(0, 0).data(ListView::kNumberRole).isValid());
    EXPECT_FALSE(list.SetItemNumber(1, 0, 1));
    EXPECT_EQ(list.GetItemNumber(1, 0), std::nullopt);
}

// FindItem answers from an index kept beside the rows: after any mix of inserts, deletes and writes it
// gives what a scan of the rows gives, the first row holding the text.
TEST(ListView, FindItemAgreesWithAScanAfterEveryChange) {
    ListView list;
    list.InsertColumn(0, "Name", 100);
    list.InsertColumn(1, "Path", 100);
    std::mt19937 rng(20261213);
    const std::vector<std::string> texts = {"", "a", "b", "/srv/c", "/srv/caf\xe9"};
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto scan = [&](int column, const std::string& text) {
        for (int row = 0; row < list.GetItemCount(); ++row) {
            if (list.GetItemText(row, column) == text) {
                return row;
            }
        }
        return -1;
    };
    for (int step = 0; step < 3000; ++step) {
        const int rows = list.GetItemCount();
        switch (pick(5)) {
            case 0:
                list.InsertItem(pick(rows + 1), texts[std::size_t(pick(5))]);
                break;
            case 1:
                list.InsertItem(rows, texts[std::size_t(pick(5))]);
                break;
            case 2:
                if (rows > 0) {
                    list.DeleteItem(pick(rows));
                }
                break;
            default:
                if (rows > 0) {
                    list.SetItemText(pick(rows), pick(2), texts[std::size_t(pick(5))]);
                }
                break;
        }
        const int column = pick(2);
        const std::string& text = texts[std::size_t(pick(5))];
        ASSERT_EQ(list.FindItem(column, text), scan(column, text)) << "step " << step;
    }
    EXPECT_EQ(list.FindItem(2, "a"), -1);
    EXPECT_EQ(list.FindItem(-1, "a"), -1);
}

}  // namespace
