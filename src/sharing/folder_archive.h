// A shared folder as one ZIP archive: which files go in (the walk), where each byte of the archive
// lies (the layout) and the bytes that are not the files' own (headers, descriptors, the directory).
//
// Entries are stored, not compressed, and each file's CRC-32 follows its bytes in a data descriptor, so
// the archive's length is known from the walk alone and the first byte goes out before any file is
// read. The layout is a pure function of the walk's entries, which the walk sorts: the same folder
// gives the same archive byte for byte on every request, which is what lets a client resume it. No Qt.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sharing/notify_text.h"

// The most entries (files and folders) and the deepest nesting an archive may have; a folder over them
// is not served at all rather than served cut. 200000 entries is far above a photo album or a source
// tree and keeps a walk's memory (an entry is its name and some 80 bytes) in tens of megabytes; the
// directory of ZIP64 takes them all. Depth 64 keeps a walk's open folders to 64 descriptors.
inline constexpr std::size_t kMaxArchiveEntries = 200000;
inline constexpr int kMaxArchiveDepth = 64;
// The names of all entries together: bounds the directory the walk builds in memory.
inline constexpr std::size_t kMaxArchiveNameBytes = std::size_t{64} << 20;

// One entry: a folder (its name ends in "/") or a regular file, as the walk found it.
struct ArchiveEntry {
    std::string name;      // in the archive: the top folder's name, then the relative path
    std::string relative;  // below the shared folder ("" for the top folder itself)
    bool folder = false;
    std::uint64_t size = 0;
    std::uint32_t mode = 0;  // the st_mode written into the directory
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t mtimeNs = 0;
    std::int64_t ctimeNs = 0;
    std::uint16_t dosTime = 0;
    std::uint16_t dosDate = 0;
};

struct FolderWalk {
    enum Result { kOk, kNotFolder, kTooLarge, kBusy };
    Result result = kNotFolder;
    std::vector<ArchiveEntry> entries;  // the top folder first, then depth first in byte order
    ArchiveNote leftOut;                // what the walk left out, by kind (tooLarge stays false)
};

// Walks the shared folder at `path` (OpenSharedFolder's rules) for the user `self`: regular files and
// folders owned by `self` or root, reached through links only of theirs, each opened once to see that it
// can be read (without blocking: a FIFO is never opened for reading). `top` is the archive's top folder
// name. kTooLarge past `maxEntries`, `maxDepth` or kMaxArchiveNameBytes; kBusy when the program is out
// of descriptors or memory. Worker threads; never the window's.
FolderWalk WalkSharedFolder(const std::string& path, std::string_view top, uid_t self,
                            std::size_t maxEntries = kMaxArchiveEntries, int maxDepth = kMaxArchiveDepth);

// Where each entry lies: its local header at localOffset[i], its bytes after that header, its
// descriptor after them (files only); then the central directory, then the end records.
struct ArchiveLayout {
    std::vector<std::uint64_t> localOffset;
    std::uint64_t centralOffset = 0;
    std::uint64_t centralSize = 0;
    std::uint64_t total = 0;
};
ArchiveLayout LayOutArchive(const std::vector<ArchiveEntry>& entries);

// The lengths of the pieces below, without formatting them.
std::size_t LocalHeaderSize(const ArchiveEntry& entry);
std::size_t DescriptorSize(const ArchiveEntry& entry);
std::size_t CentralHeaderSize(const ArchiveEntry& entry, std::uint64_t localOffset);

// The pieces around the files' bytes. Pure; tests check them against real readers.
std::string FormatLocalHeader(const ArchiveEntry& entry);
std::string FormatDescriptor(const ArchiveEntry& entry, std::uint32_t crc);
std::string FormatCentralHeader(const ArchiveEntry& entry, std::uint32_t crc, std::uint64_t localOffset);
// The end of the archive: ZIP64's end record and locator when the count, the directory's size or its
// offset need them, then the classic end record.
std::string FormatArchiveEnd(std::uint64_t count, std::uint64_t centralOffset, std::uint64_t centralSize);

// The validator of a layout: a quoted ETag over every entry's name, size, modification time and inode.
std::string ArchiveTag(const std::vector<ArchiveEntry>& entries);

// Whether `name` is valid UTF-8 (the archive then flags it as such).
bool IsUtf8(std::string_view name);

// The CRC-32 of files already read, by device, inode, size and both times, so that a resumed archive
// need not read again what came before its first byte. Bounded: forgets everything when full. Any
// thread.
class CrcMemory {
public:
    static constexpr std::size_t kCapacity = 1 << 18;

    std::optional<std::uint32_t> Find(const ArchiveEntry& entry) const;
    void Keep(const ArchiveEntry& entry, std::uint32_t crc);

private:
    struct Key {
        dev_t device;
        ino_t inode;
        std::uint64_t size;
        std::int64_t mtimeNs;
        std::int64_t ctimeNs;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    static Key KeyOf(const ArchiveEntry& entry);

    mutable std::mutex m_mutex;
    std::unordered_map<Key, std::uint32_t, KeyHash> m_crcs;
};
