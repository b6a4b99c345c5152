#include "sharing/user_rows.h"

#include <algorithm>

std::string PlainLabel(const StatusCommand& command) {
    std::string label(command.menuLabel);
    label.erase(std::remove(label.begin(), label.end(), '&'), label.end());
    return label;
}

bool IsAllowedStatus(std::string_view status) {
    return status == STATUS_WHITELIST || status == STATUS_ENABLED;
}
