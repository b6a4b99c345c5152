// What the server needs to end cleanly: a count of its running threads, and the connections that are
// open, so that a stop can cut them short. It outlives every server thread (it is never destroyed),
// so a thread still running at process exit never touches a torn-down object.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "server/closer.h"
#include "sharing/folder_archive.h"

// Connections that addresses not in g_allowedAddrs may hold at once: each address, and all of them
// together. Approval needs no worker, so a stranger has no use for more; the rest of the pool stays
// for the allowed clients.
inline constexpr int kMaxConnectionsPerStranger = 8;
inline constexpr int kMaxStrangerConnections = 50;
// Folders sent as archives at once. Each holds its walk (up to tens of megabytes for the largest
// folder allowed) for as long as its client takes, and each walk reads a whole tree: the rest of the
// pool stays for files, knocks and uploads.
inline constexpr int kMaxArchiveSends = 4;

class ServerRuntime;

// An accepted connection's place in the server's register, held from the accept until its socket is
// closed: released by Release() (before the socket is closed) or else by the destructor. Move-only.
class ConnectionSlot {
public:
    ConnectionSlot() = default;
    ~ConnectionSlot() { Release(); }
    ConnectionSlot(ConnectionSlot&& other) noexcept { *this = std::move(other); }
    ConnectionSlot& operator=(ConnectionSlot&& other) noexcept;
    ConnectionSlot(const ConnectionSlot&) = delete;
    ConnectionSlot& operator=(const ConnectionSlot&) = delete;

    bool IsHeld() const { return m_pRuntime != nullptr; }
    void Release();

private:
    friend class ServerRuntime;
    ServerRuntime* m_pRuntime = nullptr;
    int m_fd = -1;
    std::uint32_t m_addr = 0;
    bool m_bStranger = false;
};

class ServerRuntime {
public:
    // Counts a thread of the server (the accept thread, a worker) before it starts...
    void ThreadStarting();
    // ...and as the last act of the thread, or when it could not be started.
    void ThreadEnded();
    // Waits until no thread of the server runs, at most `timeout`; returns whether none runs.
    bool WaitForThreads(std::chrono::milliseconds timeout);
    int RunningThreads() const;

    // Registers the accepted connection `fd` from `addr` (network order); `stranger`: the address is
    // not allowed. The slot returned is not held when the server is stopping, or when the stranger's
    // address already holds kMaxConnectionsPerStranger or strangers together kMaxStrangerConnections.
    // Accept thread.
    ConnectionSlot Admit(int fd, std::uint32_t addr, bool stranger);
    // Connections open now: admitted, and their socket not yet closed.
    int ConnectionCount() const;
    // Shuts every registered connection down (both ways) and refuses new ones until Restart().
    void ShutdownConnections();
    void Restart();

    // Where finished connections linger until their client has read the whole answer.
    LingeringCloser& Closer() { return m_closer; }

    // A place for one archive's send: false when kMaxArchiveSends run. Given back by EndArchive().
    bool BeginArchive();
    void EndArchive();
    // The CRCs of files that archives have read.
    CrcMemory& Crcs() { return m_crcs; }

private:
    friend class ConnectionSlot;
    void Remove(const ConnectionSlot& slot);

    mutable std::mutex m_mutex;
    std::condition_variable m_threadsEnded;
    int m_nThreads = 0;
    bool m_bStopping = false;
    std::unordered_set<int> m_connections;
    std::unordered_map<std::uint32_t, int> m_strangerCounts;  // only addresses that hold one
    int m_nStrangers = 0;
    LingeringCloser m_closer;
    int m_nArchives = 0;
    CrcMemory m_crcs;
};

ServerRuntime& Runtime();
