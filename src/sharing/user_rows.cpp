/*
 * Compares the whole text, case included, so other statuses are refused.
 */
#include "sharing/user_rows.h"

bool IsAllowedStatus(std::string_view status) {
    return status == STATUS_WHITELIST || status == STATUS_ENABLED;
}
