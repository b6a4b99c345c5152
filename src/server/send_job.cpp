#include "server/send_job.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

#include "platform/netif.h"
#include "platform/thread.h"
#include "receiving/body_reader.h"
#include "receiving/offer.h"
#include "receiving/receiving_desk.h"
#include "receiving/send_page.h"
#include "receiving/send_route.h"
#include "receiving/upload_head.h"
#include "server/closer.h"
#include "sharing/published_tables.h"

namespace {

using Clock = std::chrono::steady_clock;

// The page's heads are a few hundred bytes; anything near this is not the page.
constexpr std::size_t kSendHeadLimit = 16384;
// One read of an upload's body.
constexpr std::size_t kReadSize = 256 * 1024;

enum class Wait { kReadable, kTimeOut, kCheck };

// Waits until `fd` has bytes (or its end) or `until`, waking at least every `every` for a check.
Wait WaitReadable(int fd, Clock::time_point until, std::chrono::milliseconds every) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() <= 0) {
        return Wait::kTimeOut;
    }
    pollfd p{fd, POLLIN, 0};
    const int n = ::poll(&p, 1, static_cast<int>(std::min(left, every).count()));
    return n > 0 ? Wait::kReadable : Wait::kCheck;
}

// Receives at most what `reader` still owes, never a byte of what may follow. Returns recv's result.
ssize_t ReceiveBody(int fd, BodyReader& reader, char* buffer, std::size_t size) {
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(reader.Remaining(), size));
    const ssize_t n = ::recv(fd, buffer, want, MSG_DONTWAIT);
    if (n > 0) {
        reader.Take({buffer, static_cast<std::size_t>(n)});
    }
    return n;
}

// Whether a receive's result ends the body: the client closed, or the connection failed (not merely
// "nothing yet").
bool BodyEnded(ssize_t n) {
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

// Gives the slot back and closes, through the closer while the client may still be sending.
void CloseNow(SendConnection& c, bool expectMore) {
    c.slot.Release();
    CloseConnection(c.socket, Runtime().Closer(), expectMore);
}

void Send(const Socket& socket, const std::string& answer) {
    SendAll(socket.Get(), answer.data(), answer.size());
}

// Ends the connection after its answer. When part of the body was never read, as much of it as the
// limits allow is read first: closing on unread bytes resets the connection, and a reset may reach the
// browser before it has read the answer.
void Close(SendConnection& c, BodyReader& reader) {
    std::vector<char> buffer(64 * 1024);
    const Clock::time_point until = Clock::now() + c.limits.drainTime;
    std::uint64_t drained = 0;
    while (!reader.Done() && drained < c.limits.drainBytes) {
        if (WaitReadable(c.socket.Get(), until, c.limits.drainTime) == Wait::kTimeOut) {
            break;
        }
        const ssize_t n = ReceiveBody(c.socket.Get(), reader, buffer.data(), buffer.size());
        if (BodyEnded(n)) {
            break;
        }
        drained += n > 0 ? static_cast<std::uint64_t>(n) : 0;
    }
    CloseNow(c, !reader.Done());
}

void Refuse(SendConnection& c, BodyReader& reader, int status, std::string_view allow = {}) {
    Send(c.socket, FormatSendRefusal(status, allow));
    Close(c, reader);
}

void Answer(SendConnection& c, BodyReader& reader, std::string_view text) {
    Send(c.socket, FormatSendAnswer(text));
    Close(c, reader);
}

// Reads a short body whole (an offer's, at most kMaxOfferBytes) within the body's idle limit.
bool ReadWholeBody(SendConnection& c, BodyReader& reader, std::string& body) {
    char buffer[16384];
    Clock::time_point until = Clock::now() + c.limits.bodyIdle;
    while (!reader.Done()) {
        const Wait wait = WaitReadable(c.socket.Get(), until, c.limits.bodyIdle);
        if (wait == Wait::kTimeOut) {
            return false;
        }
        const ssize_t n = ReceiveBody(c.socket.Get(), reader, buffer, sizeof buffer);
        if (BodyEnded(n)) {
            return false;
        }
        if (n > 0) {
            body.append(buffer, static_cast<std::size_t>(n));
            until = Clock::now() + c.limits.bodyIdle;
        }
    }
    return true;
}

std::string WaitText(const WaitAnswer& wait) {
    switch (wait.state) {
        case BatchState::kWaiting:
            return "waiting\n";
        case BatchState::kAccepted:
            return "accepted " + wait.secret + "\n";
        case BatchState::kDeclined:
            return "declined\n";
        case BatchState::kEnded:
            break;
    }
    return "ended\n";
}

struct Upload {
    SendConnection connection;
    std::string id;
    std::size_t index = 0;
    std::uint64_t length = 0;
    std::size_t headLength = 0;
    UploadTicket ticket;
};

// Whether the owner still lets this upload go on: receiving on, the batch alive, the address allowed.
bool MayGoOn(const Upload& u) {
    return u.connection.desk->MayGoOn(u.id, u.index) &&
           IsAddressAllowed(*g_allowedAddrs.Load(), u.connection.peer);
}

// Writes the rest of one file as its body arrives, then answers with the name it was given.
void RunUpload(Upload u) {
    SendConnection& c = u.connection;
    BodyReader reader(u.length);
    IncomingFile& file = *u.ticket.file;
    const std::string_view early = std::string_view(c.received).substr(u.headLength);
    bool written = file.Write(file.Received(), early.substr(0, reader.Take(early)));
    std::vector<char> buffer(kReadSize);
    Clock::time_point until = Clock::now() + c.limits.bodyIdle;
    Clock::time_point check = Clock::now();
    int refusal = 0;
    while (written && !reader.Done()) {
        // Whether the owner still lets it go on is asked every checkEvery, not for every read: a fast
        // upload reads thousands of times a second.
        const Clock::time_point now = Clock::now();
        if (now >= check) {
            if (!MayGoOn(u)) {
                refusal = 410;
                break;
            }
            check = now + c.limits.checkEvery;
        }
        const ssize_t n = ReceiveBody(c.socket.Get(), reader, buffer.data(), buffer.size());
        if (n > 0) {
            written = file.Write(file.Received(), {buffer.data(), static_cast<std::size_t>(n)});
            c.desk->Progress(u.id, u.index, file.Received());
            until = now + c.limits.bodyIdle;
            continue;
        }
        if (BodyEnded(n)) {
            break;  // the client went: the file is kept for its retry
        }
        if (WaitReadable(c.socket.Get(), until, std::chrono::ceil<std::chrono::milliseconds>(check - now)) ==
            Wait::kTimeOut) {
            break;  // a stalled client: the file is kept for its retry
        }
    }
    if (!written) {
        refusal = file.Error() == ENOSPC || file.Error() == EDQUOT ? 507 : 500;
    }
    const bool whole = reader.Done() && written;
    const std::string name = c.desk->FinishUpload(u.id, u.index, std::move(u.ticket));
    if (!name.empty()) {
        Answer(c, reader, name + "\n");
    } else if (refusal != 0 || whole) {
        Refuse(c, reader, refusal != 0 ? refusal : (MayGoOn(u) ? 500 : 410));
    } else {
        CloseNow(c, true);
    }
}

void ServeFile(SendConnection& c, BodyReader& reader, const UploadHeadResult& head, std::size_t index) {
    Upload u;
    u.id = std::string(*head.batch);
    u.index = index;
    u.length = *head.contentLength;
    u.headLength = head.headLength;
    u.ticket = c.desk->BeginUpload(u.id, c.peer, std::string(*head.secret), index, u.length);
    switch (u.ticket.answer) {
        case BatchAnswer::kOk:
            break;
        case BatchAnswer::kDone:
            return Answer(c, reader, u.ticket.savedName + "\n");
        case BatchAnswer::kUnknown:
            return Refuse(c, reader, u.ticket.ended ? 410 : 404);
        case BatchAnswer::kForbidden:
            return Refuse(c, reader, 403);
        case BatchAnswer::kBusy:
            return Refuse(c, reader, 503);
        case BatchAnswer::kConflict:
            return Refuse(c, reader, 409);
    }
    if (!u.ticket.file) {
        return Refuse(c, reader, u.ticket.noRoom ? 507 : 500);
    }
    // The views into the head die with this function: what the thread needs is copied above.
    u.connection = std::move(c);
    auto upload = std::make_shared<Upload>(std::move(u));
    Runtime().ThreadStarting();
    if (!StartDetachedThread([upload] {
            RunUpload(std::move(*upload));
            Runtime().ThreadEnded();
        })) {
        Runtime().ThreadEnded();
        SendConnection& back = upload->connection;
        back.desk->FinishUpload(upload->id, upload->index, std::move(upload->ticket));
        BodyReader unread(upload->length);
        Refuse(back, unread, 503);
    }
}

}  // namespace

bool IsSendRequest(std::string_view received) {
    const std::size_t lineEnd = received.find_first_of("\r\n");
    const std::string_view line = received.substr(0, lineEnd);
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) {
        return false;
    }
    const std::string_view rest = line.substr(space + 1);
    return IsSendTarget(rest.substr(0, rest.find(' ')));
}

void ServeSendRequest(SendConnection c) {
    const UploadHeadResult head = ParseUploadHead(c.received, kSendHeadLimit);
    sockaddr_in local{};
    socklen_t length = sizeof local;
    ::getsockname(c.socket.Get(), reinterpret_cast<sockaddr*>(&local), &length);
    char dotted[DOTTED_SIZE];
    FormatDotted(local.sin_addr.s_addr, dotted);
    const SendRequest request = RouteSendRequest(head, dotted, ntohs(local.sin_port));

    // The body counted from the bytes that came with the head; a refused head's body is unknown.
    BodyReader reader(head.status == UploadHeadResult::kComplete ? head.contentLength.value_or(0) : 0);
    if (head.status == UploadHeadResult::kComplete) {
        reader.Take(std::string_view(c.received).substr(head.headLength));
    }
    if (request.status != 0) {
        return Refuse(c, reader, request.status, request.allow);
    }
    switch (request.route) {
        case SendRoute::kPage: {
            // A nonce per answer: the policy runs only the script that came with this page.
            const std::string page = FormatSendPage(RandomToken());
            if (page.empty()) {
                return Refuse(c, reader, 500);
            }
            Send(c.socket, page);
            return Close(c, reader);
        }
        case SendRoute::kOffer: {
            std::string body(std::string_view(c.received).substr(head.headLength, *head.contentLength));
            if (!ReadWholeBody(c, reader, body)) {
                return CloseNow(c, true);
            }
            const OfferResult offer = ParseOffer(body);
            if (offer.error != OfferError::kNone) {
                const bool tooMuch =
                    offer.error == OfferError::kTooManyFiles || offer.error == OfferError::kTotalTooLarge;
                return Refuse(c, reader, tooMuch ? 413 : 400);
            }
            const std::string id = c.desk->Offer(c.peer, offer.files);
            return id.empty() ? Refuse(c, reader, 503) : Answer(c, reader, id + "\n");
        }
        case SendRoute::kWait: {
            const WaitAnswer wait = c.desk->Wait(std::string(*head.batch), c.peer);
            return wait.answer != BatchAnswer::kOk ? Refuse(c, reader, 404)
                                                   : Answer(c, reader, WaitText(wait));
        }
        case SendRoute::kState: {
            std::vector<std::uint64_t> received;
            const BatchAnswer answer =
                c.desk->Received(std::string(*head.batch), c.peer, std::string(*head.secret), received);
            if (answer != BatchAnswer::kOk) {
                return Refuse(c, reader, answer == BatchAnswer::kForbidden ? 403 : 404);
            }
            std::string text;
            for (const std::uint64_t bytes : received) {
                text += std::to_string(bytes) + "\n";
            }
            return Answer(c, reader, text);
        }
        case SendRoute::kFile:
            return ServeFile(c, reader, head, request.fileIndex);
    }
}
