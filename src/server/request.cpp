#include "server/request.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "server/decode.h"
#include "sharing/keywords.h"

namespace {

// RFC 9110 5.5: the blanks around a field value are not part of it.
std::string_view TrimBlanks(std::string_view value) {
    const std::size_t first = value.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return value.substr(first, value.find_last_not_of(" \t") - first + 1);
}

bool IsAtolBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Path of a "GET " line: the target up to its first space, decoded.
void ReadPath(std::string_view rest, RequestHead& head) {
    const std::string_view target = rest.substr(0, rest.find(' '));
    if (target.size() > MAX_TARGET_CHARS) {
        head.pathTooLong = true;
        return;
    }
    char buffer[MAX_TARGET_CHARS + 1] = {};
    std::memcpy(buffer, target.data(), target.size());
    DecodeUrlPath(buffer, sizeof buffer);
    const std::size_t length = std::strlen(buffer);
    if (length > MAX_PATH_BYTES) {
        head.pathTooLong = true;
        return;
    }
    head.path.assign(buffer, length);
}

// Credentials of an "authorization:" line that carries "Basic ".
std::string ReadCredentials(std::string_view line) {
    const std::size_t basic = line.find("Basic ");
    if (basic == std::string_view::npos) {
        return {};
    }
    const std::string_view text = line.substr(basic + 6, MAX_CREDENTIAL_CHARS);
    char input[1024] = {};
    std::memcpy(input, text.data(), text.size());
    char decoded[MAX_CREDENTIAL_CHARS + 1] = {};
    const int n = DecodeBase64(decoded, input);
    if (n < 0) {
        // Not Base64: the operator is shown what was sent.
        return std::string(text);
    }
    return std::string(decoded, ::strnlen(decoded, static_cast<std::size_t>(n)));
}

}  // namespace

std::size_t FindHeadEnd(std::string_view received, std::size_t searchFrom) {
    const std::size_t from = searchFrom > 3 ? searchFrom - 3 : 0;
    const std::size_t at = received.find("\r\n\r\n", from);
    return at == std::string_view::npos ? 0 : at + 4;
}

RangeRequest ParseRangeValue(std::string_view value) {
    std::size_t i = 0;
    while (i < value.size() && IsAtolBlank(value[i])) {
        ++i;
    }
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) {
        negative = value[i] == '-';
        ++i;
    }
    std::int64_t number = 0;
    bool digits = false;
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        digits = true;
        const int d = value[i] - '0';
        number = number > (kMax - d) / 10 ? kMax : number * 10 + d;
    }
    if (negative && digits) {
        return {RangeRequest::kSuffix, number};
    }
    if (number > 0) {
        return {RangeRequest::kFrom, number};
    }
    return {};
}

RequestHead ParseRequestHead(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    RequestHead head;
    bool inHead = true;
    bool begun = false;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2) {
        const std::string_view line = text.substr(start, end - start);
        // The fields end at the blank line (RFC 9112 2.1): a "Host:" line of a body is data, and must
        // neither stand for the host the request names nor refuse a request. Empty lines before the
        // first line are skipped (RFC 9112 2.2). Every Host line counts, so that two are seen as two.
        inHead = inHead && !(line.empty() && begun);
        begun = begun || !line.empty();
        if (inHead && StartsWithNoCase(line, "Host:") && ++head.hostLines == 1) {
            head.host = TrimBlanks(line.substr(5));
        }
        if (inHead && StartsWithNoCase(line, "If-Range:") && ++head.ifRangeLines == 1) {
            head.ifRange = TrimBlanks(line.substr(9));
        }
        if (head.path.empty() && !head.pathTooLong && StartsWithNoCase(line, "GET ")) {
            ReadPath(line.substr(4), head);
        }
        if (head.credentials.empty() && StartsWithNoCase(line, "authorization:")) {
            head.credentials = ReadCredentials(line);
            head.authorizationSeen = true;
        }
        if (head.range.kind == RangeRequest::kNone && StartsWithNoCase(line, "Range: bytes=")) {
            head.range = ParseRangeValue(line.substr(13));
        }
    }
    return head;
}
