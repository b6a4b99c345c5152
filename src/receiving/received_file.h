// Writing a file sent to this computer into the owner's folder. Nothing there is ever overwritten,
// nothing half-written is ever visible under a name, nothing is written outside the folder and no link
// is followed: the folder is opened once and every file is made, written and named through that
// descriptor; a file is written unseen and gets its name only once it is whole and on disk.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/unique_fd.h"

// The space a received file must leave free on the disk it is written to: a phone may not fill the
// owner's disk to the last byte.
constexpr std::uint64_t kKeepFree = std::uint64_t{1} << 30;

// How many bytes written make IncomingFile ask the disk to start writing them (sync_file_range).
constexpr std::uint64_t kStartWritingEvery = std::uint64_t{8} << 20;

// The most numbered names Finish tries ("a.txt", "a (1).txt", ... "a (9999).txt") before it gives up.
constexpr unsigned kMaxNameTries = 10000;

// How the files of a folder are written unseen. kUnnamedFile where the file system allows it, else a
// hidden file. The others exist for the tests: they force the roads that a file system without
// O_TMPFILE or without fallocate takes.
enum class UnseenWay {
    kUnnamedFile,    // O_TMPFILE, then a hidden file where the file system has no O_TMPFILE
    kHiddenFile,     // always a hidden ".halvane-*.part" file
    kNoReservation,  // as kUnnamedFile, but the size is not reserved with fallocate
};

// The room on the disk that files of one folder were promised: making a file checks the free space and
// reserves its size in one step under `lock`, so that uploads started together cannot each find the room
// that only one of them gets. `promised` counts what files whose size the file system would not reserve
// (no fallocate) have still to write; a reserved file is already counted by the disk itself.
struct SpaceLedger {
    std::mutex lock;
    std::uint64_t promised = 0;  // guarded by lock
};

// The folder received files are written into, opened once. Move-only; the descriptor is its own.
class ReceiveFolder {
public:
    // Opens the folder `path`, making it (mode 0700) when it is missing; the folder it is in must exist.
    // It is refused (not open, Why() says why in a few words for the window) unless it is a directory
    // that is the real user's alone (WhyNotUsersAlone) in a folder that is the user's alone; a symbolic
    // link in the last component is never followed (one in the folders above it is). On open it removes
    // the hidden files that a writer killed before its end left (".halvane-*.part", regular files of
    // the user's that no live writer holds), never following a link. `keepFree`: the bytes every file's
    // reservation leaves free (kKeepFree but in tests). `way`: see UnseenWay.
    explicit ReceiveFolder(const std::string& path, std::uint64_t keepFree = kKeepFree,
                           UnseenWay way = UnseenWay::kUnnamedFile);

    bool IsOpen() const { return m_fd.IsOpen(); }
    // Why the folder was refused: "" when it is open.
    const std::string& Why() const { return m_why; }
    // The folder's descriptor (O_RDONLY | O_DIRECTORY), or -1; owned by this object.
    int Fd() const { return m_fd.Get(); }
    std::uint64_t KeepFree() const { return m_keepFree; }
    UnseenWay Way() const { return m_way; }
    // The bytes an unprivileged user may still write on the folder's file system (fstatvfs), or none
    // when it cannot be asked (errno says why).
    std::optional<std::uint64_t> FreeSpace() const;
    // The folder's ledger, shared with the files made in it (they may outlive the folder).
    const std::shared_ptr<SpaceLedger>& Ledger() const { return m_ledger; }

private:
    UniqueFd m_fd;
    std::shared_ptr<SpaceLedger> m_ledger = std::make_shared<SpaceLedger>();
    std::string m_why;
    std::uint64_t m_keepFree;
    UnseenWay m_way;
};

// What IncomingFile::Create gave.
enum class CreateStatus {
    kReady,   // the file is made and its size reserved
    kNoRoom,  // the disk cannot hold it and keep KeepFree() free: nothing was made (the caller answers
              // 507 Insufficient Storage)
    kFailed,  // nothing was made; Error() says why
};

// One file being received: unseen in the folder until Finish names it. Move-only. Dropping one that
// is not finished leaves nothing visible (an unnamed file vanishes with its descriptor; a hidden one is
// removed). Not thread-safe: one thread at a time, as one connection writes one file.
class IncomingFile {
public:
    IncomingFile() = default;
    ~IncomingFile();
    IncomingFile(IncomingFile&& other) noexcept;
    IncomingFile& operator=(IncomingFile&& other) noexcept;
    IncomingFile(const IncomingFile&) = delete;
    IncomingFile& operator=(const IncomingFile&) = delete;

    // Makes an unseen file of mode 0600 for `size` bytes in `folder` (which must be open) and reserves
    // its size: kNoRoom, before a byte is written, when the folder's free space less its KeepFree() and
    // less what the ledger has promised cannot hold it, or the file system says it has no room. The check
    // and the reservation are one step for all the files of the folder (its SpaceLedger). The file keeps a
    // descriptor of the folder of its own: it may outlive `folder`.
    static IncomingFile Create(const ReceiveFolder& folder, std::uint64_t size);

    CreateStatus Status() const { return m_status; }
    // The errno of a failed Create, Write or Finish; 0 when none failed.
    int Error() const { return m_error; }
    std::uint64_t Size() const { return m_size; }
    // The bytes written so far, all from offset 0 on: where a resumed upload goes on.
    std::uint64_t Received() const { return m_received; }

    // Writes `bytes` at `offset`, which must be Received(): false, with Error() EINVAL, for another
    // offset, or EFBIG when they would go past Size() (nothing is written then); false with the
    // write's errno (ENOSPC...) when the disk refuses, Received() then counting what was written.
    bool Write(std::uint64_t offset, std::string_view bytes);

    // Gives the whole file (Received() == Size(), else EINVAL) a name in its folder, once its bytes are
    // on disk: `safeName` (a name SafeReceivedName made: one component, no leading dot), or the first of
    // NumberedName(safeName, 1), (…, 2), ... that nothing in the folder has: nothing there is ever
    // replaced. `number` starts the search there (the caller knows the lower ones are taken) and is set
    // to the number of the name given. Returns the name given, once the folder is on disk too; "" with
    // Error() set when it failed (EEXIST: kMaxNameTries names taken), and then nothing is visible and the
    // file may only be dropped.
    std::string Finish(std::string_view safeName, unsigned* number = nullptr);

private:
    bool Fail(int error);
    int TryName(const std::string& candidate);
    void Discard();
    // Takes `bytes` (at most what is left) off what the ledger holds for this file.
    void Unpromise(std::uint64_t bytes);

    UniqueFd m_dir;
    UniqueFd m_file;
    std::string m_hidden;  // the hidden file's name while it has one; "" for an unnamed file
    std::uint64_t m_size = 0;
    std::uint64_t m_received = 0;
    std::uint64_t m_started = 0;            // the bytes the disk has been told to start writing
    std::shared_ptr<SpaceLedger> m_ledger;  // set while this file holds a promise in it
    std::uint64_t m_promised = 0;           // what of the ledger's promise is this file's
    CreateStatus m_status = CreateStatus::kFailed;
    int m_error = 0;
    bool m_finished = false;
};
