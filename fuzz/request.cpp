// A request head from parsing to the formatted answer, as a connection would see it.
#include <arpa/inet.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "server/answer.h"
#include "server/request.h"
#include "sharing/notify_text.h"

namespace {

// Two connections: reached over loopback on a machine named "mypc" whose resolver has no search domain,
// and over the LAN on "Box.lan" whose resolver completes names with "lan" and "fritz.box".
struct Place {
    const char* dotted;
    const char* hostName;
    std::vector<std::string> searchDomains;
    std::vector<std::string> names;  // the names it is answered for, in lower case, written out
};
const Place kPlaces[] = {
    {"127.0.0.1", "mypc", {}, {"mypc", "mypc.local"}},
    {"192.168.1.20", "Box.lan", {"lan", "fritz.box"}, {"box.lan", "box", "box.local", "box.fritz.box"}},
};

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// What the rule says a served Host is, read the plain way: the dotted address the connection reached,
// localhost, or one of the place's names, in any case, one trailing dot, any port, and only characters
// a Host may hold.
bool LooksOwn(std::string_view value, const Place& place) {
    std::string host;
    for (const char c : value) {
        host += Lower(c);
    }
    if (host.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-._~!$&'()*+,;=%:") != std::string::npos)
        return false;
    host = host.substr(0, host.find(':'));
    if (!host.empty() && host.back() == '.')
        host.pop_back();
    return host == place.dotted || host == "localhost" ||
           std::find(place.names.begin(), place.names.end(), host) != place.names.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= HEAD_BUFFER_SIZE)
        return 0;
    const std::string_view received(reinterpret_cast<const char*>(data), size);
    const std::size_t end = FindHeadEnd(received);
    if (end > size)
        std::abort();
    const RequestHead head = ParseRequestHead(received);
    if (head.path.size() > MAX_PATH_BYTES)
        std::abort();
    if (head.credentials.size() > MAX_CREDENTIAL_CHARS)
        std::abort();
    // Credentials come only from an "authorization:" line.
    if (!head.credentials.empty() && !head.authorizationSeen)
        std::abort();
    // A Host value is one line's, without the blanks around it.
    if (head.hostLines < 0 || (head.hostLines == 0 && !head.host.empty()))
        std::abort();
    if (head.host.find("\r\n") != std::string::npos)
        std::abort();
    if (!head.host.empty() && (head.host.front() == ' ' || head.host.front() == '\t' ||
                               head.host.back() == ' ' || head.host.back() == '\t'))
        std::abort();

    SharedFileTable files;
    files.paths = {"/srv/a.bin", "/srv/\xc3\xa9 b.txt", "/srv/"};
    files.names = {"a.bin", "\xc3\xa9 b.txt", ""};
    for (int run = 0; run < 4; ++run) {
        const Place& place = kPlaces[run / 2];
        const bool allowed = run % 2 == 1;
        OwnNames own;
        own.local.sin_family = AF_INET;
        own.local.sin_addr.s_addr = ::inet_addr(place.dotted);
        own.hostName = place.hostName;
        own.searchDomains = place.searchDomains;
        // A verdict said to need no host name is the same whatever the name and the domains are.
        const std::string asDomain[] = {head.host};
        if (!HostNeedsName(head.host) && IsOwnHost(head.host, {own.local, "", {}}) !=
                                             IsOwnHost(head.host, {own.local, head.host, asDomain}))
            std::abort();
        const AnswerChoice choice = ChooseAnswer(head, allowed, own, files);
        const bool refused = choice.kind == AnswerKind::kMisdirected || choice.kind == AnswerKind::kBadHost;
        // A head without Host lines is answered as it always was; a refused one yields no list, no
        // file and no knock; one Host line that is answered is the server's own by the plain reading.
        if (head.hostLines == 0 && refused)
            std::abort();
        if (refused && (choice.knock || choice.fileIndex != -1))
            std::abort();
        const bool malformed = head.hostLines > 1 || (head.hostLines == 1 && !IsValidHost(head.host));
        if ((choice.kind == AnswerKind::kBadHost) != malformed)
            std::abort();
        if (head.hostLines == 1 && !refused && !LooksOwn(head.host, place))
            std::abort();
        // The Host rule only ever refuses: an answered head gets what it would get without Host lines.
        if (!refused) {
            RequestHead bare = head;
            bare.hostLines = 0;
            bare.host.clear();
            const AnswerChoice plain = ChooseAnswer(bare, allowed, own, files);
            if (plain.kind != choice.kind || plain.fileIndex != choice.fileIndex ||
                plain.knock != choice.knock)
                std::abort();
        }
        // One "USER " text at most, only for a stranger that sent an "authorization:" line under a
        // Host the server answers for, and it reads back as that address and the credentials the
        // answer is made from.
        if (choice.knock != (!refused && !allowed && head.authorizationSeen))
            std::abort();
        if (choice.knock) {
            char text[1024];
            FormatUserNotice(text, sizeof text, "127.0.0.1", head.credentials.c_str());
            const ServerNotice notice = ParseServerNotice(text);
            if (notice.kind != ServerNotice::kUser || notice.address != "127.0.0.1" ||
                notice.credentials != head.credentials)
                std::abort();
        }
        switch (choice.kind) {
            case AnswerKind::kWaitingPage:
                if (head.credentials.empty())
                    std::abort();
                FormatWaitingPage(head.credentials, "127.0.0.1");
                break;
            case AnswerKind::kLinkList:
                FormatLinkList(files.names);
                break;
            case AnswerKind::kFile:
                if (choice.fileIndex < 0 || choice.fileIndex >= static_cast<int>(files.names.size()))
                    std::abort();
                for (const std::int64_t fileSize :
                     {std::int64_t{0}, std::int64_t{1000}, std::int64_t{5} << 30}) {
                    const FilePlan plan = PlanFileRange(fileSize, head.range);
                    if (plan.status != 416 &&
                        (plan.start < 0 || plan.length < 0 || plan.start + plan.length != fileSize))
                        std::abort();
                    const std::string text = FormatFileHead(plan, fileSize, files.names[choice.fileIndex]);
                    // The head is one HTTP head: no blank line before its end.
                    if (text.find("\r\n\r\n") != text.size() - 4)
                        std::abort();
                }
                break;
            default:
                break;
        }
    }
    return 0;
}
