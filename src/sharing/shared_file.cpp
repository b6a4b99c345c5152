#include "sharing/shared_file.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string_view>
#include <vector>

namespace {

// The components of a path still to be walked, the next one last.
using Pending = std::vector<std::string>;

// Puts the components of `text` in front of `pending`. Empty and "." components are skipped, but a text
// that ends in "/" gets a last "." component: it names a folder, which the last open then refuses.
void PushComponents(Pending& pending, std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('/', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view part = text.substr(start, end - start);
        if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    if (!text.empty() && text.back() == '/') {
        parts.push_back(".");
    }
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        pending.emplace_back(*it);
    }
}

// Whether a failed open of a path's component says that the file is not there for us (rather than
// that the program is out of descriptors or memory, or the disk failed).
bool SaysNotThere(int error) {
    switch (error) {
        case 0:
        case ENOENT:
        case ENOTDIR:
        case ELOOP:
        case EACCES:
        case EPERM:
        case ENAMETOOLONG:
        case ENXIO:
        case ENODEV:
        case EISDIR:
        case EXDEV:
            return true;
        default:
            return false;
    }
}

// Nothing to send, and why: `error` when it says nothing of the file.
OpenedFile Missing(int error) {
    OpenedFile none;
    none.error = SaysNotThere(error) ? 0 : error;
    return none;
}

// Follows the symbolic link `name` in `folder` when it belongs to `self` or to root and the walk has
// followed fewer than kMaxWalkLinks: its target's components go in front of `pending`, and `folder`
// becomes "/" for an absolute target (a relative one goes on from the link's folder). False when `name`
// is no such link (another user's link, no link at all, a loop, a failure), with errno set: ELOOP for a
// link it will not follow, the failed call's own otherwise. The walk ends there.
bool FollowLink(UniqueFd& folder, const std::string& name, uid_t self, int& links, Pending& pending) {
    // The link is opened itself, so that its owner and its target are read from the same inode even if
    // the name is swapped meanwhile.
    const UniqueFd link(::openat(folder.Get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!link.IsOpen() || ::fstat(link.Get(), &st) != 0) {
        return false;
    }
    // The walk's own refusals set ELOOP, so that its caller never reads them as a want of resources.
    if (!S_ISLNK(st.st_mode)) {
        errno = ELOOP;
        return false;
    }
    // A link that another user made is theirs to point anywhere the program may read: never followed.
    if ((st.st_uid != self && st.st_uid != 0) || ++links > kMaxWalkLinks) {
        errno = ELOOP;
        return false;
    }
    char target[PATH_MAX];
    const ssize_t n = ::readlinkat(link.Get(), "", target, sizeof target);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof target) {
        errno = n < 0 ? errno : ELOOP;
        return false;
    }
    if (target[0] == '/') {
        folder = UniqueFd(::openat(AT_FDCWD, "/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folder.IsOpen()) {
            return false;
        }
    }
    PushComponents(pending, std::string_view(target, static_cast<std::size_t>(n)));
    return true;
}

// The regular file (or, with `folderToo`, the folder) opened in `folder`, with the folder's device and
// inode; or nothing (fd closed) when `file` is closed or is anything else.
OpenedFile RegularFileIn(const UniqueFd& folder, UniqueFd file, bool folderToo) {
    OpenedFile result;
    struct stat dir {};
    if (!file.IsOpen() || ::fstat(file.Get(), &result.st) != 0 || ::fstat(folder.Get(), &dir) != 0) {
        return Missing(errno);
    }
    if (!S_ISREG(result.st.st_mode) && !(folderToo && S_ISDIR(result.st.st_mode))) {
        return result;
    }
    result.fd = std::move(file);
    result.folderDevice = dir.st_dev;
    result.folderInode = dir.st_ino;
    return result;
}

// `path` opened with no symbolic link followed anywhere on it: one system call where the kernel has
// openat2 (Linux 5.6), whose glibc has no wrapper. Closed on any failure, ENOSYS included.
OpenedFile OpenWithoutLinks(const std::string& path) {
    open_how how{};
    how.flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    how.resolve = RESOLVE_NO_SYMLINKS;
    OpenedFile result;
    UniqueFd fd(static_cast<int>(::syscall(SYS_openat2, AT_FDCWD, path.c_str(), &how, sizeof how)));
    if (fd.IsOpen() && ::fstat(fd.Get(), &result.st) == 0 && S_ISREG(result.st.st_mode)) {
        result.fd = std::move(fd);
    }
    return result;
}

// Whether `file` is the noted file itself: its device and inode, and its owner too, because an inode
// number is handed out again once its file is gone: another user who replaces the listed file frees the
// noted inode, and their next file can get it.
bool IsNotedFile(const FileIdentity& noted, const struct stat& file) {
    return noted.known && file.st_dev == noted.device && file.st_ino == noted.inode &&
           file.st_uid == noted.owner;
}

}  // namespace

namespace {

OpenedFile TrustedWalk(const std::string& path, uid_t self, bool folderToo) {
    Pending pending;
    PushComponents(pending, path);
    UniqueFd folder(::openat(AT_FDCWD, path.starts_with('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen()) {
        return Missing(errno);
    }
    int links = 0;
    while (folder.IsOpen() && !pending.empty()) {
        const std::string name = std::move(pending.back());
        pending.pop_back();
        if (pending.empty()) {
            // O_NONBLOCK: a FIFO in the file's place must not hang the worker in open().
            UniqueFd file(
                ::openat(folder.Get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            if (file.IsOpen() || errno != ELOOP) {
                return RegularFileIn(folder, std::move(file), folderToo);
            }
        } else {
            UniqueFd next(
                ::openat(folder.Get(), name.c_str(), O_PATH | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC));
            if (next.IsOpen()) {
                folder = std::move(next);
                continue;
            }
            if (errno != ENOTDIR) {
                return Missing(errno);
            }
        }
        if (!FollowLink(folder, name, self, links, pending)) {
            return Missing(errno);
        }
    }
    // A path that ends in a folder (or in a link to one): "/", or a link's target that ends in "/".
    if (folderToo && folder.IsOpen()) {
        UniqueFd opened(::openat(folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
        return RegularFileIn(folder, std::move(opened), true);
    }
    return {};
}

}  // namespace

OpenedFile OpenByTrustedWalk(const std::string& path, uid_t self) {
    return TrustedWalk(path, self, false);
}

OpenedFile OpenFileOrFolderByTrustedWalk(const std::string& path, uid_t self) {
    return TrustedWalk(path, self, true);
}

OpenedFile OpenSharedFolder(const std::string& path) {
    const uid_t self = ::geteuid();
    OpenedFile walked = TrustedWalk(path, self, true);
    if (walked.fd.IsOpen() &&
        (!S_ISDIR(walked.st.st_mode) || (walked.st.st_uid != self && walked.st.st_uid != 0))) {
        walked.fd.Close();
    }
    return walked;
}

FileIdentity NoteSharedFile(const std::string& path) {
    const OpenedFile file = OpenByTrustedWalk(path, ::geteuid());
    if (!file.fd.IsOpen()) {
        return {};
    }
    return {true, file.st.st_dev, file.st.st_ino, file.st.st_uid, file.folderDevice, file.folderInode};
}

bool IsServableAs(const FileIdentity& noted, const struct stat& file, dev_t folderDevice, ino_t folderInode,
                  uid_t self) {
    if (!S_ISREG(file.st_mode)) {
        return false;
    }
    if (IsNotedFile(noted, file)) {
        return true;
    }
    // Only the owner (or root) makes a file that belongs to the owner. One link: a file of the owner's
    // that someone else hard linked under the listed name (where fs.protected_hardlinks lets them) has
    // two, a file the owner wrote anew has one.
    if (file.st_nlink != 1) {
        return false;
    }
    if (!noted.known) {
        return file.st_uid == self;
    }
    return file.st_uid == noted.owner && folderDevice == noted.folderDevice &&
           folderInode == noted.folderInode;
}

OpenedFile OpenSharedFile(const std::string& path, const FileIdentity& noted) {
    if (noted.known) {
        OpenedFile fast = OpenWithoutLinks(path);
        if (fast.fd.IsOpen() && IsNotedFile(noted, fast.st)) {
            return fast;
        }
    }
    const uid_t self = ::geteuid();
    OpenedFile walked = OpenByTrustedWalk(path, self);
    if (walked.fd.IsOpen() &&
        !IsServableAs(noted, walked.st, walked.folderDevice, walked.folderInode, self)) {
        walked.fd.Close();
    }
    return walked;
}
