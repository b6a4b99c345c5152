// The window from the keyboard: the lists' menus at the selected row, Delete on the file list, and a
// name for a screen reader on every list and field.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/app_folders.h"
#include "app/file_list.h"
#include "app/input_dlg.h"
#include "app/share_dlg.h"
#include "app/user_list.h"
#include "list_rows.h"
#include "modal.h"
#include "offline_window.h"

namespace {

// Gives each test a fresh window with four files, a to d under /srv, and four users, 10.0.0.a to
// 10.0.0.d, so that row numbers 0 to 3 mean the same in all tests. The letters in the addresses
// only tell the rows apart.
class WindowKeysTest : public testing::Test {
protected:
    static void SetUpTestSuite() { RemoveListFiles(); }
    void SetUp() override {
        // The tests address rows by number, so a row loaded from a leftover list file would shift
        // them all.
        ASSERT_EQ(m_dlg.m_fileList.GetItemCount(), 0);
        for (const char* name : {"a", "b", "c", "d"}) {
            const int row = m_dlg.m_fileList.InsertItem(m_dlg.m_fileList.GetItemCount(), name);
            m_dlg.m_fileList.SetItemText(row, FILE_COL_PATH, std::string("/srv/") + name);
            AppendUserRow(m_dlg.m_userList, std::string("10.0.0.") + name[0], "", "");
        }
        m_dlg.show();
        QApplication::setActiveWindow(&m_dlg);
        // The window has to be active before a list can take the keyboard focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dlg));
        // The pointer far from both lists: a menu that opened at it would show.
        QCursor::setPos(m_dlg.mapToGlobal(QPoint(m_dlg.width() - 2, m_dlg.height() - 2)));
    }
    void TearDown() override {
        m_dlg.CloseNotifications();
        // The Delete test leaves a file.txt behind, which must not reach the next test's window.
        RemoveListFiles();
    }

    // Leaves exactly `rows` selected: the old selection is cleared first because SelectRow adds to
    // it.
    static void Select(ListView& list, std::initializer_list<int> rows) {
        list.clearSelection();
        for (const int row : rows) {
            SelectRow(list, row);
        }
    }
    static std::vector<std::string> Names(const ListView& list) {
        std::vector<std::string> names;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            names.push_back(list.GetItemText(row, 0));
        }
        return names;
    }
    // Reads the file afresh at each call, in binary so that the line ends can be compared; a
    // missing file gives an empty string.
    static std::string FileTxt() {
        std::ifstream in(std::string(g_szAppDir) + "/file.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Opens a menu with `open` and reports where it stood and what it offered; `key` then picks an item
    // (or Escape closes it).
    struct SeenMenu {
        // Stays false when no menu came up; check it before the other fields, which are then
        // empty.
        bool seen = false;
        QRect where;
        QStringList items;
    };
    // The watcher must exist before `open` runs, because its callback acts while the menu is up,
    // and the result is returned as soon as `open` comes back.
    SeenMenu OpenMenu(const std::function<void()>& open, Qt::Key key = Qt::Key_Escape) {
        SeenMenu menu;
        ModalWatcher watcher(
            [&](QWidget* w) {
                auto* popup = qobject_cast<QMenu*>(w);
                // A failed assertion leaves only this callback, so `seen` stays false and the test
                // stops at its own check.
                ASSERT_NE(popup, nullptr);
                menu.seen = true;
                // Place and items are read before the key is sent, as the key closes the menu.
                menu.where = popup->geometry();
                for (QAction* action : popup->actions()) {
                    menu.items << action->text();
                }
                QTest::keyClick(popup, key);
            },
            &m_dlg);
        open();
        return menu;
    }
    // The selected row's place on the screen.
    static QRect RowOnScreen(const ListView& list, int row) {
        // visualRect covers the first column's cell in viewport coordinates; it is widened to the
        // viewport's width so that a menu over any column counts as being at the row.
        QRect rect = list.visualRect(list.model()->index(row, 0));
        rect.setRight(list.viewport()->width());
        return QRect(list.viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }

    // Declared before the window because members are built in this order and m_dlg takes its hooks
    // from it.
    FakeServer m_server;
    CShareDlg m_dlg{nullptr, m_server.Hooks()};
};

TEST_F(WindowKeysTest, MenuKeyAndShiftF10OpenEachListsMenuAtTheSelectedRow) {
    struct Case {
        const char* name;
        ListView* list;
        int row;
        bool shiftF10;  // else the menu key, which the platform hands the list as a keyboard context menu
        QStringList items;
    };
    const QStringList userItems{"&Add", "&Enable", "&Disable", "&White List", "&Remove"};
    // The rows differ so that a menu opening at one fixed row can't pass: one stuck at the first
    // row would fit only the last case.
    const Case cases[] = {
        {"UserListMenuKey", &m_dlg.m_userList, 2, false, userItems},
        {"UserListShiftF10", &m_dlg.m_userList, 1, true, userItems},
        {"FileListMenuKey", &m_dlg.m_fileList, 3, false, {"&Remove"}},
        {"FileListShiftF10", &m_dlg.m_fileList, 0, true, {"&Remove"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(*c.list, {c.row});
        c.list->setFocus();
        const SeenMenu menu = OpenMenu([&] {
            if (c.shiftF10) {
                QTest::keyClick(c.list, Qt::Key_F10, Qt::ShiftModifier);
            } else {
                // The event's own position is near the list's corner, away from rows 2 and 3, so a
                // menu placed by that position instead of by the selection fails.
                QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                      c.list->mapToGlobal(QPoint(1, 1)));
                QApplication::sendEvent(c.list, &key);
            }
        });
        ASSERT_TRUE(menu.seen);
        EXPECT_EQ(menu.items, c.items);
        const QRect row = RowOnScreen(*c.list, c.row);
        EXPECT_TRUE(row.contains(menu.where.topLeft()))
            << "menu at " << menu.where.x() << "," << menu.where.y();
    }
}

TEST_F(WindowKeysTest, ShiftF10ChoosesTheCommandForTheSelectedRow) {
    Select(m_dlg.m_userList, {3});
    m_dlg.m_userList.setFocus();
    // The E key picks "&Enable" by its mnemonic; row 0 is checked too, to show that an unselected
    // row keeps its empty status.
    const SeenMenu menu =
        OpenMenu([&] { QTest::keyClick(&m_dlg.m_userList, Qt::Key_F10, Qt::ShiftModifier); }, Qt::Key_E);
    ASSERT_TRUE(menu.seen);
    EXPECT_EQ(m_dlg.m_userList.GetItemText(3, USER_COL_STATUS), "Enabled");
    EXPECT_EQ(m_dlg.m_userList.GetItemText(0, USER_COL_STATUS), "");
}

TEST_F(WindowKeysTest, DeleteRemovesExactlyTheSelectedFiles) {
    // Two rows with a gap show whether removal copes with shifting numbers: taking row 0 and then
    // row 2 of what is left would remove d instead of c.
    Select(m_dlg.m_fileList, {0, 2});
    m_dlg.m_fileList.setFocus();
    QTest::keyClick(&m_dlg.m_fileList, Qt::Key_Delete);
    EXPECT_EQ(Names(m_dlg.m_fileList), (std::vector<std::string>{"b", "d"}));
    // The removal is saved at once, as full paths, each ended by CR LF.
    EXPECT_EQ(FileTxt(), "/srv/b\r\n/srv/d\r\n");
    // Delete in the user list is no command: its rows stay.
    Select(m_dlg.m_userList, {0});
    m_dlg.m_userList.setFocus();
    QTest::keyClick(&m_dlg.m_userList, Qt::Key_Delete);
    EXPECT_EQ(m_dlg.m_userList.GetItemCount(), 4);
}

std::string SpokenName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    // A widget without an accessible interface counts as nameless, so the checks below fail for it
    // rather than crash.
    return face != nullptr ? face->text(QAccessible::Name).toStdString() : std::string();
}

TEST_F(WindowKeysTest, EveryListAndFieldHasANameAScreenReaderSpeaks) {
    EXPECT_EQ(SpokenName(&m_dlg.m_userList), "User Authentication Area");
    EXPECT_EQ(SpokenName(&m_dlg.m_fileList), "File Transfer Area");
    EXPECT_EQ(SpokenName(m_dlg.m_urls), "Public URLs");
    EXPECT_EQ(SpokenName(m_dlg.m_close), "Close");
    // Whatever the Tab key reaches speaks a name.
    QWidget* w = &m_dlg.m_userList;
    int reached = 0;
    do {
        // TabFocus is one bit of the policy, so widgets that also take focus by click or wheel are
        // included.
        if (w->focusPolicy() & Qt::TabFocus) {
            EXPECT_NE(SpokenName(w), "") << w->metaObject()->className();
            ++reached;
        }
        // The focus chain is a ring, so the walk ends back at the user list; the count of 20 is a
        // second bound on it.
        w = w->nextInFocusChain();
    } while (w != &m_dlg.m_userList && reached < 20);

    // The dialog is never shown, so its fields must have their names from construction on.
    CInputDlg input(&m_dlg);
    EXPECT_EQ(SpokenName(input.m_ipEdit), "IP Address");
    EXPECT_EQ(SpokenName(input.m_infoEdit), "User Information");
}

}  // namespace
