// file.txt and user.txt as loaded, and what a save of the loaded rows writes back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sharing/list_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = SplitListLines(bytes);
    std::vector<UserRow> rows;
    for (const std::string& line : lines) {
        if (line.empty() || line.find('\n') != std::string::npos) std::abort();
        const UserLine user = SplitUserLine(line);
        rows.push_back({user.address, user.info, "Whitelist"});
    }
    const UserListSave save = GatherUserList(rows);
    if (save.addrs.size() > 100) std::abort();
    // What is saved loads back as the same paths: file.txt round-trips whole lines, and leaves out a
    // path with a CR (one a hand-edited file may hold), which does not fit one line.
    std::vector<std::string> paths;
    for (const std::string& line : lines) {
        if (FitsOneLine(line)) paths.push_back(line);
    }
    if (SplitListLines(FormatFileList(lines)) != paths) std::abort();
    return 0;
}
