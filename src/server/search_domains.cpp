#include "server/search_domains.h"

#include <algorithm>

#include "sharing/keywords.h"

namespace {

constexpr std::size_t kMaxLabelChars = 63;
constexpr std::string_view kBlanks = " \t\r";

bool IsLabelChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

// RFC 1123 2.1 host name syntax, which is what a resolver completes a short name with.
bool IsDomainName(std::string_view name) {
    if (name.empty() || name.size() > MAX_DOMAIN_CHARS) {
        return false;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = name.find('.', start);
        const std::string_view label = name.substr(start, dot - start);
        if (label.empty() || label.size() > kMaxLabelChars || label.front() == '-' || label.back() == '-') {
            return false;
        }
        for (const char c : label) {
            if (!IsLabelChar(c)) {
                return false;
            }
        }
        if (dot == std::string_view::npos) {
            return true;
        }
        start = dot + 1;
    }
}

// The next blank-separated word of `rest`, taken off its front; empty at its end.
std::string_view TakeWord(std::string_view& rest) {
    const std::size_t begin = std::min(rest.find_first_not_of(kBlanks), rest.size());
    const std::size_t end = std::min(rest.find_first_of(kBlanks, begin), rest.size());
    const std::string_view word = rest.substr(begin, end - begin);
    rest.remove_prefix(end);
    return word;
}

// The words after `keyword` when `line` is a line of that keyword; empty otherwise. As the resolver
// reads it, the keyword begins the line and a blank follows it.
std::string_view ValueOf(std::string_view line, std::string_view keyword) {
    if (line.size() <= keyword.size() || !line.starts_with(keyword) ||
        (line[keyword.size()] != ' ' && line[keyword.size()] != '\t')) {
        return {};
    }
    return line.substr(keyword.size());
}

// The first `most` domain names among the blank-separated `words`, each in lower case without its
// one trailing dot; the words that are none are passed over.
std::vector<std::string> DomainsOf(std::string_view words, std::size_t most) {
    std::vector<std::string> domains;
    for (std::string_view word = TakeWord(words); !word.empty() && domains.size() < most;
         word = TakeWord(words)) {
        if (word.ends_with('.')) {
            word.remove_suffix(1);
        }
        if (IsDomainName(word)) {
            std::string& domain = domains.emplace_back(word);
            for (char& c : domain) {
                c = LowerAscii(c);
            }
        }
    }
    return domains;
}

}  // namespace

std::vector<std::string> ParseSearchDomains(std::string_view text) {
    std::vector<std::string> domains;
    while (!text.empty()) {
        const std::size_t newline = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(std::min(newline + 1, text.size()));
        // resolv.conf(5) has comments only as whole lines; an inline one is cut too, so that its words
        // never become names this machine answers for.
        line = line.substr(0, line.find_first_of("#;"));
        // A keyword line without a word is passed over, as the resolver does.
        const std::string_view search = ValueOf(line, "search");
        std::string_view domain = ValueOf(line, "domain");
        if (search.find_first_not_of(kBlanks) != std::string_view::npos) {
            domains = DomainsOf(search, MAX_SEARCH_DOMAINS);
        } else if (const std::string_view first = TakeWord(domain); !first.empty()) {
            domains = DomainsOf(first, 1);
        }
    }
    return domains;
}
