// The hand-over message from another start: any bytes parse without harm, and a message that parses
// formats back to the same bytes (so nothing is read that was not sent).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/handover.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<HandOver> message = ParseHandOver(bytes);
    if (!message)
        return 0;
    for (const std::string& file : message->files) {
        if (file.empty() || file.front() != '/' || file.find('\0') != std::string::npos)
            std::abort();
    }
    if (FormatHandOver(*message) != bytes)
        std::abort();
    return 0;
}
