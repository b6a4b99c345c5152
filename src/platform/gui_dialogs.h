// Message boxes on Qt, as the window shows them. GUI thread only.
#pragma once

#include <string>

class QWidget;

enum class BoxButtons { Ok, YesNo };
enum class BoxIcon { Information, Exclamation };
enum class BoxAnswer { Ok, Yes, No, None };

// Shows `text` in a modal message box titled with the application's display name, over `parent` (or
// the active window when null), and returns the button chosen; None when the box was closed in another
// way (its event loop ended by the program's end, for instance). Runs a nested event loop, in which
// notifications are still handled.
BoxAnswer ShowMessageBox(QWidget* parent, const std::string& text, BoxButtons buttons, BoxIcon icon);

// Shows `text` in a message box with an OK button, titled as above, over `parent`, and returns at once:
// for what the owner should know without being stopped in what they do. The box deletes itself when
// closed.
QWidget* ShowNoticeBox(QWidget* parent, const std::string& text);
