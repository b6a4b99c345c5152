// The window's side of receiving files: the switch and its folder, the owner's question about an offer
// that a worker hands over, the answers reaching the desk, the word on what arrived, and a disabled
// address ending its batches. The desk is real; the offers and uploads come from threads of the test, as
// the server's workers would make them.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/offer_dlg.h"
#include "app/receiving_panel.h"
#include "app/share_dlg.h"
#include "app/user_list.h"
#include "list_rows.h"
#include "offline_window.h"
#include "receiving/receiving_desk.h"
#include "receiving_window.h"
#include "test_util.h"

namespace {

// The mnemonic letters of the window's own buttons and labels, lower case, one per control that has one.
std::vector<char> Mnemonics(const QWidget& window) {
    std::vector<char> letters;
    const auto add = [&letters](const QString& text) {
        const std::string s = text.toStdString();
        for (std::size_t i = 0; i + 1 < s.size(); ++i) {
            if (s[i] == '&' && s[i + 1] != '&') {
                letters.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(s[i + 1]))));
                break;
            }
            i += s[i] == '&' ? 1 : 0;
        }
    };
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        add(button->text());
    }
    for (const QLabel* label : window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->textFormat() != Qt::PlainText) {
            add(label->text());
        }
    }
    return letters;
}

TEST_F(ReceivingWindowTest, TheSwitchIsOffAtStartNamedAndReachedByAnAltKeyOfItsOwn) {
    const QCheckBox* box = m_panel->Switch();
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(m_desk.IsOn());
    EXPECT_EQ(box->accessibleName().toStdString(), "Receive files");
    EXPECT_EQ(box->text().toStdString(), "&Receive files in");
    const std::vector<char> letters = Mnemonics(*m_dlg);
    EXPECT_EQ(std::count(letters.begin(), letters.end(), 'r'), 1);
    // The folder beside it is the download folder's Halvane, shown as the link opens it.
    EXPECT_EQ(m_panel->Folder(), Folder().native());
    EXPECT_EQ(m_panel->FolderLink()->Target(), Folder().native());
    EXPECT_FALSE(std::filesystem::exists(Folder()));
}

TEST_F(ReceivingWindowTest, OnMakesThePrivateFolderAndOffEndsReceiving) {
    SwitchOn();
    struct stat st {};
    ASSERT_EQ(::stat(Folder().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_TRUE(m_panel->Switch()->isChecked());
    EXPECT_TRUE(Notices(*m_dlg).empty());

    const std::string id = Offer({{"a.txt", 1}});
    ASSERT_NE(Question(id), nullptr);
    m_panel->Switch()->click();
    EXPECT_FALSE(m_desk.IsOn());
    EXPECT_EQ(StateOf(id), BatchState::kDeclined);
    EXPECT_TRUE(ProcessUntil([&] { return m_panel->OfferDialog(id) == nullptr; }));
    EXPECT_TRUE(Offer({{"b.txt", 1}}).empty());
}

TEST_F(ReceivingWindowTest, AFolderRefusedTurnsTheSwitchBackOffAndSaysWhy) {
    // Another user's kind of folder: anyone may write into it.
    std::filesystem::create_directories(Folder());
    std::filesystem::permissions(Folder(), std::filesystem::perms::all);
    m_panel->Switch()->click();
    EXPECT_FALSE(m_panel->Switch()->isChecked());
    EXPECT_FALSE(m_desk.IsOn());
    const std::vector<std::string> notices = Notices(*m_dlg);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].rfind("Receiving stays off: " + Folder().native() + " cannot be used (", 0), 0u)
        << notices[0];
}

TEST_F(ReceivingWindowTest, TheQuestionNamesTheFilesAsSavedAndWhatTheSenderTypedUnverified) {
    AppendUserRow(m_dlg->m_userList, "192.0.2.9", "guest:1234", "Enabled");
    SwitchOn();
    std::ofstream(Folder() / "notes.txt") << "here before";
    const std::string id = Offer({{"notes.txt", 2048}, {"photo.jpg", 3 * 1024 * 1024}});
    ASSERT_FALSE(id.empty());
    OfferDlg* question = Question(id);
    ASSERT_NE(question, nullptr);
    EXPECT_FALSE(question->isModal());
    EXPECT_EQ(question->windowModality(), Qt::NonModal);
    EXPECT_TRUE(question->isVisible());
    EXPECT_EQ(question->ShownNames(), (std::vector<std::string>{"notes (1).txt", "photo.jpg"}));
    EXPECT_EQ(question->AcceptAlwaysButton()->text().toStdString(),
              "Accept from 192.0.2.9 &until Halvane ends");
    std::string text;
    for (const QLabel* label : question->findChildren<QLabel*>()) {
        text += label->text().toStdString();
    }
    EXPECT_NE(text.find("192.0.2.9 offers to send 2 files, 3.0 MiB in all."), std::string::npos) << text;
    EXPECT_NE(text.find("It typed \"guest:1234\" at its knock (not verified"), std::string::npos) << text;
    // Still waiting: the question holds nothing up.
    EXPECT_EQ(StateOf(id), BatchState::kWaiting);
}

// A name padded to push its ending out of sight shows that ending all the same: the padding is one space
// in the saved name, and a name too long for the list is cut in its middle, never at its end.
TEST_F(ReceivingWindowTest, EveryNameInTheQuestionShowsItsEnding) {
    SwitchOn();
    const std::string padded = "holiday.jpg" + std::string(60, ' ') + "\xE3\x85\xA4\xE2\xA0\x80.desktop";
    const std::string longName = std::string(200, 'a') + ".desktop";
    const std::string id = Offer({{padded, 10}, {longName, 20}});
    OfferDlg* question = Question(id);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->ShownNames(), (std::vector<std::string>{"holiday.jpg .desktop", longName}));
    QTreeView* view = question->FilesView();
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        const QString shown = index.data().toString();
        // What the view draws in the cell: its font, its elide mode, the column's width.
        const QString drawn = QFontMetrics(view->font())
                                  .elidedText(shown, view->textElideMode(), view->visualRect(index).width());
        EXPECT_TRUE(drawn.endsWith(QStringLiteral(".desktop"))) << drawn.toStdString();
    }
    const QModelIndex longCell = view->model()->index(1, 0);
    EXPECT_GT(QFontMetrics(view->font()).horizontalAdvance(longCell.data().toString()),
              view->visualRect(longCell).width())
        << "the long name does not need cutting: the check above proves nothing";
}

// One way the owner answers a question, and what the desk then says of the batch.
struct AnswerCase {
    const char* name;
    std::function<void(OfferDlg&, ReceivingPanel&)> answer;
    BatchState expected;
};
void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class OwnersAnswerTest : public ReceivingWindowTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(OwnersAnswerTest, ReachesTheDeskAndClosesTheQuestion) {
    SwitchOn();
    const std::string id = Offer({{"a.txt", 10}});
    OfferDlg* question = Question(id);
    ASSERT_NE(question, nullptr);
    GetParam().answer(*question, *m_panel);
    EXPECT_TRUE(ProcessUntil([&] { return StateOf(id) == GetParam().expected; }))
        << static_cast<int>(StateOf(id));
    EXPECT_TRUE(ProcessUntil([&] { return m_dlg->findChildren<OfferDlg*>().empty(); }));
    EXPECT_EQ(m_panel->OfferDialog(id), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    ReceivingWindow, OwnersAnswerTest,
    testing::Values(
        AnswerCase{"accept", [](OfferDlg& q, ReceivingPanel&) { q.AcceptButton()->click(); },
                   BatchState::kAccepted},
        AnswerCase{"decline", [](OfferDlg& q, ReceivingPanel&) { q.DeclineButton()->click(); },
                   BatchState::kDeclined},
        AnswerCase{"close_box", [](OfferDlg& q, ReceivingPanel&) { q.close(); }, BatchState::kDeclined},
        AnswerCase{"accept_always", [](OfferDlg& q, ReceivingPanel&) { q.AcceptAlwaysButton()->click(); },
                   BatchState::kAccepted}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST_F(ReceivingWindowTest, UnansweredTheQuestionClosesAsDeclined) {
    m_panel->SetAnswerWithin(std::chrono::milliseconds(1));
    SwitchOn();
    const std::string id = Offer({{"a.txt", 10}});
    ASSERT_FALSE(id.empty());
    // No click: the question's own time runs out.
    EXPECT_TRUE(ProcessUntil([&] { return StateOf(id) == BatchState::kDeclined; }));
    EXPECT_TRUE(ProcessUntil([&] { return m_dlg->findChildren<OfferDlg*>().empty(); }));
}

TEST_F(ReceivingWindowTest, AcceptedUntilTheEndTheNextOfferIsNotAskedAndItsArrivalIsShown) {
    SwitchOn();
    const std::string first = Offer({{"a.txt", 3}});
    ASSERT_NE(Question(first), nullptr);
    m_panel->OfferDialog(first)->AcceptAlwaysButton()->click();
    const std::string second = Offer({{"b.txt", 5}, {"c.txt", 4}});
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(StateOf(second), BatchState::kAccepted);
    Upload(second, {"hello", "four"});
    ASSERT_TRUE(ProcessUntil([&] { return !m_dlg->findChildren<ArrivalDlg*>().empty(); }));
    EXPECT_EQ(m_panel->OfferDialog(second), nullptr);
    const QList<ArrivalDlg*> arrivals = m_dlg->findChildren<ArrivalDlg*>();
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0]->Saved(), (std::vector<std::string>{"b.txt", "c.txt"}));
    EXPECT_FALSE(arrivals[0]->isModal());
    EXPECT_TRUE(arrivals[0]->OpenButton()->isVisible());
    std::stringstream got;
    got << std::ifstream(Folder() / "b.txt").rdbuf();
    EXPECT_EQ(got.str(), "hello");

    // The next batch of the same address joins the word already open instead of opening another.
    const std::string third = Offer({{"b.txt", 2}});
    Upload(third, {"hi"});
    ASSERT_TRUE(ProcessUntil([&] {
        const QList<ArrivalDlg*> open = m_dlg->findChildren<ArrivalDlg*>();
        return open.size() == 1 && open[0]->Saved().size() == 3;
    }));
    EXPECT_EQ(m_dlg->findChildren<ArrivalDlg*>()[0]->Saved(),
              (std::vector<std::string>{"b.txt", "c.txt", "b (1).txt"}));
}

// Disabled and removed alike: an address that is no longer allowed sends nothing more.
class EndingAnAddressTest : public ReceivingWindowTest, public testing::WithParamInterface<bool> {};

TEST_P(EndingAnAddressTest, EndsItsBatchesAndWithdrawsItsQuestion) {
    const bool remove = GetParam();
    AppendUserRow(m_dlg->m_userList, "192.0.2.77", "other:x", "Enabled");
    AppendUserRow(m_dlg->m_userList, "192.0.2.9", "guest:1234", "Enabled");
    SwitchOn();
    const std::string accepted = Offer({{"a.txt", 10}});
    ASSERT_NE(Question(accepted), nullptr);
    m_panel->OfferDialog(accepted)->AcceptButton()->click();
    const std::string waiting = Offer({{"b.txt", 10}});
    ASSERT_NE(Question(waiting), nullptr);
    const std::uint32_t other = ::inet_addr("192.0.2.77");
    const std::string others = Offer({{"c.txt", 10}}, other);
    ASSERT_NE(Question(others), nullptr);

    SelectRow(m_dlg->m_userList, 1);
    if (remove) {
        m_dlg->OnUserRemove();
        ASSERT_EQ(m_dlg->m_userList.GetItemCount(), 1);
        EXPECT_EQ(m_dlg->m_userList.GetItemText(0, USER_COL_ADDRESS), "192.0.2.77");
    } else {
        m_dlg->OnUserDisable();
        EXPECT_EQ(m_dlg->m_userList.GetItemText(1, USER_COL_STATUS), "Disabled");
    }
    EXPECT_EQ(StateOf(accepted), BatchState::kEnded);
    EXPECT_EQ(StateOf(waiting), BatchState::kDeclined);
    EXPECT_TRUE(ProcessUntil([&] { return m_panel->OfferDialog(waiting) == nullptr; }));
    // Another address's offer is not touched.
    EXPECT_EQ(StateOf(others, other), BatchState::kWaiting);
    EXPECT_NE(m_panel->OfferDialog(others), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ReceivingWindow, EndingAnAddressTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Removed" : "Disabled");
                         });

}  // namespace
