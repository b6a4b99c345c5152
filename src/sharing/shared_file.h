// Which file a row of the file list shares, and opening it again for each download so that nobody but
// its owner can put something else under the listed path.
//
// A row notes, when it is added, the file that a trusted walk of its path reaches. A download opens
// the path by the same walk and sends what it finds only when it is the noted file, or a renewal that
// only the noted file's owner could have made (an editor's save by rename-over). What another local user
// could arrange (a symbolic link of theirs, a file of theirs, a hard link, a folder of the owner's moved
// into the path) is answered as a missing file. No Qt.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

#include "platform/unique_fd.h"

// Links followed in one walk at most, as the kernel's own path walk allows (ELOOP beyond).
inline constexpr int kMaxWalkLinks = 40;

// What a row noted of its file when it was added: the regular file its path reached then, the owner of
// that file, and the folder it was found in; or unknown (known == false) when the walk reached no
// regular file (a missing file, a folder, a FIFO, another user's link).
struct FileIdentity {
    bool known = false;
    dev_t device = 0;
    ino_t inode = 0;
    uid_t owner = 0;
    dev_t folderDevice = 0;
    ino_t folderInode = 0;

    bool operator==(const FileIdentity&) const = default;
};

// A regular file opened by a walk: its descriptor, its status as fstat gave it, and the device and inode
// of the folder it was found in (zero when the walk did not look: the fast path of OpenSharedFile).
struct OpenedFile {
    UniqueFd fd;  // closed when nothing may be read
    // With fd closed: 0 when the file is not there to send (missing, not a regular file, behind a link
    // not followed, not readable, refused), else the errno of a failure that says nothing of the file
    // (EMFILE, ENFILE, ENOMEM...): the download is answered busy, not missing.
    int error = 0;
    struct stat st {};
    dev_t folderDevice = 0;
    ino_t folderInode = 0;
};

// The trusted walk: resolves `path` (from "/" when absolute, else from the working folder) one
// component at a time with openat(O_PATH | O_NOFOLLOW), following a symbolic link only when the link
// itself belongs to `self` or to root (a relative target from the link's folder, an absolute one from
// "/", at most kMaxWalkLinks links), and opens the last component O_RDONLY | O_NOFOLLOW | O_NONBLOCK
// relative to its folder. Returns the file when it is a regular file; otherwise its fd is closed (errno
// is not kept). The caller owns the descriptor. Any thread; never blocks on a FIFO.
OpenedFile OpenByTrustedWalk(const std::string& path, uid_t self);

// The trusted walk, but a folder at its end is opened too (O_RDONLY | O_DIRECTORY): `st` tells which.
OpenedFile OpenFileOrFolderByTrustedWalk(const std::string& path, uid_t self);

// The folder of a row, for a download of it as an archive: the trusted walk for the running user,
// and the folder only when it belongs to that user or to root (as the files it holds must). Closed
// when `path` is no such folder. Worker threads.
OpenedFile OpenSharedFolder(const std::string& path);

// The identity of what `path` names now, reached by the trusted walk of the user running the program
// (geteuid). GUI thread when a row is added; any thread.
FileIdentity NoteSharedFile(const std::string& path);

// Whether a regular file `file`, found in the folder `folderDevice`/`folderInode`, may be sent for a row
// that noted `noted`: (a) it is the noted file (device, inode and owner: an inode number freed by a
// replacement can come back on another user's file), or (b) it has one link (so it is no hard link to a
// file elsewhere), belongs to the noted owner (to `self`, the user running the program, when the note
// is unknown) and lies in the noted folder (not tested when the note is unknown). Pure.
// Not told apart: another file of the noted owner's with one link, moved over the listed name inside
// the noted folder by someone who may write that folder; it passes as a renewal.
bool IsServableAs(const FileIdentity& noted, const struct stat& file, dev_t folderDevice, ino_t folderInode,
                  uid_t self);

// Opens the file of a row that noted `noted` for a download, or refuses it: first the listed path with
// no symbolic link at all (openat2 RESOLVE_NO_SYMLINKS), sent at once when that is the noted file; else
// the trusted walk for the running user, and IsServableAs. Returns the file open for reading with its
// status, or a closed fd when it must be answered as missing. The caller owns the descriptor. Worker
// threads, any number at once.
OpenedFile OpenSharedFile(const std::string& path, const FileIdentity& noted);
