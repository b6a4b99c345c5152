#include "server/host.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/netif.h"
#include "sharing/keywords.h"

namespace {

// The host part of a valid Host value: the port and one trailing dot taken off.
struct HostPart {
    std::string_view name;
    bool bracketed = false;  // an IPv6 literal, brackets kept
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// RFC 3986 reg-name: unreserved, sub-delims and pct-encoded. A dotted IPv4 address is one too.
bool IsRegName(std::string_view text) {
    static constexpr std::string_view kOthers = "-._~!$&'()*+,;=";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            if (i + 2 >= text.size() || !IsHexDigit(text[i + 1]) || !IsHexDigit(text[i + 2])) {
                return false;
            }
            i += 2;
        } else if (!(IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                     kOthers.find(c) != std::string_view::npos)) {
            return false;
        }
    }
    return true;
}

bool IsIPv6Literal(std::string_view inside) {
    char text[INET6_ADDRSTRLEN] = {};
    if (inside.size() >= sizeof text) {
        return false;
    }
    std::memcpy(text, inside.data(), inside.size());
    in6_addr addr{};
    return ::inet_pton(AF_INET6, text, &addr) == 1;
}

// RFC 3986 allows any number of digits; more than a TCP port can be is taken as malformed.
bool IsPort(std::string_view digits) {
    if (digits.size() > 5) {
        return false;
    }
    long value = 0;
    for (const char c : digits) {
        if (!IsDigit(c)) {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return value <= 65535;
}

std::optional<HostPart> SplitHost(std::string_view value) {
    HostPart part;
    std::string_view rest;
    if (!value.empty() && value.front() == '[') {
        const std::size_t close = value.find(']');
        // IPvFuture, the other bracketed form, is left out: no client sends it.
        if (close == std::string_view::npos || !IsIPv6Literal(value.substr(1, close - 1))) {
            return std::nullopt;
        }
        part.name = value.substr(0, close + 1);
        part.bracketed = true;
        rest = value.substr(close + 1);
    } else {
        const std::size_t colon = value.find(':');
        part.name = value.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : value.substr(colon);
        if (!IsRegName(part.name)) {
            return std::nullopt;
        }
    }
    if (!rest.empty() && (rest.front() != ':' || !IsPort(rest.substr(1)))) {
        return std::nullopt;
    }
    // A fully qualified name may end with the root's empty label.
    if (part.name.ends_with('.')) {
        part.name.remove_suffix(1);
    }
    return part;
}

std::string_view FirstLabel(std::string_view name) {
    return name.substr(0, name.find('.'));
}

// Digits and dots only: a browser reads such a host as an IPv4 address in some form (127.1, 0127.0.0.1)
// and sends its canonical dotted text instead, so it is never a name.
bool IsNumeric(std::string_view name) {
    return name.find_first_not_of("0123456789.") == std::string_view::npos;
}

// The forms that IsOwnHost decides without the host name.
bool IsLiteral(const HostPart& part) {
    return part.bracketed || IsNumeric(part.name) || EqualsNoCase(part.name, "localhost");
}

// Whether `name` is `label` followed by "." and `suffix`, but for letter case.
bool IsLabelWithSuffix(std::string_view name, std::string_view label, std::string_view suffix) {
    return name.size() == label.size() + 1 + suffix.size() &&
           EqualsNoCase(name.substr(0, label.size()), label) && name[label.size()] == '.' &&
           EqualsNoCase(name.substr(label.size() + 1), suffix);
}

// Only names this machine is known by, never "the host name's first label and whatever follows": a
// page on "mypc.attacker.example" re-pointed at this machine would read the shares (DNS rebinding).
// The suffixes are those no stranger can give a page: mDNS's, and the ones the local network hands out.
bool IsNameOfThisMachine(std::string_view name, const OwnNames& own) {
    const std::string_view label = FirstLabel(own.hostName);
    if (label.empty() || EqualsNoCase(label, "localhost")) {
        return false;
    }
    if (EqualsNoCase(name, own.hostName) || EqualsNoCase(name, label) ||
        IsLabelWithSuffix(name, label, "local")) {
        return true;
    }
    return std::ranges::any_of(own.searchDomains, [&](const std::string& domain) {
        return !domain.empty() && IsLabelWithSuffix(name, label, domain);
    });
}

}  // namespace

bool IsValidHost(std::string_view host) {
    return SplitHost(host).has_value();
}

bool IsOwnHost(std::string_view host, const OwnNames& own) {
    const std::optional<HostPart> part = SplitHost(host);
    if (!part || part->name.empty() || part->bracketed) {
        return false;
    }
    if (own.local.sin_family == AF_INET && own.local.sin_addr.s_addr != htonl(INADDR_ANY)) {
        char dotted[DOTTED_SIZE];
        FormatDotted(own.local.sin_addr.s_addr, dotted);
        if (part->name == dotted) {
            return true;
        }
    }
    if (EqualsNoCase(part->name, "localhost")) {
        return true;
    }
    return !IsLiteral(*part) && IsNameOfThisMachine(part->name, own);
}

bool HostNeedsName(std::string_view host) {
    const std::optional<HostPart> part = SplitHost(host);
    return part && !part->name.empty() && !IsLiteral(*part);
}
