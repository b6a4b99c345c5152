/*
 * Opens a netlink socket for link and address changes, and empties it once it has become readable.
 */
#include "platform/route_events.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>

#include <cerrno>

Socket OpenRouteEvents() {
    Socket events(::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE));
    if (!events.IsOpen()) {
        return events;
    }
    sockaddr_nl local{};
    local.nl_family = AF_NETLINK;
    local.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR;
    if (::bind(events.Get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        // The caller then gets a socket that is not open, just as when socket() fails.
        events.Close();
    }
    return events;
}

bool DrainRouteEvents(int fd) {
    // The messages' contents do not matter: every change means the whole list is read again.
    char buffer[8192];
    bool any = false;
    for (;;) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got >= 0) {
            any = true;
        } else if (errno == ENOBUFS) {
            // Messages were lost, but others may still be queued, so reading goes on.
            any = true;
        } else if (errno != EINTR) {
            // Usually EAGAIN, the queue being empty; any other error ends the loop too.
            return any;
        }
    }
}
