// Every catalogue in res/translations: each message translated, each placeholder and mnemonic of its
// source kept, and the mnemonics of what shows together (a menu, a dialog's buttons with Qt's own)
// distinct in each language.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// One message of a catalogue with the context it stood in. `finished` starts true, and the reader
// clears it when the translation carries a mark.
struct Message {
    QString context;
    QString source;
    QStringList forms;  // one, or one per plural form
    bool numerus = false;
    bool finished = true;
};

// Goes through the XML once, carrying the context from its name element to the messages after it.
// A message is stored when its translation is reached, so its source has to come earlier in the
// file. `language` is set only if a TS element is met.
std::vector<Message> ReadCatalogue(const QString& path, QString& language) {
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << path.toStdString() << " cannot be read";
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // A fresh Message for each element keeps the forms and marks of the one before from
            // leaking in.
            message = Message{
                context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // Translation files put a type attribute on unfinished or dropped entries and leave it
            // off finished ones.
            message.finished = !xml.attributes().hasAttribute(QLatin1String("type"));
            if (message.numerus) {
                // Reads on to the end of the translation to collect each plural form.
                // readElementText stops at the form's own end tag, so the loop goes on with the
                // next form.
                while (!xml.atEnd() && !(xml.isEndElement() && xml.name() == QLatin1String("translation"))) {
                    xml.readNext();
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        message.forms.append(xml.readElementText());
                }
            } else {
                // An empty translation still gives one form, an empty one, which the test reports
                // as blank.
                message.forms = QStringList{xml.readElementText()};
            }
            messages.push_back(message);
        }
    }
    // Broken XML also ends the loop, so without this check a cut-off catalogue would pass with the
    // messages read so far.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// "%1", "%2" ... sorted, with "%n" apart: a plural form for one exact count (Arabic's dual) may say
// the number in words.
QStringList Placeholders(const QString& text, bool withCount) {
    static const QRegularExpression placeholder(QStringLiteral("%([1-9]|n)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QString one = it.next().captured(0);
        if (withCount || one != QLatin1String("%n"))
            found.append(one);
    }
    // Sorting lets a translation change the order of its placeholders. Repeats are kept, so one
    // used twice in the source must appear twice.
    found.sort();
    return found;
}

// The letters after a single '&' ("&&" is a '&' of the text).
QString Mnemonics(const QString& text) {
    // "Save && &Exit" gives "e": the pair is skipped whole, then the single '&' marks the E.
    // Folding the case makes "&A" and "&a" count as the same key.
    QString letters;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            letters += text[i + 1].toCaseFolded();
        // Steps over the character after the '&', or the second '&' of a pair would be taken for
        // the start of a mnemonic.
        ++i;
    }
    return letters;
}

// What shows together: a menu, or a dialog's buttons. An entry that starts with "qt:" is Qt's own
// button, translated by Qt's catalogue.
const std::vector<std::vector<const char*>> kShownTogether = {
    {"&Add", "&Enable", "&Disable", "&White List", "&Remove"},
    {"&Accept", "Accept from %1 &until Halvane ends", "&Decline"},
    {"&Open folder", "qt:&Close"},
};

QString CataloguesFolder() {
    return QStringLiteral(HALVANE_SOURCE_DIR "/res/translations");
}

// Sorted by name, so the tests run in a steady order. A missing folder gives an empty list and no
// language tests, which the last test of the file then reports.
std::vector<std::string> Catalogues() {
    std::vector<std::string> names;
    for (const QString& name :
         QDir(CataloguesFolder()).entryList({QStringLiteral("halvane_*.ts")}, QDir::Files, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

class CatalogueTest : public ::testing::TestWithParam<std::string> {
protected:
    QString Name() const { return QString::fromStdString(GetParam()); }
};

TEST_P(CatalogueTest, EveryMessageTranslatedWithItsPlaceholdersAndMnemonics) {
    QString language;
    const std::vector<Message> messages = ReadCatalogue(CataloguesFolder() + u'/' + Name(), language);
    ASSERT_FALSE(messages.empty());
    // The declared language must match the file's name, since the other test picks Qt's catalogue
    // by it.
    EXPECT_EQ(Name(), QStringLiteral("halvane_%1.ts").arg(language));
    for (const Message& message : messages) {
        const std::string where = (message.context + u'/' + message.source).toStdString();
        EXPECT_TRUE(message.finished) << where;
        ASSERT_FALSE(message.forms.isEmpty()) << where;
        for (const QString& form : message.forms) {
            EXPECT_FALSE(form.trimmed().isEmpty()) << where;
            // For a plural message %n is left out on both sides, so "%n of %1" is compared by %1
            // alone.
            EXPECT_EQ(Placeholders(form, !message.numerus), Placeholders(message.source, !message.numerus))
                << where << " -> " << form.toStdString();
            // Only the number of mnemonics has to match; the letter may differ from language to
            // language.
            EXPECT_EQ(Mnemonics(form).size(), Mnemonics(message.source).size())
                << where << " -> " << form.toStdString();
        }
    }
}

TEST_P(CatalogueTest, WhatShowsTogetherHasDistinctMnemonics) {
    QString language;
    const std::vector<Message> messages = ReadCatalogue(CataloguesFolder() + u'/' + Name(), language);
    QTranslator qt;
    // load also tries shorter names, cutting at the underscore, so qtbase_pt_BR may be served by
    // qtbase_pt.
    const bool qtLoaded =
        qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const auto& group : kShownTogether) {
        // Starts empty for each group, as the same letter may serve again in another menu or
        // dialog.
        std::map<QChar, QString> taken;
        for (const char* entry : group) {
            const QString source = QString::fromUtf8(entry);
            QString shown;
            if (source.startsWith(QLatin1String("qt:"))) {
                if (!qtLoaded)
                    continue;  // Qt's button then stays English; its letter is the source's
                // mid(3) drops the "qt:" mark. A text that Qt's catalogue lacks comes back empty,
                // and the English source is checked instead.
                shown = qt.translate("QPlatformTheme", source.mid(3).toUtf8().constData());
                shown = shown.isEmpty() ? source.mid(3) : shown;
            } else {
                for (const Message& message : messages)
                    shown = message.source == source ? message.forms.value(0) : shown;
            }
            // Also fails when a text of kShownTogether is no longer a source in the catalogue, so
            // the table cannot quietly fall behind the program.
            ASSERT_FALSE(shown.isEmpty()) << GetParam() << " lacks " << entry;
            for (const QChar letter : Mnemonics(shown)) {
                // emplace leaves an existing entry alone, so on a clash `at` still holds the
                // earlier text and the message can name both.
                const auto [at, fresh] = taken.emplace(letter, shown);
                EXPECT_TRUE(fresh) << GetParam() << ": \"" << shown.toStdString() << "\" and \""
                                   << at->second.toStdString() << "\" share their mnemonic";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CatalogueTest, ::testing::ValuesIn(Catalogues()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // Cuts the 8 characters of "halvane_" and the 3 of ".ts":
                             // halvane_pt_BR.ts has 16, which leaves 5, "pt_BR". The underscore is
                             // allowed in a test's name.
                             return info.param.substr(8, info.param.size() - 11);  // halvane_de.ts: de
                         });

// The tests above cover whatever files are found, so a deleted catalogue would only take its own
// tests with it; this fixed list makes that a failure.
TEST(Catalogues, EveryPromisedLanguageIsThere) {
    const std::vector<std::string> present = Catalogues();
    for (const char* language : {"de", "fr", "es", "pt_BR", "it", "pl", "ru", "uk", "zh_CN", "ja", "ar"})
        EXPECT_NE(std::find(present.begin(), present.end(), "halvane_" + std::string(language) + ".ts"),
                  present.end())
            << language;
}

}  // namespace
