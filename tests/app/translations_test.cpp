// The language the program speaks: the desktop's, read from the environment as Qt reads it, for Qt's
// own buttons as for Halvane's texts, turned right to left for Arabic; under the C or POSIX locale the
// English source, whatever LANGUAGE says. And the notice buttons' labels without their mnemonics.
#include <gtest/gtest.h>

#include <QLibraryInfo>
#include <QProcess>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/translations.h"

namespace {

// One row: the variables the probe is started with and the three lines it must then print. The
// direction has a default, so only a right-to-left row needs to name it.
struct LocaleCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> environment;
    const char* yes;   // what the probe prints for Qt's "&Yes"
    const char* exit;  // and for the exit question
    const char* direction = "left to right";
};

// The same words the probe passes to translate(), which hands its source text back when no
// catalogue has a translation.
constexpr const char* kEnglish = "Are you sure exit?";
constexpr const char* kGerman = "Möchten Sie Halvane wirklich beenden?";
constexpr const char* kArabic = "أتريد الخروج حقًا؟";

class DesktopLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

// Each row runs the probe as a new process and compares its output line by line: Qt's button, the
// exit question, the layout direction.
TEST_P(DesktopLanguageTest, QtsButtonsAndHalvanesTextsFollowItAndTheCLocaleKeepsTheSource) {
    const std::string qtGerman =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString() + "/qtbase_de.qm";
    // The "&Ja" rows need Qt's own German catalogue, which is packaged apart from Qt. The check
    // comes before the row is looked at, so a missing file skips the English and Arabic rows too.
    if (!std::filesystem::exists(qtGerman)) {
        GTEST_SKIP() << qtGerman << " is missing (Debian package qt6-translations-l10n)";
    }
    // Starts empty instead of as a copy of the test's own environment. With an inherited LANG or
    // LC_ALL, "NothingSet" would depend on the machine it runs on.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    // No DISPLAY is passed on, so the probe needs a platform plugin that works without a screen.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const auto& [name, value] : GetParam().environment) {
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    }
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(HALVANE_TRANSLATIONS_PROBE), {});
    // False both when the probe could not start and when it is still running after 30 s; either
    // way there is no output worth comparing.
    ASSERT_TRUE(probe.waitForFinished(30000)) << probe.errorString().toStdString();
    ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    // The probe ends each line with a newline, so three lines split into four pieces, the last one
    // empty. The size check below keeps the indexing in range if it printed less.
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0].toStdString(), GetParam().yes);
    EXPECT_EQ(lines[1].toStdString(), GetParam().exit);
    EXPECT_EQ(lines[2].toStdString(), GetParam().direction);
}

// The rows fix the precedence: LC_ALL over LC_MESSAGES over LANG gives the locale, and LANGUAGE
// then overrides it unless that locale is C or POSIX. With LANG=fr_FR.UTF-8 and LANGUAGE=de:fr,
// the first entry of the list wins and the answer is German.
INSTANTIATE_TEST_SUITE_P(
    Environments, DesktopLanguageTest,
    ::testing::Values(
        LocaleCase{"LangC", {{"LANG", "C"}}, "&Yes", kEnglish},
        LocaleCase{"NothingSet", {}, "&Yes", kEnglish},
        // gettext ignores LANGUAGE under the C locale, and so does Halvane.
        LocaleCase{"LanguageUnderC", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, "&Yes", kEnglish},
        LocaleCase{"LcAllPosixOverLang", {{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, "&Yes", kEnglish},
        LocaleCase{"LangGerman", {{"LANG", "de_DE.UTF-8"}}, "&Ja", kGerman},
        LocaleCase{
            "LcAllGermanOverLang", {{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "&Ja", kGerman},
        LocaleCase{"LcMessagesOverLangC", {{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "C"}}, "&Ja", kGerman},
        LocaleCase{"LanguageFirst", {{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "de:fr"}}, "&Ja", kGerman},
        LocaleCase{"EnglishLocale", {{"LANG", "en_GB.UTF-8"}}, "&Yes", kEnglish},
        LocaleCase{"Arabic", {{"LANG", "ar_EG.UTF-8"}}, "&نعم", kArabic, "right to left"}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

struct MnemonicCase {
    const char* name;
    const char* label;
    const char* plain;
};

class WithoutMnemonicTest : public ::testing::TestWithParam<MnemonicCase> {};

// Label and result are compared as UTF-8, so the rows can hold text outside ASCII as escaped
// bytes.
TEST_P(WithoutMnemonicTest, LeavesTheWordsAsAButtonSaysThem) {
    EXPECT_EQ(WithoutMnemonic(QString::fromUtf8(GetParam().label)).toStdString(), GetParam().plain);
}

// A single ampersand goes and a doubled one becomes one: "Save && &Quit" gives "Save & Quit". A
// closing "(&E)" holds nothing but the mnemonic, so it goes whole, with the space before it if
// there is one; "(&all)" is a word of the label and keeps its parentheses.
INSTANTIATE_TEST_SUITE_P(
    Labels, WithoutMnemonicTest,
    ::testing::Values(MnemonicCase{"First", "&Enable", "Enable"},
                      MnemonicCase{"Inside", "&White List", "White List"},
                      MnemonicCase{"Within", "Zu&lassen", "Zulassen"},
                      MnemonicCase{"EastAsian", "\xE6\x9C\x89\xE5\x8A\xB9 (&E)", "\xE6\x9C\x89\xE5\x8A\xB9"},
                      MnemonicCase{"EastAsianNoSpace", "\xE6\x9C\x89\xE5\x8A\xB9(&E)",
                                   "\xE6\x9C\x89\xE5\x8A\xB9"},
                      MnemonicCase{"Ampersand", "Save && &Quit", "Save & Quit"},
                      MnemonicCase{"ParenthesisKept", "Files (&all)", "Files (all)"}),
    [](const ::testing::TestParamInfo<MnemonicCase>& info) { return std::string(info.param.name); });

}  // namespace
