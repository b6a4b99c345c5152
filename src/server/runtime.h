// What the server needs to end cleanly: a count of its running threads, and the connections that are
// open, so that a stop can cut them short. It outlives every server thread (it is never destroyed),
// so a thread still running at process exit never touches a torn-down object.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <unordered_set>

#include "server/closer.h"

class ServerRuntime {
public:
    // Counts a thread of the server (the accept thread, a worker) before it starts...
    void ThreadStarting();
    // ...and as the last act of the thread, or when it could not be started.
    void ThreadEnded();
    // Waits until no thread of the server runs, at most `timeout`; returns whether none runs.
    bool WaitForThreads(std::chrono::milliseconds timeout);
    int RunningThreads() const;

    // Registers an open connection; returns false when the server is stopping, and the connection is
    // then to be closed at once.
    bool AddConnection(int fd);
    void RemoveConnection(int fd);
    // Connections being served now (registered and not yet removed).
    int ConnectionCount() const;
    // Shuts every registered connection down (both ways) and refuses new ones until Restart().
    void ShutdownConnections();
    void Restart();

    // Where finished connections linger until their client has read the whole answer.
    LingeringCloser& Closer() { return m_closer; }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_threadsEnded;
    int m_nThreads = 0;
    bool m_bStopping = false;
    std::unordered_set<int> m_connections;
    LingeringCloser m_closer;
};

ServerRuntime& Runtime();
