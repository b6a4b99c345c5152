#include "receiving/receiving_desk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "receiving/received_name.h"

namespace {

// The most names of the folder that one offer's prediction reads into memory; a folder with more is
// asked name by name instead (a look-up per candidate, still linear in the offer's names).
constexpr std::size_t kMaxNamesRead = 100000;

// What the folder holds, read once per offer: a set of its names, or, for a folder too large to read
// whole, a look-up per name.
class FolderNames {
public:
    explicit FolderNames(const ReceiveFolder& folder) : m_dir(folder.Fd()) {
        UniqueFd own(::openat(m_dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        DIR* listing = own.IsOpen() ? ::fdopendir(own.Get()) : nullptr;
        if (listing == nullptr) {
            return;  // asked name by name
        }
        own.Release();  // closedir closes it
        bool whole = true;
        while (const dirent* entry = ::readdir(listing)) {
            if (m_names.size() == kMaxNamesRead) {
                whole = false;
                break;
            }
            m_names.emplace(entry->d_name);
        }
        ::closedir(listing);
        m_read = whole;
        if (!whole) {
            m_names.clear();
        }
    }

    // Whether the folder has something called `name` (a file, a folder, a link, anything).
    bool Has(const std::string& name) const {
        if (m_read) {
            return m_names.count(name) != 0;
        }
        struct stat st {};
        return ::fstatat(m_dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
    }

private:
    int m_dir;
    bool m_read = false;
    std::unordered_set<std::string> m_names;
};

// The names the files will most likely be saved under: Finish takes the first free numbered name when
// the file is whole, so a name taken in the folder or by an earlier file of the batch is numbered. Each
// base name goes on numbering where its last file stopped, so a thousand equal names cost a thousand
// look-ups, not half a million.
std::vector<std::string> PredictNames(const ReceiveFolder& folder,
                                      const std::vector<std::string>& safeNames) {
    const FolderNames inFolder(folder);
    std::unordered_set<std::string> taken;
    std::unordered_map<std::string, unsigned> nextNumber;
    std::vector<std::string> predicted;
    predicted.reserve(safeNames.size());
    for (const std::string& safe : safeNames) {
        unsigned& n = nextNumber[safe];
        n = std::min(n, kMaxNameTries - 1);
        std::string name = NumberedName(safe, n);
        while (n + 1 < kMaxNameTries && (taken.count(name) != 0 || inFolder.Has(name))) {
            name = NumberedName(safe, ++n);
        }
        ++n;
        taken.insert(name);
        predicted.push_back(std::move(name));
    }
    return predicted;
}

}  // namespace

ReceivingDesk::ReceivingDesk(BatchLimits limits, std::function<std::string()> makeToken)
    : m_limits(limits), m_table(limits, std::move(makeToken)) {}

ReceivingDesk::~ReceivingDesk() = default;

bool ReceivingDesk::SwitchOn(const std::string& path, std::string& why, std::uint64_t keepFree,
                             UnseenWay way) {
    auto folder = std::make_shared<const ReceiveFolder>(path, keepFree, way);
    if (!folder->IsOpen()) {
        why = folder->Why();
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_folder = std::move(folder);
    return true;
}

void ReceivingDesk::SwitchOff() {
    std::vector<BatchReport> reports;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_folder.reset();
        EndLocked(m_table.EndAll(), BatchClock::now(), reports);
    }
    Report(reports);
}

bool ReceivingDesk::IsOn() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_folder != nullptr;
}

void ReceivingDesk::SetHandlers(OfferHandler onOffer, ReportHandler onReport) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onOffer = std::move(onOffer);
    m_onReport = std::move(onReport);
}

bool ReceivingDesk::Answer(const std::string& id, bool accept) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_table.Answer(id, accept, BatchClock::now())) {
        return false;
    }
    if (const auto it = m_files.find(id); it != m_files.end()) {
        it->second.accepted = accept;
    }
    return true;
}

void ReceivingDesk::AcceptAlwaysFrom(std::uint32_t address, const std::string& id) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_acceptAlways.insert(address);
    }
    if (!id.empty()) {
        Answer(id, true);
    }
}

void ReceivingDesk::EndAddress(std::uint32_t address) {
    std::vector<BatchReport> reports;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_acceptAlways.erase(address);
        EndLocked(m_table.EndAddress(address), BatchClock::now(), reports);
    }
    Report(reports);
}

void ReceivingDesk::Expire(BatchClock::time_point now) {
    std::vector<BatchReport> reports;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        EndLocked(m_table.Expire(now), now, reports);
        std::erase_if(m_files, [&](const auto& entry) {
            return entry.second.phase != Files::kLive && now - entry.second.since >= m_limits.answerWithin;
        });
    }
    Report(reports);
}

void ReceivingDesk::EndLocked(const std::vector<std::string>& ids, BatchClock::time_point now,
                              std::vector<BatchReport>& reports) {
    for (const std::string& id : ids) {
        const auto it = m_files.find(id);
        if (it == m_files.end() || it->second.phase != Files::kLive) {
            continue;
        }
        Files& files = it->second;
        BatchReport report;
        report.id = id;
        report.address = files.address;
        report.how = files.accepted ? BatchReport::kEnded : BatchReport::kDeclined;
        std::copy_if(files.saved.begin(), files.saved.end(), std::back_inserter(report.saved),
                     [](const std::string& name) { return !name.empty(); });
        reports.push_back(std::move(report));
        // An unfinished file goes with its descriptor (or its hidden name): nothing of it stays visible.
        files.incoming.clear();
        files.phase = Files::kEnded;
        files.since = now;
    }
}

void ReceivingDesk::Report(const std::vector<BatchReport>& reports) const {
    ReportHandler onReport;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        onReport = m_onReport;
    }
    if (onReport) {
        for (const BatchReport& report : reports) {
            onReport(report);
        }
    }
}

std::string ReceivingDesk::Offer(std::uint32_t address, const std::vector<OfferedFile>& files,
                                 BatchClock::time_point now) {
    std::shared_ptr<const ReceiveFolder> folder;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        folder = m_folder;
    }
    // The limits first: an offer that will be refused costs no name made safe and no look-up.
    if (!folder || files.empty() || !m_table.MayOffer(address)) {
        return {};
    }
    OfferNotice notice;
    notice.address = address;
    std::vector<std::string> safeNames;
    std::vector<OfferedFile> safeFiles;
    for (const OfferedFile& file : files) {
        safeNames.push_back(SafeReceivedName(file.name));
        safeFiles.push_back({safeNames.back(), file.size});
        notice.total += file.size;
    }
    const std::vector<std::string> predicted = PredictNames(*folder, safeNames);
    for (std::size_t i = 0; i < files.size(); ++i) {
        notice.files.push_back({predicted[i], files[i].size});
    }
    if (const std::optional<std::uint64_t> free = folder->FreeSpace()) {
        notice.freeAfter = *free > notice.total ? *free - notice.total : 0;
    }

    OfferHandler onOffer;
    bool acceptAtOnce = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_folder != folder) {
            return {};  // switched off (or to another folder) meanwhile
        }
        notice.id = m_table.Offer(address, std::move(safeFiles), now);
        if (notice.id.empty()) {
            return {};
        }
        Files& entry = m_files[notice.id];
        entry.address = address;
        entry.safeNames = std::move(safeNames);
        entry.incoming.resize(files.size());
        entry.saved.resize(files.size());
        entry.uploading.resize(files.size());
        entry.keptAt.resize(files.size());
        for (const OfferedFile& file : files) {
            entry.sizes.push_back(file.size);
        }
        acceptAtOnce = m_acceptAlways.count(address) != 0;
        if (acceptAtOnce && m_table.Answer(notice.id, true, now)) {
            entry.accepted = true;
        }
        onOffer = m_onOffer;
    }
    // The owner is told even of an offer accepted at once: the window shows what arrives.
    if (onOffer) {
        onOffer(notice);
    }
    return notice.id;
}

WaitAnswer ReceivingDesk::Wait(const std::string& id, std::uint32_t address) const {
    WaitAnswer wait;
    std::lock_guard<std::mutex> lock(m_mutex);
    wait.answer = m_table.State(id, address, wait.state, wait.secret);
    if (wait.answer == BatchAnswer::kUnknown) {
        const auto it = m_files.find(id);
        if (it != m_files.end() && it->second.address == address && it->second.phase != Files::kLive) {
            wait.answer = BatchAnswer::kOk;
            wait.state = !it->second.accepted ? BatchState::kDeclined : BatchState::kEnded;
        }
    }
    return wait;
}

BatchAnswer ReceivingDesk::Received(const std::string& id, std::uint32_t address, const std::string& secret,
                                    std::vector<std::uint64_t>& received) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_table.Received(id, address, secret, received);
}

UploadTicket ReceivingDesk::BeginUpload(const std::string& id, std::uint32_t address,
                                        const std::string& secret, std::size_t index, std::uint64_t length,
                                        BatchClock::time_point now) {
    UploadTicket ticket;
    std::shared_ptr<const ReceiveFolder> folder;
    std::uint64_t size = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_files.find(id);
        const UploadStart start = m_table.BeginUpload(id, address, secret, index, length, now);
        ticket.answer = start.answer;
        if (it == m_files.end() || it->second.address != address) {
            ticket.answer = BatchAnswer::kUnknown;
            return ticket;
        }
        Files& files = it->second;
        if (start.answer == BatchAnswer::kUnknown && files.phase != Files::kLive &&
            index < files.saved.size() && SameToken(files.secret, secret)) {
            // The page asks again after the end: the file it sent last has arrived, or the batch ended.
            ticket.answer = files.saved[index].empty() ? BatchAnswer::kUnknown : BatchAnswer::kDone;
            ticket.ended = files.phase == Files::kEnded && files.saved[index].empty();
        }
        if (ticket.answer == BatchAnswer::kDone) {
            ticket.savedName = files.saved[index];
        }
        if (ticket.answer != BatchAnswer::kOk) {
            return ticket;
        }
        files.secret = secret;
        files.uploading[index] = start.offset;
        ticket.safeName = files.safeNames[index];
        ticket.file = std::move(files.incoming[index]);
        folder = m_folder;
        size = length + start.offset;
    }
    if (ticket.file) {
        return ticket;  // resumed: the file was made and reserved by the upload that began it
    }
    // Made outside the lock (the reservation may take a while); the table marks the file as being
    // uploaded, so nothing else touches it meanwhile.
    auto file = folder ? std::make_unique<IncomingFile>(IncomingFile::Create(*folder, size)) : nullptr;
    if (file && file->Status() == CreateStatus::kReady) {
        ticket.file = std::move(file);
        return ticket;
    }
    ticket.noRoom = file && file->Status() == CreateStatus::kNoRoom;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_table.EndUpload(id, index, 0, false, now);
    if (const auto it = m_files.find(id); it != m_files.end()) {
        it->second.uploading[index].reset();
    }
    return ticket;
}

unsigned ReceivingDesk::NextNumber(const std::string& id, const std::string& safeName) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_files.find(id);
    if (it == m_files.end()) {
        return 0;
    }
    const auto next = it->second.nextNumber.find(safeName);
    return next == it->second.nextNumber.end() ? 0 : next->second;
}

bool ReceivingDesk::MayGoOn(const std::string& id, std::size_t index) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_folder != nullptr && m_table.MayGoOn(id, index);
}

std::string ReceivingDesk::FinishUpload(const std::string& id, std::size_t index, UploadTicket ticket,
                                        BatchClock::time_point now) {
    std::unique_ptr<IncomingFile> file = std::move(ticket.file);
    if (!file) {
        return {};
    }
    // Named before the lock is taken (it flushes the file and the folder), and only while the batch
    // lives: a batch the owner ended meanwhile leaves nothing.
    std::string name;
    if (file->Received() == file->Size() && MayGoOn(id, index)) {
        // Files of the batch with the same name go on numbering where the last one stopped: a thousand
        // "IMG.jpg" would otherwise try half a million names between them.
        unsigned number = NextNumber(id, ticket.safeName);
        name = file->Finish(ticket.safeName, &number);
        if (!name.empty()) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (const auto it = m_files.find(id); it != m_files.end()) {
                unsigned& next = it->second.nextNumber[ticket.safeName];
                next = std::max(next, number + 1);
            }
        }
    }
    std::vector<BatchReport> reports;
    std::vector<std::unique_ptr<IncomingFile>> givenUp;  // closed once the lock is let go
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const bool lives = m_table.MayGoOn(id, index);
        const bool named = !name.empty();
        // A whole file that could not be named can only be dropped: it is sent again from the start.
        const std::uint64_t received =
            named ? file->Size() : (file->Received() < file->Size() ? file->Received() : 0);
        m_table.EndUpload(id, index, received, named, now);
        const auto it = m_files.find(id);
        if (it != m_files.end()) {
            Files& files = it->second;
            if (index < files.uploading.size()) {
                files.uploading[index].reset();
            }
            if (named) {
                files.saved[index] = name;
            } else if (lives && received > 0) {
                files.incoming[index] = std::move(file);  // kept for the upload that resumes it
                files.keptAt[index] = now;
                GiveUpKeptOverLimits(files.address, givenUp);
            }
            if (files.phase == Files::kLive && std::none_of(files.saved.begin(), files.saved.end(),
                                                            [](const std::string& s) { return s.empty(); })) {
                files.phase = Files::kComplete;
                files.since = now;
                files.incoming.clear();
                reports.push_back({id, files.address, BatchReport::kComplete, files.saved});
            }
        }
    }
    Report(reports);
    return name;
}

void ReceivingDesk::GiveUpKeptOverLimits(std::uint32_t address,
                                         std::vector<std::unique_ptr<IncomingFile>>& givenUp) {
    for (;;) {
        int ofAddress = 0;
        int inAll = 0;
        // The oldest kept file of the address, and of everybody.
        std::pair<std::string, std::size_t> oldestOfAddress, oldest;
        BatchClock::time_point oldestOfAddressAt = BatchClock::time_point::max();
        BatchClock::time_point oldestAt = oldestOfAddressAt;
        for (const auto& [id, files] : m_files) {
            for (std::size_t i = 0; i < files.incoming.size(); ++i) {
                if (!files.incoming[i]) {
                    continue;
                }
                ++inAll;
                if (files.keptAt[i] < oldestAt) {
                    oldestAt = files.keptAt[i];
                    oldest = {id, i};
                }
                if (files.address == address) {
                    ++ofAddress;
                    if (files.keptAt[i] < oldestOfAddressAt) {
                        oldestOfAddressAt = files.keptAt[i];
                        oldestOfAddress = {id, i};
                    }
                }
            }
        }
        const std::pair<std::string, std::size_t>* drop = ofAddress > m_limits.keptPerAddress
                                                              ? &oldestOfAddress
                                                          : inAll > m_limits.keptInAll ? &oldest
                                                                                       : nullptr;
        if (drop == nullptr) {
            return;
        }
        // Its bytes so far are forgotten with it: the page asks how much has come and sends it all again.
        givenUp.push_back(std::move(m_files[drop->first].incoming[drop->second]));
        m_table.Forget(drop->first, drop->second);
    }
}

void ReceivingDesk::Progress(const std::string& id, std::size_t index, std::uint64_t received) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_files.find(id);
    if (it != m_files.end() && index < it->second.uploading.size() && it->second.uploading[index]) {
        it->second.uploading[index] = received;
    }
}

std::vector<UploadProgress> ReceivingDesk::Uploading() const {
    std::vector<UploadProgress> uploading;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& [id, files] : m_files) {
        for (std::size_t i = 0; i < files.uploading.size(); ++i) {
            if (files.uploading[i]) {
                uploading.push_back(
                    {id, i, files.address, files.safeNames[i], *files.uploading[i], files.sizes[i]});
            }
        }
    }
    return uploading;
}

int ReceivingDesk::Uploads() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_table.Uploads();
}
