// The language the program speaks: the desktop's, read from the environment as Qt reads it, for Qt's
// own buttons as for Halvane's texts; under the C or POSIX locale the English source, whatever LANGUAGE
// says. And the notice buttons' labels without their mnemonics.
#include <gtest/gtest.h>

#include <QLibraryInfo>
#include <QProcess>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/translations.h"

namespace {

struct LocaleCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> environment;
    const char* yes;  // what the probe prints for Qt's "&Yes"
};

class DesktopLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(DesktopLanguageTest, QtsButtonsFollowItAndTheCLocaleKeepsTheSource) {
    const std::string qtGerman =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString() + "/qtbase_de.qm";
    if (!std::filesystem::exists(qtGerman)) {
        GTEST_SKIP() << qtGerman << " is missing (Debian package qt6-translations-l10n)";
    }
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    for (const auto& [name, value] : GetParam().environment) {
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    }
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(HALVANE_TRANSLATIONS_PROBE), {});
    ASSERT_TRUE(probe.waitForFinished(30000)) << probe.errorString().toStdString();
    ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0].toStdString(), GetParam().yes);
    // No catalogue of Halvane's holds this text in any language yet: it stays the source.
    EXPECT_EQ(lines[1].toStdString(), "Are you sure exit?");
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DesktopLanguageTest,
    ::testing::Values(
        LocaleCase{"LangC", {{"LANG", "C"}}, "&Yes"}, LocaleCase{"NothingSet", {}, "&Yes"},
        // gettext ignores LANGUAGE under the C locale, and so does Halvane.
        LocaleCase{"LanguageUnderC", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, "&Yes"},
        LocaleCase{"LcAllPosixOverLang", {{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, "&Yes"},
        LocaleCase{"LangGerman", {{"LANG", "de_DE.UTF-8"}}, "&Ja"},
        LocaleCase{"LcAllGermanOverLang", {{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "&Ja"},
        LocaleCase{"LcMessagesOverLangC", {{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "C"}}, "&Ja"},
        LocaleCase{"LanguageFirst", {{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "de:fr"}}, "&Ja"}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

struct MnemonicCase {
    const char* name;
    const char* label;
    const char* plain;
};

class WithoutMnemonicTest : public ::testing::TestWithParam<MnemonicCase> {};

TEST_P(WithoutMnemonicTest, LeavesTheWordsAsAButtonSaysThem) {
    EXPECT_EQ(WithoutMnemonic(QString::fromUtf8(GetParam().label)).toStdString(), GetParam().plain);
}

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
