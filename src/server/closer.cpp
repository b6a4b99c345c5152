/*
 * Ends connections in two stages. CloseConnection shuts the sending side and drains once on the
 * caller's thread; a socket whose client may still send goes through Add to one background thread.
 * There Loop moves arrivals from the mutex-guarded m_incoming into a list of its own, polls them
 * together with a wake pipe, and drops each at the client's end or its deadline. Add, CloseAll and
 * the destructor change the shared state first and write to the pipe second, so a woken Loop finds
 * the change.
 */
#include "server/closer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace {

enum class Drained { kEnd, kEmpty, kData };

// Reads what has arrived without waiting: kEnd when the client has closed (or failed), kData when
// bytes were read and the client may send more, kEmpty when nothing was waiting.
Drained DrainNow(int fd) {
    char sink[4096];
    Drained state = Drained::kEmpty;
    // At most 64 reads of 4096 bytes, 256 KiB a call, so a fast sender cannot keep the thread from
    // the other sockets; poll reports the remainder again.
    for (int i = 0; i < 64; ++i) {
        const ssize_t n = ::recv(fd, sink, sizeof sink, MSG_DONTWAIT);
        if (n > 0) {
            state = Drained::kData;
            continue;
        }
        return n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) ? Drained::kEnd : state;
    }
    return state;
}

}  // namespace

LingeringCloser::LingeringCloser() {
    // Non-blocking at both ends: Loop reads until the pipe is empty, and a writer that finds it
    // full may drop its byte, since a full pipe wakes Loop anyway.
    MakePipe(m_wakeRead, m_wakeWrite, O_CLOEXEC | O_NONBLOCK);
    m_thread = std::thread([this] { Loop(); });
}

LingeringCloser::~LingeringCloser() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bQuit = true;
    }
    const char byte = 0;
    [[maybe_unused]] ssize_t n = ::write(m_wakeWrite.Get(), &byte, 1);
    m_thread.join();
}

void LingeringCloser::Add(Socket socket) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_incoming.push_back({std::move(socket), std::chrono::steady_clock::now() + kDeadline});
    }
    const char byte = 0;
    [[maybe_unused]] ssize_t n = ::write(m_wakeWrite.Get(), &byte, 1);
}

void LingeringCloser::CloseAll() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bCloseAll = true;
    }
    const char byte = 0;
    [[maybe_unused]] ssize_t n = ::write(m_wakeWrite.Get(), &byte, 1);
}

void LingeringCloser::Loop() {
    std::vector<Kept> kept;
    std::vector<pollfd> fds;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_bQuit) {
                return;
            }
            if (m_bCloseAll) {
                kept.clear();
                m_incoming.clear();
                m_bCloseAll = false;
            }
            for (Kept& k : m_incoming) {
                kept.push_back(std::move(k));
            }
            m_incoming.clear();
        }
        // Past the bound the oldest go first: a flood of clients must not hold descriptors.
        if (kept.size() > kMaxKept) {
            // Arrivals are appended in order, so the front is the oldest: with 600 kept, the first
            // 88 go.
            kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(kept.size() - kMaxKept));
        }
        const auto now = std::chrono::steady_clock::now();
        std::erase_if(kept, [&](const Kept& k) { return k.deadline <= now; });

        fds.assign(1, pollfd{m_wakeRead.Get(), POLLIN, 0});
        auto wait = std::chrono::milliseconds(-1);
        for (const Kept& k : kept) {
            fds.push_back({k.socket.Get(), POLLIN, 0});
            // The cast rounds down, so 0.4 ms left would become a wait of 0 and spin; the extra
            // millisecond makes poll wake after the deadline.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(k.deadline - now) +
                              std::chrono::milliseconds(1);
            wait = wait.count() < 0 ? left : std::min(wait, left);
        }
        ::poll(fds.data(), fds.size(), static_cast<int>(wait.count()));
        if (fds[0].revents != 0) {
            char sink[256];
            while (::read(m_wakeRead.Get(), sink, sizeof sink) > 0) {
            }
        }
        // Slot 0 is the pipe, so fds[i] belongs to kept[i - 1]. Sockets are only closed here and
        // erased after the loop, which keeps the two lists aligned.
        for (std::size_t i = 1; i < fds.size(); ++i) {
            if (fds[i].revents != 0 && DrainNow(fds[i].fd) == Drained::kEnd) {
                kept[i - 1].socket.Close();
            }
        }
        std::erase_if(kept, [](const Kept& k) { return !k.socket.IsOpen(); });
    }
}

int CloseConnection(Socket& socket, LingeringCloser& closer, bool expectMore) {
    ::shutdown(socket.Get(), SHUT_WR);
    const Drained state = DrainNow(socket.Get());
    if (state == Drained::kEnd || (state == Drained::kEmpty && !expectMore)) {
        return socket.Close();
    }
    closer.Add(std::move(socket));
    return 0;
}
