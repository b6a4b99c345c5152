// Serving one connection: receive the head, decide, answer, close.
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/netif.h"
#include "platform/unique_fd.h"
#include "receiving/receiving_desk.h"
#include "server/answer.h"
#include "server/job.h"
#include "server/runtime.h"
#include "server/search_domains.h"
#include "server/send_job.h"
#include "sharing/notify_text.h"
#include "sharing/shared_file.h"

namespace {

using Clock = std::chrono::steady_clock;

// A file chunk: one sendfile of 64 KiB counts as one read and one send.
constexpr std::size_t kChunk = 65536;

// Receives the head into `buffer` (HEAD_BUFFER_SIZE bytes) until its blank line, until the buffer
// holds HEAD_BUFFER_SIZE - 1 bytes, or until `deadline`. Returns the length received, or the result
// of the receive that ended it (0: the client closed; -1: failure or time-out).
ssize_t ReceiveHead(int fd, char* buffer, Clock::time_point deadline) {
    std::size_t length = 0;
    for (;;) {
        const ssize_t n = ::recv(fd, buffer + length, HEAD_BUFFER_SIZE - 1 - length, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) {
                return -1;
            }
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 1 << 30)));
            continue;
        }
        if (n <= 0) {
            return n;
        }
        const std::size_t searched = length;
        length += static_cast<std::size_t>(n);
        if (FindHeadEnd({buffer, length}, searched) != 0 || length == HEAD_BUFFER_SIZE - 1) {
            buffer[length] = '\0';
            return static_cast<ssize_t>(length);
        }
    }
}

// Sends up to `count` bytes of `file` from `*offset`, however many sendfile calls that takes. Returns
// the bytes sent (short at the file's end or when the connection failed or stalled), or -1 when none.
ssize_t SendFileChunk(int socket, int file, off_t* offset, std::size_t count) {
    std::size_t sent = 0;
    while (sent < count) {
        const ssize_t n = SendFileNoSignal(socket, file, offset, count - sent);
        if (n <= 0) {
            break;
        }
        sent += static_cast<std::size_t>(n);
    }
    return sent == 0 ? -1 : static_cast<ssize_t>(sent);
}

// The resolver's search domains (ParseSearchDomains) from the first RESOLV_CONF_BYTES of
// RESOLV_CONF_PATH; none when it cannot be read. Only a regular file is read, opened without blocking,
// so that a FIFO or a device in its place cannot stall a worker.
std::vector<std::string> ReadSearchDomains() {
    const UniqueFd file(::open(RESOLV_CONF_PATH, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {};
    }
    // Read as long as the file is: a resolv.conf is a few hundred bytes, the bound only for a hostile one.
    std::string text;
    char chunk[4096];
    while (text.size() < RESOLV_CONF_BYTES) {
        const ssize_t n = ::read(file.Get(), chunk, std::min(sizeof chunk, RESOLV_CONF_BYTES - text.size()));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        text.append(chunk, static_cast<std::size_t>(n));
    }
    return ParseSearchDomains(text);
}

// The names the connection `fd` is answered for, read only as far as `head` needs them; `hostName` and
// `searchDomains` hold what the result views. Both are read for each request: the owner may rename the
// machine, and the network hand out another domain, while the program runs.
OwnNames ReadOwnNames(int fd, const RequestHead& head, std::string& hostName,
                      std::vector<std::string>& searchDomains) {
    OwnNames own;
    if (head.hostLines == 0) {
        return own;
    }
    socklen_t length = sizeof own.local;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&own.local), &length) != 0) {
        own.local = {};
    }
    char name[HOST_NAME_MAX + 1] = {};
    if (HostNeedsName(head.host) && ::gethostname(name, sizeof name - 1) == 0) {
        hostName = name;
        searchDomains = ReadSearchDomains();
    }
    own.hostName = hostName;
    own.searchDomains = searchDomains;
    return own;
}

}  // namespace

int CHttpJob::FinishConnection() {
    if (m_socket.IsOpen()) {
        m_slot.Release();
        m_nCloseResult = CloseConnection(m_socket, Runtime().Closer(), false);
    }
    return m_nCloseResult;
}

int CHttpJob::Run() {
    const int fd = m_socket.Get();
    // The decision holds for the whole request: an address enabled while the head arrives counts from
    // the next connection on.
    const bool allowed = IsAddressAllowed(*g_allowedAddrs.Load(), m_peer.sin_addr.s_addr);
    char dotted[DOTTED_SIZE];
    FormatDotted(m_peer.sin_addr.s_addr, dotted);

    char buffer[HEAD_BUFFER_SIZE];
    const ssize_t received = ReceiveHead(fd, buffer, m_tAccepted + m_limits.headTimeout);
    if (received <= 0) {
        return static_cast<int>(received);
    }
    const std::string_view headBytes(buffer, static_cast<std::size_t>(received));
    if (m_pReceiving != nullptr && allowed && m_pReceiving->IsOn() && IsSendRequest(headBytes)) {
        SendConnection send;
        send.socket = std::move(m_socket);
        send.slot = std::move(m_slot);
        send.peer = m_peer.sin_addr.s_addr;
        send.desk = m_pReceiving;
        send.received.assign(headBytes);
        send.accepted = m_tAccepted;
        send.limits = m_limits;
        ServeSendRequest(std::move(send));
        return 0;
    }
    const RequestHead head = ParseRequestHead(headBytes);
    std::string hostName;
    std::vector<std::string> searchDomains;
    const OwnNames own = ReadOwnNames(fd, head, hostName, searchDomains);
    const std::shared_ptr<const SharedFileTable> files = g_sharedFiles.Load();
    const AnswerChoice choice = ChooseAnswer(head, allowed, own, *files);
    if (choice.knock) {
        // One text per request, however many lines a client repeats: each text is a wait for the window.
        char note[1024];
        FormatUserNotice(note, sizeof note, dotted, head.credentials.c_str());
        SendNotify(m_hNotifyWnd, m_nNotifyMsg, note);
    }
    switch (choice.kind) {
        case AnswerKind::kChallenge:
            SendAll(fd, kChallengeText.data(), kChallengeText.size());
            break;
        case AnswerKind::kWaitingPage: {
            const std::string page = FormatWaitingPage(head.credentials, dotted);
            SendAll(fd, page.data(), page.size());
            break;
        }
        case AnswerKind::kLinkList: {
            const std::string list = FormatLinkList(files->names);
            SendAll(fd, list.data(), list.size());
            break;
        }
        case AnswerKind::kNotFound:
            SendAll(fd, kNotFoundText.data(), kNotFoundText.size());
            break;
        case AnswerKind::kMisdirected:
            SendAll(fd, kMisdirectedText.data(), kMisdirectedText.size());
            break;
        case AnswerKind::kBadHost:
            SendAll(fd, kBadHostText.data(), kBadHostText.size());
            break;
        case AnswerKind::kFile:
            SendFile(files->paths[choice.fileIndex], files->identities[choice.fileIndex],
                     files->names[choice.fileIndex], head, dotted, buffer);
            break;
    }
    return FinishConnection();
}

void CHttpJob::SendFile(const std::string& path, const FileIdentity& noted, const std::string& name,
                        const RequestHead& head, const char* dotted, char* buffer) {
    const int fd = m_socket.Get();
    // Opened once: every byte and every "FILE " text of this answer are of this descriptor's file.
    const OpenedFile file = OpenSharedFile(path, noted);
    if (!file.fd.IsOpen() && file.error == 0 && S_ISDIR(file.st.st_mode) &&
        SendArchive(path, name, head, dotted, buffer)) {
        return;
    }
    if (!file.fd.IsOpen()) {
        // Out of descriptors (or memory) says nothing of the file: the client is told to come back, as
        // when every worker is busy, and not that a listed file is gone.
        const std::string_view answer = file.error != 0 ? kBusyText : kNotFoundText;
        SendAll(fd, answer.data(), answer.size());
        return;
    }
    const std::int64_t size = file.st.st_size;
    const FilePlan plan = PlanFileRange(size, head.range);
    const std::string headText = FormatFileHead(plan, size, name);
    if (::send(fd, headText.data(), headText.size(), MSG_NOSIGNAL | (plan.length > 0 ? MSG_MORE : 0)) !=
        static_cast<ssize_t>(headText.size())) {
        return;
    }
    // The body runs to the size taken now, which the head announced, even if the file grows meanwhile.
    off_t offset = plan.start;
    std::int64_t left = plan.length;
    std::int64_t total = 0;
    while (left > 0) {
        const auto want = static_cast<std::size_t>(std::min<std::int64_t>(left, kChunk));
        const ssize_t n = SendFileChunk(fd, file.fd.Get(), &offset, want);
        if (n < 1) {
            break;
        }
        total += n;
        left -= n;
        if (left == 0) {
            // The client has the whole answer: neither its end of file nor the worker that its next
            // connection needs may wait for the window, so the connection ends before the last
            // notification and no longer counts as open while this worker waits.
            FinishConnection();
        }
        FormatFileNotice(buffer, HEAD_BUFFER_SIZE, total, dotted, path.c_str());
        SendNotify(m_hNotifyWnd, m_nNotifyMsg, buffer);
        if (static_cast<std::size_t>(n) < want) {
            break;  // the file shrank, or the client stopped taking bytes
        }
    }
}
