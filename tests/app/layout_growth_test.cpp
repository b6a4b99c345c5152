// The dialogs under a language whose every text is half as long again, with accents (a pseudo
// language): nothing is cut, nothing overlaps, the dialog grows instead; in English the template's
// size stays; and a right-to-left language mirrors the window. Checked from the widgets' size hints.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTranslator>
#include <QTreeView>

#include <chrono>
#include <string>
#include <vector>

#include "app/about_dlg.h"
#include "app/file_list.h"
#include "app/input_dlg.h"
#include "app/link_static.h"
#include "app/offer_dlg.h"
#include "app/share_dlg.h"
#include "offline_window.h"
#include "platform/gui_dialog_units.h"
#include "platform/gui_list_view.h"
#include "window_template.h"

namespace {

// Every text half as long again: vowels accented, a tail of wide letters; placeholders, mnemonics and
// line breaks as they were.
class PseudoTranslator : public QTranslator {
public:
    static constexpr char16_t kTail = u'\u1E8B';  // ẋ

    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        QString pseudo;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            const int vowel = QStringLiteral("aeiouAEIOU").indexOf(c);
            const bool placeholder = i > 0 && text[i - 1] == u'%';
            pseudo += vowel >= 0 && !placeholder ? QStringLiteral("áéíóúÁÉÍÓÚ")[vowel] : c;
        }
        return pseudo + QString(text.size() / 2, QChar(kTail));
    }
};

// Every text one letter long: it fits any rectangle of the template, whatever the font. Texts with
// placeholders stay as they are, so that their arguments still find them.
class ShortTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* source, const char*, int) const override {
        return QString::fromUtf8(source).contains(u'%') ? QString() : QStringLiteral("x");
    }
};

enum class Texts { kEnglish, kShort, kPseudo };

// Installs the pseudo language or one-letter texts, or a right-to-left layout, for one test.
class LanguageScope {
public:
    explicit LanguageScope(Texts texts, Qt::LayoutDirection direction = Qt::LeftToRight)
        : m_translator(texts == Texts::kPseudo  ? static_cast<QTranslator*>(&m_pseudo)
                       : texts == Texts::kShort ? static_cast<QTranslator*>(&m_short)
                                                : nullptr) {
        if (m_translator != nullptr) {
            QCoreApplication::installTranslator(m_translator);
        }
        QGuiApplication::setLayoutDirection(direction);
    }
    ~LanguageScope() {
        if (m_translator != nullptr) {
            QCoreApplication::removeTranslator(m_translator);
        }
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

private:
    PseudoTranslator m_pseudo;
    ShortTranslator m_short;
    QTranslator* m_translator;
};

QString TextOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    return {};
}

// Each visible label and button of `dialog` whose text the pseudo language made (one line, not wrapped)
// is as wide as its text needs and inside the dialog; no two such controls, lists or fields overlap.
void ExpectNothingCut(QWidget& dialog, const char* name, bool everyText = false) {
    SCOPED_TRACE(name);
    dialog.adjustSize();
    dialog.show();
    QApplication::processEvents();
    std::vector<QWidget*> placed;
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (!child->isVisible()) {
            continue;
        }
        const QString text = TextOf(child);
        const auto* label = qobject_cast<const QLabel*>(child);
        const bool wraps = label != nullptr && label->wordWrap();
        // A link shows a path, which no language changes.
        const bool translated = everyText
                                    ? !text.isEmpty() && dynamic_cast<const CLinkStatic*>(child) == nullptr
                                    : text.contains(QChar(PseudoTranslator::kTail));
        if (translated && !wraps) {
            EXPECT_GE(child->width(), child->sizeHint().width()) << text.toStdString();
            const QRect inDialog(child->mapTo(&dialog, QPoint(0, 0)), child->size());
            EXPECT_TRUE(dialog.rect().contains(inDialog)) << text.toStdString();
            placed.push_back(child);
        } else if ((qobject_cast<QTreeView*>(child) != nullptr ||
                    qobject_cast<QLineEdit*>(child) != nullptr) &&
                   child->parentWidget() == &dialog) {
            placed.push_back(child);
        }
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            if (placed[i]->parentWidget() == placed[j]->parentWidget()) {
                EXPECT_FALSE(placed[i]->geometry().intersects(placed[j]->geometry()))
                    << TextOf(placed[i]).toStdString() << " | " << TextOf(placed[j]).toStdString();
            }
        }
    }
}

// Each text keeps its template rectangle where it fits it and widens by what it needs where it does not,
// the window by as much: in English at the desktop's font, with one-letter texts, which fit every
// rectangle, and in the longer language, which grows the window.
TEST(LayoutGrowth, TheWindowKeepsTheTemplateWhereTheTextsFitAndGrowsByWhatTheyNeed) {
    RemoveListFiles();
    struct Row {
        const char* name;
        Texts texts;
        int width = 0;
    };
    Row rows[] = {{"English", Texts::kEnglish}, {"one letter", Texts::kShort}, {"pseudo", Texts::kPseudo}};
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        const LanguageScope language(row.texts);
        FakeServer server;
        CShareDlg dlg(nullptr, server.Hooks());
        ExpectTemplatePlaces(dlg);
        EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
        ExpectNothingCut(dlg, row.name, true);
        row.width = dlg.width();
        if (row.texts == Texts::kShort) {
            const DialogUnits du = DialogUnits::Of(dlg.font());
            for (const TemplatePlace& text : LeftTexts(dlg, du)) {
                ASSERT_NE(text.control, nullptr) << text.name;
                EXPECT_EQ(ExtraWidth(du, text), 0) << text.name;
            }
        }
    }
    EXPECT_GT(rows[2].width, rows[0].width);
}

TEST(LayoutGrowth, EveryDialogShowsItsLongerTextsWhole) {
    const LanguageScope pseudo(Texts::kPseudo);
    CAboutDlg about;
    ExpectNothingCut(about, "About");
    CInputDlg input;
    ExpectNothingCut(input, "Add");
    OfferNotice notice;
    notice.id = "b1";
    notice.address = 0x0100007F;
    notice.files = {{"holiday.jpg", 4096}, {"notes.txt", 10}};
    notice.total = 4106;
    notice.freeAfter = std::uint64_t{1} << 33;
    auto* offer = new OfferDlg(nullptr, notice, "anna", std::chrono::minutes(2), [](OfferDlg::Choice) {});
    ExpectNothingCut(*offer, "offer");
    offer->Withdraw();
    auto* arrival = new ArrivalDlg(nullptr, 0x0100007F, "/home/anna/Downloads/Halvane", [] {});
    arrival->AddBatch(notice);
    ExpectNothingCut(*arrival, "arrival");
    arrival->close();
}

TEST(LayoutGrowth, RightToLeftMirrorsTheWindow) {
    RemoveListFiles();
    QRect leftToRight, closeLeftToRight;
    int width = 0;
    {
        FakeServer server;
        CShareDlg dlg(nullptr, server.Hooks());
        leftToRight = dlg.m_userList.geometry();
        closeLeftToRight = dlg.m_close->geometry();
        width = dlg.width();
    }
    const LanguageScope rtl(Texts::kEnglish, Qt::RightToLeft);
    FakeServer server;
    CShareDlg dlg(nullptr, server.Hooks());
    ASSERT_EQ(dlg.width(), width);
    EXPECT_EQ(dlg.m_userList.geometry(), QRect(width - leftToRight.right() - 1, leftToRight.y(),
                                               leftToRight.width(), leftToRight.height()));
    EXPECT_EQ(dlg.m_close->geometry().left(), width - closeLeftToRight.right() - 1);
    EXPECT_LT(dlg.m_close->geometry().left(), dlg.width() / 2);
}

// A path reads left to right in a mirrored window too, its first slash first: the cell's text, as the
// list's delegate hands it to the style, laid out as the style lays out a cell of a right-to-left view.
TEST(LayoutGrowth, PathsReadLeftToRightInAMirroredWindow) {
    const LanguageScope scope(Texts::kEnglish, Qt::RightToLeft);
    RemoveListFiles();
    FakeServer server;
    CShareDlg dlg(nullptr, server.Hooks());
    ListView& list = dlg.m_fileList;
    const std::string path = "/srv/a.txt";
    const int row = list.InsertItem(0, "a.txt");
    list.SetItemText(row, FILE_COL_PATH, path);
    const QModelIndex cell = list.model()->index(row, FILE_COL_PATH);
    const auto* delegate = qobject_cast<QStyledItemDelegate*>(list.itemDelegateForIndex(cell));
    ASSERT_NE(delegate, nullptr);
    const QString shown = delegate->displayText(cell.data(), list.locale());

    QTextLayout layout(shown, list.font());
    QTextOption option;
    option.setTextDirection(list.layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // The character at the left edge of the line, and the one at the right.
    const int left = line.xToCursor(1, QTextLine::CursorOnCharacter);
    const int right = line.xToCursor(line.naturalTextWidth() - 1, QTextLine::CursorOnCharacter);
    ASSERT_TRUE(left >= 0 && left < shown.size() && right >= 0 && right < shown.size())
        << left << " " << right;
    EXPECT_EQ(shown[left], u'/') << "\"" << path << "\" does not start at the left";
    EXPECT_EQ(shown[right], u't') << "\"" << path << "\" does not end at the right";
}

// Each catalogue built into the program, with Qt's own of its language: the window and its fixed
// dialogs show every text whole.
class CatalogueLayoutTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CatalogueLayoutTest, TheFixedDialogsShowEveryTextWhole) {
    QTranslator ours;
    ASSERT_TRUE(ours.load(QStringLiteral(":/i18n/halvane_%1.qm").arg(QLatin1String(GetParam()))));
    QCoreApplication::installTranslator(&ours);
    RemoveListFiles();
    {
        FakeServer server;
        CShareDlg dlg(nullptr, server.Hooks());
        ExpectNothingCut(dlg, "window", true);
        CAboutDlg about;
        ExpectNothingCut(about, "About", true);
        CInputDlg input;
        ExpectNothingCut(input, "Add", true);
    }
    QCoreApplication::removeTranslator(&ours);
}

INSTANTIATE_TEST_SUITE_P(Languages, CatalogueLayoutTest,
                         ::testing::Values("de", "fr", "es", "pt_BR", "it", "pl", "ru", "uk", "zh_CN", "ja",
                                           "ar"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
