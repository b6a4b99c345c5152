/*
 * Checks the server's decision on an HTTP Host value as a table: each row pairs one value with a
 * connection address, a host name and search domains, and with the three verdicts expected for it.
 * A single parameterised test builds the socket address and the set of own names from the row,
 * then asks for syntax, ownership and dependence on the name separately. Rows share no state and
 * may run in any order. A new rule is covered by adding a row, not code.
 */
#include "server/host.h"

#include <arpa/inet.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/search_domains.h"

namespace {

// One table row, filled by position, so the order of the fields matters. The last three have
// defaults that a row may leave out only from the end: to set searchDomains it must also spell out
// local and hostName. In the table, own never goes with an invalid value, and needsName is false
// for every malformed one.
struct HostCase {
    const char* name;
    // GoogleTest finds this through argument-dependent lookup when it prints a parameter. Without
    // it a failing row would be shown as a dump of the object's raw bytes.
    friend void PrintTo(const HostCase& c, std::ostream* os) { *os << c.name; }
    std::string host;                    // the Host value, blanks around it already gone
    bool valid;                          // host[:port] at all
    bool own;                            // names this server
    bool needsName;                      // the verdict can depend on the host name
    const char* local = "192.168.1.20";  // the connection's local address; "" for a zeroed one
    const char* hostName = "mypc";
    // An empty list and a list holding one empty string are different cases, and the table has a
    // row for each.
    std::vector<std::string> searchDomains = {"fritz.box"};
};

class HostRuleTest : public testing::TestWithParam<HostCase> {};

// The three checks use EXPECT, so one wrong verdict does not hide the others of the same row.
TEST_P(HostRuleTest, Decides) {
    const HostCase& c = GetParam();
    sockaddr_in local{};
    if (*c.local != '\0') {
        local.sin_family = AF_INET;
        // inet_pton returns 1 only for a well-formed address. ASSERT ends the case on a mistyped
        // row, which would otherwise go on with an address that was never filled in.
        ASSERT_EQ(::inet_pton(AF_INET, c.local, &local.sin_addr), 1);
    }
    EXPECT_EQ(IsValidHost(c.host), c.valid);
    const OwnNames own{local, c.hostName, c.searchDomains};
    EXPECT_EQ(IsOwnHost(c.host, own), c.own);
    // Gets the Host text alone, without the own names. False means those names cannot change the
    // verdict, as for "localhost" or an address; "evil.example" gives true although it turns out
    // foreign.
    EXPECT_EQ(HostNeedsName(c.host), c.needsName);
}

const HostCase kHostCases[] = {
    {"OwnAddress", "192.168.1.20", true, true, false},
    {"OwnAddressWithPort", "192.168.1.20:80", true, true, false},
    {"OwnAddressWithOtherPort", "192.168.1.20:8081", true, true, false},
    {"OwnAddressWithEmptyPort", "192.168.1.20:", true, true, false},
    {"OwnAddressTrailingDot", "192.168.1.20.", true, true, false},
    {"OtherAddress", "192.168.1.21", true, false, false},
    {"LoopbackWhenReachedOverTheLan", "127.0.0.1", true, false, false},
    {"LoopbackWhenReachedOverLoopback", "127.0.0.1:81", true, true, false, "127.0.0.1"},
    {"ZeroPaddedAddress", "192.168.001.020", true, false, false},
    {"ShortFormAddress", "192.168.276", true, false, false},
    {"ShortLoopback", "127.1", true, false, false, "127.0.0.1"},
    {"WholeNumberAddress", "3232235796", true, false, false},
    {"HexAddress", "0xc0.0xa8.1.20", true, false, true},
    {"ZeroedLocalMatchesNoAddress", "0.0.0.0", true, false, false, ""},
    {"Localhost", "localhost", true, true, false},
    {"LocalhostAnyCase", "LocalHost:80", true, true, false},
    {"LocalhostTrailingDot", "localhost.", true, true, false},
    {"LocalhostTwoTrailingDots", "localhost..", true, false, true},
    {"UnderLocalhost", "evil.localhost", true, false, true},
    {"LocalhostAsFirstLabel", "localhost.evil.example", true, false, true},
    {"HostName", "mypc", true, true, true},
    {"HostNameAnyCase", "MyPC:80", true, true, true},
    {"HostNameDotLocal", "mypc.local", true, true, true},
    {"HostNameDotLocalAnyCase", "MYPC.Local:8080", true, true, true},
    {"HostNameUnderSearchDomain", "MYPC.fritz.box", true, true, true},
    {"HostNameUnderSearchDomainTrailingDot", "mypc.Fritz.Box.:80", true, true, true},
    {"HostNameUnderLaterSearchDomain",
     "mypc.lan",
     true,
     true,
     true,
     "192.168.1.20",
     "mypc",
     {"fritz.box", "lan"}},
    {"HostNameUnderNoSearchDomain", "mypc.fritz.box", true, false, true, "192.168.1.20", "mypc", {}},
    {"HostNameTrailingDot", "mypc.local.", true, true, true},
    {"HostNameTwoTrailingDots", "mypc.local..", true, false, true},
    {"HostNameEmptyLabel", "mypc..local", true, false, true},
    {"HostNameAsLaterLabel", "evil.mypc", true, false, true},
    {"HostNameUnderForeignDomain", "mypc.evil.example", true, false, true},
    {"HostNameUnderLocalThenMore", "mypc.local.evil.example", true, false, true},
    {"HostNameUnderSearchDomainThenMore", "mypc.fritz.box.evil", true, false, true},
    {"HostNameUnderSearchDomainsTail", "mypc.box", true, false, true},
    {"SearchDomainAlone", "fritz.box", true, false, true},
    {"OtherNameUnderSearchDomain", "evil.fritz.box", true, false, true},
    {"EmptySearchDomainAddsNoName", "mypc..", true, false, true, "192.168.1.20", "mypc", {""}},
    {"HostNameAsPrefix", "mypc-evil.example", true, false, true},
    {"LongerLabel", "mypcx.local", true, false, true},
    {"LeadingDot", ".mypc", true, false, true},
    // A page on "vm.attacker.test" re-pointed at a machine named "vm" (DNS rebinding).
    {"RebindingName", "vm.attacker.test", true, false, true, "192.168.1.20", "vm"},
    {"RebindingNameAnyCaseWithPort", "VM.attacker.test:80", true, false, true, "192.168.1.20", "vm"},
    {"RebindingUnderSearchDomainAsPrefix", "vm.lan.evil", true, false, true, "192.168.1.20", "vm", {"lan"}},
    {"ShortNameDotLocalTrailingDot", "vm.local.", true, true, true, "192.168.1.20", "vm"},
    {"ShortNameUnderRouterDomain", "vm.fritz.box", true, true, true, "192.168.1.20", "vm"},
    {"ShortNameLonger", "vmx", true, false, true, "192.168.1.20", "vm"},
    {"ShortNameAsSuffix", "xvm.local", true, false, true, "192.168.1.20", "vm"},
    {"ShortNameEmptyLabel", "vm..local", true, false, true, "192.168.1.20", "vm"},
    // gethostname may give a qualified name: it is served whole, and its first label is the short name.
    {"QualifiedHostNameWhole", "mypc.example.org", true, true, true, "192.168.1.20", "MyPC.example.org"},
    {"QualifiedHostNameAnyCaseTrailingDotPort", "MYPC.EXAMPLE.ORG.:8080", true, true, true, "192.168.1.20",
     "MyPC.example.org"},
    {"QualifiedHostNameFirstLabel", "mypc", true, true, true, "192.168.1.20", "MyPC.example.org"},
    {"QualifiedHostNameFirstLabelDotLocal", "mypc.local", true, true, true, "192.168.1.20",
     "MyPC.example.org"},
    {"QualifiedHostNameFirstLabelUnderSearchDomain",
     "mypc.lan",
     true,
     true,
     true,
     "192.168.1.20",
     "MyPC.example.org",
     {"example.org", "lan"}},
    {"QualifiedHostNameFirstLabelUnderOtherDomain", "mypc.lan", true, false, true, "192.168.1.20",
     "MyPC.example.org"},
    {"QualifiedHostNameDotLocal", "mypc.example.org.local", true, false, true, "192.168.1.20",
     "MyPC.example.org"},
    {"QualifiedHostNameLongerLastLabel", "mypc.example.orgx", true, false, true, "192.168.1.20",
     "MyPC.example.org"},
    {"NoHostName", "mypc", true, false, true, "192.168.1.20", ""},
    {"NoHostNameNoSearchDomainName", ".fritz.box", true, false, true, "192.168.1.20", ""},
    {"HostNameLocalhostGivesNoNames",
     "localhost.evil.example",
     true,
     false,
     true,
     "192.168.1.20",
     "localhost.localdomain",
     {"evil.example"}},
    {"HostNameLocalhostGivesNoNameUnderSearchDomain", "localhost.fritz.box", true, false, true,
     "192.168.1.20", "localhost"},
    {"ForeignName", "evil.example", true, false, true},
    {"ForeignNameWithPort", "evil.example:80", true, false, true},
    {"PercentEncodedNameIsNotDecoded", "%6Dypc", true, false, true},
    {"Empty", "", true, false, false},
    {"PortOnly", ":80", true, false, false},
    {"IPv6Loopback", "[::1]", true, false, false},
    {"IPv6WithPort", "[::1]:80", true, false, false},
    {"IPv4MappedIPv6", "[::ffff:192.168.1.20]", true, false, false},
    {"IPv6WithoutBrackets", "::1", false, false, false},
    {"IPv6Unclosed", "[::1", false, false, false},
    {"IPv6NotAnAddress", "[mypc]", false, false, false},
    {"IPv6Zone", "[fe80::1%25eth0]", false, false, false},
    {"IPv6ThenJunk", "[::1]x", false, false, false},
    {"PortWithLetter", "192.168.1.20:8o", false, false, false},
    {"PortOver65535", "192.168.1.20:65536", false, false, false},
    {"PortOfSixDigits", "192.168.1.20:000080", false, false, false},
    {"TwoPorts", "192.168.1.20:80:80", false, false, false},
    {"NegativePort", "192.168.1.20:-1", false, false, false},
    {"BlankBeforePort", "192.168.1.20 :80", false, false, false},
    {"BlankInside", "my pc", false, false, false},
    {"TwoValues", "mypc, evil.example", false, false, false},
    {"UserInfo", "evil@192.168.1.20", false, false, false},
    {"Path", "192.168.1.20/x", false, false, false},
    {"ControlByte", "mypc\x01", false, false, false},
    {"NonAsciiByte", "m\xc3\xbcpc", false, false, false},
    {"BrokenPercent", "mypc%4", false, false, false},
    {"PercentNotHex", "my%zzpc", false, false, false},
};

// The row's name becomes the end of the test's name, as in Table/HostRuleTest.Decides/OwnAddress,
// where a plain index would shift with each inserted row. Names must therefore be unique and
// consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, HostRuleTest, testing::ValuesIn(kHostCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
