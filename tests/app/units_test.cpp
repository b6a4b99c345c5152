// Byte counts, durations and the "Sent" cell's figures as the window words them: in English under the
// C locale, and from a catalogue with the locale's decimal separator.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdint>
#include <utility>

#include "app/units.h"

namespace {

// Expects no catalogue installed and the C locale as default; the tests below that change either
// one put it back.
TEST(Units, EnglishUnderTheCLocale) {
    // The rows sit on the edges between units. 1048524 bytes are 1023.949 KiB and stay "1023.9
    // KiB", but 1048575 are 1023.999 KiB, which would round to 1024.0, so the next unit is taken:
    // "1.0 MiB". INT64_MAX is the largest count the type can hold.
    const std::pair<std::int64_t, const char*> bytes[] = {{0, "0 B"},
                                                          {1023, "1023 B"},
                                                          {1024, "1.0 KiB"},
                                                          {1048524, "1023.9 KiB"},
                                                          {1048575, "1.0 MiB"},
                                                          {524288000, "500.0 MiB"},
                                                          // 501.25 exactly: half to even, as always.
                                                          {525598720, "501.2 MiB"},
                                                          {5000000000, "4.7 GiB"},
                                                          {1099511627776, "1.0 TiB"},
                                                          {1125899906842624, "1.0 PiB"},
                                                          {INT64_MAX, "8.0 EiB"}};
    for (const auto& [count, text] : bytes) {
        EXPECT_EQ(Units::Bytes(count).toStdString(), text) << count;
    }
    // At most two units are shown. From an hour on the seconds are left out and the minutes take
    // two digits: 7500 s is 2 h and 300 s, so "2 h 05 min". Below an hour nothing is padded.
    const std::pair<std::int64_t, const char*> durations[] = {{0, "0 s"},           {59, "59 s"},
                                                              {60, "1 min 0 s"},    {3599, "59 min 59 s"},
                                                              {7500, "2 h 05 min"}, {36000, "10 h 00 min"}};
    for (const auto& [seconds, text] : durations) {
        EXPECT_EQ(Units::Duration(seconds).toStdString(), text) << seconds;
    }
    // 524288000 of 734003200 is 71.4 %, shown as 71 %. An empty file counts as complete, with no
    // division by its size. When more was sent than the size, or the size is unknown, there is no
    // percentage and the brief form falls back to the byte count.
    const struct {
        std::int64_t sent;
        std::optional<std::int64_t> size;
        const char* figure;
        const char* brief;
    } figures[] = {{524288000, 734003200, "500.0 MiB, 71 %", "71 %"},
                   {0, 0, "0 B, 100 %", "100 %"},
                   {2000, 1000, "2.0 KiB", "2.0 KiB"},
                   {1536, std::nullopt, "1.5 KiB", "1.5 KiB"}};
    for (const auto& c : figures) {
        const ProgressFigure figure = FigureOf(c.sent, c.size);
        EXPECT_EQ(Units::Figure(c.sent, figure).toStdString(), c.figure);
        EXPECT_EQ(Units::BriefFigure(c.sent, figure).toStdString(), c.brief);
    }
}

// French writes binary units as "Kio" and "Mio", with a decimal comma: both reach the window's texts.
TEST(Units, FromTheCatalogueWithTheLocalesSeparator) {
    // The catalogue comes from the program's resources, so it has to be linked into the test
    // program; load() adds the .qm suffix itself.
    QTranslator french;
    ASSERT_TRUE(french.load(QStringLiteral(":/i18n/halvane_fr")));
    // The installed translator and the default locale belong to the whole process. The texts are
    // therefore made first and both settings put back before anything is checked, so that later
    // tests do not run in French.
    ASSERT_TRUE(QCoreApplication::installTranslator(&french));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString kibibytes = Units::Bytes(1536);
    const QString figure = Units::Figure(524288000, FigureOf(524288000, 734003200));
    const QString duration = Units::Duration(200);
    QLocale::setDefault(QLocale::c());
    QCoreApplication::removeTranslator(&french);

    // The expected text is looked up in the translator object directly, which still works after
    // its removal from the application. The wording can thus change in the catalogue without
    // breaking this line.
    EXPECT_EQ(kibibytes.toStdString(),
              french.translate("Units", "%1 KiB").arg(QStringLiteral("1,5")).toStdString());
    // Written out here, since the comparison above takes its unit from the same catalogue and
    // could not tell a wrong one.
    EXPECT_TRUE(kibibytes.contains(QStringLiteral("Kio"))) << kibibytes.toStdString();
    EXPECT_TRUE(figure.contains(QStringLiteral("500,0")) && figure.contains(QStringLiteral("Mio")))
        << figure.toStdString();
    // 200 s is 3 min 20 s.
    EXPECT_EQ(duration.toStdString(), french.translate("Units", "%1 min %2 s")
                                          .arg(QStringLiteral("3"), QStringLiteral("20"))
                                          .toStdString());
}

// The locale's decimal separator, never a group separator, and the digits 0-9 that the window's other
// figures have, also where the locale writes its own.
TEST(Units, DecimalsOfTheLocaleInTheWindowsDigits) {
    // 1048524 bytes give four digits before the separator, enough for a group separator to show if
    // one were used: "1.023,9" in German, "1,023.9" in American English.
    const std::pair<QLocale, const char*> cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "1023,9 KiB"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1023.9 KiB"},
        {QLocale(QLocale::Arabic, QLocale::Egypt), "1023.9 KiB"}};
    for (const auto& [locale, text] : cases) {
        // Only the formatting runs under the row's locale; the default is C again before the
        // check.
        QLocale::setDefault(locale);
        const QString shown = Units::Bytes(1048524);
        QLocale::setDefault(QLocale::c());
        EXPECT_EQ(shown.toStdString(), text) << locale.name().toStdString();
    }
}

}  // namespace
