// Reading a request head: pure functions over the received bytes, apart from any socket.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The head buffer: at most this many bytes less one are received, so the text always ends in a NUL.
inline constexpr std::size_t HEAD_BUFFER_SIZE = 65536;
// A shared name has at most 255 bytes; percent-encoded, every byte may take three characters.
inline constexpr std::size_t MAX_PATH_BYTES = 255;
inline constexpr std::size_t MAX_TARGET_CHARS = 3 * MAX_PATH_BYTES;
inline constexpr std::size_t MAX_CREDENTIAL_CHARS = 255;

// What a "Range: bytes=" line asks for: nothing, the bytes from an offset on, or the last N bytes.
struct RangeRequest {
    enum Kind { kNone, kFrom, kSuffix };
    Kind kind = kNone;
    std::int64_t value = 0;  // the offset (kFrom, above 0) or the count N (kSuffix, 0 or more)
    bool operator==(const RangeRequest&) const = default;
};

// The three things a request head is read for.
struct RequestHead {
    // Decoded path of the first "GET " line that gave one; empty when none did.
    std::string path;
    // The target was longer than any shared name can be asked for: it matches no name.
    bool pathTooLong = false;
    // Decoded Basic credentials, cut at their first NUL; when they are not valid Base64, the text as
    // received. Empty when no "authorization:" line carried "Basic ".
    std::string credentials;
    // An "authorization:" line was read while the credentials were still empty. A client that is not
    // allowed is then reported once, with `credentials`: what the last such line left, which is what the
    // window would show after one report per line.
    bool authorizationSeen = false;
    RangeRequest range;
    // The "Host:" lines of the head proper, the lines before its blank one: how many there were, and
    // the value of the first without the blanks (SP, HTAB) around it.
    int hostLines = 0;
    std::string host;
    // The "If-Range:" lines of the head proper, likewise: an archive's Range holds only while its
    // validator is the one given here.
    int ifRangeLines = 0;
    std::string ifRange;
};

// Length of the head up to and including the blank line "\r\n\r\n", or 0 when it has not all arrived.
// `searchFrom` lets a caller that appends skip what it has already searched.
std::size_t FindHeadEnd(std::string_view received, std::size_t searchFrom = 0);

// Reads the head. Lines end with "\r\n"; every line, also after the blank one, is tested, in order,
// for "GET " (path), "authorization:" (credentials) and "Range: bytes=" (start), and the lines before
// the blank one for "Host:" and "If-Range:"; each key at the start of the line and without regard to letter
// case. The text ends at its first NUL.
RequestHead ParseRequestHead(std::string_view head);

// The value of a "Range: bytes=" line, read as atol reads a number (leading blanks, a sign, digits),
// with a minus sign and digits taken as the suffix form "-N".
RangeRequest ParseRangeValue(std::string_view value);
