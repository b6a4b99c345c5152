/*
 * Chooses how a download request is answered and writes the response heads and HTML that go with
 * it. ChooseAnswer settles the kind of answer and, for a file, its index. PlanFileRange turns a
 * requested range into a status, start and length, which FormatFileHead and FormatArchiveHead
 * print; for an archive, ArchiveRange first decides whether the range counts at all. Names are
 * encoded differently for a link, for HTML text and for a header field, so the helpers are not
 * interchangeable. Nothing here keeps state between calls.
 */
#include "server/answer.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace {

// The Content-Length written into a plain-text answer agrees with its body.
constexpr bool BodyLengthAgrees(std::string_view answer) {
    // Evaluated at compile time. Requiring the field to come before the blank line also ensures
    // that the digit loop below meets a CR before the text ends.
    const std::size_t key = answer.find("Content-Length: ");
    const std::size_t body = answer.find("\r\n\r\n");
    if (key == std::string_view::npos || body == std::string_view::npos || key > body) {
        return false;
    }
    std::size_t length = 0;
    // 16 is the length of "Content-Length: ", so the loop starts at the first digit.
    for (std::size_t i = key + 16; answer[i] >= '0' && answer[i] <= '9'; ++i) {
        length = length * 10 + static_cast<std::size_t>(answer[i] - '0');
    }
    // 4 is the length of the blank line's "\r\n\r\n": an answer of 120 bytes with that at 100 has
    // a body of 16.
    return answer.size() - body - 4 == length;
}
// Editing one of these texts without correcting its length stops the build.
static_assert(BodyLengthAgrees(kMisdirectedText));
static_assert(BodyLengthAgrees(kBadHostText));

}  // namespace

// The first test that matches decides. A request without a Host line passes both host tests, as
// HTTP/1.0 does not require one, and goes on to the access decision.
AnswerChoice ChooseAnswer(const RequestHead& head, bool allowed, const OwnNames& own,
                          const SharedFileTable& files) {
    // Before the access decision: a page re-pointed at this machine (DNS rebinding) reads nothing
    // through an allowed browser, and a stranger's knock under a foreign name never reaches the window.
    if (head.hostLines > 1 || (head.hostLines == 1 && !IsValidHost(head.host))) {
        return {AnswerKind::kBadHost};
    }
    if (head.hostLines == 1 && !IsOwnHost(head.host, own)) {
        return {AnswerKind::kMisdirected};
    }
    // Comes before the path is looked at, so a client that is not allowed gets the same answer
    // whether or not a file exists.
    if (!allowed) {
        return {head.credentials.empty() ? AnswerKind::kChallenge : AnswerKind::kWaitingPage, -1,
                head.authorizationSeen};
    }
    if (head.path == "/") {
        return {AnswerKind::kLinkList};
    }
    if (head.pathTooLong) {
        return {AnswerKind::kNotFound};
    }
    // Drops the leading slash: "/a.txt" is looked up as "a.txt". An empty path must start at 0,
    // because substr(1) on an empty view throws.
    const std::string_view name = std::string_view(head.path).substr(head.path.empty() ? 0 : 1);
    const int index = files.FindName(name);
    return index < 0 ? AnswerChoice{AnswerKind::kNotFound} : AnswerChoice{AnswerKind::kFile, index};
}

// Plans run to the end of the file, and FormatBodyHead relies on that. With 1000 bytes, kFrom 400
// gives start 400 and length 600; kSuffix 300 gives start 700 and length 300.
FilePlan PlanFileRange(std::int64_t size, const RangeRequest& range) {
    switch (range.kind) {
        case RangeRequest::kNone:
            return {200, 0, size};
        case RangeRequest::kFrom:
            // A start equal to the size is refused too, as no byte lies there; an empty file thus
            // refuses a start of 0.
            if (range.value >= size) {
                return {416, 0, 0};
            }
            return {206, range.value, size - range.value};
        case RangeRequest::kSuffix:
            // RFC 9110 14.1.3: a suffix of 0 bytes, or any suffix of an empty file, is unsatisfiable.
            if (range.value == 0 || size == 0) {
                return {416, 0, 0};
            }
            // A suffix longer than the file means the whole file, still as a 206: asking for the
            // last 5000 of 1000 bytes gives start 0 and length 1000.
            if (range.value >= size) {
                return {206, 0, size};
            }
            return {206, size - range.value, range.value};
    }
    return {416, 0, 0};
}

namespace {

std::string FormatBodyHead(const FilePlan& plan, std::int64_t size, std::string_view name,
                           std::string_view type, std::string_view tag) {
    // snprintf returns the length it needed, not what it wrote, so this text must stay under 1024
    // bytes for `n` to be a valid length. `type` is one of two short literals; `name` and `tag`,
    // which can be long, are appended to the string instead.
    char head[1024];
    int n = 0;
    // The 416 head is complete here, with its blank line, and carries no tag or file name.
    if (plan.status == 416) {
        n = std::snprintf(head, sizeof head,
                          "HTTP/1.0 416 Range Not Satisfiable\r\nContent-Range: bytes */%" PRId64 "\r\n\r\n",
                          size);
        return std::string(head, static_cast<std::size_t>(n));
    }
    if (plan.status == 200) {
        n = std::snprintf(head, sizeof head,
                          "HTTP/1.0 200 OK\r\nAccept-Ranges: bytes\r\nContent-Length: %" PRId64
                          "\r\nContent-Type: %.*s\r\n",
                          size, static_cast<int>(type.size()), type.data());
    } else {
        // The last byte position is inclusive, hence size - 1: start 400 of 1000 bytes gives
        // "bytes 400-999/1000" with a Content-Length of 600.
        n = std::snprintf(
            head, sizeof head,
            "HTTP/1.0 206 Partial Content\r\nAccept-Ranges: bytes\r\nContent-Length: %" PRId64
            "\r\nContent-Range: bytes %" PRId64 "-%" PRId64 "/%" PRId64 "\r\nContent-Type: %.*s\r\n",
            plan.length, plan.start, size - 1, size, static_cast<int>(type.size()), type.data());
    }
    std::string text(head, static_cast<std::size_t>(n));
    if (!tag.empty()) {
        text += "ETag: ";
        text += tag;
        text += "\r\n";
    }
    text += "Content-Disposition: attachment; ";
    text += FormatDispositionName(name);
    text += "\r\n\r\n";
    return text;
}

}  // namespace

// The empty tag leaves out the ETag line.
std::string FormatFileHead(const FilePlan& plan, std::int64_t size, std::string_view name) {
    return FormatBodyHead(plan, size, name, "application/octet-stream", {});
}

// `tag` is written as given, so it must already include the quotes an ETag needs. ArchiveRange
// compares If-Range with the tag by exact text, so both need the same form.
std::string FormatArchiveHead(const FilePlan& plan, std::int64_t size, std::string_view folderName,
                              std::string_view tag) {
    return FormatBodyHead(plan, size, std::string(folderName) + ".zip", "application/zip", tag);
}

RangeRequest ArchiveRange(const RequestHead& head, std::string_view tag) {
    // RFC 9110 13.1.5: a Range under an If-Range that is not this layout's tag (another layout's, a
    // date, two lines) is ignored, and the whole new archive goes out.
    if (head.ifRangeLines > 1 || (head.ifRangeLines == 1 && head.ifRange != tag)) {
        return {};
    }
    // Without an If-Range line the Range stands as sent.
    return head.range;
}

std::string FormatLinkList(const std::vector<std::string>& names) {
    std::string text(kListHeadText);
    // One name with a byte outside ASCII is enough for the charset line, which is added once and
    // before the links.
    for (const std::string& name : names) {
        if (std::any_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
            text += kCharsetLine;
            break;
        }
    }
    for (const std::string& name : names) {
        // The address and the visible text need different encodings: "a b.txt" is linked as
        // "a%20b.txt" but shown unchanged. Percent-encoding also leaves no quote that could end
        // the attribute.
        text += "<a href=\"";
        text += PercentEncodeName(name);
        text += "\">";
        text += HtmlEscape(name);
        text += "</a><br>\r\n";
    }
    return text;
}

// Both values are escaped so that neither can add markup. They follow the fixed text directly,
// with no separator between them.
std::string FormatWaitingPage(std::string_view credentials, std::string_view dottedAddress) {
    std::string text(kWaitingPageText);
    text += HtmlEscape(credentials);
    text += HtmlEscape(dottedAddress);
    return text;
}

// Reads the input once, so the ampersands it writes are not escaped again. Both kinds of quote are
// replaced, which makes the result fit for attribute values as well as text.
std::string HtmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

namespace {

// Takes an unsigned char because a negative char would index outside kHex. 0xE9 becomes "%E9",
// high half first.
void AppendPercent(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// RFC 8187 3.2.1 attr-char.
bool IsAttrChar(unsigned char c) {
    // Percent, asterisk and apostrophe are left out because they have a meaning of their own in
    // the extended form of a parameter.
    return IsUnreserved(c) || c == '!' || c == '#' || c == '$' || c == '&' || c == '+' || c == '^' ||
           c == '`' || c == '|';
}

// Appends `text` with every byte that `keep` refuses written as %XX.
void AppendEncoded(std::string& out, std::string_view text, bool (*keep)(unsigned char)) {
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (keep(c)) {
            out += ch;
        } else {
            AppendPercent(out, c);
        }
    }
}

}  // namespace

// A slash is encoded as well ("%2F"), so a name stays a single path segment.
std::string PercentEncodeName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    AppendEncoded(out, name, IsUnreserved);
    return out;
}

// Builds a plain quoted name and, if that lost anything, an exact encoded one. For the bytes C3 A9
// followed by ".txt", the first is "__.txt" and the second "%C3%A9.txt". The second is labelled
// UTF-8 without a check, so `name` must be in that encoding.
std::string FormatDispositionName(std::string_view name) {
    std::string plain;
    bool replaced = false;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        // A quote or backslash would disturb the quoted string, and a CR or LF would break the
        // header line. The replacement is per byte, so a multi-byte character becomes several
        // underscores.
        const bool unsafe = c == '"' || c == '\\' || c < 0x20 || c == 0x7F || c >= 0x80;
        plain += unsafe ? '_' : ch;
        replaced = replaced || unsafe;
    }
    std::string text = "filename=\"" + plain + "\"";
    if (replaced) {
        text += "; filename*=UTF-8''";
        AppendEncoded(text, name, IsAttrChar);
    }
    return text;
}
