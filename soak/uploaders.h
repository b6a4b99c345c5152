// Clients that send files to the server's receiving folder as the send page does: honest batches of
// files with awkward names, uploads cut in the middle and resumed, and uploads that break the page's
// protocol, each of which must be refused as the protocol says and create nothing.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "client_conn.h"
#include "received_ledger.h"
#include "tally.h"

struct UploadContext {
    std::uint16_t port = 0;
    SoakClock::time_point end;           // no batch or cycle starts after this
    SoakClock::time_point deadline;      // nothing is retried after this
    std::chrono::milliseconds bodyIdle;  // as the server was started with
};

// A batch the server accepted: its id and secret.
struct UploadBatch {
    std::string id;
    std::string secret;
};

// Offers `files` from 127.0.0.`host` and reads the owner's answer (the soak's uploaders are accepted at
// once). False, with the reason counted, when the server is busy or answers otherwise.
bool OfferBatch(const UploadContext& c, int host, const std::vector<SoakFile>& files, UploadBatch& batch,
                Tally& tally);
// The bytes the server holds of each file of `batch` (POST /send/state); false when it does not answer 200.
bool BatchState(const UploadContext& c, int host, const UploadBatch& batch, std::vector<std::int64_t>& held);

// Batches of 1-5 files of 0 bytes to a few MiB (now and then tens of MiB), two PUTs at a time, until the end.
void RunHonestUploader(int host, const UploadContext& c, ReceivedLedger& ledger, Tally& tally);
// One file at a time, its PUT cut by a hang-up (half of them a reset), then the rest after /send/state.
void RunResumingUploader(int host, const UploadContext& c, ReceivedLedger& ledger, Tally& tally);
// A request that strays from the protocol per cycle, each kind in turn, until the end.
void RunHostileUploader(int host, int index, const UploadContext& c, const ReceivedLedger& ledger,
                        Tally& tally);
