#include "receiving/upload_head.h"

#include <charconv>
#include <limits>

#include "sharing/keywords.h"

namespace {

constexpr std::string_view kCrlf = "\r\n";
constexpr std::string_view kBlankLine = "\r\n\r\n";

// tchar of RFC 9110 5.6.2: what a method and a field name are made of.
bool IsTokenChar(char c) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        return true;
    }
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (!IsTokenChar(c)) {
            return false;
        }
    }
    return true;
}

// A request-target byte: VCHAR. Browsers percent-encode everything else, and a raw byte of 0x80 or
// more would leave the decoding to guesswork.
bool IsTargetChar(char c) {
    return c > ' ' && c < '\x7f';
}

// RFC 9110 5.5: a value holds VCHAR, obs-text, SP and HTAB. CR, LF and NUL must be refused or
// replaced; the other control bytes are refused too, since no field the page sends has one.
bool IsValueChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte == '\t' || (byte >= ' ' && byte != 0x7f);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// RFC 9110 5.5: the optional whitespace around a value is not part of it.
std::string_view TrimBlanks(std::string_view value) {
    while (!value.empty() && IsBlank(value.front())) {
        value.remove_prefix(1);
    }
    while (!value.empty() && IsBlank(value.back())) {
        value.remove_suffix(1);
    }
    return value;
}

// RFC 9110 8.6: Content-Length = 1*DIGIT. Unsigned from_chars takes neither sign nor blanks nor "0x",
// and reports overflow; the cap keeps every length an off_t too.
std::optional<std::uint64_t> ParseContentLength(std::string_view value) {
    std::uint64_t number = 0;
    const char* const end = value.data() + value.size();
    const auto [ptr, error] = std::from_chars(value.data(), end, number);
    if (value.empty() || error != std::errc() || ptr != end ||
        number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return std::nullopt;
    }
    return number;
}

// "METHOD SP TARGET SP HTTP/1.x" (RFC 9112 3), with exactly one space between the parts.
bool ReadRequestLine(std::string_view line, UploadHeadResult& head) {
    const std::size_t methodEnd = line.find(' ');
    if (methodEnd == std::string_view::npos) {
        return false;
    }
    const std::string_view method = line.substr(0, methodEnd);
    const std::string_view rest = line.substr(methodEnd + 1);
    const std::size_t targetEnd = rest.find(' ');
    if (targetEnd == std::string_view::npos || !IsToken(method)) {
        return false;
    }
    const std::string_view target = rest.substr(0, targetEnd);
    const std::string_view version = rest.substr(targetEnd + 1);
    if (target.empty()) {
        return false;
    }
    for (const char c : target) {
        if (!IsTargetChar(c)) {
            return false;
        }
    }
    // The version is case-sensitive (RFC 9112 2.3).
    if (version == "HTTP/1.0") {
        head.minorVersion = 0;
    } else if (version == "HTTP/1.1") {
        head.minorVersion = 1;
    } else {
        return false;
    }
    head.method = method == "GET"    ? UploadHeadResult::kGet
                  : method == "POST" ? UploadHeadResult::kPost
                  : method == "PUT"  ? UploadHeadResult::kPut
                                     : UploadHeadResult::kOtherMethod;
    head.target = target;
    return true;
}

// The fields whose value is kept as it was sent.
struct KeptField {
    std::string_view name;
    std::optional<std::string_view> UploadHeadResult::*member;
};
constexpr KeptField kKeptFields[] = {
    {"Host", &UploadHeadResult::host},
    {"Origin", &UploadHeadResult::origin},
    {"Content-Type", &UploadHeadResult::contentType},
    {kBatchFieldName, &UploadHeadResult::batch},
    {kSecretFieldName, &UploadHeadResult::secret},
};

// "NAME:OWS VALUE OWS" (RFC 9112 5); false when the line breaks a rule of ParseUploadHead's.
bool ReadFieldLine(std::string_view line, UploadHeadResult& head) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    // A name that is a token cannot start with a blank (obs-fold, RFC 9112 5.2) nor end with one
    // before the colon (RFC 9112 5.1: such a line must be refused, it is how requests are smuggled).
    const std::string_view name = line.substr(0, colon);
    if (!IsToken(name)) {
        return false;
    }
    const std::string_view raw = line.substr(colon + 1);
    for (const char c : raw) {
        if (!IsValueChar(c)) {
            return false;
        }
    }
    const std::string_view value = TrimBlanks(raw);
    for (const KeptField& field : kKeptFields) {
        if (EqualsNoCase(name, field.name)) {
            std::optional<std::string_view>& kept = head.*field.member;
            if (kept) {
                return false;
            }
            kept = value;
            return true;
        }
    }
    if (EqualsNoCase(name, "Content-Length")) {
        if (head.contentLength) {
            return false;
        }
        head.contentLength = ParseContentLength(value);
        return head.contentLength.has_value();
    }
    if (EqualsNoCase(name, "Transfer-Encoding")) {
        head.transferEncoding = true;
    }
    return true;
}

// The lines of a head that has ended: `lines` is the head without its final "\r\n\r\n".
bool ReadHead(std::string_view lines, UploadHeadResult& head) {
    std::size_t end = lines.find(kCrlf);
    if (!ReadRequestLine(lines.substr(0, end), head)) {
        return false;
    }
    while (end != std::string_view::npos) {
        const std::size_t start = end + kCrlf.size();
        end = lines.find(kCrlf, start);
        if (!ReadFieldLine(lines.substr(start, end - start), head)) {
            return false;
        }
    }
    return true;
}

}  // namespace

UploadHeadResult ParseUploadHead(std::string_view received, std::size_t limit) {
    // Only a blank line that ends within the limit counts, so the answer for these bytes never depends
    // on how many more arrived with them.
    const std::string_view searched = received.substr(0, limit);
    const std::size_t blank = searched.find(kBlankLine);
    UploadHeadResult head;
    if (blank == std::string_view::npos) {
        head.status = received.size() >= limit ? UploadHeadResult::kTooLarge : UploadHeadResult::kIncomplete;
        return head;
    }
    const std::size_t headLength = blank + kBlankLine.size();
    if (!ReadHead(searched.substr(0, blank), head)) {
        UploadHeadResult malformed;
        malformed.status = UploadHeadResult::kMalformed;
        malformed.headLength = headLength;
        return malformed;
    }
    head.status = UploadHeadResult::kComplete;
    head.headLength = headLength;
    return head;
}
