/*
 * Sorts local addresses by what their interface names suggest and turns them into the list text,
 * or takes such a text apart. UrlListFor runs AddressesByUse, which ranks by UseOf, and hands the
 * bare addresses to FormatUrlList. SplitUrlList works on the text alone.
 */
#include "app/url_list.h"

#include <algorithm>
#include <string_view>

#include "server/listener.h"

InterfaceUse UseOf(const std::string& name) {
    static constexpr std::string_view kTunnels[] = {"tun", "wg", "tailscale"};
    static constexpr std::string_view kBridges[] = {"docker", "br-", "veth", "virbr", "lxcbr", "podman"};
    const auto startsWithAny = [&name](const auto& prefixes) {
        return std::any_of(std::begin(prefixes), std::end(prefixes),
                           [&name](std::string_view prefix) { return name.starts_with(prefix); });
    };
    // Prefixes match by case and in full: "br-1a" is a bridge, while "br0" falls through to
    // Direct.
    if (startsWithAny(kBridges)) {
        return InterfaceUse::Bridge;
    }
    if (startsWithAny(kTunnels)) {
        return InterfaceUse::Tunnel;
    }
    return InterfaceUse::Direct;
}

std::vector<std::uint32_t> AddressesByUse(const std::vector<InterfaceAddress>& locals) {
    std::vector<InterfaceAddress> ordered = locals;
    // The order of the enumerators is the sort key, so rearranging InterfaceUse reorders the list.
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const InterfaceAddress& a, const InterfaceAddress& b) { return UseOf(a.name) < UseOf(b.name); });
    std::vector<std::uint32_t> addrs;
    addrs.reserve(ordered.size());
    for (const InterfaceAddress& local : ordered) {
        addrs.push_back(local.addr);
    }
    return addrs;
}

std::string UrlListFor(const std::vector<InterfaceAddress>& locals, std::uint16_t port) {
    if (port == 0) {
        return {};
    }
    return FormatUrlList(AddressesByUse(locals), port);
}

std::vector<std::string> SplitUrlList(const std::string& list) {
    std::vector<std::string> entries;
    std::string_view rest = list;
    while (!rest.empty()) {
        const std::size_t bar = rest.find('|');
        // Without a bar, substr takes all that is left. "a||b|" yields "a" and "b": empty entries
        // are dropped.
        const std::string_view entry = rest.substr(0, bar);
        if (!entry.empty()) {
            entries.emplace_back(entry);
        }
        if (bar == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(bar + 1);
    }
    return entries;
}
