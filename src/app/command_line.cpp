#include "app/command_line.h"

#include <QCommandLineParser>

namespace {

struct Parser {
    Parser() : help(parser.addHelpOption()), version(parser.addVersionOption()) {
        parser.setApplicationDescription(QStringLiteral(
            "Shares files with browsers on your network over HTTP. Each FILE is added to the "
            "shared files as a drop onto the window adds it; when Halvane already runs with the "
            "same lists, the files go to that window instead."));
        parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A file to share."),
                                     QStringLiteral("[FILE...]"));
    }
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
};

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
    Parser p;
    QStringList list{QStringLiteral("halvane")};
    for (const std::string& arg : args) {
        list << QString::fromLocal8Bit(arg.data(), qsizetype(arg.size()));
    }
    if (!p.parser.parse(list)) {
        return {CommandLine::kError, {}, p.parser.errorText().toStdString()};
    }
    CommandLine line;
    // Qt adds --help-all beside -h and --help.
    if (p.parser.isSet(p.help) || p.parser.isSet(QStringLiteral("help-all"))) {
        line.action = CommandLine::kHelp;
    } else if (p.parser.isSet(p.version)) {
        line.action = CommandLine::kVersion;
    }
    // The parser's own list is decoded text; a file name need not be UTF-8, so the files are taken from
    // the arguments' bytes: every argument that is not an option (the two options take no value).
    bool options = true;
    for (const std::string& arg : args) {
        if (options && arg == "--") {
            options = false;
        } else if (!options || arg.size() < 2 || arg.front() != '-') {
            line.files.push_back(arg);
        }
    }
    return line;
}

std::string CommandLineHelp() {
    return Parser().parser.helpText().toStdString();
}
