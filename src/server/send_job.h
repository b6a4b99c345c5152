// Serving a request under /send/ from an allowed client while receiving is on: the page, an offer, a
// wait for the owner's answer, a batch's state, or the rest of one file.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/socket.h"
#include "server/job.h"
#include "server/runtime.h"

class ReceivingDesk;

// One connection whose head names a target under /send/, taken over from the job that received it.
struct SendConnection {
    Socket socket;
    ConnectionSlot slot;     // after the socket: given back before the socket is closed
    std::uint32_t peer = 0;  // network order
    ReceivingDesk* desk = nullptr;
    std::string received;  // the head and whatever bytes of the body came with it
    std::chrono::steady_clock::time_point accepted;
    ConnectionLimits limits;
};

// Whether the head in `received` asks for a target under /send/: its request line's target, read
// leniently (the strict reading follows in ServeSendRequest). Pure.
bool IsSendRequest(std::string_view received);

// Answers the request and closes the connection. An upload that may start runs on a thread of its own
// (counted with the server's, so that a stop waits for it): it never holds a worker of the pool, which
// downloads and knocks need. Worker thread.
void ServeSendRequest(SendConnection connection);
