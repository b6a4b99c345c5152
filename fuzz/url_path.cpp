/*
 * Decodes any bytes in place as a URL path and aborts if the text grows, lacks its leading slash
 * or outlives a refusal.
 */
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "server/decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<char> path(data, data + size);
    path.push_back('\0');
    const std::size_t before = std::strlen(path.data());
    const bool ok = DecodeUrlPath(path.data(), path.size());
    const std::size_t after = std::strlen(path.data());
    if (after > before)
        std::abort();
    if (ok && path[0] != '/')
        std::abort();
    if (!ok && after != 0)
        std::abort();
    // A raw '?' or '#' must not survive decoding; one in the result needs an escape such as %3F.
    if (std::strpbrk(path.data(), "?#") != nullptr && std::memchr(data, '%', size) == nullptr)
        std::abort();
    return 0;
}
