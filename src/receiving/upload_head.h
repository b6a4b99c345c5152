// Reading the head of a request under /send/: a pure function over the bytes received so far, apart
// from any socket. Stricter than the download side's reader (server/request.h) on purpose: these heads
// come only from the page's own script, which always sends well-formed HTTP/1.1, and a request that may
// write to the owner's disk has no business being read leniently.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The names of the page's own header fields, as the page sends them (compared without regard to case).
inline constexpr std::string_view kBatchFieldName = "X-Halvane-Batch";
inline constexpr std::string_view kSecretFieldName = "X-Halvane-Secret";

// What a head says. Every view points into the `received` bytes given to ParseUploadHead and lives as
// long as they do; a caller that reuses its buffer copies what it keeps first.
struct UploadHeadResult {
    enum Status {
        kIncomplete,  // no blank line yet, and the limit not reached: receive more
        kTooLarge,    // no blank line within the first `limit` bytes: it will never fit
        kMalformed,   // the head has ended but breaks a rule below
        kComplete,
    };
    // GET, POST and PUT as sent (methods are case-sensitive, RFC 9110 9.1); any other valid token is
    // kOtherMethod, which the server answers with 405, not 400.
    enum Method { kGet, kPost, kPut, kOtherMethod };

    Status status = kIncomplete;
    // Where the body starts: the bytes up to and including the blank line. Set for kComplete and
    // kMalformed (the head ended there), 0 otherwise.
    std::size_t headLength = 0;

    // The members below are set only for kComplete.
    Method method = kOtherMethod;
    // The request-target as sent, not decoded: one or more visible ASCII characters.
    std::string_view target;
    // HTTP/1.0 or HTTP/1.1: 0 or 1.
    int minorVersion = 0;
    // The values of the fields the receiving side reads, without the blanks (SP, HTAB) around them.
    // Absent when the head has no such line; a second line of any of them makes the head malformed, so
    // there is never a choice of which one counts.
    std::optional<std::string_view> host;
    std::optional<std::string_view> origin;
    std::optional<std::string_view> contentType;
    std::optional<std::string_view> batch;   // X-Halvane-Batch
    std::optional<std::string_view> secret;  // X-Halvane-Secret
    // Content-Length: decimal digits only (leading zeros allowed, RFC 9110 8.6), at most 2^63-1.
    std::optional<std::uint64_t> contentLength;
    // At least one Transfer-Encoding line, whatever its value: the server refuses such a request, the
    // parser only reports it (RFC 9112 6.1).
    bool transferEncoding = false;

    bool operator==(const UploadHeadResult&) const = default;
};

// Reads the head at the start of `received`, the bytes of a connection so far, up to the first blank
// line ("\r\n\r\n") and never a byte further: whatever follows is body, whatever it looks like. Only
// the first `limit` bytes are searched for the blank line; a head that does not end within them is
// kTooLarge once that many bytes have arrived. Until the blank line has arrived the result is
// kIncomplete (or kTooLarge), even when the bytes so far already break a rule: a head is judged whole.
//
// A complete head is "METHOD SP TARGET SP HTTP/1.x CRLF", field lines "NAME:VALUE CRLF", and the
// blank line, and it is kMalformed when
//  - a line ends in a bare LF or holds a bare CR: lines end with CRLF only (RFC 9112 2.2 lets a
//    recipient take a bare LF; the page never sends one, so a head with one is refused. A head whose
//    every line ends in a bare LF never has its blank line, and so stays kIncomplete up to kTooLarge);
//  - it starts with an empty line (RFC 9112 2.2 lets a server skip it; one request per connection
//    leaves no earlier request to have left one);
//  - the request line has other than single spaces between its three parts, a method that is not a
//    token, a target with a byte outside visible ASCII, or a version other than HTTP/1.0 and HTTP/1.1;
//  - a line starts with SP or HTAB: obs-fold, or blanks before the first field (RFC 9112 5.2, 2.2);
//  - a field line has no colon, blanks between its name and the colon (RFC 9112 5.1), or a name that
//    is no token (RFC 9110 5.1);
//  - a value holds a control byte other than HTAB, NUL and DEL included (RFC 9110 5.5); bytes of 0x80
//    and above (obs-text) are allowed;
//  - Host, Origin, Content-Type, Content-Length, X-Halvane-Batch or X-Halvane-Secret appears twice,
//    even with the same value (RFC 9112 3.2 for Host, RFC 9110 8.6 for Content-Length);
//  - Content-Length is not decimal digits alone ("+1", "1 2", "0x10", "", "5, 5") or exceeds 2^63-1.
// Field names are compared without regard to case (RFC 9110 5.1). Pure, any thread. It keeps nothing
// between calls and searches from the first byte each time: a caller that receives in small pieces
// looks for the blank line itself from where it left off (as FindHeadEnd's `searchFrom` does), so
// that a client sending a byte at a time does not cost it a search per byte.
UploadHeadResult ParseUploadHead(std::string_view received, std::size_t limit);
