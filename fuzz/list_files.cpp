// file.txt and user.txt as loaded, and what a save of the loaded rows writes back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sharing/list_files.h"
#include "sharing/user_rows.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = SplitListLines(bytes);
    std::vector<UserRow> rows;
    for (const std::string& line : lines) {
        if (line.empty() || line.find('\n') != std::string::npos)
            std::abort();
        const UserLine user = SplitUserLine(line);
        rows.push_back({user.address, user.info, STATUS_WHITELIST});
    }
    const UserListSave save = GatherUserList(rows);
    if (save.addrs.size() > 100)
        std::abort();
    // What is saved loads back as the same paths: file.txt round-trips whole lines, and leaves out a
    // line with a control byte (a hand-edited file may hold a CR or a NUL), which is no listable path.
    std::vector<std::string> paths;
    for (const std::string& line : lines) {
        if (IsListablePath(line))
            paths.push_back(line);
    }
    for (const std::string& path : paths) {
        if (path.find_first_of(std::string("\0\r\n\t", 4)) != std::string::npos)
            std::abort();
    }
    if (SplitListLines(FormatFileList(lines)) != paths)
        std::abort();
    return 0;
}
