// The head of a /send/ request as a connection receives it, and the body counted after it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "receiving/body_reader.h"
#include "receiving/send_route.h"
#include "receiving/upload_head.h"

namespace {

constexpr std::size_t kLimit = 65536;

void Check(bool ok) {
    if (!ok)
        std::abort();
}

bool Inside(std::string_view view, std::string_view buffer) {
    return view.data() >= buffer.data() && view.data() + view.size() <= buffer.data() + buffer.size();
}

// A value as the receiving side may use it: one line's, without control bytes but HTAB, without the
// blanks around it, within the head.
void CheckValue(const std::optional<std::string_view>& value, std::string_view head) {
    if (!value)
        return;
    Check(Inside(*value, head));
    for (const char c : *value)
        Check(c == '\t' || static_cast<unsigned char>(c) >= ' ');
    Check(value->find_first_of("\r\n") == std::string_view::npos);
    Check(value->empty() ||
          (value->front() != ' ' && value->front() != '\t' && value->back() != ' ' && value->back() != '\t'));
}

// The Content-Length lines of a head read the plain way: a line that begins with the name, in any
// case, and a colon; their count, and whether the last one's value, blanks aside, is digits alone.
struct PlainLength {
    int lines = 0;
    std::string digits;
    bool onlyDigits = false;
};
PlainLength ReadContentLengthPlainly(std::string_view head) {
    PlainLength found;
    std::size_t start = 0;
    for (std::size_t end; (end = head.find("\r\n", start)) != std::string_view::npos; start = end + 2) {
        const std::string_view line = head.substr(start, end - start);
        const std::string_view name = "content-length:";
        if (line.size() < name.size())
            continue;
        std::string lower(line.substr(0, name.size()));
        for (char& c : lower)
            c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        if (lower != name)
            continue;
        ++found.lines;
        std::string_view value = line.substr(name.size());
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
            value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
            value.remove_suffix(1);
        found.digits = value;
        found.onlyDigits = !value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos;
    }
    return found;
}

// Whether `digits` stand for `value`: written without their leading zeros, they are its decimal text.
bool DigitsEqual(const std::string& digits, std::uint64_t value) {
    const std::size_t first = digits.find_first_not_of('0');
    const std::string significant = first == std::string::npos ? "0" : digits.substr(first);
    return significant == std::to_string(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= kLimit)
        return 0;
    const std::string_view received(reinterpret_cast<const char*>(data), size);
    const UploadHeadResult whole = ParseUploadHead(received, kLimit);
    const std::size_t blank = received.find("\r\n\r\n");

    if (whole.status == UploadHeadResult::kIncomplete || whole.status == UploadHeadResult::kTooLarge) {
        // Under the limit, only a missing blank line leaves a head unfinished.
        Check(whole.status == UploadHeadResult::kIncomplete && blank == std::string_view::npos);
        Check(whole == UploadHeadResult{});
        return 0;
    }
    // The head ends at the first blank line, and nothing past it matters: not the body, not more
    // bytes after it, not a limit that still holds the head.
    Check(blank != std::string_view::npos && whole.headLength == blank + 4 && whole.headLength <= size);
    const std::string_view head = received.substr(0, whole.headLength);
    Check(ParseUploadHead(head, kLimit) == whole);
    Check(ParseUploadHead(head, whole.headLength) == whole);
    const std::string more = std::string(received) + "\r\nHost: x\r\nContent-Length: 1\r\n\r\n";
    Check(ParseUploadHead(more, kLimit) == whole);
    // One byte short of the blank line's end, the head is not yet there, or does not fit the limit.
    Check(ParseUploadHead(received, whole.headLength - 1).status == UploadHeadResult::kTooLarge);
    for (const std::size_t cut :
         {whole.headLength - 1, whole.headLength - 2, whole.headLength / 2, std::size_t{0}})
        Check(ParseUploadHead(received.substr(0, cut), kLimit) == UploadHeadResult{});

    if (whole.status == UploadHeadResult::kMalformed) {
        // A refused head tells nothing but where it ended.
        UploadHeadResult refused;
        refused.status = UploadHeadResult::kMalformed;
        refused.headLength = whole.headLength;
        Check(whole == refused);
        return 0;
    }
    // A complete head: its target and values come from inside it and hold no line break.
    Check(!whole.target.empty() && Inside(whole.target, head.substr(0, head.find("\r\n"))));
    for (const char c : whole.target)
        Check(c > ' ' && c < '\x7f');
    Check(whole.minorVersion == 0 || whole.minorVersion == 1);
    for (const auto& value : {whole.host, whole.origin, whole.contentType, whole.batch, whole.secret})
        CheckValue(value, head);
    const PlainLength plain = ReadContentLengthPlainly(head);
    // A length only from exactly one Content-Length line of digits alone, and its value is theirs.
    Check(plain.lines <= 1);
    Check(whole.contentLength.has_value() == (plain.lines == 1));
    if (whole.contentLength) {
        Check(plain.onlyDigits && *whole.contentLength <= 9223372036854775807u);
        Check(DigitsEqual(plain.digits, *whole.contentLength));

        // The body is what follows the head up to the length, whatever the reads' sizes.
        BodyReader reader(*whole.contentLength);
        std::string_view rest = received.substr(whole.headLength);
        std::size_t taken = 0;
        for (std::size_t step = 1; !rest.empty(); step = step * 2 + 1) {
            const std::string_view read = rest.substr(0, step);
            const std::size_t n = reader.Take(read);
            Check(n <= read.size() && (n == read.size() || reader.Done()));
            taken += n;
            rest.remove_prefix(read.size());
        }
        const std::size_t available = size - whole.headLength;
        Check(taken == (*whole.contentLength < available ? *whole.contentLength : available));
        Check(reader.Remaining() == *whole.contentLength - taken);
    }

    // A routed request named this connection's address, and one that writes came from its own page's
    // origin with a length and no transfer coding.
    const SendRequest request = RouteSendRequest(whole, "127.0.0.1", 80);
    Check(request.status != 0 || (IsSendTarget(whole.target) && whole.host &&
                                  (*whole.host == "127.0.0.1" || *whole.host == "127.0.0.1:80")));
    if (request.status == 0 && request.route != SendRoute::kPage) {
        Check(whole.origin && *whole.origin == "http://" + std::string(*whole.host));
        Check(whole.contentLength && !whole.transferEncoding);
    }
    Check(request.status == 0 || request.status == 405 || request.allow.empty());
    return 0;
}
