#include <cstdint>
#include <cstdlib>
#include <string>

#include "sharing/notify_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ServerNotice notice = ParseServerNotice(text.c_str());
    if (notice.kind != ServerNotice::kNone && (notice.address.size() > 99 || notice.sent.size() > 99)) std::abort();
    if (notice.kind == ServerNotice::kUser &&
        "USER " + notice.address + " " + notice.credentials != text.substr(0, text.find('\0')) &&
        text.compare(0, 5, "USER ") == 0)
        std::abort();
    return 0;
}
