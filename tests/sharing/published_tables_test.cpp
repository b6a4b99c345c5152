/*
 * Checks the global tables of shared files and allowed addresses, which a publish call replaces
 * whole and Load hands out as snapshots. The tables outlive each test, so every test publishes its
 * own contents before loading.
 */
#include "sharing/published_tables.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(PublishSharedFiles, NamesArePathsAfterTheirLastSlash) {
    // The empty path ends the list, so "/after/the/end" is dropped. Names keep the index of their
    // path, and FindName returns the first of two equal names.
    PublishSharedFiles({"/a/b/c.txt", "/x/c.txt", "/dir/", "noslash", "", "/after/the/end"});
    const auto files = g_sharedFiles.Load();
    EXPECT_EQ(files->paths, (std::vector<std::string>{"/a/b/c.txt", "/x/c.txt", "/dir/", "noslash"}));
    EXPECT_EQ(files->names, (std::vector<std::string>{"c.txt", "c.txt", "", "noslash"}));
    EXPECT_EQ(files->FindName("c.txt"), 0);
    EXPECT_EQ(files->FindName("C.txt"), -1);
    PublishSharedFiles({});
    EXPECT_TRUE(g_sharedFiles.Load()->names.empty());
}

TEST(PublishAllowedAddrs, EndsAtTheFirstZero) {
    PublishAllowedAddrs({1, 2, 0, 3});
    EXPECT_EQ(*g_allowedAddrs.Load(), (AddressTable{1, 2}));
    PublishAllowedAddrs({0, 5});
    EXPECT_TRUE(g_allowedAddrs.Load()->empty());
}

TEST(PublishedTables, ReaderKeepsItsSnapshotAndSeesPairsWhole) {
    PublishSharedFiles({"/one/a"});
    const auto kept = g_sharedFiles.Load();
    std::atomic<bool> stop{false};
    std::atomic<long> mismatches{0};
    std::thread reader([&] {
        while (!stop) {
            const auto files = g_sharedFiles.Load();
            if (files->paths.size() != files->names.size())
                ++mismatches;
            for (std::size_t i = 0; i < files->paths.size(); ++i) {
                if (SharedNameOf(files->paths[i]) != files->names[i])
                    ++mismatches;
            }
        }
    });
    // The table size cycles from 0 to 6, so paths and names from different publications would
    // differ in count or text.
    for (int i = 0; i < 2000; ++i) {
        std::vector<std::string> paths;
        for (int j = 0; j < i % 7; ++j)
            paths.push_back("/r" + std::to_string(i) + "/f" + std::to_string(j));
        PublishSharedFiles(paths);
    }
    stop = true;
    // The thread uses locals by reference, so it must end before they are checked or destroyed.
    reader.join();
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(kept->paths, std::vector<std::string>{"/one/a"});
}

}  // namespace
