// The message by which the running program ends a later start's start-up notification on X11 (sent and
// received on a real X server by the program_startup_notification test).
#include "app/startup_notification.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A listener reads the id up to a space, and takes a backslash as an escape and a double quote as the
// start or end of a quoted part: those three are escaped, the rest stays as it is.
TEST(StartupNotification, TheRemoveMessageEscapesWhatWouldEndOrChangeTheId) {
    const struct {
        const char* name;
        std::string id;
        std::string message;
    } cases[] = {
        {"Plain", "kde-host-123-4_TIME567", "remove: ID=kde-host-123-4_TIME567"},
        {"OtherPunctuation", "gnome-shell/Halvane/7=x:y'z", "remove: ID=gnome-shell/Halvane/7=x:y'z"},
        {"Space", "a b", "remove: ID=a\\ b"},
        {"DoubleQuotes", "\"q\"", "remove: ID=\\\"q\\\""},
        {"Backslash", "a\\b", "remove: ID=a\\\\b"},
        {"AllThree", " \"\\", "remove: ID=\\ \\\"\\\\"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StartupRemoveMessage(c.id), c.message) << c.name;
    }
}

}  // namespace
