// One running program per lists folder: the first start over a folder holds a lock and a local socket
// named after it; a later start over the same folder hands its files to that program and ends.
#pragma once

#include <chrono>
#include <string>

#include "app/handover.h"
#include "platform/unique_fd.h"

// Where the lock and the socket of a lists folder live: $XDG_RUNTIME_DIR/halvane when the runtime
// folder is set, absolute and this user's alone (as the XDG rules make it), else the lists folder itself.
// Either is used only when it is the user's alone (ClaimOrHandOver checks). Names carry a hash of the lists
// folder's path, so copies over other folders run side by side. Empty when the socket's path would be too
// long for a local socket.
struct InstancePaths {
    std::string lock;
    std::string socket;
};
InstancePaths InstancePathsFor(const std::string& listsFolder, const char* runtimeDir);

// The first start's hold on its lists folder: the lock (released by the kernel when the process ends,
// however it ends, so a crash leaves nothing that blocks) and the listening socket (mode 0600). Owned
// by the start-up code for the life of the program.
class InstanceClaim {
public:
    InstanceClaim() = default;
    ~InstanceClaim();
    InstanceClaim(InstanceClaim&& other) noexcept;
    InstanceClaim& operator=(InstanceClaim&& other) noexcept;
    InstanceClaim(const InstanceClaim&) = delete;
    InstanceClaim& operator=(const InstanceClaim&) = delete;

    // The listening socket, for the window to accept hand-overs on; -1 when none.
    int ListenFd() const { return m_listen.Get(); }

private:
    friend struct InstanceStart;
    UniqueFd m_lock;
    UniqueFd m_listen;
    std::string m_socketPath;
};

// What a start found.
struct InstanceStart {
    enum Outcome {
        kFirst,       // this start holds the folder: claim is set
        kHandedOver,  // a running program took the files and raised its window: end with status 0
        kNoAnswer,    // a running program holds the folder but did not take the files in time
        kAlone,       // no lock or socket can be made here: run as a copy of its own
    };
    Outcome outcome = kAlone;
    InstanceClaim claim;
    std::string why;          // kNoAnswer, kAlone: for standard error
    std::size_t leftOut = 0;  // kHandedOver: files the running program left out, its list being full

    // Claims the folder at `paths`, or hands `message` to the program that holds it. A holder that is
    // still starting or ending is waited for, at most `limit` in all. The folder of the lock and socket is
    // made (mode 0700) when missing, and used only when it is the user's alone (OpenUsersFolder), as is
    // the lock file (a regular file, never reached through a link): else kAlone, saying why. Blocking;
    // before the window exists.
    static InstanceStart ClaimOrHandOver(const InstancePaths& paths, const HandOver& message,
                                         std::chrono::milliseconds limit);

    // Waits until no program holds the lock at `paths` (the one that held it has ended: the kernel
    // releases the lock with the process), at most `limit`; returns whether none holds it.
    static bool WaitForEnd(const InstancePaths& paths, std::chrono::milliseconds limit);
};
