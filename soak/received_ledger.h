// What the uploaders know of the server's receiving folder: the names the server's answers gave, with the
// content each stands for, and the files whose last bytes are on their way (the server may name such a
// file before its answer arrives). The folder is checked against it while the load runs and at the end.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "content.h"
#include "tally.h"

class ReceivedLedger {
public:
    explicit ReceivedLedger(std::string folder) : m_folder(std::move(folder)) {}

    // An upload is about to send the last bytes of `file`: until Answered or Abandoned, a visible file
    // of its size that no answer named may be it. Returns a token for those calls.
    std::int64_t Finishing(const SoakFile& file);
    // No answer named it. It is remembered: had the server ended between naming it and answering, the
    // file would be there whole.
    void Abandoned(std::int64_t token);
    // The server's answer named `file` `name`. False when an earlier answer already named a file so that
    // is still there: the server would have given two files one name.
    bool Answered(std::int64_t token, const std::string& name, const SoakFile& file);

    // A batch an honest address holds, for a hostile one to try; empty before the first.
    void NoteBatch(const std::string& id, const std::string& secret);
    std::pair<std::string, std::string> SomeBatch() const;

    // Lists the folder once (the load's watcher): every visible name is a regular file an answer named,
    // of its size, or one of a size being finished. Files already named are read back and checked
    // byte for byte; past `keepBytes` checked bytes in the folder, the oldest checked ones are removed,
    // as an owner moves what arrived elsewhere. Counts and failures go to `tally`. One thread at a time.
    void Scan(Tally& tally, std::int64_t keepBytes);
    // After the server has ended: every file an answer named and that was not removed is there and right,
    // nothing else is visible, and no hidden or half-written file is left.
    void FinalCheck(Tally& tally);
    // After the server was killed: as FinalCheck, but a visible file no answer named may be one whose
    // last bytes had left, if it holds exactly those bytes ("received.whole_unanswered"); and the names
    // in `kept`, files that were in the folder before, are left to the caller.
    void FinalCheckAfterKill(Tally& tally, const std::set<std::string>& kept);

private:
    struct Named {
        SoakFile file;
        bool checked = false;
        std::int64_t order = 0;  // when it was named, for removing the oldest first
    };
    // Reads the file `name` back; false (and a failure noted) when it differs from `file`.
    bool CheckContent(const std::string& name, const SoakFile& file, Tally& tally) const;
    void Fail(Tally& tally, const std::string& key, const std::string& what) const;
    void RemoveOldest(Tally& tally, std::int64_t keepBytes);
    void Check(Tally& tally, bool afterKill, const std::set<std::string>& kept);

    const std::string m_folder;
    mutable std::mutex m_mutex;
    std::map<std::string, Named> m_named;
    std::map<std::int64_t, SoakFile> m_finishing;  // by token
    std::vector<SoakFile> m_unanswered;            // finished, but no answer named them
    std::int64_t m_next = 0;
    std::string m_batch, m_secret;
};
