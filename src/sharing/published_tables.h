// The tables by which the window tells the server what is shared and who may download.
//
// The GUI thread replaces a table whole; worker threads read it. A reader takes one snapshot per
// request and keeps it to the end, so it sees each table whole, before or after a replacement, never
// half built, and the shared paths and names always as one pair.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sharing/shared_file.h"

inline constexpr int MAX_SHARED_FILES = 100;
inline constexpr int MAX_ALLOWED_ADDRS = 100;

// The shared files as the server reads them: entry i of the three belongs to the same shared file.
// Published as one table, so that a name found is always used with its own path and note.
struct SharedFileTable {
    std::vector<std::string> paths;        // full local paths, in the row order of the file list
    std::vector<std::string> names;        // each path's text after its last "/": what browsers ask for
    std::vector<FileIdentity> identities;  // the file each row may send (OpenSharedFile)

    // Lowest index whose name equals `name` byte for byte, or -1.
    int FindName(std::string_view name) const;
};

// A table published whole: Load() gives a snapshot that stays valid and unchanged for as long as the
// caller keeps it; Replace() swaps in a new one in one step. Any thread may Load(); the GUI thread
// alone replaces. The lock is held only to copy a pointer, so neither side ever waits for long.
template <typename T>
class PublishedTable {
public:
    PublishedTable() : m_table(std::make_shared<const T>()) {}
    std::shared_ptr<const T> Load() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_table;
    }
    void Replace(std::shared_ptr<const T> table) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_table.swap(table);
        // The old table is released after the lock, by `table`, when no reader holds it any more.
    }

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<const T> m_table;
};

using AddressTable = std::vector<std::uint32_t>;  // IPv4 addresses, network byte order

extern PublishedTable<SharedFileTable> g_sharedFiles;
extern PublishedTable<AddressTable> g_allowedAddrs;

// The name under which a path is listed: the text after its last "/", or the whole path when it
// holds none.
std::string SharedNameOf(std::string_view path);

// Replaces the shared file tables with `paths` and what their rows noted, `identities` (entry i for path
// i; as many as paths), in order, up to (not including) the first empty path. The caller keeps to
// MAX_SHARED_FILES paths; a path may be as long as Linux allows, none is cut. Returns true.
bool PublishSharedFiles(const std::vector<std::string>& paths, const std::vector<FileIdentity>& identities);

// The same for a caller that keeps no notes: each file is noted as it is now (NoteSharedFile).
bool PublishSharedFiles(const std::vector<std::string>& paths);

// Replaces the allowed addresses with `addrs`, in order, up to (not including) the first 0 entry.
// Returns true.
bool PublishAllowedAddrs(const std::vector<std::uint32_t>& addrs);

// Whether `addr` (network byte order) equals an entry of `table`.
bool IsAddressAllowed(const AddressTable& table, std::uint32_t addr);
