/*
 * Checks how the DNS search domains are read from the text of a resolv.conf. Each row gives a text
 * and the domains expected from it, and one parameterized test compares the two. The rows cover
 * three steps: which line counts, where its value ends, and which of its words are valid names. No
 * file is read, so the results do not depend on the computer's own settings.
 */
#include "server/search_domains.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

struct SearchDomainsCase {
    const char* name;
    friend void PrintTo(const SearchDomainsCase& c, std::ostream* os) { *os << c.name; }
    std::string text;  // a resolv.conf's content
    // Compared as a whole, so the order counts as well as the names, which are expected in lower
    // case without a trailing dot.
    std::vector<std::string> domains;
};

class SearchDomainsTest : public testing::TestWithParam<SearchDomainsCase> {};

TEST_P(SearchDomainsTest, Reads) {
    const SearchDomainsCase& c = GetParam();
    EXPECT_EQ(ParseSearchDomains(c.text), c.domains);
}

// Labels of 63, 63, 63 and 61 characters and their dots: the longest name kept.
const std::string kLongest = std::string(63, 'a') + "." + std::string(63, 'b') + "." + std::string(63, 'c') +
                             "." + std::string(61, 'd');

// The last search or domain line that has a word wins, even if none of its words is valid: "search
// ." after "search lan" gives no domains, while a bare "search" leaves lan in place. A domain line
// looks at its first word alone and does not move on when that is invalid. One trailing dot is
// taken off, so "lan.." still has an empty label and is left out. kLongest has 63 * 3 + 61 + 3 =
// 253 characters; one more makes 254 with a last label of 62, so only the total length rules it
// out.
const SearchDomainsCase kSearchDomainsCases[] = {
    {"Empty", "", {}},
    {"NameserversOnly", "nameserver 192.168.178.1\nnameserver 10.0.0.1\n", {}},
    {"RouterDomain", "nameserver 192.168.178.1\nsearch fritz.box\n", {"fritz.box"}},
    {"SeveralDomainsInOrder", "search lan home example.org\n", {"lan", "home", "example.org"}},
    {"LastSearchLineWins", "search corp.example\nsearch lan home\n", {"lan", "home"}},
    {"DomainLine", "domain example.org\n", {"example.org"}},
    {"DomainAfterSearchWins", "search lan home\ndomain example.org\n", {"example.org"}},
    {"SearchAfterDomainWins", "domain example.org\nsearch lan\n", {"lan"}},
    {"DomainGivesItsFirstWordOnly", "domain example.org lan\n", {"example.org"}},
    {"DomainWithInvalidFirstWordGivesNone", "domain -x lan\n", {}},
    {"WordlessLinesArePassedOver", "search lan\nsearch\nsearch \t \ndomain\ndomain  \n", {"lan"}},
    {"CommentLines", "# search evil.example\n; domain evil.example\nsearch lan\n", {"lan"}},
    {"CommentedLastLineDoesNotWin", "search lan\n#search evil.example\n", {"lan"}},
    {"CommentAfterDomains", "search lan # evil.example\nsearch home;evil.example\n", {"home"}},
    {"CommentOnlyValueIsWordless", "search lan\nsearch #evil.example\n", {"lan"}},
    {"TabsAndCarriageReturns", "search\tlan\t\thome \r\nnameserver 10.0.0.1\r\n", {"lan", "home"}},
    {"NoFinalLineBreak", "search lan", {"lan"}},
    {"KeywordNeedsABlank", "searchlan\ndomainlan\n", {}},
    {"KeywordBeginsTheLine", " search lan\n\tdomain home\n", {}},
    {"KeywordInLowerCaseOnly", "SEARCH lan\nDomain home\n", {}},
    {"OptionsLineIsNoSearch", "options ndots:1 search\n", {}},
    {"LowerCased", "search Fritz.BOX\n", {"fritz.box"}},
    {"TrailingDotTakenOff", "search lan. Example.Org.\n", {"lan", "example.org"}},
    {"RootIsNoDomain", "search . lan\n", {"lan"}},
    {"RootAloneWinsWithNone", "search lan\nsearch .\n", {}},
    {"InvalidWordsLeftOut",
     "search a..b .lan lan.. -lan lan- l_n l%6En xn--80ak6aa92e.com m\xc3\xbc.de 1.2.3.4 ok\n",
     {"xn--80ak6aa92e.com", "1.2.3.4", "ok"}},
    {"NulInAWordLeavesItOut", "search la\0n home\n"s, {"home"}},
    {"LabelOf63Kept", "search " + std::string(63, 'a') + ".lan\n", {std::string(63, 'a') + ".lan"}},
    {"LabelOf64LeftOut", "search " + std::string(64, 'a') + ".lan home\n", {"home"}},
    {"NameOf253Kept", "search " + kLongest + "\n", {kLongest}},
    {"NameOf254LeftOut", "search " + kLongest + "d home\n", {"home"}},
    {"AtMostEightDomains",
     "search d1 d2 d3 d4 d5 d6 d7 d8 d9 d10\n",
     {"d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8"}},
    {"InvalidWordsDoNotCountTowardsTheCap", "search - - - - - - - - - d1 d2\n", {"d1", "d2"}},
};

INSTANTIATE_TEST_SUITE_P(Table, SearchDomainsTest, testing::ValuesIn(kSearchDomainsCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
