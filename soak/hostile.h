// Clients that misbehave: they connect and send nothing, send their head a byte at a time, hang up in
// the middle of a download, stop reading, send a head larger than the server takes, or send garbage.
// Each kind checks what the server does with it: the connection ends within its bound, and whatever
// arrives is exactly an answer the client may get.
#pragma once

#include <chrono>
#include <cstdint>

#include "client_conn.h"
#include "scenario.h"
#include "tally.h"

struct HostileContext {
    const Scenario& scenario;
    std::uint16_t port;
    SoakClock::time_point end;  // no cycle starts after this
    std::chrono::milliseconds headTimeout;
    std::chrono::milliseconds sendIdle;
};

// Runs client `index`, whose kind is index % 6, in cycles until the end.
void RunHostile(int index, const HostileContext& context, Tally& tally);
