// Opening an address in the web browser, and the texts of a failed open: what the hyperlink does on a
// click, kept apart from the widget so that tests call it directly.
#pragma once

#include <string>
#include <vector>

#include "platform/desktop.h"

// A result above 32 means the address was handed to a program; 32 or less is one of the error codes
// that OpenErrorText explains (negative codes carry an errno that no code of that table matches).
inline constexpr int OPEN_SUCCEEDED = 33;
inline constexpr int OPEN_NO_ASSOCIATION = 31;

// Where the programs and the desktop's MIME register are looked up.
struct BrowserEnvironment {
    std::string searchPath;  // $PATH
    DesktopDirs dirs;

    static BrowserEnvironment FromEnvironment();
};

// The registered command cut before its placeholder for the address: before the first field code
// %u/%U/%f/%F in double quotes, else before the first bare one; the whole command when it has none.
std::string CutAtPlaceholder(const std::string& command);

// Splits a desktop entry's Exec text into arguments: blanks separate them, double quotes group them
// (with \" \` \$ \\ inside), "%%" is a "%" and a field code that stands alone is dropped.
std::vector<std::string> SplitExecLine(const std::string& exec);

// The program and arguments that open `target` with the registered command `command`: the command cut
// at its placeholder, then the target as one more argument (whatever blanks or quotes it holds).
std::vector<std::string> BuildBrowserCommand(const std::string& command, const std::string& target);

// The error code for an errno of starting a program.
int OpenErrorCode(int error);

// "Unable to open hyperlink:\n\n" and the explanation of `code`.
std::string OpenErrorText(int code);

// Opens `target` through the desktop (xdg-open), and when that cannot start, through the command that
// the desktop registers for text/html. The program is started detached and never waited for. Returns
// OPEN_SUCCEEDED, or the error code of the last attempt (the desktop's, when no command is registered).
int OpenInBrowser(const std::string& target, const BrowserEnvironment& env);
