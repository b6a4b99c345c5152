// Sockets on POSIX, as the server uses them.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/unique_fd.h"

// A socket is owned as any descriptor is.
using Socket = UniqueFd;

// send() that can never raise SIGPIPE on a peer that hung up (MSG_NOSIGNAL); retried on EINTR.
ssize_t SendNoSignal(int fd, const void* data, std::size_t size);

// sendfile() from `file` at `*offset` to a socket, without SIGPIPE: sendfile takes no MSG_NOSIGNAL,
// so it must run on a thread started by StartDetachedThread (SIGPIPE blocked there); the signal that a
// hung-up peer raises is then taken off the thread here. Retried on EINTR; returns what sendfile does.
ssize_t SendFileNoSignal(int socket, int file, off_t* offset, std::size_t count);

// Sends every byte unless the connection fails or its send time-out (SO_SNDTIMEO) runs out with no
// byte taken. Returns the number of bytes sent, or -1 when not one byte could be sent.
ssize_t SendAll(int fd, const void* data, std::size_t size);

// A TCP socket for IPv4 that is not inherited by child processes (a browser started by the window).
Socket CreateTcpSocket();

// Binds to INADDR_ANY:port with SO_REUSEADDR, so that a restart binds again at once while old
// connections of the previous run sit in TIME_WAIT; a port that a running program listens on stays
// taken. Returns 0, or the errno of the failure.
int BindAnyPort(int fd, std::uint16_t port);

// The local port a bound socket has, in host order (0 on failure).
std::uint16_t LocalPort(int fd);
