// The program's command line: halvane [--background] [FILE...], --quit, -h/--help, -v/--version.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the command line asks for.
struct CommandLine {
    enum Action { kRun, kQuit, kHelp, kVersion, kError };
    Action action = kRun;
    std::vector<std::string> files;  // the FILE arguments as given, their bytes kept
    std::string error;               // kError: what is wrong, for standard error (through TerminalText)
    bool background = false;         // kRun: --background, the window hidden and sharing kept on
};

// Reads the arguments after the program's name with Qt's parser, which alone decides what each one is;
// "--" ends the options, any other option is an error, and so is a FILE or --background beside --quit. The
// files and the error keep the bytes of the arguments, UTF-8 or not. `valueOption`: the names of one more
// option, which takes a value (for tests: the program has none). Needs no QCoreApplication. Any thread.
CommandLine ReadCommandLine(const std::vector<std::string>& args,
                            const std::vector<std::string>& valueOption = {});

// The text --help prints. Needs a QCoreApplication (the parser names the program after it).
std::string CommandLineHelp();

// `bytes` (a file name, an option as typed) as it may be written to a terminal: valid UTF-8 stays as it
// is, but for the controls (C0, DEL, C1: a terminal takes them as commands), the characters that
// reorder or break a line (as ReplaceControlCharacters takes them out), and every byte that is not
// UTF-8, each written as \xNN; a backslash is written as \\ so that the escapes cannot be forged.
std::string TerminalText(std::string_view bytes);
