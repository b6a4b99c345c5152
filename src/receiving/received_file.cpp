#include "receiving/received_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "receiving/received_name.h"
#include "sharing/list_files.h"

namespace {

constexpr std::string_view kHiddenPrefix = ".halvane-";
constexpr std::string_view kHiddenSuffix = ".part";
constexpr std::size_t kHiddenRandomDigits = 16;

std::string ErrorText(int error) {
    return std::strerror(error);
}

// Whether `name` is one this program gives a hidden file: the prefix, 16 lowercase hex digits, the
// suffix. Nothing else is ever removed as a leftover.
bool IsHiddenFileName(std::string_view name) {
    if (name.size() != kHiddenPrefix.size() + kHiddenRandomDigits + kHiddenSuffix.size() ||
        name.substr(0, kHiddenPrefix.size()) != kHiddenPrefix ||
        name.substr(name.size() - kHiddenSuffix.size()) != kHiddenSuffix) {
        return false;
    }
    for (const char c : name.substr(kHiddenPrefix.size(), kHiddenRandomDigits)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

// A new hidden file's name, random so that names made by earlier runs or other writers do not clash;
// "" when getrandom fails.
std::string NewHiddenFileName() {
    unsigned char random[kHiddenRandomDigits / 2];
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        return {};
    }
    std::string name(kHiddenPrefix);
    for (const unsigned char byte : random) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", byte);
        name += hex;
    }
    name += kHiddenSuffix;
    return name;
}

// Removes the hidden files that writers killed before their end left in the folder `dir`. A writer
// holds an exclusive flock on its hidden file while it lives and the kernel drops it when the writer
// dies, so a file whose lock is free is a leftover, and one still written (by this program or another
// copy) is left alone. A link or anything not a regular file of the user's is never touched.
void RemoveLeftovers(int dir) {
    UniqueFd own(::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR* listing = own.IsOpen() ? ::fdopendir(own.Get()) : nullptr;
    if (listing == nullptr) {
        return;
    }
    own.Release();  // closedir closes it
    while (const dirent* entry = ::readdir(listing)) {
        if (!IsHiddenFileName(entry->d_name)) {
            continue;
        }
        // O_NONBLOCK: a FIFO of that name would hold the open; O_NOFOLLOW: a link is never opened.
        const UniqueFd file(
            ::openat(dir, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat info {};
        if (file.IsOpen() && ::fstat(file.Get(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::getuid() && ::flock(file.Get(), LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(dir, entry->d_name, 0);
        }
    }
    ::closedir(listing);
}

// The name `path` gives its last component, and the folder it is in ("." for a bare name); trailing
// slashes are not part of the name.
std::pair<std::string, std::string> SplitFolderPath(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Whether `name` may be given to a file in the folder: one component, and never one of the hidden
// files' names or "." and "..", which a leading dot would allow.
bool IsGivableName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace

ReceiveFolder::ReceiveFolder(const std::string& path, std::uint64_t keepFree, UnseenWay way)
    : m_keepFree(keepFree), m_way(way) {
    const auto [parentPath, name] = SplitFolderPath(path);
    if (name.empty() || name == "/" || name == "." || name == "..") {
        m_why = "it names no folder";
        return;
    }
    // The folder above is followed when it is a link (a Downloads folder on another disk), but it must
    // be the user's alone: another user who may write it could swap the folder for one of theirs.
    const UniqueFd parent(::open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat info {};
    if (!parent.IsOpen() || ::fstat(parent.Get(), &info) != 0) {
        m_why = "its folder cannot be opened: " + ErrorText(errno);
        return;
    }
    if (std::string why = WhyNotUsersAlone(info, ::getuid()); !why.empty()) {
        m_why = "its folder is not yours alone: " + why;
        return;
    }
    if (::mkdirat(parent.Get(), name.c_str(), 0700) != 0 && errno != EEXIST) {
        m_why = "it cannot be made: " + ErrorText(errno);
        return;
    }
    // O_RDONLY, not O_PATH: openat with O_TMPFILE needs a folder opened for reading.
    UniqueFd fd(::openat(parent.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.IsOpen()) {
        // A link in the folder's place gives ELOOP (ENOTDIR with O_DIRECTORY on some kernels).
        const int error = errno;
        struct stat link {};
        if (error == ELOOP || (::fstatat(parent.Get(), name.c_str(), &link, AT_SYMLINK_NOFOLLOW) == 0 &&
                               S_ISLNK(link.st_mode))) {
            m_why = "it is a symbolic link";
        } else if (error == ENOTDIR) {
            m_why = "it is not a folder";
        } else {
            m_why = "it cannot be opened: " + ErrorText(error);
        }
        return;
    }
    if (::fstat(fd.Get(), &info) != 0) {
        m_why = "it cannot be opened: " + ErrorText(errno);
        return;
    }
    m_why = WhyNotUsersAlone(info, ::getuid());
    if (!m_why.empty()) {
        return;
    }
    RemoveLeftovers(fd.Get());
    m_fd = std::move(fd);
}

std::optional<std::uint64_t> ReceiveFolder::FreeSpace() const {
    struct statvfs info {};
    if (::fstatvfs(m_fd.Get(), &info) != 0) {
        return std::nullopt;
    }
    // f_bavail: what an unprivileged user may still take, root's reserve left out.
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

IncomingFile::~IncomingFile() {
    Discard();
}

IncomingFile::IncomingFile(IncomingFile&& other) noexcept
    : m_dir(std::move(other.m_dir)),
      m_file(std::move(other.m_file)),
      m_hidden(std::exchange(other.m_hidden, {})),
      m_size(other.m_size),
      m_received(other.m_received),
      m_started(other.m_started),
      m_ledger(std::move(other.m_ledger)),
      m_promised(std::exchange(other.m_promised, 0)),
      m_status(std::exchange(other.m_status, CreateStatus::kFailed)),
      m_error(other.m_error),
      m_finished(other.m_finished) {}

IncomingFile& IncomingFile::operator=(IncomingFile&& other) noexcept {
    if (this != &other) {
        Discard();
        m_dir = std::move(other.m_dir);
        m_file = std::move(other.m_file);
        m_hidden = std::exchange(other.m_hidden, {});
        m_size = other.m_size;
        m_received = other.m_received;
        m_started = other.m_started;
        m_ledger = std::move(other.m_ledger);
        m_promised = std::exchange(other.m_promised, 0);
        m_status = std::exchange(other.m_status, CreateStatus::kFailed);
        m_error = other.m_error;
        m_finished = other.m_finished;
    }
    return *this;
}

void IncomingFile::Discard() {
    // An unnamed file vanishes with its last descriptor; a hidden one has a name to take back. Removed
    // before the descriptor is closed, so that its lock keeps a leftover sweep off it until then.
    if (!m_finished && !m_hidden.empty() && m_dir.IsOpen()) {
        ::unlinkat(m_dir.Get(), m_hidden.c_str(), 0);
    }
    m_hidden.clear();
    m_file.Close();
    m_dir.Close();
    Unpromise(m_promised);
}

void IncomingFile::Unpromise(std::uint64_t bytes) {
    bytes = std::min(bytes, m_promised);
    if (bytes == 0 || !m_ledger) {
        return;
    }
    const std::lock_guard<std::mutex> lock(m_ledger->lock);
    m_ledger->promised -= std::min(bytes, m_ledger->promised);
    m_promised -= bytes;
}

bool IncomingFile::Fail(int error) {
    m_error = error;
    errno = error;
    return false;
}

IncomingFile IncomingFile::Create(const ReceiveFolder& folder, std::uint64_t size) {
    IncomingFile file;
    file.m_size = size;
    if (!folder.IsOpen()) {
        file.m_error = EBADF;
        return file;
    }
    // Held until the size is reserved: a file made meanwhile would find the same room free.
    SpaceLedger& ledger = *folder.Ledger();
    const std::lock_guard<std::mutex> lock(ledger.lock);
    const std::optional<std::uint64_t> free = folder.FreeSpace();
    if (!free) {
        file.m_error = errno;
        return file;
    }
    const std::uint64_t unpromised = *free > ledger.promised ? *free - ledger.promised : 0;
    if (unpromised < folder.KeepFree() || size > unpromised - folder.KeepFree()) {
        file.m_status = CreateStatus::kNoRoom;
        file.m_error = ENOSPC;
        return file;
    }
    // A descriptor of the folder of the file's own, so that its name is given, or taken back, in the
    // folder it was made in whatever becomes of the caller's.
    file.m_dir = UniqueFd(::fcntl(folder.Fd(), F_DUPFD_CLOEXEC, 0));
    if (!file.m_dir.IsOpen()) {
        file.m_error = errno;
        return file;
    }
    const int dir = file.m_dir.Get();
    if (folder.Way() != UnseenWay::kHiddenFile) {
        file.m_file = UniqueFd(::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
        // EOPNOTSUPP: a file system without unnamed files; EISDIR or EINVAL: a kernel or a file system that
        // does not know the flag at all.
        if (!file.m_file.IsOpen() && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            file.m_error = errno;
            return file;
        }
    }
    // The hidden file: O_EXCL never takes a name that is there, a link included.
    for (int tries = 0; !file.m_file.IsOpen() && tries < 16; ++tries) {
        file.m_hidden = NewHiddenFileName();
        file.m_file =
            UniqueFd(::openat(dir, file.m_hidden.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600));
        if (!file.m_file.IsOpen()) {
            const int error = file.m_hidden.empty() ? EIO : errno;
            file.m_hidden.clear();
            if (error != EEXIST) {
                file.m_error = error;
                return file;
            }
        } else if (::flock(file.m_file.Get(), LOCK_EX | LOCK_NB) != 0) {
            // A new file of our own is locked by nobody; failing here means flock itself fails.
            file.m_error = errno;
            file.Discard();
            return file;
        }
    }
    if (!file.m_file.IsOpen()) {
        file.m_error = EEXIST;
        return file;
    }
    // The reservation: a disk that fills while the bytes come cannot leave the upload half done.
    bool reserved = false;
    if (size > 0 && folder.Way() != UnseenWay::kNoReservation) {
        if (::fallocate(file.m_file.Get(), 0, 0, static_cast<off_t>(size)) == 0) {
            reserved = true;
        } else if (errno != EOPNOTSUPP) {
            const int error = errno;
            file.Discard();
            // EFBIG: larger than the file system takes a file, which is as much no room as a full disk.
            file.m_status = error == ENOSPC || error == EFBIG ? CreateStatus::kNoRoom : CreateStatus::kFailed;
            file.m_error = error;
            return file;
        }
    }
    // A size the disk does not hold for the file is held in the ledger until it is written.
    if (!reserved && size > 0) {
        ledger.promised += size;
        file.m_ledger = folder.Ledger();
        file.m_promised = size;
    }
    file.m_status = CreateStatus::kReady;
    return file;
}

bool IncomingFile::Write(std::uint64_t offset, std::string_view bytes) {
    if (m_status != CreateStatus::kReady || m_finished || offset != m_received) {
        return Fail(EINVAL);
    }
    if (bytes.size() > m_size - m_received) {
        return Fail(EFBIG);
    }
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(m_file.Get(), bytes.data(), bytes.size(), static_cast<off_t>(m_received));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return Fail(n < 0 ? errno : EIO);
        }
        m_received += static_cast<std::uint64_t>(n);
        bytes.remove_prefix(static_cast<std::size_t>(n));
        Unpromise(static_cast<std::uint64_t>(n));  // the disk counts these itself now
    }
    // The disk starts on what has come while the rest still arrives: Finish's flush, which the page
    // waits for, then has only the last few MiB left instead of the whole file. A hint: its failure is
    // Finish's flush's to report.
    if (m_received - m_started >= kStartWritingEvery || m_received == m_size) {
        ::sync_file_range(m_file.Get(), static_cast<off_t>(m_started),
                          static_cast<off_t>(m_received - m_started), SYNC_FILE_RANGE_WRITE);
        m_started = m_received;
    }
    return true;
}

// Gives the file the name `candidate` unless something has it: 0, or errno (EEXIST when taken).
int IncomingFile::TryName(const std::string& candidate) {
    const int dir = m_dir.Get();
    if (m_hidden.empty()) {
        // An unnamed file is linked through /proc: linkat with AT_EMPTY_PATH would need
        // CAP_DAC_READ_SEARCH. linkat never replaces a name that is there.
        const std::string self = "/proc/self/fd/" + std::to_string(m_file.Get());
        return ::linkat(AT_FDCWD, self.c_str(), dir, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
    }
    if (::renameat2(dir, m_hidden.c_str(), dir, candidate.c_str(), RENAME_NOREPLACE) == 0) {
        m_hidden.clear();
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system without RENAME_NOREPLACE: a second link, which never replaces, and the hidden
    // name taken back. A crash between the two leaves the hidden name, which the next open removes.
    if (::linkat(dir, m_hidden.c_str(), dir, candidate.c_str(), 0) != 0) {
        return errno;
    }
    ::unlinkat(dir, m_hidden.c_str(), 0);
    m_hidden.clear();
    return 0;
}

std::string IncomingFile::Finish(std::string_view safeName, unsigned* number) {
    if (m_status != CreateStatus::kReady || m_finished || m_received != m_size || !IsGivableName(safeName)) {
        Fail(EINVAL);
        return {};
    }
    // The bytes reach the disk before the name does: a crash must never leave a named file with holes.
    if (::fsync(m_file.Get()) != 0) {
        Fail(errno);
        return {};
    }
    for (unsigned n = number != nullptr ? *number : 0; n < kMaxNameTries; ++n) {
        std::string candidate = NumberedName(safeName, n);
        const int error = TryName(candidate);
        if (error == EEXIST) {
            continue;
        }
        if (error != 0) {
            Fail(error);
            return {};
        }
        // The name is the owner's only once the folder is on disk: until then the answer that says it
        // arrived is not given. A folder that cannot be flushed takes the name back.
        if (::fsync(m_dir.Get()) != 0) {
            const int syncError = errno;
            ::unlinkat(m_dir.Get(), candidate.c_str(), 0);
            m_status = CreateStatus::kFailed;
            Fail(syncError);
            return {};
        }
        m_finished = true;
        m_file.Close();
        if (number != nullptr) {
            *number = n;
        }
        return candidate;
    }
    Fail(EEXIST);
    return {};
}
