// Choosing and formatting the answer to a request: pure functions over the parsed head and a snapshot
// of the published tables. Every answer speaks HTTP/1.0 and ends with the connection's close.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/host.h"
#include "server/request.h"
#include "sharing/published_tables.h"

inline constexpr std::string_view kChallengeText =
    "HTTP/1.0 401 Unauthorized\r\nServer: WWW\r\n"
    "WWW-Authenticate: Basic realm=\"Please input your authentication information and press enter.\"\r\n"
    "Cache-control: no-cache\r\n\r\n";
inline constexpr std::string_view kWaitingPageText =
    "HTTP/1.0 200 OK\r\n\r\nYour authentication information has been sent out, please wait for a while "
    "and refresh this page or click <a href=/ >here</a>. <hr><b>";
inline constexpr std::string_view kListHeadText = "HTTP/1.0 200 OK\r\n\r\n";
inline constexpr std::string_view kNotFoundText = "HTTP/1.0 404 Resource not found\r\n\r\n";
// A request whose Host is not one of this server's names (IsOwnHost): 421, the request was directed
// at a server that will not answer for that name (RFC 9110 15.5.20). Not 403, which reads as the
// owner's access decision about the asker; this decides nothing about anyone, and the same client
// is answered under the address or name the owner gave. no-store: the name may be re-pointed again.
inline constexpr std::string_view kMisdirectedText =
    "HTTP/1.0 421 Misdirected Request\r\nContent-Type: text/plain\r\nContent-Length: 97\r\n"
    "Cache-Control: no-store\r\n\r\n"
    "This computer does not answer for that name: open it by the address or name its owner gave you.\r\n";
// Two Host lines, or a Host that is not host[:port]: RFC 9112 3.2 asks for 400. The request is
// malformed, whoever sends it; no browser does.
inline constexpr std::string_view kBadHostText =
    "HTTP/1.0 400 Bad Request\r\nContent-Type: text/plain\r\nContent-Length: 55\r\n"
    "Cache-Control: no-store\r\n\r\n"
    "Bad request: the Host line must name one host[:port].\r\n";
inline constexpr std::string_view kBusyText = "too many connections, please try later.";
// Begins a link list that holds a name with a byte of 0x80 or more: browsers then read it as UTF-8.
inline constexpr std::string_view kCharsetLine = "<!DOCTYPE html><meta charset=\"utf-8\">\r\n";

enum class AnswerKind { kChallenge, kWaitingPage, kLinkList, kFile, kNotFound, kMisdirected, kBadHost };

struct AnswerChoice {
    AnswerKind kind;
    int fileIndex = -1;  // kFile: the index in the shared file table
    // The window is told of the asker with one "USER " text carrying head.credentials, before the
    // answer goes out.
    bool knock = false;
};

// The one place that decides what a request gets. A head with Host lines is answered only when it has
// one, valid (IsValidHost; else kBadHost) and naming this server (IsOwnHost with `own`; else
// kMisdirected), whoever asks and without a report; a head without any is answered as below. A client
// that is not allowed gets the waiting page when it sent credentials and the challenge otherwise, and
// is reported (knock) when it sent an "authorization:" line; an allowed one gets the link list for "/",
// the first shared file whose name equals the path without its first character, or not-found.
AnswerChoice ChooseAnswer(const RequestHead& head, bool allowed, const OwnNames& own,
                          const SharedFileTable& files);

// How much of a file of `size` bytes a Range asks for: status 200 (whole), 206 (from `start`, the
// rest of the file) or 416 (nothing can be sent).
struct FilePlan {
    int status;
    std::int64_t start;
    std::int64_t length;
    bool operator==(const FilePlan&) const = default;
};
FilePlan PlanFileRange(std::int64_t size, const RangeRequest& range);

// The head of a file answer (200, 206 or 416) for the shared `name`.
std::string FormatFileHead(const FilePlan& plan, std::int64_t size, std::string_view name);

// The head of a folder's archive (200, 206 or 416): application/zip, the layout's validator `tag`, and
// "FOLDERNAME.zip" as the attachment's name.
std::string FormatArchiveHead(const FilePlan& plan, std::int64_t size, std::string_view folderName,
                              std::string_view tag);

// The Range that an archive request gets: the head's, unless an If-Range names another validator
// than `tag`.
RangeRequest ArchiveRange(const RequestHead& head, std::string_view tag);

// The whole link list: head, the charset line when a name needs it, one link line per name.
std::string FormatLinkList(const std::vector<std::string>& names);

// The waiting page: its text, then the credentials and the dotted address, both escaped for HTML.
std::string FormatWaitingPage(std::string_view credentials, std::string_view dottedAddress);

// & < > " ' as character references; every other byte as it is.
std::string HtmlEscape(std::string_view text);
// Every byte but A-Z a-z 0-9 - . _ ~ as %XX (RFC 3986 unreserved), so a name is always a relative link.
std::string PercentEncodeName(std::string_view name);
// The filename parameters of Content-Disposition: filename="..." with ", \, control bytes and bytes of
// 0x80 or more replaced by _, followed by filename*=UTF-8''... (RFC 6266, RFC 8187) when anything was
// replaced.
std::string FormatDispositionName(std::string_view name);
