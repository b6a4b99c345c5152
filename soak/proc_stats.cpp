/*
 * Reads figures of the calling process from procfs afresh on each call, so values taken at
 * different moments can be compared.
 */
#include "proc_stats.h"

#include <filesystem>
#include <fstream>

std::int64_t StatusField(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon keeps a name from matching a longer field's name; stoll skips the padding and
        // stops before the unit.
        if (line.starts_with(name + ":"))
            return std::stoll(line.substr(name.size() + 1));
    }
    return -1;
}

int OpenDescriptorCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count - 1;  // the iterator's own
}
