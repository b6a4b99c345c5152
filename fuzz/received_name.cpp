// A received file's name: any bytes a client offers give a name that is safe to write into the owner's
// folder, and that name is a fixed point (made safe twice, it stays as it is).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "receiving/received_name.h"

namespace {

void Check(bool ok) {
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view offered(reinterpret_cast<const char*>(data), size);
    const std::string name = SafeReceivedName(offered);
    Check(!name.empty() && name.size() <= kMaxReceivedNameBytes);
    Check(name.find('/') == std::string::npos && name.find('\0') == std::string::npos);
    Check(name.front() != '.' && name.front() != ' ' && name.back() != ' ');
    Check(IsSafeReceivedName(name));
    Check(SafeReceivedName(name) == name);
    // A name that was already safe is taken as it is: nothing is changed that did not need to be.
    if (IsSafeReceivedName(offered))
        Check(name == offered);
    return 0;
}
