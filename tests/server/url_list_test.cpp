/*
 * Pins the text FormatUrlList builds from IPv4 addresses in network byte order: port 80 is left
 * out of each URL, port 81 is written, and a list too long is cut between entries.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include "server/listener.h"

namespace {

std::vector<std::uint32_t> Addrs(std::initializer_list<const char*> dotted) {
    std::vector<std::uint32_t> out;
    for (const char* d : dotted)
        out.push_back(::inet_addr(d));
    return out;
}

TEST(FormatUrlList, OneEntryPerAddressEachClosedByABar) {
    EXPECT_EQ(FormatUrlList({}, 80), "");
    EXPECT_EQ(FormatUrlList(Addrs({"192.168.1.5", "10.0.0.7"}), 80), "http://192.168.1.5|http://10.0.0.7|");
    EXPECT_EQ(FormatUrlList(Addrs({"192.168.1.5"}), 81), "http://192.168.1.5:81|");
}

TEST(FormatUrlList, KeepsWholeEntriesWithin255Characters) {
    // "http://255.255.255.255:81|" is 26 characters: nine fit in 255, the tenth does not.
    const std::vector<std::uint32_t> many(12, ::inet_addr("255.255.255.255"));
    const std::string list = FormatUrlList(many, 81);
    // Twelve entries would take 312 characters; nine take 234 and a tenth would make 260.
    EXPECT_EQ(list.size(), 9u * 26u);
    EXPECT_EQ(list.back(), '|');
}

}  // namespace
