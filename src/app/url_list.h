// The public URL list as the window shows it: made from the local addresses in the order a person
// on another device is most likely to reach them, and split back into its entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/netif.h"

// How another device reaches an interface, best first.
enum class InterfaceUse {
    Direct,  // wired and wireless: the network the other device is on
    Tunnel,  // tunnels and VPNs (tun*, wg*, tailscale*): only peers on the same VPN
    Bridge,  // bridges of containers and virtual machines: only guests of this machine
};

// The group of the interface named `name`, by its name's prefix; every name not known as a tunnel or
// a bridge is Direct.
InterfaceUse UseOf(const std::string& name);

// The addresses of `locals` by InterfaceUse, keeping the given order within each group; none is left
// out.
std::vector<std::uint32_t> AddressesByUse(const std::vector<InterfaceAddress>& locals);

// The public URL list for `locals` when the server listens on `port`: the entries of FormatUrlList,
// ordered by AddressesByUse. Empty when `port` is 0 (the server is not listening).
std::string UrlListFor(const std::vector<InterfaceAddress>& locals, std::uint16_t port);

// The entries of a public URL list, each without its closing "|", in order.
std::vector<std::string> SplitUrlList(const std::string& list);
