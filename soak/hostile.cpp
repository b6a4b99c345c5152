#include "hostile.h"

#include <sys/socket.h>

#include <random>
#include <string>
#include <thread>

#include "server/answer.h"

namespace {

enum class Kind { kIdle, kSlow, kHangUp, kStalledReader, kOversized, kGarbage };
const char* const kKindNames[] = {"idle", "slow", "hang_up", "stalled_reader", "oversized_head", "garbage"};

// The verdict of one cycle: "ok" (handled as it must be), "busy" (the busy text, also fine) or a
// failure with what arrived.
struct Verdict {
    bool ok;
    bool busy;
    std::string detail;
};

Verdict Handled() {
    return {true, false, {}};
}
Verdict Busy() {
    return {true, true, {}};
}
Verdict Failed(std::string detail) {
    return {false, false, std::move(detail)};
}

// An answer that a client never let in may get to a request it did send: nothing (the server ended it
// first), exactly the challenge, or exactly the busy text.
Verdict JudgeDenied(bool ended, const std::string& answer, bool nothingAllowed, bool challengeAllowed) {
    if (!ended)
        return Failed("the server did not end the connection in time");
    if (answer == kBusyText)
        return Busy();
    if ((nothingAllowed && answer.empty()) || (challengeAllowed && answer == kChallengeText))
        return Handled();
    return Failed(std::to_string(answer.size()) + " bytes: " + answer.substr(0, 120));
}

// Connects, sends nothing: the server must end it, without a byte, once the head time runs out.
Verdict Idle(const HostileContext& c, int host) {
    ClientConn conn;
    if (!conn.Connect(host, c.port))
        return Failed("no connection");
    std::string answer;
    const bool ended = conn.ReceiveAll(answer, c.headTimeout + std::chrono::seconds(5));
    return JudgeDenied(ended, answer, true, false);
}

// Sends a head a byte at a time: at one byte a second it cannot finish within the head time and must
// be ended without a byte; fast enough to finish, it gets the challenge.
Verdict Slow(const HostileContext& c, int host, bool finishes) {
    ClientConn conn;
    if (!conn.Connect(host, c.port))
        return Failed("no connection");
    const std::string head = "GET / HTTP/1.0\r\n\r\n";
    const auto pace =
        finishes ? c.headTimeout / (3 * static_cast<int>(head.size())) : std::chrono::milliseconds(1000);
    std::string answer;
    for (const char byte : head) {
        // The wait for the server's end doubles as the pause between two bytes.
        char buffer[4096];
        const ssize_t n = conn.Receive(buffer, sizeof buffer, pace);
        if (n != -2) {
            if (n > 0)
                answer.append(buffer, static_cast<std::size_t>(n));
            break;
        }
        if (!conn.Send(std::string_view(&byte, 1)))
            break;
    }
    const bool ended = conn.ReceiveAll(answer, c.headTimeout + std::chrono::seconds(5));
    return JudgeDenied(ended, answer, !finishes, finishes);
}

// A whitelisted client that hangs up in the middle of a large download, half of the time by a reset.
Verdict HangUp(const HostileContext& c, std::mt19937& rng) {
    FetchPlan plan;
    plan.host = kHangUpHost;
    plan.port = c.port;
    plan.file = c.scenario.Find("16m.bin");
    plan.hangUpAfter = std::uniform_int_distribution<std::int64_t>(0, plan.file->size / 2)(rng);
    plan.resetOnHangUp = rng() % 2 == 0;
    plan.deadline = c.end + std::chrono::seconds(30);
    const FetchResult result = FetchFile(plan);
    if (result.outcome == Outcome::kBusy)
        return Busy();
    return result.outcome == Outcome::kHungUp ? Handled() : Failed(result.detail);
}

// Asks for a large file, takes the head and a little, then takes nothing: the server must give up
// after its send idle time and end the connection; every byte that came is right.
Verdict StalledReader(const HostileContext& c) {
    ClientConn conn;
    // Larger than what the kernel can hold in flight between the two (socket buffers reach 32 MiB).
    const SoakFile* large = c.scenario.Find("256m.bin");
    const SoakFile& file = large != nullptr ? *large : *c.scenario.Find("16m.bin");
    if (!conn.Connect(kHangUpHost, c.port) || !conn.Send(FileRequest(file.name, -1, "")))
        return Failed("no connection");
    const std::string head = FormatFileHead({200, 0, file.size}, file.size, file.name);
    char buffer[65536];
    const ssize_t n = conn.Receive(buffer, sizeof buffer, std::chrono::seconds(10));
    if (n > 0 && std::string_view(buffer, static_cast<std::size_t>(n)) == kBusyText)
        return Busy();
    if (n <= 0 || std::string_view(buffer, std::min<std::size_t>(n, head.size())) != head)
        return Failed("no head");
    // The stall is the client's behaviour under test, not a wait for the server. The server's send
    // time-out restarts whenever the kernel takes a few more bytes into the stalled queue, so a
    // stall of one time-out is not always enough: five are.
    std::this_thread::sleep_for(5 * c.sendIdle + std::chrono::seconds(2));
    std::string rest(buffer + head.size(), static_cast<std::size_t>(n) - head.size());
    std::int64_t more = 0;
    const bool ended = conn.ReceiveAll(rest, std::chrono::seconds(10), 1 << 20, &more);
    ContentChecker checker(file, 0);
    checker.Feed(rest.data(), rest.size());
    const std::int64_t got = static_cast<std::int64_t>(rest.size()) + more;
    if (!ended || got >= file.size || !checker.Ok())
        return Failed("stalled reader not ended (" + std::to_string(got) + " bytes)");
    return Handled();
}

// A head beyond the server's buffer and without a blank line: the server reads what fits and answers it.
Verdict Oversized(const HostileContext& c, int host) {
    ClientConn conn;
    if (!conn.Connect(host, c.port))
        return Failed("no connection");
    std::string head = "GET / HTTP/1.0\r\n";
    while (head.size() < 70 * 1024)
        head += "X-Padding: " + std::string(100, 'p') + "\r\n";
    conn.Send(head);
    ::shutdown(conn.Fd(), SHUT_WR);
    std::string answer;
    const bool ended = conn.ReceiveAll(answer, c.headTimeout + std::chrono::seconds(5));
    return JudgeDenied(ended, answer, false, true);
}

// Random bytes, sometimes ended by a blank line; the client then ends its side.
Verdict Garbage(const HostileContext& c, int host, std::mt19937& rng) {
    ClientConn conn;
    if (!conn.Connect(host, c.port))
        return Failed("no connection");
    std::string bytes(std::uniform_int_distribution<std::size_t>(1, 4096)(rng), '\0');
    for (char& b : bytes)
        b = static_cast<char>(rng());
    const bool blankLine = rng() % 2 == 0;
    if (blankLine)
        bytes += "\r\n\r\n";
    conn.Send(bytes);
    ::shutdown(conn.Fd(), SHUT_WR);
    std::string answer;
    const bool ended = conn.ReceiveAll(answer, c.headTimeout + std::chrono::seconds(5));
    // Random bytes may hold a blank line of their own or credentials: then the waiting page is right too.
    if (ended && answer.starts_with(kWaitingPageText))
        return Handled();
    return JudgeDenied(ended, answer, true, true);
}

}  // namespace

void RunHostile(int index, const HostileContext& context, Tally& tally) {
    const auto kind = static_cast<Kind>(index % 6);
    const int host = kNeverFirst + index % (kNeverLast - kNeverFirst + 1);
    std::mt19937 rng(4000 + index);
    const std::string name = std::string("hostile.") + kKindNames[static_cast<int>(kind)];
    for (int cycle = 0; SoakClock::now() < context.end; ++cycle) {
        // One cycle per 100 ms at most: twenty clients that misbehave, not a flood of connections.
        const auto next = SoakClock::now() + std::chrono::milliseconds(100);
        Verdict verdict = Failed("unknown kind");
        switch (kind) {
            case Kind::kIdle:
                verdict = Idle(context, host);
                break;
            case Kind::kSlow:
                verdict = Slow(context, host, cycle % 2 == 1);
                break;
            case Kind::kHangUp:
                verdict = HangUp(context, rng);
                break;
            case Kind::kStalledReader:
                verdict = StalledReader(context);
                break;
            case Kind::kOversized:
                verdict = Oversized(context, host);
                break;
            case Kind::kGarbage:
                verdict = Garbage(context, host, rng);
                break;
        }
        tally.Add(name + (verdict.busy ? ".busy" : verdict.ok ? ".handled" : ".FAIL"));
        if (!verdict.ok) {
            tally.Add("failures");
            tally.Sample(name + ": " + verdict.detail);
        }
        std::this_thread::sleep_until(next);
    }
}
