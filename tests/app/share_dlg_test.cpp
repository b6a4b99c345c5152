// The main window: its texts and columns, the server start it makes, the exit question on every way of
// closing, and the About box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <pthread.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_folders.h"
#include "app/link_static.h"
#include "app/receiving_panel.h"
#include "app/share_dlg.h"
#include "list_rows.h"
#include "modal.h"
#include "platform/gui_dialog_units.h"
#include "platform/gui_signals.h"

#include "offline_window.h"
#include "window_template.h"

namespace {

// Texts of the labels that are direct children of the window, so labels inside nested widgets are
// left out. Empty ones, such as a label that holds only a picture, are skipped. The result is
// sorted, so a test's expected list must be in byte order too: "/" before capitals, capitals
// before small letters.
std::vector<std::string> Labels(const QWidget& window) {
    std::vector<std::string> texts;
    for (const QLabel* label : window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->text().isEmpty()) {
            texts.push_back(label->text().toStdString());
        }
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

TEST(ShareDlg, ColumnsOfBothLists) {
    FakeServer server;
    CShareDlg dlg(nullptr, server.Hooks());
    struct Column {
        const ListView* list;
        int index;
        const char* header;
        int width;
    };
    // One row per column, with the header and the width in pixels. The two counts below make sure
    // that no further column exists that this table does not mention.
    const Column columns[] = {
        {&dlg.m_userList, 0, "IP Address", 100}, {&dlg.m_userList, 1, "User Information", 200},
        {&dlg.m_userList, 2, "Status", 200},     {&dlg.m_fileList, 0, "File Name", 150},
        {&dlg.m_fileList, 1, "Size", 80},        {&dlg.m_fileList, 2, "Sent", 80},
        {&dlg.m_fileList, 3, "Local Path", 150}, {&dlg.m_fileList, 4, "Remote User", 100},
    };
    EXPECT_EQ(dlg.m_userList.GetColumnCount(), 3);
    EXPECT_EQ(dlg.m_fileList.GetColumnCount(), 5);
    for (const Column& c : columns) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(HeaderText(*c.list, c.index), c.header);
        EXPECT_EQ(c.list->columnWidth(c.index), c.width);
    }
    // Whole rows are selected, and several at a time, in both lists; the user can also move the
    // columns, so code must not take a column's place on the screen for its index.
    for (const ListView* list : {&dlg.m_userList, &dlg.m_fileList}) {
        EXPECT_EQ(list->GetItemCount(), 0);
        EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        EXPECT_TRUE(list->header()->sectionsMovable());
    }
}

TEST(ShareDlg, TextsAndTheServerStart) {
    FakeServer server;
    // The third argument is the folder of the help page: the link's text, target and tooltip
    // checked below are all built from it.
    CShareDlg dlg(nullptr, server.Hooks(), "/opt/h/share/halvane");
    EXPECT_EQ(dlg.windowTitle(), "Halvane");
    EXPECT_EQ(
        Labels(dlg),
        (std::vector<std::string>{
            // The folder of received files: the desktop's download folder, as Qt reads the user's dirs.
            QStandardPaths::writableLocation(QStandardPaths::DownloadLocation).toStdString() + "/Halvane",
            "File Transfer Area: drag and drop the files to the list below or remove them by right click",
            "Public URLs: use one of the following URLs to download the above files",
            "User Authentication Area: right click on the selected item and change the user's status",
            "file:///opt/h/share/halvane/help.html"}));
    EXPECT_EQ(dlg.m_close->text(), "Close");
    EXPECT_FALSE(dlg.m_close->isDefault());
    // The constructor itself starts the server, once and without a call to show(). The start gets
    // an empty buffer and the window's notification target, and the URL field shows what the start
    // gave back.
    EXPECT_EQ(server.starts, 1);
    EXPECT_EQ(server.bufferOnStart, "");
    EXPECT_EQ(server.target, dlg.NotifyWnd());
    EXPECT_EQ(server.msg, 1126u);
    EXPECT_EQ(dlg.m_urls->text().toStdString(), server.urls);
    EXPECT_TRUE(dlg.m_urls->isReadOnly());
    EXPECT_EQ(dlg.m_link.Target(), "file:///opt/h/share/halvane/help.html");
    EXPECT_EQ(dlg.m_link.toolTip().toStdString(), dlg.m_link.Target());
}

TEST(ShareDlg, FixedSizeMinimisableWindowInTemplateOrder) {
    FakeServer server;
    CShareDlg dlg(nullptr, server.Hooks());
    EXPECT_EQ(dlg.font().pointSize(), 8);
    // One row below the bottom band for the switch of receiving files.
    ExpectTemplatePlaces(dlg);
    // Minimum, maximum and current size are all equal, which is what makes the window fixed; the
    // missing maximise button only matches that.
    EXPECT_EQ(dlg.minimumSize(), dlg.size());
    EXPECT_EQ(dlg.maximumSize(), dlg.minimumSize());
    EXPECT_TRUE(dlg.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_LT(dlg.m_userList.geometry().bottom(), dlg.m_fileList.geometry().top());
    EXPECT_GT(dlg.m_receiving->Switch()->geometry().top(), dlg.m_close->geometry().bottom());
    EXPECT_LE(dlg.m_receiving->FolderLink()->geometry().bottom(), dlg.height());

    // Tab order: user list, file list, URL field, Close, the switch below them, and round again.
    std::vector<QWidget*> order;
    // Walks Qt's focus chain from the user list until it comes round to it. The chain also holds
    // widgets that Tab does not stop at, so only those that accept Tab focus are kept. The limit
    // of 10 ends the walk if the chain does not lead back.
    QWidget* w = &dlg.m_userList;
    do {
        if (w->focusPolicy() & Qt::TabFocus) {
            order.push_back(w);
        }
        w = w->nextInFocusChain();
    } while (w != &dlg.m_userList && order.size() < 10);
    EXPECT_EQ(order, (std::vector<QWidget*>{&dlg.m_userList, &dlg.m_fileList, dlg.m_urls, dlg.m_close,
                                            dlg.m_receiving->Switch()}));
}

// In `status` the first number is the port the server listens on, 0 for none, and the second is
// the errno of the failed start. `urls` is the text the field would show, and `expected` the hint
// for an empty field.
struct PlaceholderCase {
    const char* name;
    ServerStatus status;
    const char* urls;
    std::string expected;
};
// GoogleTest finds this by the argument's type and prints the case's name in a failure instead of
// the bytes of the struct.
void PrintTo(const PlaceholderCase& c, std::ostream* os) {
    *os << c.name;
}

class UrlPlaceholderTest : public testing::TestWithParam<PlaceholderCase> {};

TEST_P(UrlPlaceholderTest, SaysWhyTheFieldIsEmpty) {
    const PlaceholderCase& c = GetParam();
    // The hint comes from a plain function of the status, the URLs and the program's path, so each
    // case runs without a window. With a URL to show, the hint is empty.
    EXPECT_EQ(UrlPlaceholder(c.status, c.urls, "/opt/h/halvane"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    ShareDlg, UrlPlaceholderTest,
    testing::Values(
        PlaceholderCase{"Listening", {80, 0}, "http://10.0.0.2|", ""},
        PlaceholderCase{"NotAllowed",
                        {0, EACCES},
                        "",
                        "Not listening on port 80 or 81: Permission denied. Allow them with: sudo setcap "
                        "cap_net_bind_service=+ep /opt/h/halvane, then restart Halvane."},
        PlaceholderCase{
            "BothPortsTaken",
            {0, EADDRINUSE},
            "",
            "Not listening on port 80 or 81: Address already in use. Another program holds both ports: "
            "stop it, then restart Halvane."},
        PlaceholderCase{"OnlyLoopback",
                        {80, 0},
                        "",
                        "Listening on port 80, but this machine has no network address besides loopback "
                        "(http://127.0.0.1/). Connect it to a network: its addresses appear here."},
        PlaceholderCase{"OnlyLoopbackOnTheOtherPort",
                        {81, 0},
                        "",
                        "Listening on port 81, but this machine has no network address besides loopback "
                        "(http://127.0.0.1:81/). Connect it to a network: its addresses appear here."}),
    [](const testing::TestParamInfo<PlaceholderCase>& info) { return std::string(info.param.name); });

// The setcap hint is a command to paste into a shell: a path with a space or a quote stays one word.
TEST(ShareDlg, TheSetcapHintQuotesThePath) {
    // A path of plain characters stays bare, and others go into single quotes, where the shell
    // expands nothing, so $(reboot) stays text. A single quote cannot stand inside such quotes: it
    // closes them, adds an escaped quote and opens them again, which turns it's into 'it'\''s'. An
    // empty path becomes '' so that it is still a word.
    const struct {
        std::string path, word;
    } cases[] = {
        {"/opt/h/halvane", "/opt/h/halvane"},
        {"/home/ann/My Builds/halvane", "'/home/ann/My Builds/halvane'"},
        {"/tmp/it's/halvane", "'/tmp/it'\\''s/halvane'"},
        {"/tmp/$(reboot)/halvane", "'/tmp/$(reboot)/halvane'"},
        {"", "''"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShellQuoted(c.path), c.word);
    }
    EXPECT_EQ(UrlPlaceholder({0, EACCES}, "", "/a b/halvane"),
              "Not listening on port 80 or 81: Permission denied. Allow them with: sudo setcap "
              "cap_net_bind_service=+ep '/a b/halvane', then restart Halvane.");
}

TEST(ShareDlg, AnEmptyUrlFieldShowsWhy) {
    FakeServer server;
    // Set before the window is built, because the constructor starts the server and fills the
    // field from its answer.
    server.urls = "";
    server.status = {0, EADDRINUSE};
    CShareDlg dlg(nullptr, server.Hooks());
    EXPECT_EQ(dlg.m_urls->text(), "");
    EXPECT_EQ(dlg.m_urls->placeholderText().toStdString(),
              "Not listening on port 80 or 81: Address already in use. Another program holds both ports: "
              "stop it, then restart Halvane.");
}

// One way to close the window, under the name that goes into the test's name. The function gets a
// window that is already shown and returns only after the exit question has been answered, since
// the question runs its own event loop.
struct ClosingCase {
    const char* name;
    std::function<void(CShareDlg&)> close;
};
void PrintTo(const ClosingCase& c, std::ostream* os) {
    *os << c.name;
}

// Each way of closing is combined with both answers, so four ways make eight tests, named for
// instance EscapeNo and EscapeYes.
class ExitQuestionTest : public testing::TestWithParam<std::tuple<ClosingCase, bool>> {};

TEST_P(ExitQuestionTest, AskedOnceAndOnlyYesCloses) {
    const auto& [closing, yes] = GetParam();
    FakeServer server;
    CShareDlg dlg(nullptr, server.Hooks());
    dlg.show();
    // The key cases send their keys to the user list and not to the Close button, so Enter and
    // Escape must work while a list has the focus.
    dlg.m_userList.setFocus();
    SeenBox seen;
    int boxes = 0;
    // Set up before the closing starts, as the call that closes does not return while the box is
    // open. Counting the boxes here catches a path that asks twice, for example once for the key
    // and again for the close event it causes.
    ModalWatcher watcher([&](QWidget* w) {
        ++boxes;
        AnswerBox(yes ? QMessageBox::Yes : QMessageBox::No, seen)(w);
    });
    closing.close(dlg);
    ASSERT_TRUE(watcher.Seen());
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(seen.title, "Halvane");
    EXPECT_EQ(seen.text, "Are you sure exit?");
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    // No must leave the window on the screen. The result is checked only for Yes, as the dialog
    // has no outcome before it ends.
    EXPECT_EQ(dlg.isVisible(), !yes);
    if (yes) {
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    // Nothing else asks: a second question would find no one to answer it and hang the test.
    QCoreApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(
    ShareDlg, ExitQuestionTest,
    testing::Combine(
        testing::Values(
            ClosingCase{"CloseButton", [](CShareDlg& d) { QTest::mouseClick(d.m_close, Qt::LeftButton); }},
            ClosingCase{"Enter", [](CShareDlg& d) { QTest::keyClick(&d.m_userList, Qt::Key_Return); }},
            ClosingCase{"Escape", [](CShareDlg& d) { QTest::keyClick(&d.m_userList, Qt::Key_Escape); }},
            // The close box and Alt+F4 reach the window as a close event from the window manager.
            ClosingCase{"CloseBoxOrAltF4", [](CShareDlg& d) { d.close(); }}),
        testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<ClosingCase, bool>>& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Yes" : "No");
    });

TEST(ShareDlg, EndWithoutQuestionClosesAtOnceAndReleasesSenders) {
    FakeServer server;
    CShareDlg dlg(nullptr, server.Hooks());
    dlg.show();
    dlg.EndWithoutQuestion();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // A message delivered after the window has ended gets 0 at once, so a server thread that still
    // has something to report is not left waiting for a window that no longer answers.
    EXPECT_EQ(dlg.NotifyWnd()->Deliver(WM_SERVER_NOTIFY, "USER 10.0.0.9 x:y"), 0);
}

// A logout while the exit question is open: the signal still ends the window at once, and the question
// with it.
TEST(ShareDlg, AnEndSignalEndsTheWindowWhileTheExitQuestionIsOpen) {
    // Blocked and raised in this thread only: the signal stays pending for the watcher's signalfd.
    BlockEndSignals();
    FakeServer server;
    CShareDlg dlg(nullptr, server.Hooks());
    dlg.show();
    std::vector<int> received;
    // The handler runs inside the event loop of the open question. EndWithoutQuestion ends the
    // window, and exit(0) then ends the nested loops, which is what lets the click further down
    // return.
    EndSignalWatcher watcher([&](int signal) {
        received.push_back(signal);
        dlg.EndWithoutQuestion();
        QCoreApplication::exit(0);
    });
    // Instead of answering the box, it raises SIGTERM in this very thread once the box is open.
    // The signal is blocked, so it does not end the process but waits to be read by the watcher
    // above.
    ModalWatcher question([](QWidget*) { pthread_kill(pthread_self(), SIGTERM); });
    dlg.m_close->click();
    EXPECT_TRUE(question.Seen());
    EXPECT_EQ(received, std::vector<int>{SIGTERM});
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.NotifyWnd()->Deliver(WM_SERVER_NOTIFY, "FILE 1 -> 10.0.0.1 0 /a"), 0);

    // exit() keeps every later event loop from starting until the application's own loop has run once.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    // Takes SIGTERM out of this thread's blocked signals again, so the mask does not carry over to
    // later tests. The one raised above has been read by then, as `received` shows; if it were
    // still pending, unblocking it would end the process.
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    pthread_sigmask(SIG_UNBLOCK, &term, nullptr);
}

// What the About box showed.
struct SeenAbout {
    QString title;
    std::vector<std::string> labels;
    bool hasIcon = false;
    QString button;
};

// The returned function fills `seen` by reference, so `seen` must outlive the watcher that runs
// it. It has to close the box in either case, by its button or, if there is none, by close(): the
// code that opened the box waits until it is gone.
std::function<void(QWidget*)> ReadAndCloseAbout(SeenAbout& seen) {
    return [&seen](QWidget* w) {
        seen.title = w->windowTitle();
        seen.labels = Labels(*w);
        for (const QLabel* label : w->findChildren<QLabel*>()) {
            // The picture may be on any label at any depth, so one label with a pixmap is enough.
            seen.hasIcon = seen.hasIcon || !label->pixmap().isNull();
        }
        if (auto* ok = w->findChild<QPushButton*>()) {
            seen.button = ok->text();
            EXPECT_TRUE(ok->isDefault());
            ok->click();
        } else {
            w->close();
        }
    };
}

// Shared by the two ways to open the box, F1 and the window's menu. Exactly one label with text is
// allowed; the icon's label has no text and is left out by Labels.
void ExpectAbout(const SeenAbout& seen) {
    EXPECT_EQ(seen.title, "About Halvane");
    EXPECT_EQ(seen.labels, std::vector<std::string>{"Halvane Version 1.2"});
    EXPECT_TRUE(seen.hasIcon);
    EXPECT_EQ(seen.button, "OK");
}

TEST(ShareDlg, F1ShowsTheAboutBox) {
    FakeServer server;
    CShareDlg dlg(nullptr, server.Hooks());
    dlg.show();
    // The key is sent only once the window is active, as Qt matches shortcuts against the active
    // window and F1 could otherwise go unnoticed.
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    SeenAbout seen;
    ModalWatcher watcher(ReadAndCloseAbout(seen), &dlg);
    QTest::keyClick(&dlg.m_userList, Qt::Key_F1);
    ASSERT_TRUE(watcher.Seen());
    ExpectAbout(seen);
    EXPECT_TRUE(dlg.isVisible());
}

TEST(ShareDlg, TheBackgroundMenuOffersTheAboutBoxAndTheListsKeepTheirOwnMenu) {
    FakeServer server;
    CShareDlg dlg(nullptr, server.Hooks());
    dlg.show();
    SeenAbout seen;
    QString item;
    std::unique_ptr<ModalWatcher> about;
    // Runs while the popup is open. The watcher for the About box must exist before the key is
    // sent, since the A, the access key of the entry, leads straight to the box. The ASSERTs leave
    // only this function and not the test, which is why `about` is checked for null afterwards.
    ModalWatcher menu([&](QWidget* w) {
        auto* popup = qobject_cast<QMenu*>(w);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->actions().size(), 1);
        item = popup->actions()[0]->text();
        about = std::make_unique<ModalWatcher>(ReadAndCloseAbout(seen), &dlg);
        QTest::keyClick(popup, Qt::Key_A);
    });
    // A point 5 pixels from the right edge at half the height. The event goes straight to the
    // window, so it is the window's own menu that must answer.
    const QPoint background(dlg.width() - 5, dlg.height() / 2);
    QContextMenuEvent onBackground(QContextMenuEvent::Mouse, background, dlg.mapToGlobal(background));
    QApplication::sendEvent(&dlg, &onBackground);
    ASSERT_TRUE(menu.Seen());
    EXPECT_EQ(item, "&About Halvane...");
    ASSERT_TRUE(about && about->Seen());
    ExpectAbout(seen);

    int rightClicks = 0;
    // Row -1 stands for a click beside any row, as the list is empty here. The count shows that
    // the list took the click itself, and exactly once.
    QObject::connect(&dlg.m_userList, &ListView::rightClicked, [&](int row, const QPoint&) {
        EXPECT_EQ(row, -1);
        ++rightClicks;
    });
    // The menu that opens over the list is the list's own, not the window's.
    QString listMenuFirst;
    // Escape closes whatever opened, so the event sent below can return. The first entry's text is
    // kept to tell the list's menu from the window's, which would show "&About Halvane..." there.
    ModalWatcher listMenu(
        [&](QWidget* w) {
            if (auto* popup = qobject_cast<QMenu*>(w); popup != nullptr && !popup->actions().isEmpty()) {
                listMenuFirst = popup->actions()[0]->text();
            }
            QTest::keyClick(w, Qt::Key_Escape);
        },
        &dlg);
    // Sent to the viewport, because that is the widget of an item view that gets the mouse and its
    // menu events, with positions relative to it.
    QContextMenuEvent onList(QContextMenuEvent::Mouse, QPoint(5, 5),
                             dlg.m_userList.viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(dlg.m_userList.viewport(), &onList);
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(listMenuFirst, "&Add");
}

TEST(ShareApp, AppDirIsTheExecutablesDirectory) {
    struct Row {
        const char* exe;
        const char* dir;
    };
    // The directory is what stands before the last slash, without the slash itself. A program in
    // the root folder and a name without any slash both give an empty string, so a caller cannot
    // tell those two apart. Spaces are kept as they are.
    for (const Row row : {Row{"/usr/bin/halvane", "/usr/bin"}, Row{"/halvane", ""},
                          Row{"/home/a b/My Apps/halvane", "/home/a b/My Apps"}, Row{"halvane", ""}}) {
        EXPECT_EQ(AppDirOf(row.exe), row.dir) << row.exe;
    }
}

TEST(ShareApp, DialogUnitsRoundAsTemplatesDo) {
    // The base units are 6 wide and 13 high: a horizontal value is multiplied by 6/4, a vertical
    // one by 13/8. Each of the four numbers is rounded by itself: 11 gives 16.5 and so 17, 21
    // gives 34.125 and so 34, 389 gives 583.5 and so 584, and 61 gives 99.125 and so 99.
    const DialogUnits du{6, 13};
    EXPECT_EQ(du.Rect(11, 21, 389, 61), QRect(17, 34, 584, 99));
    EXPECT_EQ(du.X(412), 618);
    EXPECT_EQ(du.Y(245), 398);
    EXPECT_EQ(DialogUnits::MulDivRound(1, 6, 4), 2);  // 1.5 rounds up
}

}  // namespace
