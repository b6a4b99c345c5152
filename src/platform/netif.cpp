/*
 * Reads the host's IPv4 addresses through getifaddrs and formats one as text. The plain address
 * list is built from the named one, so both share one filter and one order.
 */
#include "platform/netif.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

std::vector<InterfaceAddress> LocalIPv4Interfaces() {
    std::vector<InterfaceAddress> result;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return result;
    }
    for (const ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        // ifa_addr may be null for an interface without an address. An interface with two IPv4
        // addresses has two entries, so its name can appear twice.
        if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_INET) {
            continue;
        }
        if ((it->ifa_flags & IFF_UP) == 0 || (it->ifa_flags & IFF_LOOPBACK) != 0) {
            continue;
        }
        result.push_back({it->ifa_name, reinterpret_cast<const sockaddr_in*>(it->ifa_addr)->sin_addr.s_addr});
    }
    ::freeifaddrs(list);
    return result;
}

std::vector<std::uint32_t> LocalIPv4Addresses() {
    std::vector<std::uint32_t> result;
    for (const InterfaceAddress& local : LocalIPv4Interfaces()) {
        result.push_back(local.addr);
    }
    return result;
}

void FormatDotted(std::uint32_t addr, char (&out)[DOTTED_SIZE]) {
    in_addr in{};
    in.s_addr = addr;
    ::inet_ntop(AF_INET, &in, out, sizeof out);
}
