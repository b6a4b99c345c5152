// Where files sent to this computer are received: whether receiving is on, the folder they go to, the
// batches browsers offer and the owner answers, and the files being written between the uploads that
// resume them.
//
// The server's workers call the request side; the window calls the owner's side and is told of offers
// and of ended batches through handlers, which run on a worker's thread and must not wait for anything
// (the window queues what it is told to its own thread). Every call takes the desk's lock only for
// bookkeeping, never across a disk write or a socket.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "receiving/batch_table.h"
#include "receiving/offer.h"
#include "receiving/received_file.h"

// What the owner is asked about one offer.
struct OfferNotice {
    std::string id;
    std::uint32_t address = 0;  // network order, as the server reads it
    // Per file: the name it will be saved under (the safe name, numbered where it clashes with a file in
    // the folder or an earlier one of the batch; a file that appears meanwhile may number it further)
    // and its size.
    std::vector<OfferedFile> files;
    std::uint64_t total = 0;
    // The bytes the folder's disk would have free after the batch; none when it cannot be asked, 0 when
    // the batch would not fit (it is offered all the same: the owner may make room).
    std::optional<std::uint64_t> freeAfter;
};

// What the owner is told when a batch ends.
struct BatchReport {
    enum How {
        kComplete,  // every file arrived
        kDeclined,  // the owner declined, or did not answer in time
        kEnded,     // receiving was switched off, the address disabled, or the batch idle too long
    };
    std::string id;
    std::uint32_t address = 0;
    How how = kComplete;
    std::vector<std::string> saved;  // the names the arrived files were given, in the batch's order
};

// What a wait by the page learns (kWaiting, kAccepted with the secret, kDeclined, kEnded), or kUnknown
// when the batch is not the address's.
struct WaitAnswer {
    BatchAnswer answer = BatchAnswer::kUnknown;
    BatchState state = BatchState::kWaiting;
    std::string secret;
};

// One upload the desk lets start: the file to write the rest of the body into, from file->Received() on.
struct UploadTicket {
    BatchAnswer answer = BatchAnswer::kUnknown;
    // kOk without a file: it could not be made, and nothing was; `noRoom` when the disk cannot hold it
    // (507), else another failure (500).
    bool noRoom = false;
    bool ended = false;                  // kUnknown: the batch was ended by the owner or by time (410)
    std::unique_ptr<IncomingFile> file;  // kOk: the file, owned by the upload until FinishUpload
    std::string savedName;               // kDone: the name the file was given
    std::string safeName;                // kOk: the name to give it once whole
};

// One file being sent now, for the window to show.
struct UploadProgress {
    std::string id;
    std::size_t index = 0;  // the file's place in its batch's offer
    std::uint32_t address = 0;
    std::string name;  // the safe name it will be saved under (numbered, perhaps, when it is named)
    std::uint64_t received = 0;
    std::uint64_t size = 0;
};

class ReceivingDesk {
public:
    using OfferHandler = std::function<void(const OfferNotice&)>;
    using ReportHandler = std::function<void(const BatchReport&)>;

    explicit ReceivingDesk(BatchLimits limits = {}, std::function<std::string()> makeToken = {});
    ~ReceivingDesk();
    ReceivingDesk(const ReceivingDesk&) = delete;
    ReceivingDesk& operator=(const ReceivingDesk&) = delete;

    // The owner's side (the window's thread).
    //
    // Switches receiving on into the folder `path` (made 0700 when missing, see ReceiveFolder): false,
    // with `why` in a few words, when the folder is refused. `keepFree` and `way`: ReceiveFolder's.
    bool SwitchOn(const std::string& path, std::string& why, std::uint64_t keepFree = kKeepFree,
                  UnseenWay way = UnseenWay::kUnnamedFile);
    // Ends every batch (the files being written are dropped) and refuses new ones.
    void SwitchOff();
    bool IsOn() const;
    // Set before the server starts; called on workers, they must return at once.
    void SetHandlers(OfferHandler onOffer, ReportHandler onReport);
    // The owner's answer to offer `id`; false when it is not waiting any more.
    bool Answer(const std::string& id, bool accept);
    // Accepts every later offer of `address` (and `id`, waiting now, when given) until the program ends.
    void AcceptAlwaysFrom(std::uint32_t address, const std::string& id = {});
    // The owner disabled `address`: its batches end, their unfinished files are dropped, and its later
    // offers are asked about again.
    void EndAddress(std::uint32_t address);
    // Ends what has run out (unanswered offers, idle batches); the window calls it every few seconds.
    void Expire(BatchClock::time_point now = BatchClock::now());

    // The request side (workers and upload threads). `address` in network order.
    //
    // A new offer of `files` (as ParseOffer read them): the batch id, or "" when the limits leave no
    // room for another offer (503: BatchTable::MayOffer, asked before any name is looked at). Tells the owner
    // (or accepts at once, see AcceptAlwaysFrom).
    std::string Offer(std::uint32_t address, const std::vector<OfferedFile>& files,
                      BatchClock::time_point now = BatchClock::now());
    WaitAnswer Wait(const std::string& id, std::uint32_t address) const;
    // Per file, the bytes received so far.
    BatchAnswer Received(const std::string& id, std::uint32_t address, const std::string& secret,
                         std::vector<std::uint64_t>& received) const;
    // Starts sending the rest of file `index`, `length` bytes. With kOk the caller writes into
    // ticket.file and then calls FinishUpload, whatever happens.
    UploadTicket BeginUpload(const std::string& id, std::uint32_t address, const std::string& secret,
                             std::size_t index, std::uint64_t length,
                             BatchClock::time_point now = BatchClock::now());
    // Whether the upload may go on (receiving on, the batch not ended).
    bool MayGoOn(const std::string& id, std::size_t index) const;
    // Ends an upload: names the file when it is whole (the name given, "" when that failed or it is not
    // whole), else keeps it for a resumed upload while its batch lives (within keptPerAddress and
    // keptInAll: over them the oldest kept file is given up and starts again from its first byte). Tells the
    // owner when the batch is then complete.
    std::string FinishUpload(const std::string& id, std::size_t index, UploadTicket ticket,
                             BatchClock::time_point now = BatchClock::now());

    // How many uploads run now.
    int Uploads() const;
    // An upload of file `index` has `received` bytes of the file in all. Cheap: the upload calls it
    // after every read, and the window reads the figures when it draws (Uploading).
    void Progress(const std::string& id, std::size_t index, std::uint64_t received);
    // The files being sent now, in the batches' order.
    std::vector<UploadProgress> Uploading() const;

private:
    // A batch's files beside its row in the table. A batch that completed or was ended stays here
    // (without files) for as long as an offer may wait, so that its page learns what became of it.
    struct Files {
        enum Phase { kLive, kComplete, kEnded };
        std::uint32_t address = 0;
        Phase phase = kLive;
        bool accepted = false;
        std::string secret;  // copied at the first upload, for the page that asks again after the end
        BatchClock::time_point since;  // when it completed or ended
        std::vector<std::string> safeNames;
        std::vector<std::unique_ptr<IncomingFile>> incoming;  // between uploads; null while one runs
        std::vector<std::string> saved;                       // "" until the file has its name
        std::vector<std::uint64_t> sizes;
        std::vector<std::optional<std::uint64_t>> uploading;  // the bytes so far while an upload runs
        std::vector<BatchClock::time_point> keptAt;           // when incoming[i] was kept
        std::map<std::string, unsigned> nextNumber;           // per safe name, the first number not yet given
    };

    // Ends the batches `ids` that the table has just removed: drops their unfinished files and makes
    // the reports to send once the lock is let go.
    void EndLocked(const std::vector<std::string>& ids, BatchClock::time_point now,
                   std::vector<BatchReport>& reports);
    void Report(const std::vector<BatchReport>& reports) const;
    // Where the numbered names of `safeName` in batch `id` go on from.
    unsigned NextNumber(const std::string& id, const std::string& safeName) const;
    // Gives up the oldest kept files (of `address`, then of everybody) while more are kept than the
    // limits allow, into `givenUp` for the caller to close once the lock is let go.
    void GiveUpKeptOverLimits(std::uint32_t address, std::vector<std::unique_ptr<IncomingFile>>& givenUp);

    const BatchLimits m_limits;
    BatchTable m_table;
    mutable std::mutex m_mutex;                     // guards everything below; the table has its own
    std::shared_ptr<const ReceiveFolder> m_folder;  // null while receiving is off
    OfferHandler m_onOffer;
    ReportHandler m_onReport;
    std::set<std::uint32_t> m_acceptAlways;
    std::map<std::string, Files> m_files;
};
