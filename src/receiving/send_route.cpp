/*
 * Judges a request under /send/ from its parsed head and formats the protocol's plain-text
 * answers. RouteSendRequest runs its checks from the general to the particular and stops at the
 * first that fails. A target is first turned into a Target, which the method check and RefuseWrite
 * then read. The outcome is either a route to serve or a status, which FormatSendRefusal turns
 * into text together with `allow`. The functions share no changing state, but the order of the
 * checks matters, as later ones dereference what earlier ones found present.
 */
#include "receiving/send_route.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "receiving/offer.h"
#include "sharing/keywords.h"

namespace {

constexpr std::string_view kSendPrefix = "/send/";

// A batch id or secret: 32 lowercase hex characters, as RandomToken makes them.
bool IsToken(std::string_view value) {
    return value.size() == 32 && value.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Compares text, not parsed addresses. What is left after the address must be exactly the port: on
// port 8080 that is ":8080", so a host with one more digit in its last number leaves "0:8080" and
// fails. Port 80 may be written or left out.
bool IsConnectionsAddress(std::string_view host, std::string_view localAddress, std::uint16_t localPort) {
    if (!host.starts_with(localAddress)) {
        return false;
    }
    const std::string_view port = host.substr(localAddress.size());
    return (port.empty() && localPort == 80) || port == ":" + std::to_string(localPort);
}

// The media type of a Content-Type value, its parameters (";charset=UTF-8") left aside.
bool IsPlainText(std::string_view contentType) {
    const std::string_view type = contentType.substr(0, contentType.find(';'));
    // Blanks may stand before the semicolon, as in "text/plain ;charset=UTF-8". A type that is
    // empty or all blanks gives npos here and is compared as an empty string.
    const std::size_t end = type.find_last_not_of(" \t");
    return EqualsNoCase(type.substr(0, end == std::string_view::npos ? 0 : end + 1), "text/plain");
}

// "N" of "/send/file/N": decimal without leading zeros, below kMaxOfferFiles.
bool ParseFileIndex(std::string_view digits, std::size_t& index) {
    // Gives an index one spelling only: "7" and "0" pass, "07" does not.
    if (digits.empty() || digits.size() > 4 || (digits.size() > 1 && digits[0] == '0')) {
        return false;
    }
    // from_chars stops at the first non-digit, so "1a" stores 1 and is caught by the `end` test.
    // `index` may therefore be changed even when the result is false.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    return error == std::errc() && end == digits.data() + digits.size() && index < kMaxOfferFiles;
}

// What a target stands for. The other members count only when `known` is true. `allow` views a
// string literal, so it may outlive this struct.
struct Target {
    bool known = false;
    SendRoute route = SendRoute::kPage;
    UploadHeadResult::Method method = UploadHeadResult::kGet;
    std::string_view allow;
    std::size_t fileIndex = 0;
};

// Matches the undecoded target whole, so "/send/offer?x=1" or a trailing slash after "offer" is
// unknown and becomes a 404.
Target ReadTarget(std::string_view target) {
    constexpr std::string_view kFile = "/send/file/";
    if (target == kSendPrefix) {
        return {true, SendRoute::kPage, UploadHeadResult::kGet, "GET"};
    }
    if (target == "/send/offer") {
        return {true, SendRoute::kOffer, UploadHeadResult::kPost, "POST"};
    }
    if (target == "/send/wait") {
        return {true, SendRoute::kWait, UploadHeadResult::kPost, "POST"};
    }
    if (target == "/send/state") {
        return {true, SendRoute::kState, UploadHeadResult::kPost, "POST"};
    }
    Target file{false, SendRoute::kFile, UploadHeadResult::kPut, "PUT"};
    // The prefix test must come first: it ensures the target is long enough for substr, which
    // throws when its start lies past the end.
    file.known = target.starts_with(kFile) && ParseFileIndex(target.substr(kFile.size()), file.fileIndex);
    return file;
}

// The refusals of a request that writes: where it comes from, how its body is framed, what it carries.
int RefuseWrite(const UploadHeadResult& head, const Target& target) {
    // `host` is dereferenced untested because RouteSendRequest has already refused a head without
    // one. It has also matched it to this connection's address, so equality ties the Origin to
    // that address too.
    if (!head.origin || *head.origin != "http://" + std::string(*head.host)) {
        return 403;
    }
    if (!head.contentLength || head.transferEncoding) {
        return 411;
    }
    const std::uint64_t length = *head.contentLength;
    switch (target.route) {
        case SendRoute::kOffer:
            if (length > kMaxOfferBytes) {
                return 413;
            }
            // Returns before the batch and secret checks, so an offer needs neither of them. 0
            // means nothing to refuse.
            return head.contentType && IsPlainText(*head.contentType) ? 0 : 415;
        case SendRoute::kWait:
        case SendRoute::kState:
            if (length > 0) {
                return 413;
            }
            break;
        case SendRoute::kPage:
        // A file's length is not limited here; only its presence was checked above.
        case SendRoute::kFile:
            break;
    }
    if (!head.batch || !IsToken(*head.batch)) {
        return 400;
    }
    // Waiting needs the batch id alone; state and file requests need the secret as well.
    if (target.route != SendRoute::kWait && (!head.secret || !IsToken(*head.secret))) {
        return 403;
    }
    return 0;
}

// Every answer of the protocol: plain text that is never cached, framed, or read as anything else.
std::string FormatPlainAnswer(int status, std::string_view reason, std::string_view text,
                              std::string_view allow) {
    // Content-Length counts the bytes of `text` as passed, so a caller adds any line end
    // beforehand.
    std::string answer =
        "HTTP/1.0 " + std::to_string(status) + " " + std::string(reason) +
        "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + std::to_string(text.size()) +
        "\r\nCache-Control: no-store\r\nX-Frame-Options: DENY\r\nX-Content-Type-Options: nosniff\r\n";
    if (!allow.empty()) {
        answer += "Allow: " + std::string(allow) + "\r\n";
    }
    return answer + "\r\n" + std::string(text);
}

// `route` and `fileIndex` keep their defaults, which look like a request for the page, so `status`
// must be read first.
SendRequest Refused(int status, std::string_view allow = {}) {
    SendRequest refused;
    refused.status = status;
    refused.allow = allow;
    return refused;
}

}  // namespace

// The final slash is required: "/send" is not under the prefix, while "/send/x" is and gets its
// 404 from RouteSendRequest.
bool IsSendTarget(std::string_view target) {
    return target.starts_with(kSendPrefix);
}

// The result holds no view into `head`: `allow` points at a literal, so the receive buffer may be
// reused afterwards.
SendRequest RouteSendRequest(const UploadHeadResult& head, std::string_view localAddress,
                             std::uint16_t localPort) {
    if (head.status != UploadHeadResult::kComplete) {
        // kIncomplete would also end as 400, so a head must have ended, or be too large, before it
        // is routed.
        return Refused(head.status == UploadHeadResult::kTooLarge ? 431 : 400);
    }
    if (!head.host) {
        return Refused(400);
    }
    if (!IsConnectionsAddress(*head.host, localAddress, localPort)) {
        return Refused(421);
    }
    const Target target = ReadTarget(head.target);
    if (!target.known) {
        return Refused(404);
    }
    if (head.method != target.method) {
        return Refused(405, target.allow);
    }
    // The page itself is exempt: a browser opening an address sends no Origin, batch or secret.
    if (target.route != SendRoute::kPage) {
        if (const int status = RefuseWrite(head, target); status != 0) {
            return Refused(status);
        }
    }
    SendRequest routed;
    routed.route = target.route;
    routed.fileIndex = target.fileIndex;
    return routed;
}

std::string FormatSendRefusal(int status, std::string_view allow) {
    struct Refusal {
        int status;
        std::string_view reason;
        std::string_view text;
    };
    static constexpr Refusal kRefusals[] = {
        {400, "Bad Request", "This request is not one the page sends."},
        {403, "Forbidden", "This request did not come from the page of an accepted batch."},
        {404, "Not Found", "There is no such batch or file here."},
        {405, "Method Not Allowed", "This request is not one the page sends."},
        {409, "Conflict",
         "The file does not go on where it stands: ask how much has come and send the rest."},
        {410, "Gone", "The owner stopped receiving this batch."},
        {411, "Length Required", "A file is sent with its length, and without a transfer coding."},
        {413, "Content Too Large", "The request carries more than it may: offer fewer files in one batch."},
        {415, "Unsupported Media Type", "An offer is plain text."},
        {421, "Misdirected Request", "Open the page by the address its owner gave you."},
        {431, "Request Header Fields Too Large", "The request's head is too large."},
        {500, "Internal Server Error", "The file could not be received."},
        {503, "Service Unavailable", "Too many files are arriving now: try again in a moment."},
        {507, "Insufficient Storage", "There is not enough room on this computer for the file."},
    };
    const auto find = [](int wanted) {
        return std::find_if(std::begin(kRefusals), std::end(kRefusals),
                            [wanted](const Refusal& r) { return r.status == wanted; });
    };
    const Refusal* refusal = find(status);
    if (refusal == std::end(kRefusals)) {
        // The entry for 500 must stay in the table, since `refusal` is dereferenced below without
        // another test. The answer takes its status from the entry, so an unlisted 418 goes out as
        // 500.
        refusal = find(500);
    }
    // The line end is added before the length is counted: the 23 characters of the 415 text give a
    // Content-Length of 25. `allow` is dropped for statuses other than 405.
    return FormatPlainAnswer(refusal->status, refusal->reason, std::string(refusal->text) + "\r\n",
                             refusal->status == 405 ? allow : std::string_view());
}

// Sends `text` unchanged, without adding a line end.
std::string FormatSendAnswer(std::string_view text) {
    return FormatPlainAnswer(200, "OK", text, {});
}
