#include "sharing/published_tables.h"

#include <algorithm>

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
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool PublishSharedFiles(const std::vector<std::string>& paths) {
    auto table = std::make_shared<SharedFileTable>();
    for (const std::string& path : paths) {
        if (path.empty()) {
            break;
        }
        table->paths.push_back(path);
        table->names.push_back(SharedNameOf(path));
    }
    g_sharedFiles.Replace(std::move(table));
    return true;
}

bool PublishAllowedAddrs(const std::vector<std::uint32_t>& addrs) {
    const auto end = std::find(addrs.begin(), addrs.end(), 0u);
    g_allowedAddrs.Replace(std::make_shared<const AddressTable>(addrs.begin(), end));
    return true;
}

bool IsAddressAllowed(const AddressTable& table, std::uint32_t addr) {
    return std::find(table.begin(), table.end(), addr) != table.end();
}
