/*
 * Wrappers around the socket calls that retry on EINTR, keep a hung-up peer from raising SIGPIPE,
 * and bind or query a port. SendAll builds on SendNoSignal.
 */
#include "platform/socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

ssize_t SendNoSignal(int fd, const void* data, std::size_t size) {
    for (;;) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n >= 0 || errno != EINTR) {
            return n;
        }
    }
}

ssize_t SendFileNoSignal(int socket, int file, off_t* offset, std::size_t count) {
    for (;;) {
        const ssize_t n = ::sendfile(socket, file, offset, count);
        if (n >= 0 || errno != EINTR) {
            // With SIGPIPE blocked, the signal stays pending on this thread. The zero time-out
            // takes it without waiting, and errno is saved because sigtimedwait may change it.
            if (n < 0 && errno == EPIPE) {
                const int saved = errno;
                sigset_t pipe;
                sigemptyset(&pipe);
                sigaddset(&pipe, SIGPIPE);
                const timespec now{0, 0};
                ::sigtimedwait(&pipe, nullptr, &now);
                errno = saved;
            }
            return n;
        }
    }
}

ssize_t SendAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    std::size_t sent = 0;
    while (sent < size) {
        // One call may take only a part: after 4 of 10 bytes, the next starts at p + 4 with 6
        // left.
        const ssize_t n = SendNoSignal(fd, p + sent, size - sent);
        if (n <= 0) {
            break;
        }
        sent += static_cast<std::size_t>(n);
    }
    // A failure after 4 of 10 bytes returns 4, not -1, so callers must compare the result with
    // size. A size of 0 returns 0.
    return sent == 0 && size > 0 ? -1 : static_cast<ssize_t>(sent);
}

Socket CreateTcpSocket() {
    return Socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
}

int BindAnyPort(int fd, std::uint16_t port) {
    // SO_REUSEADDR has to be set before bind to count for it.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_ANY);
    addr.sin_port = htons(port);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        return errno;
    }
    return 0;
}

// After binding to port 0, this tells which port the system chose.
std::uint16_t LocalPort(int fd) {
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        return 0;
    }
    return ntohs(addr.sin_port);
}
