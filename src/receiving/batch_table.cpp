/*
 * Tracks each batch from offer to removal in one vector behind one mutex: public calls take the
 * lock, private helpers expect it held and must not take it again. An offer enters waiting, an
 * answer makes it accepted with a secret or declined, and uploads then need that secret.
 * BeginUpload marks a file as uploading and EndUpload unmarks it; between the two the writer polls
 * MayGoOn. Limits are counted afresh from the vector, so no separate counters can drift. A batch
 * leaves when its last file is whole, when it expires, or when it is ended from outside.
 */
#include "receiving/batch_table.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <stdexcept>
#include <utility>

std::string RandomToken() {
    unsigned char bytes[16];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0 && errno != EINTR) {
            // Without the kernel's random source no secret can be made: better no batch than a guessable one.
            throw std::runtime_error("getrandom failed");
        }
        // A read cut short by a signal (EINTR) adds 0 and a partial one adds what came, so the
        // loop goes on until all 16 bytes are filled.
        got += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    for (const unsigned char b : bytes) {
        // High nibble first: 0x3f becomes "3f".
        token += kHex[b >> 4];
        token += kHex[b & 15];
    }
    return token;
}

bool SameToken(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    // Differences are gathered with OR instead of returning at the first one, which would make the
    // time tell how many leading characters match. Only the length check leaves early.
    unsigned char differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        differ |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return differ == 0;
}

BatchTable::BatchTable(BatchLimits limits, std::function<std::string()> makeToken)
    : m_limits(limits), m_makeToken(makeToken ? std::move(makeToken) : RandomToken) {}

// Needs the lock held, and the pointer is good only until m_batches changes. A batch of another
// address gives nullptr just like an unknown id, so callers cannot tell the two apart.
BatchTable::Batch* BatchTable::Find(const std::string& id, std::uint32_t address) {
    for (Batch& batch : m_batches) {
        if (batch.address == address && SameToken(batch.id, id)) {
            return &batch;
        }
    }
    return nullptr;
}

const BatchTable::Batch* BatchTable::Find(const std::string& id, std::uint32_t address) const {
    return const_cast<BatchTable*>(this)->Find(id, address);
}

int BatchTable::Count(std::uint32_t address, What what) const {
    int count = 0;
    for (const Batch& batch : m_batches) {
        if (address != 0 && batch.address != address) {
            continue;
        }
        // Declined batches count as neither waiting nor open, so they take no room while they
        // linger. Uploads are counted per file, not per batch.
        switch (what) {
            case What::kWaiting:
                count += batch.state == BatchState::kWaiting ? 1 : 0;
                break;
            case What::kOpen:
                count += batch.state == BatchState::kWaiting || batch.state == BatchState::kAccepted ? 1 : 0;
                break;
            case What::kUploads:
                count += static_cast<int>(std::count_if(batch.files.begin(), batch.files.end(),
                                                        [](const FileState& f) { return f.uploading; }));
                break;
        }
    }
    return count;
}

bool BatchTable::MayOfferLocked(std::uint32_t address) const {
    // Address 0 is refused because Count would read it as everybody. With the default limits, an
    // address with one accepted batch may offer again (0 waiting < 1, 1 open < 2); after that
    // offer both bounds are reached.
    return address != 0 && Count(address, What::kWaiting) < m_limits.waitingPerAddress &&
           Count(0, What::kWaiting) < m_limits.waitingInAll &&
           Count(address, What::kOpen) < m_limits.openPerAddress &&
           Count(0, What::kOpen) < m_limits.openInAll;
}

bool BatchTable::MayOffer(std::uint32_t address) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return MayOfferLocked(address);
}

std::string BatchTable::Offer(std::uint32_t address, std::vector<OfferedFile> files,
                              BatchClock::time_point now) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Checked again under the lock that also covers the insertion, so two offers at once cannot
    // both take the last place after each was told yes by MayOffer.
    if (files.empty() || !MayOfferLocked(address)) {
        return {};
    }
    Batch batch;
    // Drawn before the batch enters the table: if the token source throws, nothing has been added.
    batch.id = m_makeToken();
    batch.address = address;
    batch.since = now;
    for (OfferedFile& file : files) {
        batch.files.push_back(FileState{std::move(file)});
    }
    m_batches.push_back(std::move(batch));
    return m_batches.back().id;
}

bool BatchTable::Answer(const std::string& id, bool accept, BatchClock::time_point now) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Batch& batch : m_batches) {
        if (SameToken(batch.id, id) && batch.state == BatchState::kWaiting) {
            batch.state = accept ? BatchState::kAccepted : BatchState::kDeclined;
            if (accept) {
                batch.secret = m_makeToken();
            }
            // Restarts the clock for the new state: idleFor now runs for an accepted batch,
            // answerWithin for a declined one.
            batch.since = now;
            return true;
        }
    }
    return false;
}

BatchAnswer BatchTable::State(const std::string& id, std::uint32_t address, BatchState& state,
                              std::string& secret) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Batch* batch = Find(id, address);
    if (batch == nullptr) {
        return BatchAnswer::kUnknown;
    }
    state = batch->state;
    secret = batch->state == BatchState::kAccepted ? batch->secret : std::string();
    return BatchAnswer::kOk;
}

BatchAnswer BatchTable::Received(const std::string& id, std::uint32_t address, const std::string& secret,
                                 std::vector<std::uint64_t>& received) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Batch* batch = Find(id, address);
    if (batch == nullptr) {
        return BatchAnswer::kUnknown;
    }
    // The state is tested first because a batch that was not accepted has an empty secret, which
    // an empty one from the request would equal.
    if (batch->state != BatchState::kAccepted || !SameToken(batch->secret, secret)) {
        return BatchAnswer::kForbidden;
    }
    received.clear();
    for (const FileState& file : batch->files) {
        received.push_back(file.received);
    }
    return BatchAnswer::kOk;
}

UploadStart BatchTable::BeginUpload(const std::string& id, std::uint32_t address, const std::string& secret,
                                    std::size_t index, std::uint64_t length, BatchClock::time_point now) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Batch* batch = Find(id, address);
    if (batch == nullptr || index >= batch->files.size()) {
        return {BatchAnswer::kUnknown};
    }
    if (batch->state != BatchState::kAccepted || !SameToken(batch->secret, secret)) {
        return {BatchAnswer::kForbidden};
    }
    FileState& file = batch->files[index];
    if (file.whole) {
        return {BatchAnswer::kDone};
    }
    // One upload per file: a retry while the interrupted one still holds the file waits for it to end.
    if (file.uploading || Count(address, What::kUploads) >= m_limits.uploadsPerAddress ||
        Count(0, What::kUploads) >= m_limits.uploadsInAll) {
        return {BatchAnswer::kBusy};
    }
    // Cannot wrap, as EndUpload caps received at the offered size. For a file of 1000 bytes with
    // 400 received, only a length of 600 is taken, from offset 400; a length of 1000 gets
    // kConflict with 400, telling the sender where to resume.
    if (length != file.offered.size - file.received) {
        return {BatchAnswer::kConflict, file.received};
    }
    // Holds the file's place until EndUpload: it counts towards the limits and keeps Expire from
    // ending the batch as idle. The received count stays as it was until then.
    file.uploading = true;
    batch->since = now;
    return {BatchAnswer::kOk, file.received};
}

void BatchTable::EndUpload(const std::string& id, std::size_t index, std::uint64_t received, bool whole,
                           BatchClock::time_point now) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = std::find_if(m_batches.begin(), m_batches.end(),
                                 [&](const Batch& batch) { return SameToken(batch.id, id); });
    if (it == m_batches.end() || index >= it->files.size()) {
        return;  // ended meanwhile (the owner disabled the address): the caller has dropped its file
    }
    FileState& file = it->files[index];
    file.uploading = false;
    file.received = std::min(received, file.offered.size);
    // The caller's word, not derived from the byte count: a file with all its bytes but not whole
    // can still be begun again, with length 0.
    file.whole = whole;
    it->since = now;
    if (std::all_of(it->files.begin(), it->files.end(), [](const FileState& f) { return f.whole; })) {
        // The last whole file ends the batch, so later calls with this id find nothing.
        m_batches.erase(it);
    }
}

void BatchTable::Forget(const std::string& id, std::size_t index) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Batch& batch : m_batches) {
        // A running upload will set the count itself when it ends, and a whole file has nothing
        // left to resend, so both are left alone.
        if (SameToken(batch.id, id) && index < batch.files.size() && !batch.files[index].uploading &&
            !batch.files[index].whole) {
            batch.files[index].received = 0;
        }
    }
}

bool BatchTable::MayGoOn(const std::string& id, std::size_t index) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Batch& batch : m_batches) {
        if (SameToken(batch.id, id)) {
            return index < batch.files.size() && batch.files[index].uploading;
        }
    }
    return false;
}

std::vector<std::string> BatchTable::EndWhere(const std::function<bool(const Batch&)>& ends) {
    std::vector<std::string> ended;
    std::erase_if(m_batches, [&](const Batch& batch) {
        if (!ends(batch)) {
            return false;
        }
        // The id is copied out before the erase destroys the batch.
        ended.push_back(batch.id);
        return true;
    });
    return ended;
}

std::vector<std::string> BatchTable::Expire(BatchClock::time_point now) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Batch& batch : m_batches) {
        if (batch.state == BatchState::kWaiting && now - batch.since >= m_limits.answerWithin) {
            batch.state = BatchState::kDeclined;
            // Restarting the clock keeps the batch through the pass below. With the default 120
            // seconds, an offer made at 0 and checked at 120 becomes declined, and is removed from
            // 240 on.
            batch.since = now;
        }
    }
    return EndWhere([&](const Batch& batch) {
        const bool uploading = std::any_of(batch.files.begin(), batch.files.end(),
                                           [](const FileState& f) { return f.uploading; });
        // A declined batch stays as long as an offer may wait, for its page to learn the answer.
        return (batch.state == BatchState::kDeclined && now - batch.since >= m_limits.answerWithin) ||
               (batch.state == BatchState::kAccepted && !uploading && now - batch.since >= m_limits.idleFor);
    });
}

std::vector<std::string> BatchTable::EndAddress(std::uint32_t address) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Batches go even with uploads running: their writers learn it from MayGoOn, and their later
    // EndUpload changes nothing.
    return EndWhere([address](const Batch& batch) { return batch.address == address; });
}

std::vector<std::string> BatchTable::EndAll() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return EndWhere([](const Batch&) { return true; });
}

int BatchTable::Uploads() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return Count(0, What::kUploads);
}
