#include "server/runtime.h"

#include <sys/socket.h>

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
    return m_threadsEnded.wait_for(lock, timeout, [this] { return m_nThreads == 0; });
}

int ServerRuntime::RunningThreads() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nThreads;
}

bool ServerRuntime::AddConnection(int fd) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bStopping) {
        return false;
    }
    m_connections.insert(fd);
    return true;
}

void ServerRuntime::RemoveConnection(int fd) {
    // Under the same lock as the shutdown, so a shutdown never reaches a descriptor number that has
    // been closed and handed out again.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_connections.erase(fd);
}

int ServerRuntime::ConnectionCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_connections.size());
}

void ServerRuntime::ShutdownConnections() {
    std::lock_guard<std::mutex> lock(m_mutex);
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
