/*
 * Turns the server's reports into one line of text each and back into fields. A Format function
 * writes a keyword, tokens parted by single spaces and a last part that may hold spaces.
 * ParseServerNotice picks its branch by the keyword and takes tokens off the front of one
 * shrinking view, so that what remains is the last part. The order of the tokens must therefore
 * change in both places together.
 */
#include "sharing/notify_text.h"

#include <charconv>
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
    // A space at index 99 still passes and gives a token of 99 characters; at index 100 the text
    // is refused. A space at index 0 gives an empty token, which counts as taken.
    if (space == std::string_view::npos || space > kMaxToken)
        return false;
    token.assign(rest.substr(0, space));
    rest.remove_prefix(space + 1);
    return true;
}

// Takes a decimal token off `rest` into `value`.
template <typename T>
bool TakeNumber(std::string_view& rest, T& value) {
    std::string token;
    if (!TakeToken(rest, token)) {
        return false;
    }
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // The number must fill the token: "12x" stops at the x and fails, as do an empty token and a
    // value too large for T.
    return error == std::errc() && end == token.data() + token.size();
}

}  // namespace

int FormatUserNotice(char* out, std::size_t size, const char* address, const char* credentials) {
    return std::snprintf(out, size, "USER %s %s", address, credentials);
}

int FormatFileNotice(char* out, std::size_t size, std::int64_t sent, const char* address, const char* path) {
    return std::snprintf(out, size, "FILE %" PRId64 " -> %s 0 %s", sent, address, path);
}

int FormatArchiveNotice(char* out, std::size_t size, std::int64_t archiveBytes, const ArchiveNote& note,
                        const char* path) {
    return std::snprintf(out, size, "ARCHIVE %" PRId64 " %u %u %u %u %u %u %s", archiveBytes, note.foreign,
                         note.special, note.unreadable, note.loops, note.names, note.tooLarge ? 1U : 0U,
                         path);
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
    } else if (StartsWithNoCase(rest, "ARCHIVE ")) {
        rest.remove_prefix(8);
        unsigned over = 0;
        // The order is that of the numbers in FormatArchiveNotice: "ARCHIVE 2048 1 0 0 0 2 0
        // /srv/a b" gives foreign 1, names 2, over 0 and the path "/srv/a b".
        unsigned* const counts[] = {&notice.archive.foreign,    &notice.archive.special,
                                    &notice.archive.unreadable, &notice.archive.loops,
                                    &notice.archive.names,      &over};
        bool read = TakeNumber(rest, notice.archiveBytes);
        for (unsigned* count : counts) {
            read = read && TakeNumber(rest, *count);
        }
        if (read && over <= 1) {
            notice.kind = ServerNotice::kArchive;
            notice.archive.tooLarge = over == 1;
            notice.path.assign(rest);
        }
    }
    // A text that fails midway may have filled fields already, as "FILE 5 -> " fills sent, so an
    // empty notice is returned instead.
    if (notice.kind == ServerNotice::kNone) {
        return {};
    }
    return notice;
}

UserCells UserCellsOf(const ServerNotice& notice) {
    return {ReplaceControlCharacters(notice.address), ReplaceControlCharacters(notice.credentials)};
}
