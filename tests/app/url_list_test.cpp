// The public URL list as the window makes it: addresses ordered by how another device reaches them,
// and the list split back into its entries.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <string>
#include <vector>

#include "app/url_list.h"

namespace {

// An interface name and the group it must fall into; the name also labels the test.
struct UseCase {
    const char* name;
    InterfaceUse use;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it a row would be printed as raw bytes, pointer value included.
void PrintTo(const UseCase& c, std::ostream* os) {
    *os << c.name;
}

class InterfaceUseTest : public testing::TestWithParam<UseCase> {};

TEST_P(InterfaceUseTest, GroupedByNamePrefix) {
    EXPECT_EQ(UseOf(GetParam().name), GetParam().use);
}

// A name that matches no known prefix counts as Direct. The hyphen matters: "br-3f2a9c1d7e55" is a
// Bridge, while "br0" is not.
INSTANTIATE_TEST_SUITE_P(
    UrlList, InterfaceUseTest,
    testing::Values(UseCase{"eth0", InterfaceUse::Direct}, UseCase{"enp3s0", InterfaceUse::Direct},
                    UseCase{"wlan0", InterfaceUse::Direct}, UseCase{"wlp2s0", InterfaceUse::Direct},
                    UseCase{"usb0", InterfaceUse::Direct}, UseCase{"bond0", InterfaceUse::Direct},
                    // A bridge the operator made for the LAN is reachable like the LAN.
                    UseCase{"br0", InterfaceUse::Direct}, UseCase{"tun0", InterfaceUse::Tunnel},
                    UseCase{"wg0", InterfaceUse::Tunnel}, UseCase{"wg-office", InterfaceUse::Tunnel},
                    UseCase{"tailscale0", InterfaceUse::Tunnel}, UseCase{"docker0", InterfaceUse::Bridge},
                    UseCase{"br-3f2a9c1d7e55", InterfaceUse::Bridge},
                    UseCase{"veth1a2b3c", InterfaceUse::Bridge}, UseCase{"virbr0", InterfaceUse::Bridge},
                    UseCase{"lxcbr0", InterfaceUse::Bridge}, UseCase{"podman1", InterfaceUse::Bridge},
                    // Only the start of the name counts.
                    UseCase{"mytun0", InterfaceUse::Direct}, UseCase{"eth-docker", InterfaceUse::Direct}),
    [](const testing::TestParamInfo<UseCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so
        // "wg-office" becomes "wg_office". Two rows must not turn into the same name.
        std::string name = info.param.name;
        for (char& c : name) {
            // The cast is needed because isalnum is undefined for a negative char.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// inet_addr returns the address in network byte order. It reports malformed text only through a
// value that is itself an address, so pass well-formed ones.
InterfaceAddress Local(const char* name, const char* dotted) {
    return {name, ::inet_addr(dotted)};
}

TEST(UrlList, ReachableFirstTunnelsThenBridgesEachInTheSystemsOrder) {
    const std::vector<InterfaceAddress> locals = {
        Local("docker0", "172.17.0.1"),   Local("wg0", "10.8.0.3"),      Local("eth0", "192.168.1.20"),
        Local("virbr0", "192.168.122.1"), Local("eth0", "192.168.1.21"), Local("tun0", "10.9.0.2"),
        Local("wlan0", "192.168.7.4")};
    // Port 80 is the default for http and is left out; every entry ends with a bar, the last one
    // too.
    EXPECT_EQ(UrlListFor(locals, 80),
              "http://192.168.1.20|http://192.168.1.21|http://192.168.7.4|http://10.8.0.3|http://10.9.0.2|"
              "http://172.17.0.1|http://192.168.122.1|");
    // Any other port is written into each entry, with the order unchanged.
    EXPECT_EQ(UrlListFor(locals, 81),
              "http://192.168.1.20:81|http://192.168.1.21:81|http://192.168.7.4:81|http://10.8.0.3:81|"
              "http://10.9.0.2:81|http://172.17.0.1:81|http://192.168.122.1:81|");
}

// Port 0 means there is nothing to connect to, so even a usable address gives an empty list.
TEST(UrlList, EmptyWithoutAddressesOrWithoutAPort) {
    EXPECT_EQ(UrlListFor({}, 80), "");
    EXPECT_EQ(UrlListFor({Local("eth0", "192.168.1.20")}, 0), "");
}

TEST(UrlList, BridgesAreTheFirstToFallOffAFullList) {
    // Eight LAN entries of 26 characters and one bridge entry of 25 are 233; a second bridge entry would
    // pass 255.
    std::vector<InterfaceAddress> locals;
    // Each round adds the bridge before the LAN address, so a list cut in input order would lose
    // LAN entries. Counting from 100 keeps the last number at three digits and all entries of a
    // kind equally long.
    for (int i = 0; i < 8; ++i) {
        locals.push_back(Local("docker0", ("172.17.100." + std::to_string(100 + i)).c_str()));
        locals.push_back(Local("eth0", ("192.168.100." + std::to_string(100 + i)).c_str()));
    }
    // 8 x 26 + 25 = 233 characters; another 25 would make 258. The entry that does not fit is left
    // out whole, never cut in the middle of a URL.
    EXPECT_EQ(UrlListFor(locals, 81),
              "http://192.168.100.100:81|http://192.168.100.101:81|http://192.168.100.102:81|"
              "http://192.168.100.103:81|http://192.168.100.104:81|http://192.168.100.105:81|"
              "http://192.168.100.106:81|http://192.168.100.107:81|http://172.17.100.100:81|");
}

// A list as the window holds it and the entries it must split into, in the same order.
struct SplitCase {
    const char* name;
    const char* list;
    std::vector<std::string> entries;
};
// As for UseCase: shows the row by its name in GoogleTest's output.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitUrlListTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitUrlListTest, EntriesWithoutTheirBars) {
    EXPECT_EQ(SplitUrlList(GetParam().list), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    UrlList, SplitUrlListTest,
    testing::Values(
        SplitCase{"Empty", "", {}}, SplitCase{"One", "http://10.0.0.2|", {"http://10.0.0.2"}},
        SplitCase{"Two", "http://10.0.0.2|http://10.0.0.3:81|", {"http://10.0.0.2", "http://10.0.0.3:81"}},
        SplitCase{
            "LastWithoutBar", "http://10.0.0.2|http://10.0.0.3", {"http://10.0.0.2", "http://10.0.0.3"}},
        SplitCase{"EmptyEntriesSkipped", "||http://10.0.0.2||", {"http://10.0.0.2"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

}  // namespace
