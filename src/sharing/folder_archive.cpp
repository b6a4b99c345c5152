#include "sharing/folder_archive.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unistr.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <new>
#include <utility>

#include "platform/unique_fd.h"
#include "sharing/shared_file.h"

namespace {

// A field of 32 (or 16) bits that holds this says "see the ZIP64 extra field".
constexpr std::uint64_t kMax32 = 0xFFFFFFFF;
constexpr std::uint64_t kMax16 = 0xFFFF;
constexpr std::uint16_t kZip64Version = 45;
constexpr std::uint16_t kPlainVersion = 20;
// Made by: Unix (3) in the high byte, so that readers take the mode from the external attributes.
constexpr std::uint16_t kMadeBy = (3 << 8) | kZip64Version;
constexpr std::uint16_t kFlagDescriptor = 0x0008;
constexpr std::uint16_t kFlagUtf8 = 0x0800;

void Put16(std::string& out, std::uint64_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, std::uint64_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, (v >> 16) & 0xFFFF);
}
void Put64(std::string& out, std::uint64_t v) {
    Put32(out, v & kMax32);
    Put32(out, v >> 32);
}

// A file whose size a 32-bit field cannot hold: ZIP64 sizes in its local header and descriptor.
bool HasLargeSize(const ArchiveEntry& e) {
    return !e.folder && e.size >= kMax32;
}

std::uint16_t FlagsOf(const ArchiveEntry& e) {
    return static_cast<std::uint16_t>((e.folder ? 0 : kFlagDescriptor) | (IsUtf8(e.name) ? kFlagUtf8 : 0));
}

std::uint64_t Clamp32(std::uint64_t v) {
    return std::min(v, kMax32);
}

std::int64_t NanosecondsOf(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// MS-DOS time and date of `seconds` in local time, as every extractor reads them; 1980 at the earliest
// and 2107 at the latest, all the format holds.
void SetDosTime(ArchiveEntry& e, time_t seconds) {
    tm local{};
    if (::localtime_r(&seconds, &local) == nullptr || local.tm_year < 80) {
        e.dosDate = (1 << 5) | 1;
        e.dosTime = 0;
        return;
    }
    if (local.tm_year > 207) {
        e.dosDate = static_cast<std::uint16_t>((127 << 9) | (12 << 5) | 31);
        e.dosTime = static_cast<std::uint16_t>((23 << 11) | (59 << 5) | 29);
        return;
    }
    e.dosDate =
        static_cast<std::uint16_t>(((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
    e.dosTime = static_cast<std::uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
}

// Whether an extractor that also splits at "\" (as every Windows one does) would read a component ".."
// in `name`: the bytes are kept as they are, so such a name is left out instead.
bool GoesUp(std::string_view name) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(name.find('\\', start), name.size());
        if (name.substr(start, end - start) == "..") {
            return true;
        }
        if (end == name.size()) {
            return false;
        }
        start = end + 1;
    }
}

bool IsOwnedBy(const struct stat& st, uid_t self) {
    return st.st_uid == self || st.st_uid == 0;
}

// Whether a failure says the program is short of descriptors or memory, not that a file is unreadable.
bool IsShortage(int error) {
    return error == EMFILE || error == ENFILE || error == ENOMEM;
}

class Walker {
public:
    Walker(const std::string& root, std::string_view top, uid_t self, std::size_t maxEntries, int maxDepth)
        : m_root(root), m_top(top), m_self(self), m_maxEntries(maxEntries), m_maxDepth(maxDepth) {}

    FolderWalk Run() {
        OpenedFile folder = OpenSharedFolder(m_root);
        if (!folder.fd.IsOpen()) {
            m_walk.result = IsShortage(folder.error) ? FolderWalk::kBusy : FolderWalk::kNotFolder;
            return std::move(m_walk);
        }
        m_walk.result = FolderWalk::kOk;
        Folder(std::move(folder.fd), folder.st, "", 0);
        if (m_walk.result != FolderWalk::kOk) {
            m_walk.entries.clear();
        }
        return std::move(m_walk);
    }

private:
    bool Stop(FolderWalk::Result result) {
        m_walk.result = result;
        return false;
    }

    bool Add(ArchiveEntry e, const struct stat& st) {
        m_nameBytes += e.name.size();
        if (m_walk.entries.size() >= m_maxEntries || m_nameBytes > kMaxArchiveNameBytes) {
            return Stop(FolderWalk::kTooLarge);
        }
        e.device = st.st_dev;
        e.inode = st.st_ino;
        e.mtimeNs = NanosecondsOf(st.st_mtim);
        e.ctimeNs = NanosecondsOf(st.st_ctim);
        SetDosTime(e, st.st_mtim.tv_sec);
        m_walk.entries.push_back(std::move(e));
        return true;
    }

    // The names in `dir` but "." and "..", in byte order; false (and the walk stopped) when the folder
    // alone holds more than an archive may.
    bool NamesIn(const UniqueFd& dir, std::vector<std::string>& names) {
        const int copy = ::fcntl(dir.Get(), F_DUPFD_CLOEXEC, 0);
        DIR* stream = copy < 0 ? nullptr : ::fdopendir(copy);
        if (stream == nullptr) {
            const int error = errno;
            if (copy >= 0) {
                ::close(copy);
            }
            return IsShortage(error) ? Stop(FolderWalk::kBusy) : true;
        }
        while (const dirent* d = ::readdir(stream)) {
            const std::string_view name = d->d_name;
            if (name == "." || name == "..") {
                continue;
            }
            if (names.size() >= m_maxEntries) {
                ::closedir(stream);
                return Stop(FolderWalk::kTooLarge);
            }
            names.emplace_back(name);
        }
        ::closedir(stream);
        std::sort(names.begin(), names.end());
        return true;
    }

    // Opens what `name` in `dir` is (`link` the lstat of it) as the rules let it be reached: a folder or a
    // regular file of the owner's or root's, through a link only of theirs. Returns it with its status,
    // or counts why not and returns it closed.
    UniqueFd Reach(const UniqueFd& dir, const std::string& name, const std::string& relative,
                   const struct stat& link, struct stat& st) {
        if (!IsOwnedBy(link, m_self)) {
            ++m_walk.leftOut.foreign;
            return UniqueFd();
        }
        UniqueFd fd;
        if (S_ISLNK(link.st_mode)) {
            OpenedFile reached = OpenFileOrFolderByTrustedWalk(m_root + "/" + relative, m_self);
            if (!reached.fd.IsOpen()) {
                if (IsShortage(reached.error)) {
                    Stop(FolderWalk::kBusy);
                } else if (reached.st.st_mode != 0) {
                    ++m_walk.leftOut.special;
                } else {
                    ++m_walk.leftOut.unreadable;
                }
                return UniqueFd();
            }
            st = reached.st;
            fd = std::move(reached.fd);
        } else if (S_ISDIR(link.st_mode) || S_ISREG(link.st_mode)) {
            // O_NONBLOCK: what is swapped in under the name after the lstat may be a FIFO.
            const int flags = S_ISDIR(link.st_mode) ? O_DIRECTORY : 0;
            fd = UniqueFd(
                ::openat(dir.Get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | flags));
            if (!fd.IsOpen() || ::fstat(fd.Get(), &st) != 0) {
                if (IsShortage(errno)) {
                    Stop(FolderWalk::kBusy);
                } else if (errno != ENOENT) {
                    ++m_walk.leftOut.unreadable;
                }
                return UniqueFd();
            }
        } else {
            ++m_walk.leftOut.special;
            return UniqueFd();
        }
        if (!IsOwnedBy(st, m_self)) {
            ++m_walk.leftOut.foreign;
            return UniqueFd();
        }
        if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) {
            ++m_walk.leftOut.special;
            return UniqueFd();
        }
        return fd;
    }

    bool Folder(UniqueFd dir, const struct stat& st, const std::string& relative, int depth) {
        if (depth > m_maxDepth) {
            return Stop(FolderWalk::kTooLarge);
        }
        ArchiveEntry self;
        self.name = m_top + "/" + relative + (relative.empty() ? "" : "/");
        self.relative = relative;
        self.folder = true;
        self.mode = S_IFDIR | 0755;
        if (!Add(std::move(self), st)) {
            return false;
        }
        std::vector<std::string> names;
        if (!NamesIn(dir, names)) {
            return false;
        }
        m_ancestors.emplace_back(st.st_dev, st.st_ino);
        // Someone else may put things into a folder that others can write: a hard link to a file of the
        // owner's that is not meant to be shared among them.
        const bool othersWrite = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
        for (const std::string& name : names) {
            if (GoesUp(name)) {
                ++m_walk.leftOut.names;
                continue;
            }
            const std::string childRelative = relative.empty() ? name : relative + "/" + name;
            struct stat link {};
            if (::fstatat(dir.Get(), name.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno != ENOENT) {
                    ++m_walk.leftOut.unreadable;
                }
                continue;
            }
            struct stat child {};
            UniqueFd fd = Reach(dir, name, childRelative, link, child);
            if (m_walk.result != FolderWalk::kOk) {
                return false;
            }
            if (!fd.IsOpen()) {
                continue;
            }
            if (S_ISDIR(child.st_mode)) {
                if (std::find(m_ancestors.begin(), m_ancestors.end(),
                              std::pair{child.st_dev, child.st_ino}) != m_ancestors.end()) {
                    ++m_walk.leftOut.loops;
                    continue;
                }
                if (!Folder(std::move(fd), child, childRelative, depth + 1)) {
                    return false;
                }
                continue;
            }
            if (othersWrite && child.st_nlink > 1) {
                ++m_walk.leftOut.foreign;
                continue;
            }
            ArchiveEntry file;
            file.name = m_top + "/" + childRelative;
            file.relative = childRelative;
            file.size = static_cast<std::uint64_t>(child.st_size);
            file.mode = S_IFREG | ((child.st_mode & 0111) != 0 ? 0755 : 0644);
            if (!Add(std::move(file), child)) {
                return false;
            }
        }
        m_ancestors.pop_back();
        return true;
    }

    const std::string& m_root;
    const std::string m_top;
    const uid_t m_self;
    const std::size_t m_maxEntries;
    const int m_maxDepth;
    std::size_t m_nameBytes = 0;
    std::vector<std::pair<dev_t, ino_t>> m_ancestors;
    FolderWalk m_walk;
};

}  // namespace

bool IsUtf8(std::string_view name) {
    return u8_check(reinterpret_cast<const std::uint8_t*>(name.data()), name.size()) == nullptr;
}

FolderWalk WalkSharedFolder(const std::string& path, std::string_view top, uid_t self, std::size_t maxEntries,
                            int maxDepth) {
    // A name that would be no folder at all in the archive ("" or "..", from a path such as "/a/..").
    const std::string_view name = top.empty() || top == "." || top == ".." ? std::string_view("folder") : top;
    try {
        return Walker(path, name, self, maxEntries, maxDepth).Run();
    } catch (const std::bad_alloc&) {
        FolderWalk busy;
        busy.result = FolderWalk::kBusy;
        return busy;
    }
}

std::string FormatLocalHeader(const ArchiveEntry& e) {
    const bool large = HasLargeSize(e);
    std::string out;
    out.reserve(30 + e.name.size() + 20);
    Put32(out, 0x04034b50);
    Put16(out, large ? kZip64Version : kPlainVersion);
    Put16(out, FlagsOf(e));
    Put16(out, 0);  // stored
    Put16(out, e.dosTime);
    Put16(out, e.dosDate);
    // With a descriptor the CRC follows the bytes; the sizes are known, and given here too for the
    // readers that stream.
    Put32(out, 0);
    Put32(out, large ? kMax32 : e.size);
    Put32(out, large ? kMax32 : e.size);
    Put16(out, e.name.size());
    Put16(out, large ? 20 : 0);
    out += e.name;
    if (large) {
        Put16(out, 0x0001);
        Put16(out, 16);
        Put64(out, e.size);
        Put64(out, e.size);
    }
    return out;
}

std::string FormatDescriptor(const ArchiveEntry& e, std::uint32_t crc) {
    std::string out;
    if (e.folder) {
        return out;
    }
    Put32(out, 0x08074b50);
    Put32(out, crc);
    if (HasLargeSize(e)) {
        Put64(out, e.size);
        Put64(out, e.size);
    } else {
        Put32(out, e.size);
        Put32(out, e.size);
    }
    return out;
}

std::string FormatCentralHeader(const ArchiveEntry& e, std::uint32_t crc, std::uint64_t localOffset) {
    const bool large = HasLargeSize(e);
    const bool far = localOffset >= kMax32;
    const std::size_t extra = (large ? 16 : 0) + (far ? 8 : 0);
    std::string out;
    out.reserve(46 + e.name.size() + 4 + extra);
    Put32(out, 0x02014b50);
    Put16(out, kMadeBy);
    Put16(out, large || far ? kZip64Version : kPlainVersion);
    Put16(out, FlagsOf(e));
    Put16(out, 0);
    Put16(out, e.dosTime);
    Put16(out, e.dosDate);
    Put32(out, e.folder ? 0 : crc);
    Put32(out, Clamp32(e.size));
    Put32(out, Clamp32(e.size));
    Put16(out, e.name.size());
    Put16(out, extra == 0 ? 0 : 4 + extra);
    Put16(out, 0);  // comment
    Put16(out, 0);  // disk
    Put16(out, 0);  // internal attributes
    Put32(out, (std::uint64_t{e.mode} << 16) | (e.folder ? 0x10 : 0));
    Put32(out, Clamp32(localOffset));
    out += e.name;
    if (extra != 0) {
        Put16(out, 0x0001);
        Put16(out, extra);
        if (large) {
            Put64(out, e.size);
            Put64(out, e.size);
        }
        if (far) {
            Put64(out, localOffset);
        }
    }
    return out;
}

std::string FormatArchiveEnd(std::uint64_t count, std::uint64_t centralOffset, std::uint64_t centralSize) {
    std::string out;
    if (count >= kMax16 || centralOffset >= kMax32 || centralSize >= kMax32) {
        Put32(out, 0x06064b50);
        Put64(out, 44);
        Put16(out, kMadeBy);
        Put16(out, kZip64Version);
        Put32(out, 0);
        Put32(out, 0);
        Put64(out, count);
        Put64(out, count);
        Put64(out, centralSize);
        Put64(out, centralOffset);
        Put32(out, 0x07064b50);
        Put32(out, 0);
        Put64(out, centralOffset + centralSize);
        Put32(out, 1);
    }
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, std::min(count, kMax16));
    Put16(out, std::min(count, kMax16));
    Put32(out, Clamp32(centralSize));
    Put32(out, Clamp32(centralOffset));
    Put16(out, 0);
    return out;
}

std::size_t LocalHeaderSize(const ArchiveEntry& e) {
    return 30 + e.name.size() + (HasLargeSize(e) ? 20 : 0);
}

std::size_t DescriptorSize(const ArchiveEntry& e) {
    return e.folder ? 0 : (HasLargeSize(e) ? 24 : 16);
}

std::size_t CentralHeaderSize(const ArchiveEntry& e, std::uint64_t localOffset) {
    const std::size_t extra = (HasLargeSize(e) ? 16 : 0) + (localOffset >= kMax32 ? 8 : 0);
    return 46 + e.name.size() + (extra == 0 ? 0 : 4 + extra);
}

ArchiveLayout LayOutArchive(const std::vector<ArchiveEntry>& entries) {
    ArchiveLayout layout;
    layout.localOffset.reserve(entries.size());
    std::uint64_t at = 0;
    for (const ArchiveEntry& e : entries) {
        layout.localOffset.push_back(at);
        at += LocalHeaderSize(e) + e.size + DescriptorSize(e);
    }
    layout.centralOffset = at;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        at += CentralHeaderSize(entries[i], layout.localOffset[i]);
    }
    layout.centralSize = at - layout.centralOffset;
    layout.total = at + FormatArchiveEnd(entries.size(), layout.centralOffset, layout.centralSize).size();
    return layout;
}

std::string ArchiveTag(const std::vector<ArchiveEntry>& entries) {
    // FNV-1a over each entry's name, size, time and inode: a validator need not resist an attacker,
    // only change when the folder does.
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash = (hash ^ bytes[i]) * 0x100000001b3;
        }
    };
    for (const ArchiveEntry& e : entries) {
        mix(e.name.data(), e.name.size() + 1);  // with its NUL, so that names cannot run together
        mix(&e.size, sizeof e.size);
        mix(&e.mtimeNs, sizeof e.mtimeNs);
        const std::uint64_t inode = e.inode;
        mix(&inode, sizeof inode);
    }
    char tag[40];
    std::snprintf(tag, sizeof tag, "\"zip-%016" PRIx64 "-%zx\"", hash, entries.size());
    return tag;
}

std::size_t CrcMemory::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::uint64_t>()(k.inode);
    h = h * 31 + std::hash<std::uint64_t>()(k.device);
    h = h * 31 + std::hash<std::int64_t>()(k.mtimeNs);
    return h * 31 + std::hash<std::uint64_t>()(k.size);
}

CrcMemory::Key CrcMemory::KeyOf(const ArchiveEntry& e) {
    return {e.device, e.inode, e.size, e.mtimeNs, e.ctimeNs};
}

std::optional<std::uint32_t> CrcMemory::Find(const ArchiveEntry& entry) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_crcs.find(KeyOf(entry));
    if (it == m_crcs.end()) {
        return std::nullopt;
    }
    return it->second;
}

void CrcMemory::Keep(const ArchiveEntry& entry, std::uint32_t crc) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_crcs.size() >= kCapacity) {
        m_crcs.clear();
    }
    m_crcs[KeyOf(entry)] = crc;
}
