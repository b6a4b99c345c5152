// The QR codes of the public URLs: opened from the button and from the field's menu, read back from the
// pixels by a real decoder, copied, closed with Escape; and the note when there is no URL.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_folders.h"
#include "app/public_urls.h"
#include "app/qr_code.h"
#include "app/qr_dlg.h"
#include "app/receiving_panel.h"
#include "app/share_dlg.h"
#include "modal.h"
#include "platform/gui_dialog_units.h"
#include "qr_decode.h"
#include "receiving/receiving_desk.h"
#include "test_util.h"

namespace {

// A window whose server "started" with `urls` on `port`, binding nothing.
ServerHooks StandIn(std::string urls, ServerStatus status) {
    return {[urls](char* pszUrls, NotifyTarget*, unsigned) {
                std::strcpy(pszUrls, urls.c_str());
                return true;
            },
            [status] { return status; }};
}

class QrCodesTest : public testing::Test {
protected:
    void SetUp() override {
        // Every code here is checked by reading it back.
        SKIP_WITHOUT_QR_DECODER();
        m_dir = MakeTestDir("halvane-qr");
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path m_dir;
};

TEST_F(QrCodesTest, TheButtonShowsOneCodePerUrlThatDecodesBackToIt) {
    CShareDlg dlg(nullptr,
                  StandIn("http://192.168.1.20|http://10.8.0.3|http://172.17.0.1:81|", ServerStatus{80, 0}));
    dlg.show();
    QToolButton* button = dlg.m_publicUrls->QrButton();
    const DialogUnits du = DialogUnits::Of(dlg.font());
    // The field keeps its place and spans whatever the window grew by for its texts; the button ends
    // where the field ends, at the template's unit 400, on the line above it, and moves with the
    // window's edge. Each rectangle rounds its x and its width apart, as templates do: at some fonts
    // the two right edges are a pixel apart.
    const int growth = dlg.width() - du.X(412);
    EXPECT_GE(growth, 0);
    EXPECT_EQ(dlg.m_urls->geometry(), du.Rect(11, 198, 389, 12).adjusted(0, 0, growth, 0));
    EXPECT_EQ(button->geometry(), du.Rect(388, 185, 12, 12).translated(growth, 0));
    EXPECT_LE(button->geometry().bottom(), dlg.m_urls->geometry().top());
    EXPECT_EQ(button->toolTip(), "Show QR Codes");
    EXPECT_FALSE(button->icon().isNull());

    QTest::mouseClick(button, Qt::LeftButton);
    QrCodesDlg* window = dlg.m_publicUrls->QrWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Urls(),
              (std::vector<std::string>{"http://192.168.1.20", "http://10.8.0.3", "http://172.17.0.1:81"}));
    EXPECT_EQ(DecodeQrCodes(*window, m_dir),
              (std::vector<std::string>{"http://10.8.0.3", "http://172.17.0.1:81", "http://192.168.1.20"}));

    // Each URL stands as text under its code, with a Copy button of its own.
    std::vector<std::string> texts;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            texts.push_back(label->text().toStdString());
        }
    }
    EXPECT_EQ(texts,
              (std::vector<std::string>{"http://192.168.1.20", "http://10.8.0.3", "http://172.17.0.1:81"}));
    const QList<QPushButton*> copies = window->findChildren<QPushButton*>();
    ASSERT_EQ(copies.size(), 3);
    QTest::mouseClick(copies[1], Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "http://10.8.0.3");

    // Escape closes the codes, not the main window (which would ask "Are you sure exit?").
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(dlg.isVisible());
    dlg.CloseNotifications();
}

TEST_F(QrCodesTest, TheFieldsMenuShowsTheCodesAndCopies) {
    CShareDlg dlg(nullptr, StandIn("http://192.0.2.7|http://198.51.100.4|", ServerStatus{80, 0}));
    dlg.show();
    // Opens the field's menu and picks the item `pick`; returns the items' texts.
    const auto menuPick = [&dlg](int pick) {
        QStringList items;
        ModalWatcher menu(
            [&](QWidget* w) {
                auto* popup = qobject_cast<QMenu*>(w);
                ASSERT_NE(popup, nullptr);
                for (const QAction* action : popup->actions()) {
                    items << action->text();
                }
                popup->setActiveAction(popup->actions()[pick]);
                QTest::keyClick(popup, Qt::Key_Return);
            },
            &dlg);
        const QPoint at(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, dlg.m_urls->mapToGlobal(at));
        QApplication::sendEvent(dlg.m_urls, &event);
        EXPECT_TRUE(menu.Seen());
        return items;
    };
    QApplication::clipboard()->clear();
    EXPECT_EQ(menuPick(1), (QStringList{"Show QR Codes", "Copy"}));
    EXPECT_EQ(QApplication::clipboard()->text(), "http://192.0.2.7|http://198.51.100.4|");
    dlg.m_urls->setSelection(17, 19);
    menuPick(1);
    EXPECT_EQ(QApplication::clipboard()->text(), "http://198.51.100.4");

    menuPick(0);
    ASSERT_NE(dlg.m_publicUrls->QrWindow(), nullptr);
    EXPECT_TRUE(dlg.m_publicUrls->QrWindow()->isVisible());
    EXPECT_EQ(DecodeQrCodes(*dlg.m_publicUrls->QrWindow(), m_dir),
              (std::vector<std::string>{"http://192.0.2.7", "http://198.51.100.4"}));
    dlg.CloseNotifications();
}

// While files are received, each address has a second code, for the page that sends files here.
TEST_F(QrCodesTest, ReceivingAddsTheSendingPagesCodeUnderEachAddress) {
    const std::filesystem::path home = m_dir / "home";
    std::filesystem::create_directories(home);
    std::filesystem::permissions(home, std::filesystem::perms::owner_all);
    const std::string oldHome = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    ::setenv("HOME", home.c_str(), 1);
    ReceivingDesk desk;
    ServerHooks hooks = StandIn("http://192.0.2.7|http://198.51.100.4:81|", ServerStatus{80, 0});
    hooks.receiving = &desk;
    {
        CShareDlg dlg(nullptr, std::move(hooks));
        dlg.show();
        dlg.m_publicUrls->ShowQrCodes();
        QrCodesDlg* window = dlg.m_publicUrls->QrWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->SendUrls().empty());
        const std::vector<std::string> downloads{"http://192.0.2.7", "http://198.51.100.4:81"};
        EXPECT_EQ(DecodeQrCodes(*window, m_dir), downloads);

        dlg.m_receiving->Switch()->click();
        ASSERT_TRUE(desk.IsOn());
        EXPECT_EQ(window->SendUrls(),
                  (std::vector<std::string>{"http://192.0.2.7/send/", "http://198.51.100.4:81/send/"}));
        EXPECT_EQ(DecodeQrCodes(*window, m_dir),
                  (std::vector<std::string>{"http://192.0.2.7", "http://192.0.2.7/send/",
                                            "http://198.51.100.4:81", "http://198.51.100.4:81/send/"}));
        EXPECT_EQ(window->findChildren<QLabel*>(QStringLiteral("caption")).size(), 2);

        dlg.m_receiving->Switch()->click();
        EXPECT_FALSE(desk.IsOn());
        EXPECT_EQ(DecodeQrCodes(*window, m_dir), downloads);
        dlg.CloseNotifications();
    }
    ::setenv("HOME", oldHome.c_str(), 1);
}

TEST_F(QrCodesTest, WithoutAUrlTheWindowSaysWhyAsTheFieldDoes) {
    CShareDlg dlg(nullptr, StandIn("", ServerStatus{0, EACCES}));
    dlg.show();
    dlg.m_publicUrls->ShowQrCodes();
    QrCodesDlg* window = dlg.m_publicUrls->QrWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Urls().empty());
    EXPECT_EQ(window->Note(),
              "Not listening on port 80 or 81: Permission denied. Allow them with: sudo setcap "
              "cap_net_bind_service=+ep " +
                  ExecutablePath() + ", then restart Halvane.");
    EXPECT_EQ(window->Note(), dlg.m_urls->placeholderText().toStdString());
    EXPECT_TRUE(window->findChildren<QPushButton*>().isEmpty());
    EXPECT_EQ(DecodeQrCodes(*window, m_dir), std::vector<std::string>{});
    dlg.CloseNotifications();
}

TEST(QrCode, ScannableSizeAndQuietZone) {
    // The longest entry a list can hold.
    const QrModules code = EncodeQr("http://255.255.255.255:81");
    ASSERT_EQ(code.size, 25);  // version 2: 25 bytes fit at level M (26), not at Q (20)
    const QImage image = DrawQr(code);
    const int module = image.width() / (code.size + 8);
    EXPECT_GE(module, 4);
    EXPECT_EQ(image.width(), (code.size + 8) * module);
    EXPECT_EQ(image.height(), image.width());
    // Four light modules all round, then the dark corner of the finder pattern.
    for (int i = 0; i < image.width(); ++i) {
        for (const QPoint p :
             {QPoint(i, 4 * module - 1), QPoint(4 * module - 1, i), QPoint(i, 0), QPoint(0, i),
              QPoint(i, image.height() - 4 * module), QPoint(image.width() - 4 * module, i)}) {
            ASSERT_EQ(image.pixel(p), qRgb(255, 255, 255)) << p.x() << "," << p.y();
        }
    }
    EXPECT_EQ(image.pixel(4 * module, 4 * module), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(11 * module - 1, 11 * module - 1), qRgb(0, 0, 0));
}

}  // namespace
