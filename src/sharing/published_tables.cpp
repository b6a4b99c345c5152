/*
 * Builds the tables of shared files and allowed addresses and swaps each in whole. A new table is
 * filled privately and handed to Replace only when complete, so a reader holding an earlier
 * snapshot is not disturbed. Lookups are linear scans over the table the caller passes or holds.
 */
#include "sharing/published_tables.h"

#include <algorithm>
#include <cassert>

PublishedTable<SharedFileTable> g_sharedFiles;
PublishedTable<AddressTable> g_allowedAddrs;

int SharedFileTable::FindName(std::string_view name) const {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string SharedNameOf(std::string_view path) {
    const auto slash = path.rfind('/');
    // For "/a/b.txt" the last slash is at index 2 and the name is "b.txt"; a path ending in a
    // slash gives an empty name.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool PublishSharedFiles(const std::vector<std::string>& paths, const std::vector<FileIdentity>& identities) {
    assert(identities.size() == paths.size());
    auto table = std::make_shared<SharedFileTable>();
    for (std::size_t i = 0; i < paths.size() && !paths[i].empty(); ++i) {
        table->paths.push_back(paths[i]);
        table->names.push_back(SharedNameOf(paths[i]));
        table->identities.push_back(identities[i]);
    }
    g_sharedFiles.Replace(std::move(table));
    return true;
}

bool PublishSharedFiles(const std::vector<std::string>& paths) {
    std::vector<FileIdentity> identities;
    for (const std::string& path : paths) {
        // An empty path still gets an entry, which keeps both vectors equally long and index i on
        // the same row.
        identities.push_back(path.empty() ? FileIdentity{} : NoteSharedFile(path));
    }
    return PublishSharedFiles(paths, identities);
}

bool PublishAllowedAddrs(const std::vector<std::uint32_t>& addrs) {
    const auto end = std::find(addrs.begin(), addrs.end(), 0u);
    g_allowedAddrs.Replace(std::make_shared<const AddressTable>(addrs.begin(), end));
    return true;
}

bool IsAddressAllowed(const AddressTable& table, std::uint32_t addr) {
    return std::find(table.begin(), table.end(), addr) != table.end();
}
