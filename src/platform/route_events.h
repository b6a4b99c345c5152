// The kernel's reports of network changes: links going up or down and IPv4 addresses coming and going.
#pragma once

#include "platform/socket.h"

// Opens an rtnetlink socket (NETLINK_ROUTE) subscribed to RTMGRP_LINK and RTMGRP_IPV4_IFADDR,
// non-blocking and not inherited by child processes. The kernel then queues a message on it for every
// such change in the caller's network namespace. Not open when the system refuses one.
Socket OpenRouteEvents();

// Reads and drops every message queued on `fd` without blocking. Returns true when there was at least
// one, or when the kernel had to drop some for lack of room (ENOBUFS): either way the caller should
// look at the network again.
bool DrainRouteEvents(int fd);
