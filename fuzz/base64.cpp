#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "server/decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<char> in(data, data + size);
    in.push_back('\0');
    const std::size_t length = std::strlen(in.data());
    // Exactly the room the contract promises: three bytes per four characters; ASan sees any overrun.
    std::vector<char> out(length / 4 * 3 + 1);
    const int n = DecodeBase64(out.data() + 1, in.data());
    if (n < -1 || n > static_cast<int>(length / 4 * 3))
        std::abort();
    return 0;
}
