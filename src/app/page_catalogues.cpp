// Build tool: the send page with the catalogues' translations of its texts built in.
//
//   halvane_page_catalogues PAGE OUTPUT CATALOGUE.qm...
//
// Reads the texts the page's script marks with qsTranslate("SendPage", ...), asks each compiled
// catalogue for them as the window would, and writes PAGE to OUTPUT with the answers as JSON in place of
// the empty table of <script type="application/json" id="catalogues">. A text with a count gets every
// form the catalogue gives for the counts 0 to 199 and which form each takes, so that the page needs no
// plural rules of its own. Exits 1, writing nothing, when the page or a catalogue is not as expected.
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#include <cstdio>

namespace {

constexpr char kContext[] = "SendPage";
// The element of the table as the page holds it, which the build fills; and the end of a script.
constexpr QLatin1StringView kTableStart(
    R"(<script type="application/json" id="catalogues" nonce="{{NONCE}}">)");
constexpr QLatin1StringView kScriptEnd("</script>");
constexpr QLatin1StringView kScriptStart(R"(<script nonce="{{NONCE}}">)");
// The forms the table holds for a text with a count: 0 to 99, then 100 to 199, which stand for every
// count of 100 or more by its last two digits.
constexpr int kPickedCounts = 200;

struct Source {
    QString text;
    bool counted = false;
};

int Fail(const QString& why) {
    std::fprintf(stderr, "halvane_page_catalogues: %s\n", qPrintable(why));
    return 1;
}

// A JavaScript string literal's contents: the page's texts hold no escapes but \" and \\, and anything
// else is refused rather than read wrongly.
bool Unescape(const QString& literal, QString& text) {
    text.clear();
    for (qsizetype i = 0; i < literal.size(); ++i) {
        if (literal[i] != u'\\') {
            text += literal[i];
        } else if (i + 1 < literal.size() && (literal[i + 1] == u'"' || literal[i + 1] == u'\\')) {
            text += literal[++i];
        } else {
            return false;
        }
    }
    return true;
}

// The texts the script marks, each once, in the order they first appear.
bool ReadSources(const QString& script, QList<Source>& sources, QString& error) {
    static const QRegularExpression call(
        QStringLiteral(R"re(qsTranslate\("SendPage",\s*"((?:[^"\\]|\\.)*)"(\s*,\s*""\s*,)?)re"));
    for (auto it = call.globalMatch(script); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        Source source;
        if (!Unescape(match.captured(1), source.text)) {
            error = QStringLiteral("an escape the tool does not read in ") + match.captured(0);
            return false;
        }
        source.counted = match.hasCaptured(2) && !match.captured(2).isEmpty();
        const bool seen = std::any_of(sources.begin(), sources.end(),
                                      [&](const Source& s) { return s.text == source.text; });
        if (!seen) {
            sources.append(source);
        }
    }
    if (sources.isEmpty()) {
        error = QStringLiteral("the script marks no text");
        return false;
    }
    return true;
}

// One catalogue's table; a text it does not translate is left out, and the page shows the English.
QJsonObject TableOf(const QTranslator& catalogue, const QList<Source>& sources) {
    QJsonObject texts;
    for (const Source& source : sources) {
        const QByteArray key = source.text.toUtf8();
        if (!source.counted) {
            const QString translated = catalogue.translate(kContext, key.constData());
            if (!translated.isEmpty()) {
                texts.insert(source.text, translated);
            }
            continue;
        }
        QStringList forms;
        QString pick;
        for (int n = 0; n < kPickedCounts; ++n) {
            const QString form = catalogue.translate(kContext, key.constData(), nullptr, n);
            if (form.isEmpty()) {
                break;
            }
            qsizetype at = forms.indexOf(form);
            if (at < 0) {
                at = forms.size();
                forms.append(form);
            }
            pick += QChar(u'0' + static_cast<char16_t>(at));
        }
        if (pick.size() == kPickedCounts && forms.size() <= 10) {
            texts.insert(source.text,
                         QJsonObject{{QStringLiteral("forms"), QJsonArray::fromStringList(forms)},
                                     {QStringLiteral("pick"), pick}});
        }
    }
    return texts;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return Fail(QStringLiteral("usage: halvane_page_catalogues PAGE OUTPUT CATALOGUE.qm..."));
    }
    QFile pageFile(QString::fromLocal8Bit(argv[1]));
    if (!pageFile.open(QIODevice::ReadOnly)) {
        return Fail(pageFile.fileName() + QStringLiteral(": ") + pageFile.errorString());
    }
    const QString page = QString::fromUtf8(pageFile.readAll());
    const QString emptyTable = kTableStart + QLatin1StringView("{}") + kScriptEnd;
    const qsizetype scriptAt = page.indexOf(kScriptStart);
    const qsizetype scriptEnd = page.indexOf(kScriptEnd, scriptAt);
    if (scriptAt < 0 || scriptEnd < 0 || page.count(emptyTable) != 1) {
        return Fail(QStringLiteral("the page has not one empty table of catalogues and a script after it"));
    }
    QList<Source> sources;
    QString error;
    if (!ReadSources(page.mid(scriptAt, scriptEnd - scriptAt), sources, error)) {
        return Fail(error);
    }

    QJsonObject catalogues;
    for (int i = 3; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        // halvane_pt_BR.qm speaks pt_BR.
        const QString name = QFileInfo(path).completeBaseName().section(u'_', 1);
        QTranslator catalogue;
        if (name.isEmpty() || !catalogue.load(path)) {
            return Fail(path + QStringLiteral(": not a catalogue"));
        }
        const QJsonObject texts = TableOf(catalogue, sources);
        const QLocale locale(name);
        catalogues.insert(name, QJsonObject{{QStringLiteral("lang"), QString(name).replace(u'_', u'-')},
                                            {QStringLiteral("dir"), locale.textDirection() == Qt::RightToLeft
                                                                        ? QStringLiteral("rtl")
                                                                        : QStringLiteral("ltr")},
                                            {QStringLiteral("texts"), texts}});
    }

    // No '<' inside the script element, which "</script>" or "<!--" in a translation would end or bend.
    QByteArray table = QJsonDocument(catalogues).toJson(QJsonDocument::Compact);
    table.replace("<", "\\u003c");
    // Served pages put their nonce where "{{NONCE}}" stands; JSON's own braces never meet, so "{{" can
    // only come from a translation.
    if (table.contains("{{")) {
        return Fail(QStringLiteral("a translation holds \"{{\""));
    }
    QString out = page;
    out.replace(emptyTable, kTableStart + QString::fromUtf8(table) + kScriptEnd);

    // Whole or not at all: a page cut short by a full disk must not look built to the next make.
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(out.toUtf8()) < 0 || !output.commit()) {
        return Fail(output.fileName() + QStringLiteral(": ") + output.errorString());
    }
    return 0;
}
