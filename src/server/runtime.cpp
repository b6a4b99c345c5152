/*
 * Tracks the server's threads, open connections and running archive sends, all guarded by one
 * mutex. Admit enters a connection in the register and hands out a slot that points back here;
 * releasing that slot leads to Remove, which undoes exactly what Admit counted. Once
 * ShutdownConnections has run, Admit returns unheld slots until Restart clears the flag.
 */
#include "server/runtime.h"

#include <sys/socket.h>

#include <utility>

void ServerRuntime::ThreadStarting() {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_nThreads;
}

void ServerRuntime::ThreadEnded() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (--m_nThreads == 0) {
        m_threadsEnded.notify_all();
    }
}

bool ServerRuntime::WaitForThreads(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The count is tested before sleeping and after each wakeup, so with no threads running this
    // returns true at once.
    return m_threadsEnded.wait_for(lock, timeout, [this] { return m_nThreads == 0; });
}

int ServerRuntime::RunningThreads() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nThreads;
}

ConnectionSlot& ConnectionSlot::operator=(ConnectionSlot&& other) noexcept {
    if (this != &other) {
        // A connection already held here must leave the register first, or its entry and stranger
        // count would stay forever.
        Release();
        m_pRuntime = std::exchange(other.m_pRuntime, nullptr);
        m_fd = other.m_fd;
        m_addr = other.m_addr;
        m_bStranger = other.m_bStranger;
    }
    return *this;
}

void ConnectionSlot::Release() {
    if (m_pRuntime != nullptr) {
        // The pointer is cleared first, so a second Release or the destructor does nothing; Remove
        // still finds the other fields intact.
        std::exchange(m_pRuntime, nullptr)->Remove(*this);
    }
}

ConnectionSlot ServerRuntime::Admit(int fd, std::uint32_t addr, bool stranger) {
    ConnectionSlot slot;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bStopping) {
        return slot;
    }
    if (stranger) {
        // Indexing creates a zero entry for a new address. With 50 strangers already admitted, a
        // ninth-or-first connection alike is refused, and a zero entry is erased again.
        int& count = m_strangerCounts[addr];
        if (count >= kMaxConnectionsPerStranger || m_nStrangers >= kMaxStrangerConnections) {
            if (count == 0) {
                m_strangerCounts.erase(addr);
            }
            return slot;
        }
        ++count;
        ++m_nStrangers;
    }
    m_connections.insert(fd);
    slot.m_pRuntime = this;
    slot.m_fd = fd;
    slot.m_addr = addr;
    slot.m_bStranger = stranger;
    return slot;
}

void ServerRuntime::Remove(const ConnectionSlot& slot) {
    // Under the same lock as the shutdown, so a shutdown never reaches a descriptor number that has
    // been closed and handed out again.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_connections.erase(slot.m_fd);
    // Uses the flag stored at admission, so the counts balance even if the address has since been
    // allowed.
    if (slot.m_bStranger) {
        --m_nStrangers;
        if (--m_strangerCounts[slot.m_addr] == 0) {
            m_strangerCounts.erase(slot.m_addr);
        }
    }
}

int ServerRuntime::ConnectionCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_connections.size());
}

bool ServerRuntime::BeginArchive() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nArchives >= kMaxArchiveSends) {
        return false;
    }
    ++m_nArchives;
    return true;
}

void ServerRuntime::EndArchive() {
    std::lock_guard<std::mutex> lock(m_mutex);
    --m_nArchives;
}

void ServerRuntime::ShutdownConnections() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Set under the same lock as the loop: a connection is either registered and shut down here,
    // or refused by Admit.
    m_bStopping = true;
    for (const int fd : m_connections) {
        ::shutdown(fd, SHUT_RDWR);
    }
}

void ServerRuntime::Restart() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStopping = false;
}

ServerRuntime& Runtime() {
    static ServerRuntime& runtime = *new ServerRuntime;
    return runtime;
}
