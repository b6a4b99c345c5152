// Closing a connection without losing the end of the answer.
//
// Closing a socket that still holds unread request bytes makes the kernel send a reset, and a reset can
// discard the answer before the client has read it. So the sending side is shut first, what has arrived
// is drained, and a connection whose client may still be sending is left to a closer thread that
// drains it until the client's end or a short deadline.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/socket.h"

class LingeringCloser {
public:
    // How long a handed-over connection is drained at most, and how many are kept at once.
    static constexpr std::chrono::milliseconds kDeadline{2000};
    static constexpr std::size_t kMaxKept = 512;

    LingeringCloser();
    ~LingeringCloser();
    LingeringCloser(const LingeringCloser&) = delete;
    LingeringCloser& operator=(const LingeringCloser&) = delete;

    // Takes over a socket whose sending side is shut, and closes it once drained.
    void Add(Socket socket);
    // Closes every kept socket at once.
    void CloseAll();

private:
    struct Kept {
        Socket socket;
        std::chrono::steady_clock::time_point deadline;
    };
    void Loop();

    std::mutex m_mutex;
    std::vector<Kept> m_incoming;
    bool m_bQuit = false;
    bool m_bCloseAll = false;
    Socket m_wakeRead, m_wakeWrite;
    std::thread m_thread;
};

// Ends an answer: shuts the sending side, drains what the client sent beyond the head, and closes the
// socket, or hands it to `closer` when the client may still be sending (`expectMore`: the request was
// never read, as for the busy text). Returns close()'s result, or 0 when handed over.
int CloseConnection(Socket& socket, LingeringCloser& closer, bool expectMore);
