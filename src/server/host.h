// Which names the server answers for: the Host rule that keeps a page on another name from reading the
// shares through an allowed client's browser (DNS rebinding: the page's own name re-pointed at this
// machine makes it same-origin with the server). Pure functions over the Host value.
#pragma once

#include <netinet/in.h>

#include <span>
#include <string>
#include <string_view>

// The names one connection is answered for.
struct OwnNames {
    sockaddr_in local{};        // the connection's own local address, as getsockname reports it
    std::string_view hostName;  // this machine's host name, whole, as gethostname gives it
    std::span<const std::string> searchDomains;  // the resolver's search domains (ParseSearchDomains)
};

// Whether `host`, a Host field value without the blanks around it, is uri-host [":" port] (RFC 9110
// 7.2, RFC 3986 3.2.2): a dotted IPv4 address or a reg-name (letters, digits, - . _ ~ ! $ & ' ( ) * + ,
// ; = and %XX), or an IPv6 literal in brackets; the port, when a colon is there, at most 5 digits up to
// 65535 (none at all is allowed, as RFC 3986 allows it). An empty value is valid: it names no host.
bool IsValidHost(std::string_view host);

// Whether `host` names this server as the connection reached it: `own.local`'s dotted-decimal address,
// exactly as written (browsers write an IPv4 literal in that one form), "localhost", `own.hostName`
// whole, or its first label alone or followed by ".local" (mDNS) or by "." and one of
// `own.searchDomains` (the names the local network completes the short name to, "mypc.fritz.box");
// names compared without regard to ASCII letter case (RFC 9110 4.2.3), one trailing dot allowed, any
// port. False for every value IsValidHost refuses and for IPv6 literals. No address matches a `local`
// that is not a bound IPv4 address (a failed getsockname); no name matches when the host name's first
// label is empty or "localhost" (then "localhost.example" could), and an empty search domain adds none.
bool IsOwnHost(std::string_view host, const OwnNames& own);

// Whether IsOwnHost(host, own) can depend on `own.hostName` and `own.searchDomains`: false for a literal
// address, "localhost" and a value that is not valid, so that the caller reads them only when they count.
bool HostNeedsName(std::string_view host);
