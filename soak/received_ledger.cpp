/*
 * Keeps a record of uploads under one mutex and compares the receiving folder with it. A token
 * from Finishing is ended by Answered, which files the upload under its name, or by Abandoned,
 * which moves it to the unanswered list. Scan works beside running uploads and so accepts a
 * nameless file whose size is still being finished, while Check expects a settled folder. File
 * contents are read outside the lock, from copies of the records, so long reads do not hold up the
 * uploaders.
 */
#include "received_ledger.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/unique_fd.h"

namespace {

// Scan only counts such names, since an upload may still be running; the final Check fails any
// leftover name that begins with a dot.
bool IsHiddenPart(const std::string& name) {
    return name.starts_with(".halvane-") && name.ends_with(".part");
}

}  // namespace

std::int64_t ReceivedLedger::Finishing(const SoakFile& file) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The first token is 1. Answered draws its naming order from the same counter, so no value
    // serves twice.
    m_finishing[++m_next] = file;
    return m_next;
}

void ReceivedLedger::Abandoned(std::int64_t token) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto finishing = m_finishing.find(token);
    if (finishing == m_finishing.end())
        return;
    // Copied before the erase, which invalidates the iterator.
    m_unanswered.push_back(finishing->second);
    m_finishing.erase(finishing);
}

bool ReceivedLedger::Answered(std::int64_t token, const std::string& name, const SoakFile& file) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The upload leaves the finishing map and gains its name under one lock, so Scan cannot meet
    // it in neither place.
    m_finishing.erase(token);
    // Must be asked before the assignment below, which creates the entry. A repeated name replaces
    // the old record and starts unchecked, with a new order.
    const bool fresh = m_named.count(name) == 0;
    m_named[name] = {file, false, ++m_next};
    return fresh;
}

void ReceivedLedger::NoteBatch(const std::string& id, const std::string& secret) {
    // Both halves change under one lock, so SomeBatch cannot pair one batch's id with another's
    // secret.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_batch = id;
    m_secret = secret;
}

std::pair<std::string, std::string> ReceivedLedger::SomeBatch() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return {m_batch, m_secret};
}

// Counts a fault twice, under its own key and under "failures", which the verdicts test. It must
// not take m_mutex, because Scan and Check call it with the lock held.
void ReceivedLedger::Fail(Tally& tally, const std::string& key, const std::string& what) const {
    tally.Add(key);
    tally.Add("failures");
    tally.Sample(key + ": " + what);
}

bool ReceivedLedger::CheckContent(const std::string& name, const SoakFile& file, Tally& tally) const {
    // With O_NOFOLLOW a symbolic link under an answered name fails to open, and so is reported as
    // missing.
    const UniqueFd fd(::open((m_folder + "/" + name).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!fd.IsOpen()) {
        Fail(tally, "received.FAIL_missing", "an answer named \"" + name + "\", which is not in the folder");
        return false;
    }
    ContentChecker checker(file, 0);
    std::vector<char> buffer(256 * 1024);
    ssize_t n;
    // Ends with n at 0 at the end of the file, negative on a read error, or positive when the
    // checker refuses a block.
    while ((n = ::read(fd.Get(), buffer.data(), buffer.size())) > 0 &&
           checker.Feed(buffer.data(), static_cast<std::size_t>(n))) {
    }
    // The offset catches a file that is right as far as it goes but ends early: 100 good bytes of
    // 150 leave n at 0 and the offset at 100.
    if (n != 0 || !checker.Ok() || checker.Offset() != file.size) {
        Fail(tally, "received.FAIL_content",
             "\"" + name + "\" differs from what was sent from byte " + std::to_string(checker.Offset()));
        return false;
    }
    tally.Add("received.checked_files");
    tally.Add("received.checked_bytes", file.size);
    return true;
}

void ReceivedLedger::Scan(Tally& tally, std::int64_t keepBytes) {
    std::error_code error;
    std::filesystem::directory_iterator listing(m_folder, error);
    if (error)
        return;  // not made yet: the server process switches receiving on as it starts
    tally.Add("received.scans");
    for (const auto& entry : listing) {
        const std::string name = entry.path().filename().string();
        if (IsHiddenPart(name)) {
            tally.Add("received.hidden_part_seen");
            continue;
        }
        struct stat st {};
        // Only this thread removes named files, and nothing visible may vanish otherwise.
        if (::lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
            Fail(tally, "received.FAIL_visible", "\"" + name + "\" vanished or is not a regular file");
            continue;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto named = m_named.find(name);
        const bool finishing = std::any_of(m_finishing.begin(), m_finishing.end(),
                                           [&](const auto& f) { return f.second.size == st.st_size; });
        // A named file must have its recorded size, and the finishing sizes do not excuse it; they
        // count only for a name not yet answered. A file recorded with 4096 bytes but found with
        // 8192 fails even while another upload of 8192 is finishing.
        if (named != m_named.end() ? named->second.file.size != st.st_size : !finishing)
            Fail(tally, "received.FAIL_visible",
                 "\"" + name + "\" is visible with " + std::to_string(st.st_size) +
                     " bytes, which no upload sent whole");
    }
    std::vector<std::pair<std::string, SoakFile>> unchecked;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& [name, named] : m_named)
            if (!named.checked)
                unchecked.emplace_back(name, named.file);
    }
    for (const auto& [name, file] : unchecked) {
        CheckContent(name, file, tally);
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set even when the content was wrong, so a bad file is reported once and not again at the
        // next scan.
        m_named[name].checked = true;
    }
    RemoveOldest(tally, keepBytes);
}

// Removes one file per round and adds up the rest again. With checked files of 300, 200 and 100
// bytes, oldest first, and a limit of 350, the total of 600 drops to 300 and the loop ends.
void ReceivedLedger::RemoveOldest(Tally& tally, std::int64_t keepBytes) {
    for (;;) {
        std::string oldest;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            std::int64_t bytes = 0, first = 0;
            for (const auto& [name, named] : m_named) {
                // Files not read back yet neither count towards the limit nor get removed, so none
                // goes unchecked.
                if (!named.checked)
                    continue;
                bytes += named.file.size;
                if (oldest.empty() || named.order < first) {
                    oldest = name;
                    first = named.order;
                }
            }
            if (bytes <= keepBytes || oldest.empty())
                return;
            // Forgotten before it goes: once the name is free the server may give it to a new file,
            // whose answer must find no record of this one.
            m_named.erase(oldest);
        }
        ::unlink((m_folder + "/" + oldest).c_str());
        tally.Add("received.removed_by_owner");
    }
}

void ReceivedLedger::FinalCheck(Tally& tally) {
    Check(tally, false, {});
}

void ReceivedLedger::FinalCheckAfterKill(Tally& tally, const std::set<std::string>& kept) {
    Check(tally, true, kept);
}

// Compares in both directions: first each name in the folder against the records, then each record
// against the folder.
void ReceivedLedger::Check(Tally& tally, bool afterKill, const std::set<std::string>& kept) {
    std::error_code error;
    std::filesystem::directory_iterator listing(m_folder, error);
    if (error) {
        Fail(tally, "received.FAIL_folder", "the receiving folder cannot be listed: " + error.message());
        return;
    }
    std::set<std::string> seen;
    for (const auto& entry : listing) {
        const std::string name = entry.path().filename().string();
        seen.insert(name);
        // Names are put into `seen` before this test, and kept ones skip the hidden-file test
        // below.
        if (kept.count(name) != 0)
            continue;
        std::vector<SoakFile> unanswered;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (name.starts_with(".")) {
                Fail(tally, "received.FAIL_hidden_left", "\"" + name + "\" is left in the folder");
                continue;
            }
            if (m_named.count(name) != 0)
                continue;
            unanswered = m_unanswered;
        }
        const auto whole = std::find_if(unanswered.begin(), unanswered.end(), [&](const SoakFile& file) {
            Tally quiet;  // a file of another size or content is not the one, which is no failure yet
            // The size is compared first, so only a likely candidate is read. Without a kill
            // nothing matches, and a nameless file is a failure.
            return afterKill && file.size == static_cast<std::int64_t>(entry.file_size(error)) &&
                   CheckContent(name, file, quiet);
        });
        if (whole != unanswered.end())
            tally.Add("received.whole_unanswered");
        else
            Fail(tally, "received.FAIL_unnamed", "\"" + name + "\" is in the folder, but no answer named it");
    }
    std::map<std::string, Named> named;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        named = m_named;
    }
    for (const auto& [name, entry] : named) {
        if (seen.count(name) == 0) {
            Fail(tally, "received.FAIL_missing",
                 "an answer named \"" + name + "\", which is not in the folder");
            continue;
        }
        // These reads also add to received.checked_files, beside the ones Scan made.
        if (CheckContent(name, entry.file, tally)) {
            tally.Add("received.final_files");
            tally.Add("received.final_bytes", entry.file.size);
        }
    }
}
