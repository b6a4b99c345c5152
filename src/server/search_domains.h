// The resolver's search domains, read from the text of resolv.conf: the suffixes the local network
// completes a machine's short name with ("fritz.box", "lan", "home"), so the Host rule can tell this
// machine's names from a stranger's. A pure parser over the text; the connection code reads the file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The file the resolver reads (resolv.conf(5)), and how much of it is read: a longer file is cut there.
inline constexpr const char* RESOLV_CONF_PATH = "/etc/resolv.conf";
inline constexpr std::size_t RESOLV_CONF_BYTES = 65536;
// At most this many search domains are kept, each of at most this many characters (RFC 1035 2.3.4,
// without the root's trailing dot).
inline constexpr std::size_t MAX_SEARCH_DOMAINS = 8;
inline constexpr std::size_t MAX_DOMAIN_CHARS = 253;

// The search domains that `text`, the content of a resolv.conf, gives: those of its last "search" or
// "domain" line (the one that wins, resolv.conf(5)), in their order, in lower case, one trailing dot
// taken off. A "domain" line gives its first word only. Lines and text after "#" or ";" are comments.
// A word that is not a domain name (labels of 1 to 63 letters, digits and inner hyphens, at most
// MAX_DOMAIN_CHARS in all), such as the root ".", is left out, as is every domain after the first
// MAX_SEARCH_DOMAINS. Empty when no line gives one.
std::vector<std::string> ParseSearchDomains(std::string_view text);
