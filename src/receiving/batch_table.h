// The batches of files that browsers offer to send, from the offer to the owner's answer and the last
// byte: who may send what, how much of each file has come, and how many uploads run at once.
//
// Bookkeeping only: the files being written live with the connections that write them, and the window
// asks the owner. The table is shared by the workers and the window's thread; every call takes its lock
// for a few comparisons and never waits for anything else.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "receiving/offer.h"

using BatchClock = std::chrono::steady_clock;

// Every bound on what allowed clients can make the receiving side hold, in one place. An offer waits for
// the owner; an accepted batch holds its rows in the window and its files' bookkeeping; an upload holds a
// connection, a thread and a file; a cut file kept for its resume holds two descriptors and its reserved
// disk space. The page sends one batch at a time and two of its files at once: the numbers leave it
// room for a second tab, and tie up nothing that downloads and knocks need. What is over a bound is
// refused before any costly work, with 503 and the page's "try again" (a kept file over its bound is
// given up instead: its bytes are sent again, from the start).
struct BatchLimits {
    int waitingPerAddress = 1;
    int waitingInAll = 4;
    // Batches offered and not yet over (waiting, or accepted and not every file whole): 1000 files and
    // their rows each at most (kMaxOfferFiles), so that the window shows at most 8000 arriving rows.
    int openPerAddress = 2;
    int openInAll = 8;
    int uploadsPerAddress = 2;
    int uploadsInAll = 8;
    // Cut files kept between an upload and its resume: two descriptors each, so at most 32 in all.
    int keptPerAddress = 4;
    int keptInAll = 16;
    BatchClock::duration answerWithin = std::chrono::seconds(120);  // then the offer is declined
    BatchClock::duration idleFor = std::chrono::minutes(30);        // then an accepted batch ends
};

enum class BatchState { kWaiting, kAccepted, kDeclined, kEnded };

// What a request about a batch learns.
enum class BatchAnswer {
    kOk,
    kUnknown,    // no such batch, or not this address's: nothing is told about other addresses' batches
    kForbidden,  // the secret is wrong, or the batch is not accepted
    kBusy,       // a limit is reached: try again later
    kConflict,   // the upload does not continue where the file stands (its length is not what is left)
    kDone,       // that file has already come whole
};

// The result of asking to send the rest of a file: where its bytes go on from.
struct UploadStart {
    BatchAnswer answer = BatchAnswer::kUnknown;
    std::uint64_t offset = 0;  // kOk: the bytes already received, which the upload continues after
};

class BatchTable {
public:
    // `makeToken` gives the batches' ids and secrets: 32 lowercase hex characters that nobody can guess
    // (the default draws 128 bits from the kernel's random source).
    explicit BatchTable(BatchLimits limits = {}, std::function<std::string()> makeToken = {});

    // A new waiting batch of `files` (named as they will be saved: the caller makes them safe) from
    // `address`: its id, or "" when MayOffer(address) is false.
    std::string Offer(std::uint32_t address, std::vector<OfferedFile> files, BatchClock::time_point now);
    // Whether the limits leave room for another offer of `address`: fewer offers waiting than
    // waitingPerAddress (waitingInAll of everybody) and fewer open batches than openPerAddress
    // (openInAll). Asked before the offer's names are looked at: refusing is the cheap part.
    bool MayOffer(std::uint32_t address) const;

    // The owner's answer. Accepting gives the batch its secret, which only a wait by its own address
    // will read. False when the batch is not waiting any more (ended, timed out, answered).
    bool Answer(const std::string& id, bool accept, BatchClock::time_point now);

    // The batch's state, for a wait by `address` (kUnknown: not its batch). `secret` is set when it is
    // accepted.
    BatchAnswer State(const std::string& id, std::uint32_t address, BatchState& state,
                      std::string& secret) const;

    // Per file of the batch, the bytes received so far (for a page that resumes).
    BatchAnswer Received(const std::string& id, std::uint32_t address, const std::string& secret,
                         std::vector<std::uint64_t>& received) const;

    // Starts an upload of file `index` of `length` bytes. kOk only when `length` is exactly what is left
    // of the file, the secret and the address are the batch's, and the limits leave room; the caller
    // then writes from `offset` on and ends with EndUpload, whatever happens.
    UploadStart BeginUpload(const std::string& id, std::uint32_t address, const std::string& secret,
                            std::size_t index, std::uint64_t length, BatchClock::time_point now);
    // The upload of file `index` took `received` bytes in all (from 0); `whole` when the file now has its
    // name. Frees the upload's place.
    void EndUpload(const std::string& id, std::size_t index, std::uint64_t received, bool whole,
                   BatchClock::time_point now);

    // The file `index` of batch `id`, not being uploaded, starts again from its first byte: the file
    // kept for its resume was given up.
    void Forget(const std::string& id, std::size_t index);

    // Whether the upload of file `index` may go on: false once its batch has ended (the owner disabled
    // the address or switched receiving off, or it ran out), so that the writer drops the file.
    bool MayGoOn(const std::string& id, std::size_t index) const;

    // Ends what has run out: waiting offers unanswered for answerWithin become declined, batches idle
    // (no upload running) for idleFor, or declined ones no longer asked about, are removed. Returns the
    // ids removed, whose unfinished files the caller drops.
    std::vector<std::string> Expire(BatchClock::time_point now);

    // Ends every batch of `address` (the owner disabled it), or of everybody (receiving switched off):
    // their ids, whose unfinished files the caller drops.
    std::vector<std::string> EndAddress(std::uint32_t address);
    std::vector<std::string> EndAll();

    // How many uploads run now, in all.
    int Uploads() const;

private:
    struct FileState {
        OfferedFile offered;
        std::uint64_t received = 0;
        bool whole = false;
        bool uploading = false;
    };
    struct Batch {
        std::string id;
        std::string secret;
        std::uint32_t address = 0;
        BatchState state = BatchState::kWaiting;
        std::vector<FileState> files;
        BatchClock::time_point since;  // offered, or the last upload's start or end
    };

    Batch* Find(const std::string& id, std::uint32_t address);
    const Batch* Find(const std::string& id, std::uint32_t address) const;
    enum class What { kWaiting, kOpen, kUploads };
    // Waiting offers, open batches or uploads running, of `address`, or of everybody for 0 (no client
    // has it).
    int Count(std::uint32_t address, What what) const;
    bool MayOfferLocked(std::uint32_t address) const;
    std::vector<std::string> EndWhere(const std::function<bool(const Batch&)>& ends);

    const BatchLimits m_limits;
    const std::function<std::string()> m_makeToken;
    mutable std::mutex m_mutex;
    std::vector<Batch> m_batches;  // few: the open ones and the declined ones kept for their pages
};

// 32 lowercase hex characters of 128 bits from getrandom(2).
std::string RandomToken();

// Whether two tokens are equal, in a time that does not depend on where they differ.
bool SameToken(const std::string& a, const std::string& b);
