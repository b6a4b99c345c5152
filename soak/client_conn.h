// The client side of the soak: a connection from a chosen loopback address, and one request for a
// shared file read and checked byte for byte as it arrives.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "content.h"
#include "platform/socket.h"

using SoakClock = std::chrono::steady_clock;

// Nanoseconds of the monotonic clock, which every process of the machine shares.
std::int64_t MonotonicNs();

class ClientConn {
public:
    // Connects from 127.0.0.`host` to 127.0.0.1:`port`; false when it cannot.
    bool Connect(int host, std::uint16_t port);
    // Sends all of `bytes` without SIGPIPE; false when the connection failed first.
    bool Send(std::string_view bytes);
    // What one receive gave: bytes (> 0), the server's end (0), a failure or reset (-1), or nothing
    // within `wait` (-2).
    ssize_t Receive(char* buffer, std::size_t size, std::chrono::milliseconds wait);
    // Everything until the server's end, at most `cap` bytes kept (the rest counted in `*more`), waiting
    // at most `wait` for each byte. Returns false when the wait ran out first.
    bool ReceiveAll(std::string& out, std::chrono::milliseconds wait, std::size_t cap = 1 << 20,
                    std::int64_t* more = nullptr);
    // Closes; with `reset`, by a TCP reset instead of an orderly end.
    void HangUp(bool reset);
    int Fd() const { return m_socket.Get(); }

private:
    Socket m_socket;
};

// The request line and head a soak client sends for `name`.
std::string FileRequest(const std::string& name, std::int64_t rangeStart, const std::string& credentials);

enum class Outcome {
    kComplete,   // the whole answer as the head announced, every byte right, then the server's end
    kBusy,       // exactly the busy text
    kNotFound,   // exactly the not-found answer, where that is allowed
    kDenied,     // exactly the challenge or the waiting page, where that is allowed
    kHungUp,     // the client hung up as planned, every byte until then right
    kCut,        // the soak's end came first, every byte until then right
    kNoConnect,  // the connection could not be made
    kBadAnswer,  // an answer that is none of the allowed ones
    kBadBody,    // a byte of the body differs from the file
    kTruncated,  // the server ended before the announced length
    kStalled,    // no byte for the stall bound
};

// A file request and what may answer it.
struct FetchPlan {
    int host = 0;
    std::uint16_t port = 0;
    const SoakFile* file = nullptr;
    std::int64_t rangeStart = -1;   // -1: no Range
    std::int64_t hangUpAfter = -1;  // body bytes after which the client hangs up; -1: never
    bool resetOnHangUp = false;
    bool notFoundAllowed = false;
    bool deniedAllowed = false;
    std::string credentials;  // sent with Basic when not empty
    SoakClock::time_point deadline;
    std::chrono::milliseconds stallBound{30'000};
    std::function<void()> onHead;             // runs once the file's head has arrived
    const std::atomic<bool>* stop = nullptr;  // ends the wait for more bytes (as kCut) when set
};

struct FetchResult {
    Outcome outcome = Outcome::kNoConnect;
    std::int64_t bodyBytes = 0;  // body bytes received and checked
    std::int64_t connectNs = 0;  // before the connect
    std::int64_t firstByteNs = 0;
    std::string detail;  // for a failure: what arrived
};

FetchResult FetchFile(const FetchPlan& plan);

// Whether the outcome is a fault of the server.
bool IsFailure(Outcome outcome);
