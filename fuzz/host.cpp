// The Host rule with the names a resolver's search domains add: the first line of the input is a Host
// value, the rest the text of a resolv.conf.
#include <arpa/inet.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "server/host.h"
#include "server/search_domains.h"

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    }
    return lower;
}

// The host part of a Host value the plain way: letter case, the port and one trailing dot gone.
std::string PlainName(std::string_view host) {
    std::string name = Lower(host.substr(0, host.find(':')));
    if (!name.empty() && name.back() == '.')
        name.pop_back();
    return name;
}

// What the parser keeps is a lower-case name of non-empty labels, within its bounds.
void CheckDomains(const std::vector<std::string>& domains) {
    if (domains.size() > MAX_SEARCH_DOMAINS)
        std::abort();
    for (const std::string& domain : domains) {
        if (domain.empty() || domain.size() > MAX_DOMAIN_CHARS || domain.front() == '.' ||
            domain.back() == '.' || domain.find("..") != std::string::npos ||
            domain.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-.") != std::string::npos)
            std::abort();
    }
    // Written as one search line, they read back the same.
    std::string line = "search";
    for (const std::string& domain : domains) {
        line += " " + domain;
    }
    if (ParseSearchDomains(line) != domains)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view host = input.substr(0, newline);
    const std::string_view conf = newline == std::string_view::npos ? "" : input.substr(newline + 1);
    const std::vector<std::string> domains = ParseSearchDomains(conf);
    CheckDomains(domains);

    for (const char* hostName : {"mypc", "MyPC.example.org"}) {
        OwnNames own;
        own.local.sin_family = AF_INET;
        own.local.sin_addr.s_addr = ::inet_addr("192.168.1.20");
        own.hostName = hostName;
        own.searchDomains = domains;
        // The names the rule allows, written out: nothing else is answered for.
        std::vector<std::string> names = {"192.168.1.20", "localhost", Lower(hostName), "mypc", "mypc.local"};
        for (const std::string& domain : domains) {
            names.push_back("mypc." + domain);
        }
        const bool listed =
            IsValidHost(host) && std::find(names.begin(), names.end(), PlainName(host)) != names.end();
        if (IsOwnHost(host, own) != listed)
            std::abort();
    }
    return 0;
}
