#include "sharing/notify_text.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "sharing/keywords.h"
#include "sharing/list_files.h"

namespace {

constexpr std::size_t kMaxToken = 99;

// Takes the text up to the next space off `rest`; false when there is no space or the token is too long.
bool TakeToken(std::string_view& rest, std::string& token) {
    const auto space = rest.find(' ');
    if (space == std::string_view::npos || space > kMaxToken)
        return false;
    token.assign(rest.substr(0, space));
    rest.remove_prefix(space + 1);
    return true;
}

}  // namespace

int FormatUserNotice(char* out, std::size_t size, const char* address, const char* credentials) {
    return std::snprintf(out, size, "USER %s %s", address, credentials);
}

int FormatFileNotice(char* out, std::size_t size, std::int64_t sent, const char* address, const char* path) {
    return std::snprintf(out, size, "FILE %" PRId64 " -> %s 0 %s", sent, address, path);
}

bool IsUserNotice(const char* text) {
    return text != nullptr && StartsWithNoCase(std::string_view(text, ::strnlen(text, 5)), "USER ");
}

ServerNotice ParseServerNotice(const char* text) {
    std::string_view rest(text);
    ServerNotice notice;
    if (StartsWithNoCase(rest, "USER ")) {
        rest.remove_prefix(5);
        if (TakeToken(rest, notice.address)) {
            notice.kind = ServerNotice::kUser;
            notice.credentials.assign(rest);
        }
    } else if (StartsWithNoCase(rest, "FILE ")) {
        rest.remove_prefix(5);
        std::string arrow, zero;
        if (TakeToken(rest, notice.sent) && TakeToken(rest, arrow) && TakeToken(rest, notice.address) &&
            TakeToken(rest, zero)) {
            notice.kind = ServerNotice::kFile;
            notice.path.assign(rest);
        }
    }
    if (notice.kind == ServerNotice::kNone) {
        return {};
    }
    return notice;
}

UserCells UserCellsOf(const ServerNotice& notice) {
    return {ReplaceControlCharacters(notice.address), ReplaceControlCharacters(notice.credentials)};
}
