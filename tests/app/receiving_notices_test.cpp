// Offers and arrivals on the desktop while Halvane is not the active window: the question as a
// notification whose actions answer the desk as the question's buttons do, the notification closed when
// the question is answered in its window or runs out, and the word on a whole batch. A notification
// service of the test's own on a private session bus (skipped without dbus-daemon).
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/user_list.h"
#include "dbus_session.h"
#include "fake_notifications.h"
#include "receiving_window.h"
#include "widget_tests.h"

namespace {

#define SKIP_WITHOUT_BUS()                            \
    if (!QDBusConnection::sessionBus().isConnected()) \
    GTEST_SKIP() << "no private D-Bus session bus: dbus-daemon could not be started"

const QStringList kOfferActions{"accept",  "Accept",        "decline",
                                "Decline", "accept-always", "Accept from 192.0.2.9 until Halvane ends"};

class OfferNoticeTest : public ReceivingWindowTest {
protected:
    // No window of Halvane's is active: the owner is elsewhere.
    static void LookAway() {
        QApplication::setActiveWindow(nullptr);
        ASSERT_EQ(QApplication::activeWindow(), nullptr);
    }
    // The notification of the `n`-th call, once the service answered it.
    const NotifyCall* Shown(std::size_t n) {
        if (!ProcessUntil([&] { return m_desktop.Calls().size() > n && m_desktop.Calls()[n].id != 0; })) {
            return nullptr;
        }
        return &m_desktop.Calls()[n];
    }
    FakeNotifications m_desktop;
};

TEST_F(OfferNoticeTest, AnOfferReachesTheDesktopOnlyWhileHalvaneIsNotActive) {
    SKIP_WITHOUT_BUS();
    ASSERT_TRUE(m_desktop.Registered());
    SwitchOn();
    m_dlg->show();
    QApplication::setActiveWindow(m_dlg.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dlg.get()));
    const std::string seen = Offer({{"seen.txt", 10}});
    ASSERT_NE(Question(seen), nullptr);
    // One waiting offer per address: this one is answered before the next.
    m_panel->OfferDialog(seen)->DeclineButton()->click();
    m_dlg->hide();
    LookAway();
    AppendUserRow(m_dlg->m_userList, "192.0.2.9", "guest <b>:1234", "Enabled");
    const std::string unseen = Offer({{"notes.txt", 2048}, {"photo.jpg", 3 * 1024 * 1024}});
    ASSERT_NE(Question(unseen), nullptr);
    // The calls reach the service in the order they were made: one call, the later offer's.
    const NotifyCall* shown = Shown(0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(m_desktop.Calls().size(), 1u);
    EXPECT_EQ(shown->appName, "Halvane");
    EXPECT_EQ(shown->summary, "192.0.2.9 offers to send 2 files, 3.0 MiB in all.");
    EXPECT_EQ(
        shown->body,
        "It typed &quot;guest &lt;b&gt;:1234&quot; at its knock (not verified: anyone can type any name).");
    EXPECT_EQ(shown->actions, kOfferActions);
    EXPECT_EQ(shown->image, QSize(48, 48));
}

// An action picked on the desktop, and what the desk then says of the batch.
struct ActionCase {
    const char* action;
    BatchState expected;
    bool laterAcceptedAtOnce;
};
void PrintTo(const ActionCase& c, std::ostream* os) {
    *os << c.action;
}

class OfferActionTest : public OfferNoticeTest, public testing::WithParamInterface<ActionCase> {};

TEST_P(OfferActionTest, AnswersTheDeskAndClosesTheQuestion) {
    SKIP_WITHOUT_BUS();
    ASSERT_TRUE(m_desktop.Registered());
    SwitchOn();
    LookAway();
    const std::string id = Offer({{"a.txt", 10}});
    ASSERT_NE(Question(id), nullptr);
    const NotifyCall* shown = Shown(0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->body, "The user list holds no information about it.");
    m_desktop.InvokeAction(shown->id, QString::fromLatin1(GetParam().action));
    EXPECT_TRUE(ProcessUntil([&] { return StateOf(id) == GetParam().expected; }))
        << static_cast<int>(StateOf(id));
    EXPECT_TRUE(ProcessUntil([&] { return m_dlg->findChildren<OfferDlg*>().empty(); }));
    EXPECT_EQ(m_panel->OfferDialog(id), nullptr);
    const std::string later = Offer({{"b.txt", 10}});
    EXPECT_EQ(StateOf(later) == BatchState::kAccepted, GetParam().laterAcceptedAtOnce);
}

INSTANTIATE_TEST_SUITE_P(ReceivingNotices, OfferActionTest,
                         testing::Values(ActionCase{"accept", BatchState::kAccepted, false},
                                         ActionCase{"decline", BatchState::kDeclined, false},
                                         ActionCase{"accept-always", BatchState::kAccepted, true}),
                         [](const testing::TestParamInfo<ActionCase>& info) {
                             std::string name = info.param.action;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST_F(OfferNoticeTest, AnActionTheQuestionDoesNotOfferAnswersNothing) {
    SKIP_WITHOUT_BUS();
    ASSERT_TRUE(m_desktop.Registered());
    SwitchOn();
    LookAway();
    const std::string id = Offer({{"a.txt", 10}});
    const NotifyCall* shown = Shown(0);
    ASSERT_NE(shown, nullptr);
    m_desktop.InvokeAction(shown->id, "default");
    // A later offer's notification comes after the signal was handled.
    LookAway();
    Offer({{"b.txt", 10}}, ::inet_addr("192.0.2.10"));
    ASSERT_NE(Shown(1), nullptr);
    EXPECT_EQ(StateOf(id), BatchState::kWaiting);
    EXPECT_NE(m_panel->OfferDialog(id), nullptr);
}

// How the question is answered in its window (or not at all).
struct InWindowCase {
    const char* name;
    bool timeout;
    bool serviceLate;  // the question ends before the service said the notification's id
};
void PrintTo(const InWindowCase& c, std::ostream* os) {
    *os << c.name;
}

class InWindowTest : public OfferNoticeTest, public testing::WithParamInterface<InWindowCase> {};

TEST_P(InWindowTest, AnsweringInTheWindowClosesTheNotification) {
    SKIP_WITHOUT_BUS();
    ASSERT_TRUE(m_desktop.Registered());
    if (GetParam().timeout) {
        m_panel->SetAnswerWithin(std::chrono::milliseconds(1));
    }
    SwitchOn();
    LookAway();
    const std::string id = Offer({{"a.txt", 10}});
    if (!GetParam().timeout) {
        OfferDlg* question = Question(id);
        ASSERT_NE(question, nullptr);
        if (!GetParam().serviceLate) {
            ASSERT_NE(Shown(0), nullptr);
        }
        question->DeclineButton()->click();
    }
    EXPECT_TRUE(ProcessUntil([&] { return StateOf(id) == BatchState::kDeclined; }));
    const NotifyCall* shown = Shown(0);
    ASSERT_NE(shown, nullptr);
    const uint closed = shown->id;
    EXPECT_TRUE(ProcessUntil([&] { return m_desktop.CloseCalls() == std::vector<uint>{closed}; }));
}

INSTANTIATE_TEST_SUITE_P(ReceivingNotices, InWindowTest,
                         testing::Values(InWindowCase{"decline_button", false, false},
                                         InWindowCase{"decline_before_the_id", false, true},
                                         InWindowCase{"time_ran_out", true, false}),
                         [](const testing::TestParamInfo<InWindowCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(OfferNoticeTest, AWholeBatchIsToldWithItsCountAndTotalOrItsOneName) {
    SKIP_WITHOUT_BUS();
    ASSERT_TRUE(m_desktop.Registered());
    SwitchOn();
    LookAway();
    const std::string id = Offer({{"b.txt", 5}, {"c.txt", 4}});
    ASSERT_NE(Question(id), nullptr);
    m_panel->OfferDialog(id)->AcceptAlwaysButton()->click();
    LookAway();
    Upload(id, {"hello", "four"});
    const NotifyCall* told = Shown(1);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->summary, "Files received from 192.0.2.9");
    EXPECT_EQ(told->body, QString::fromStdString("2 files, 9 B in " + Folder().native()));
    EXPECT_EQ(told->actions, (QStringList{"open", "Open folder"}));
    const uint first = told->id;

    // A later batch once the owner closed the word: the address's notification is replaced, and names
    // the one file.
    m_panel->ArrivalDialog(kSender)->close();
    LookAway();
    const std::string one = Offer({{"d.txt", 2}});
    Upload(one, {"hi"});
    told = Shown(2);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->replacesId, first);
    EXPECT_EQ(told->body, QString::fromStdString("d.txt in " + Folder().native()));
}

}  // namespace

int main(int argc, char** argv) {
    // The notifications go to a bus of the test's own, never to the desktop of whoever runs the tests;
    // without one, to none. Listing the tests needs none.
    testing::InitGoogleTest(&argc, argv);
    std::optional<PrivateSessionBus> bus;
    if (!testing::GTEST_FLAG(list_tests)) {
        bus.emplace();
    }
    const std::string address = bus && !bus->Address().empty() ? bus->Address() : std::string();
    return RunWidgetTests(argc, argv, address);
}
