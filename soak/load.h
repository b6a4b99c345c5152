// The soak's load, run in a process of its own so that the server process's memory is only the
// server's: parallel downloads, hostile clients, probes from addresses that may or may not be let in,
// and bursts of connections past the worker limit.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "client_conn.h"
#include "received_ledger.h"
#include "scenario.h"
#include "tally.h"

struct LoadOptions {
    std::uint16_t port = 0;
    std::chrono::seconds duration{120};
    std::chrono::seconds grace{20};  // running downloads may finish this long after the duration
    int downloads = 80;
    int hostile = 20;
    int neverProbes = 2;
    int toggledProbes = 4;
    int burstSize = 140;
    std::chrono::seconds burstEvery{8};
    std::chrono::milliseconds headTimeout{4000};  // as the server was started with
    std::chrono::milliseconds sendIdle{3000};
    std::chrono::milliseconds bodyIdle{3000};
    // Checked received files beyond this many bytes are removed as the load goes on, oldest first.
    std::int64_t keepReceived = std::int64_t{512} << 20;
};

// A file answer that a toggled address got: the server decided between the two instants.
struct ToggledAnswer {
    int host;
    std::int64_t connectNs;
    std::int64_t firstByteNs;
};

// Runs the whole load and returns when every client thread has ended (the duration, then at most the
// grace and the hostile clients' own bounds). Counts go to `tally`; what the uploaders sent and were
// answered goes to `ledger`, whose scans of the receiving folder run as long as the load.
void RunLoad(const Scenario& scenario, const LoadOptions& options, Tally& tally,
             std::vector<ToggledAnswer>& toggledAnswers, ReceivedLedger& ledger);

// Holds `count` downloads of the large files from the download addresses until `stop`; `onReceiving`
// runs each time one has its head and begins to receive. Every download is checked byte for byte;
// a download that the server's end cuts short counts as "held.cut", any other fault as a failure.
void HoldDownloads(const Scenario& scenario, std::uint16_t port, int count, const std::atomic<bool>& stop,
                   const std::function<void()>& onReceiving, Tally& tally);
