// A request head from parsing to the formatted answer, as a connection would see it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "server/answer.h"
#include "server/request.h"
#include "sharing/notify_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= HEAD_BUFFER_SIZE) return 0;
    const std::string_view received(reinterpret_cast<const char*>(data), size);
    const std::size_t end = FindHeadEnd(received);
    if (end > size) std::abort();
    const RequestHead head = ParseRequestHead(received);
    if (head.path.size() > MAX_PATH_BYTES) std::abort();
    if (head.credentials.size() > MAX_CREDENTIAL_CHARS) std::abort();
    // Credentials come only from an "authorization:" line.
    if (!head.credentials.empty() && !head.authorizationSeen) std::abort();

    SharedFileTable files;
    files.paths = {"/srv/a.bin", "/srv/\xc3\xa9 b.txt", "/srv/"};
    files.names = {"a.bin", "\xc3\xa9 b.txt", ""};
    for (const bool allowed : {false, true}) {
        const AnswerChoice choice = ChooseAnswer(head, allowed, files);
        // One "USER " text at most, only for a stranger that sent an "authorization:" line, and it
        // reads back as that address and the credentials the answer is made from.
        if (choice.knock != (!allowed && head.authorizationSeen)) std::abort();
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
                if (head.credentials.empty()) std::abort();
                FormatWaitingPage(head.credentials, "127.0.0.1");
                break;
            case AnswerKind::kLinkList:
                FormatLinkList(files.names);
                break;
            case AnswerKind::kFile:
                if (choice.fileIndex < 0 || choice.fileIndex >= static_cast<int>(files.names.size())) std::abort();
                for (const std::int64_t fileSize : {std::int64_t{0}, std::int64_t{1000}, std::int64_t{5} << 30}) {
                    const FilePlan plan = PlanFileRange(fileSize, head.range);
                    if (plan.status != 416 && (plan.start < 0 || plan.length < 0 || plan.start + plan.length != fileSize))
                        std::abort();
                    const std::string text = FormatFileHead(plan, fileSize, files.names[choice.fileIndex]);
                    // The head is one HTTP head: no blank line before its end.
                    if (text.find("\r\n\r\n") != text.size() - 4) std::abort();
                }
                break;
            default:
                break;
        }
    }
    return 0;
}
