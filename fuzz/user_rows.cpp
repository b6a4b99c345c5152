// What clients type, through the user list's rows and a save of user.txt: every line written loads back
// as exactly one row, the row it was written from, and a reload never allows an address that was not
// allowed before. Input: "USER " texts after the word (address, space, credentials), separated by NUL
// bytes; the byte before each says whether the owner enabled or white-listed its row.
#include <arpa/inet.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "sharing/list_files.h"
#include "sharing/notify_text.h"

namespace {

const char* StatusOf(char mark) {
    switch (static_cast<unsigned char>(mark) % 4) {
        case 0:
            return "Whitelist";
        case 1:
            return "Enabled";
        case 2:
            return "Disabled";
        default:
            return "";
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<UserRow> rows;
    while (!input.empty()) {
        const char mark = input.front();
        input.remove_prefix(1);
        const std::string_view text = input.substr(0, input.find('\0'));
        input.remove_prefix(std::min(input.size(), text.size() + 1));
        const ServerNotice notice = ParseServerNotice(("USER " + std::string(text)).c_str());
        if (notice.kind != ServerNotice::kUser)
            continue;
        // As the window does: the first row of the address takes the information, else a new row.
        const UserCells cells = UserCellsOf(notice);
        for (const char c : cells.address + cells.info) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                std::abort();
        }
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const UserRow& r) { return r.address == cells.address; });
        if (row == rows.end()) {
            rows.push_back({cells.address, cells.info, StatusOf(mark)});
        } else {
            row->info = cells.info;
        }
    }

    const UserListSave save = GatherUserList(rows);
    std::vector<const UserRow*> whitelisted;
    for (const UserRow& row : rows) {
        if (row.status == "Whitelist")
            whitelisted.push_back(&row);
    }
    const std::vector<std::string> lines = SplitListLines(save.fileText);
    if (lines.size() > whitelisted.size())
        std::abort();
    std::vector<UserRow> reloaded;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const UserLine user = SplitUserLine(lines[i]);
        // Exactly the row it was written from, cells and all (an empty address is written as a line
        // that starts with the space, which loads as an empty address too).
        if (user.address != whitelisted[i]->address || user.info != whitelisted[i]->info)
            std::abort();
        reloaded.push_back({user.address, user.info, "Whitelist"});
    }
    for (const std::uint32_t addr : GatherUserList(reloaded).addrs) {
        if (std::find(save.addrs.begin(), save.addrs.end(), addr) == save.addrs.end())
            std::abort();
    }
    return 0;
}
