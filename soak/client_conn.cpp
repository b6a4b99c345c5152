/*
 * Fetches one file as an HTTP client and sums up the result as an Outcome. FetchFile connects,
 * sends the request and reads up to the head's blank line, then builds the exact head it expects
 * and compares the received bytes with it. A match leads to ReadBody, which checks the content
 * while it arrives; anything else goes to JudgeOther, which compares it with the short answers the
 * plan allows. ReadHead and ReadBody both wait through ReceiveOrGiveUp, so the deadline, the stop
 * flag and the stall bound work alike in both.
 */
#include "client_conn.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "scenario.h"
#include "server/answer.h"

namespace {

// Turns three bytes into four characters, with '=' where the last group lacks bytes: "Hi" is the
// group 0x486900, whose 6-bit parts 18, 6 and 36 give "SGk=". The casts to uint8_t matter because
// a negative char would spread its sign bits over the whole group.
std::string EncodeBase64(const std::string& text) {
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 3) {
        std::uint32_t group = static_cast<std::uint8_t>(text[i]) << 16;
        if (i + 1 < text.size())
            group |= static_cast<std::uint8_t>(text[i + 1]) << 8;
        if (i + 2 < text.size())
            group |= static_cast<std::uint8_t>(text[i + 2]);
        out += kAlphabet[group >> 18];
        out += kAlphabet[(group >> 12) & 63];
        out += i + 1 < text.size() ? kAlphabet[(group >> 6) & 63] : '=';
        out += i + 2 < text.size() ? kAlphabet[group & 63] : '=';
    }
    return out;
}

}  // namespace

std::int64_t MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(SoakClock::now().time_since_epoch()).count();
}

bool ClientConn::Connect(int host, std::uint16_t port) {
    m_socket = Socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in local{};
    local.sin_family = AF_INET;
    // Host 5 gives 127.0.0.5. The bind has to come before the connect to set the source address
    // the server sees; the port stays 0, so the kernel picks a free one.
    local.sin_addr.s_addr = htonl(0x7F000000u | static_cast<std::uint32_t>(host));
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(port);
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return m_socket.IsOpen() && ::bind(Fd(), reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
           ::connect(Fd(), reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
}

bool ClientConn::Send(std::string_view bytes) {
    return SendAll(Fd(), bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

ssize_t ClientConn::Receive(char* buffer, std::size_t size, std::chrono::milliseconds wait) {
    pollfd p{Fd(), POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(wait.count()));
    if (ready == 0)
        return -2;
    // MSG_DONTWAIT keeps the call from blocking if the readiness poll reported has gone by now;
    // that case counts as "nothing yet" (-2), as an interrupted call does.
    const ssize_t n = ::recv(Fd(), buffer, size, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return -2;
    return n < 0 ? -1 : n;
}

bool ClientConn::ReceiveAll(std::string& out, std::chrono::milliseconds wait, std::size_t cap,
                            std::int64_t* more) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = Receive(buffer, sizeof buffer, wait);
        if (n == -2)
            return false;
        // A failure or reset ends the reading just as an orderly end does; the caller judges by
        // the text it got.
        if (n <= 0)
            return true;
        // With a cap of 1000, 900 bytes held and 300 arriving, 100 are kept and 200 go to `*more`.
        // The inner min stops the unsigned subtraction from wrapping when `out` came in longer
        // than the cap. Reading goes on past the cap, so the server's end is still seen.
        const std::size_t keep = std::min(static_cast<std::size_t>(n), cap - std::min(cap, out.size()));
        out.append(buffer, keep);
        if (more != nullptr)
            *more += n - static_cast<ssize_t>(keep);
    }
}

void ClientConn::HangUp(bool reset) {
    if (reset) {
        // Lingering for zero seconds makes the close drop unsent data and send a reset.
        const linger now{1, 0};
        ::setsockopt(Fd(), SOL_SOCKET, SO_LINGER, &now, sizeof now);
    }
    m_socket.Close();
}

// A start of 0 still sends "Range: bytes=0-"; a negative one leaves the header out. The request
// does not ask to keep the connection, since ReadBody takes the server's close as the end of the
// answer.
std::string FileRequest(const std::string& name, std::int64_t rangeStart, const std::string& credentials) {
    std::string request = "GET /" + PercentEncodeName(name) + " HTTP/1.0\r\nUser-Agent: soak\r\n";
    if (rangeStart >= 0)
        request += "Range: bytes=" + std::to_string(rangeStart) + "-\r\n";
    if (!credentials.empty())
        request += "Authorization: Basic " + EncodeBase64(credentials) + "\r\n";
    return request + "\r\n";
}

namespace {

// Also bounds how long a set stop flag can go unnoticed while no bytes come.
constexpr std::chrono::milliseconds kPollStep{250};

// Waits for bytes in poll steps. Returns what Receive gives (the count; 0 at the server's end, below 0
// on an error) and leaves `gaveUp` alone, or sets `gaveUp` to kCut (past the deadline, or the run is
// stopping) or kStalled (nothing since `lastByte` within the stall bound). A count moves `lastByte` on.
ssize_t ReceiveOrGiveUp(ClientConn& conn, const FetchPlan& plan, char* buffer, std::size_t size,
                        SoakClock::time_point& lastByte, Outcome& gaveUp) {
    for (;;) {
        const ssize_t n = conn.Receive(buffer, size, kPollStep);
        const auto now = SoakClock::now();
        if (n != -2) {
            if (n > 0)
                lastByte = now;
            return n;
        }
        // Tested before the stall bound, so a silence that outlasts the run is reported as kCut,
        // which is no failure, and not as kStalled.
        if (now > plan.deadline || (plan.stop != nullptr && plan.stop->load())) {
            gaveUp = Outcome::kCut;
            return n;
        }
        if (now - lastByte > plan.stallBound) {
            gaveUp = Outcome::kStalled;
            return n;
        }
    }
}

// Reads until the head's blank line, the server's end, the deadline or the stall bound. Returns the
// outcome so far: kComplete meaning "a head (or an end) has arrived, go on".
Outcome ReadHead(ClientConn& conn, const FetchPlan& plan, std::string& received, FetchResult& result) {
    char buffer[65536];
    auto lastByte = SoakClock::now();
    while (received.find("\r\n\r\n") == std::string::npos) {
        Outcome gaveUp = Outcome::kComplete;
        const ssize_t n = ReceiveOrGiveUp(conn, plan, buffer, sizeof buffer, lastByte, gaveUp);
        if (gaveUp != Outcome::kComplete)
            return gaveUp;
        // An early end is not judged here: what has arrived will not match the expected head, and
        // JudgeOther then names it.
        if (n <= 0)
            break;
        if (received.empty())
            result.firstByteNs = MonotonicNs();
        received.append(buffer, static_cast<std::size_t>(n));
        // An answer without a blank line must not grow without bound, so about 1 MiB is enough to
        // go on and judge it.
        if (received.size() > 1 << 20)
            break;
    }
    return Outcome::kComplete;
}

// The answer that is not a file: it must be whole and one of those the plan allows.
Outcome JudgeOther(ClientConn& conn, const FetchPlan& plan, std::string received, FetchResult& result) {
    // A short answer may come in pieces, so the rest is read first. The comparisons below ask for
    // equality: a text cut short or with bytes added ends as kBadAnswer.
    conn.ReceiveAll(received, plan.stallBound);
    const std::string dotted = LoopbackAddress(plan.host);
    if (received == kBusyText)
        return Outcome::kBusy;
    if (plan.notFoundAllowed && received == kNotFoundText)
        return Outcome::kNotFound;
    if (plan.deniedAllowed &&
        (received == kChallengeText ||
         (!plan.credentials.empty() && received == FormatWaitingPage(plan.credentials, dotted))))
        return Outcome::kDenied;
    result.detail = received.substr(0, 200);
    return Outcome::kBadAnswer;
}

// Reads and checks the body after the head; `received` holds the body bytes that came with the head.
Outcome ReadBody(ClientConn& conn, const FetchPlan& plan, std::int64_t start, std::int64_t length,
                 const std::string& received, FetchResult& result) {
    ContentChecker checker(*plan.file, start);
    std::vector<char> buffer(256 * 1024);
    std::int64_t got = 0;
    // Clips each chunk to the announced length and to the planned hang-up before checking it. With
    // length 1000, hangUpAfter 600, 500 bytes taken and 300 arriving, 100 are used and `got`
    // becomes 600.
    auto take = [&](const char* data, std::size_t n) {
        std::int64_t use = std::min<std::int64_t>(static_cast<std::int64_t>(n), length - got);
        if (plan.hangUpAfter >= 0)
            use = std::min(use, plan.hangUpAfter - got);
        checker.Feed(data, static_cast<std::size_t>(use));
        got += use;
        result.bodyBytes = got;
        return checker.Ok();
    };
    // Noted apart because `take` drops the surplus, after which `got` could no longer show it.
    bool extra = static_cast<std::int64_t>(received.size()) > length;
    if (!take(received.data(), received.size()))
        return Outcome::kBadBody;
    auto lastByte = SoakClock::now();
    for (;;) {
        // Comes before the first receive because the bytes read with the head may already reach
        // the limit; a limit of 0 hangs up right after the head.
        if (plan.hangUpAfter >= 0 && got >= plan.hangUpAfter) {
            conn.HangUp(plan.resetOnHangUp);
            return Outcome::kHungUp;
        }
        Outcome gaveUp = Outcome::kComplete;
        const ssize_t n = ReceiveOrGiveUp(conn, plan, buffer.data(), buffer.size(), lastByte, gaveUp);
        if (gaveUp != Outcome::kComplete)
            return gaveUp;
        if (n <= 0)
            break;
        extra = extra || got + n > length;
        if (!take(buffer.data(), static_cast<std::size_t>(n)))
            return Outcome::kBadBody;
    }
    // Reached at the server's end, not when `got` reaches the length: a server that sends
    // everything but never closes comes out as kStalled or kCut.
    if (extra) {
        result.detail = "bytes past the announced length";
        return Outcome::kBadAnswer;
    }
    return got == length ? Outcome::kComplete : Outcome::kTruncated;
}

}  // namespace

FetchResult FetchFile(const FetchPlan& plan) {
    FetchResult result;
    result.connectNs = MonotonicNs();
    ClientConn conn;
    if (!conn.Connect(plan.host, plan.port) ||
        !conn.Send(FileRequest(plan.file->name, plan.rangeStart, plan.credentials))) {
        // A server that is busy may answer and close before the request is all sent.
        std::string early;
        // Unless the busy text is found here, the outcome stays at its default, kNoConnect, for a
        // failed send too.
        if (conn.Fd() >= 0 && conn.ReceiveAll(early, std::chrono::seconds(5)) && early == kBusyText) {
            result.outcome = Outcome::kBusy;
        }
        return result;
    }
    std::string received;
    result.outcome = ReadHead(conn, plan, received, result);
    if (result.outcome != Outcome::kComplete)
        return result;
    const RangeRequest range{plan.rangeStart < 0 ? RangeRequest::kNone : RangeRequest::kFrom,
                             std::max<std::int64_t>(plan.rangeStart, 0)};
    const FilePlan filePlan = PlanFileRange(plan.file->size, range);
    const std::string head = FormatFileHead(filePlan, plan.file->size, plan.file->name);
    // Compares just the head's length, as body bytes may follow in the same buffer. A shorter text
    // differs as well, so the substr below starts within the buffer.
    if (received.compare(0, head.size(), head) != 0) {
        result.outcome = JudgeOther(conn, plan, std::move(received), result);
        return result;
    }
    // Runs on this thread before any body byte is checked; the stall clock of the body starts
    // after it returns.
    if (plan.onHead)
        plan.onHead();
    result.outcome =
        ReadBody(conn, plan, filePlan.start, filePlan.length, received.substr(head.size()), result);
    if (result.outcome == Outcome::kBadBody)
        result.detail = "body differs at offset " + std::to_string(filePlan.start + result.bodyBytes);
    return result;
}

// A new outcome that is the server's fault has to be added to these cases, since the default is
// "no failure".
bool IsFailure(Outcome outcome) {
    switch (outcome) {
        case Outcome::kBadAnswer:
        case Outcome::kBadBody:
        case Outcome::kTruncated:
        case Outcome::kStalled:
            return true;
        default:
            return false;
    }
}
