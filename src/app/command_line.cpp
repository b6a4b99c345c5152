#include "app/command_line.h"

#include <QCommandLineParser>

#include <cstdio>

#include "sharing/list_files.h"

namespace {

// The length of the UTF-8 sequence at the start of `bytes` and its code point; 0 when it is not one
// (a stray continuation byte, a cut sequence, an overlong form, a surrogate, past U+10FFFF).
std::size_t DecodeUtf8(std::string_view bytes, char32_t& code) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if ((c & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (c & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// `bytes` as text for the parser, nothing lost: valid UTF-8 as its characters, and every other byte as
// the lone surrogate U+DC00 + the byte, which no UTF-8 decodes to. BytesOf gives the bytes back, so that
// the parser's positional arguments are the file names as the file system holds them.
QString ArgumentText(std::string_view bytes) {
    QString text;
    while (!bytes.empty()) {
        char32_t code = 0;
        const std::size_t length = DecodeUtf8(bytes, code);
        if (length == 0) {
            text += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes.front())));
            bytes.remove_prefix(1);
        } else {
            text += QString::fromUcs4(&code, 1);
            bytes.remove_prefix(length);
        }
    }
    return text;
}

// The bytes of a text that ArgumentText made, or of the parser's texts around them.
std::string BytesOf(QStringView text) {
    std::string bytes;
    qsizetype from = 0;  // where the text not yet written as UTF-8 begins
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (unit >= 0xDC80 && unit <= 0xDCFF) {
            bytes += text.sliced(from, i - from).toUtf8().toStdString();
            bytes += static_cast<char>(unit - 0xDC00);
            from = i + 1;
        }
    }
    return bytes + text.sliced(from).toUtf8().toStdString();
}

struct Parser {
    explicit Parser(const std::vector<std::string>& valueOption = {})
        : help(parser.addHelpOption()), version(parser.addVersionOption()) {
        parser.addOption(quit);
        parser.addOption(background);
        parser.setApplicationDescription(QStringLiteral(
            "Shares files with browsers on your network over HTTP. Each FILE is added to the "
            "shared files as a drop onto the window adds it; when Halvane already runs with the "
            "same lists, the files go to that window instead."));
        parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A file to share."),
                                     QStringLiteral("[FILE...]"));
        if (!valueOption.empty()) {
            QStringList names;
            for (const std::string& name : valueOption) {
                names << QString::fromStdString(name);
            }
            parser.addOption(QCommandLineOption(names, QString(), QStringLiteral("VALUE")));
        }
    }
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption quit{QStringLiteral("quit"),
                            QStringLiteral("End the Halvane that runs with the same lists: at once when "
                                           "nothing is being sent or received, else when its owner agrees. "
                                           "Exits with 0 when it ended, 1 when none ran or it went on.")};
    QCommandLineOption background{
        QStringLiteral("background"),
        QStringLiteral("Start without showing the window, and keep sharing when it "
                       "is closed (as at login). Starting Halvane again shows it.")};
};

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& args,
                            const std::vector<std::string>& valueOption) {
    Parser p(valueOption);
    QStringList list{QStringLiteral("halvane")};
    for (const std::string& arg : args) {
        list << ArgumentText(arg);
    }
    if (!p.parser.parse(list)) {
        return {CommandLine::kError, {}, BytesOf(p.parser.errorText())};
    }
    CommandLine line;
    // Qt adds --help-all beside -h and --help.
    if (p.parser.isSet(p.help) || p.parser.isSet(QStringLiteral("help-all"))) {
        line.action = CommandLine::kHelp;
    } else if (p.parser.isSet(p.version)) {
        line.action = CommandLine::kVersion;
    } else if (p.parser.isSet(p.quit)) {
        line.action = CommandLine::kQuit;
        if (!p.parser.positionalArguments().isEmpty()) {
            return {CommandLine::kError, {}, "--quit takes no FILE"};
        }
        if (p.parser.isSet(p.background)) {
            return {CommandLine::kError, {}, "--quit and --background do not go together"};
        }
    }
    line.background = line.action == CommandLine::kRun && p.parser.isSet(p.background);
    // The parser alone tells a file from an option or an option's value.
    for (const QString& file : p.parser.positionalArguments()) {
        line.files.push_back(BytesOf(file));
    }
    return line;
}

std::string CommandLineHelp() {
    return Parser().parser.helpText().toStdString();
}

namespace {

void AppendEscaped(std::string& out, std::string_view bytes) {
    for (const char c : bytes) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
        out += hex;
    }
}

}  // namespace

std::string TerminalText(std::string_view bytes) {
    std::string out;
    while (!bytes.empty()) {
        char32_t code = 0;
        const std::size_t length = DecodeUtf8(bytes, code);
        const std::string_view one = bytes.substr(0, length == 0 ? 1 : length);
        if (length == 0 || code < 0x20 || (code >= 0x7F && code <= 0x9F) ||
            ReplaceControlCharacters(one) != one) {
            AppendEscaped(out, one);
        } else if (code == '\\') {
            out += "\\\\";
        } else {
            out += one;
        }
        bytes.remove_prefix(one.size());
    }
    return out;
}
