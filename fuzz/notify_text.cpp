// The notification texts: the window's reader on any bytes, and every text the server's writers make
// read back as the values they were made from.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "sharing/notify_text.h"

namespace {

void Check(bool ok) {
    if (!ok)
        std::abort();
}

// `s` without its NUL bytes and without the characters of `drop`.
std::string Without(const std::string& s, const char* drop) {
    std::string kept;
    for (const char c : s)
        if (c != '\0' && std::strchr(drop, c) == nullptr)
            kept += c;
    return kept;
}

// Values the server could send, taken from the input: a count, an address (a token: no space, below
// 100 characters) and a last part that may hold anything but NUL.
void CheckRoundTrip(const std::string& input) {
    std::int64_t sent = 0;
    if (input.size() >= sizeof sent)
        std::memcpy(&sent, input.data(), sizeof sent);
    const std::string rest = input.size() >= sizeof sent ? input.substr(sizeof sent) : input;
    const std::size_t cut = rest.find('\n');
    const std::string address = Without(rest.substr(0, cut), " ").substr(0, 99);
    const std::string last = cut == std::string::npos ? "" : Without(rest.substr(cut + 1), "");

    std::vector<char> out(address.size() + last.size() + 64);
    Check(FormatUserNotice(out.data(), out.size(), address.c_str(), last.c_str()) <
          static_cast<int>(out.size()));
    const ServerNotice user = ParseServerNotice(out.data());
    Check(user.kind == ServerNotice::kUser && user.address == address && user.credentials == last);

    Check(FormatFileNotice(out.data(), out.size(), sent, address.c_str(), last.c_str()) <
          static_cast<int>(out.size()));
    const ServerNotice file = ParseServerNotice(out.data());
    Check(file.kind == ServerNotice::kFile && file.sent == std::to_string(sent) && file.address == address &&
          file.path == last);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ServerNotice notice = ParseServerNotice(text.c_str());
    Check(notice.kind == ServerNotice::kNone || (notice.address.size() <= 99 && notice.sent.size() <= 99));
    const std::string asText = text.substr(0, text.find('\0'));
    if (notice.kind == ServerNotice::kUser && asText.compare(0, 5, "USER ") == 0)
        Check("USER " + notice.address + " " + notice.credentials == asText);
    CheckRoundTrip(text);
    return 0;
}
