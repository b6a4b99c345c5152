// The local host's IPv4 addresses, and their dotted text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One IPv4 address of a local interface.
struct InterfaceAddress {
    std::string name;    // the interface's name, as `ip link` shows it
    std::uint32_t addr;  // network byte order
};

// The IPv4 addresses of the local interfaces that are up, loopback left out, with their interface's
// name, in the order the system lists them (getifaddrs). Empty when the system cannot list them.
std::vector<InterfaceAddress> LocalIPv4Interfaces();

// IPv4 addresses (network byte order) of the local interfaces that are up, loopback left out, in the
// order the system lists them. Empty when the system cannot list them.
std::vector<std::uint32_t> LocalIPv4Addresses();

// Room for the longest dotted text, "255.255.255.255", and its NUL.
inline constexpr int DOTTED_SIZE = 16;

// Writes the dotted-decimal text of an address in network byte order, as inet_ntoa would, into the
// caller's buffer; unlike inet_ntoa it shares no storage between threads.
void FormatDotted(std::uint32_t addr, char (&out)[DOTTED_SIZE]);
