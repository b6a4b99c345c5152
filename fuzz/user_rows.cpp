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
#include "sharing/user_rows.h"

namespace {

const char* StatusOf(char mark) {
    constexpr const char* kStatuses[] = {STATUS_WHITELIST, STATUS_ENABLED, STATUS_DISABLED, ""};
    return kStatuses[static_cast<unsigned char>(mark) % 4];
}

// The user list as the knock rule sees it (PutKnock's four calls), over the rows a save reads. Each
// knock's row takes the status its mark names when the rule adds it.
struct Rows {
    std::vector<UserRow> rows;
    const char* status = "";

    int GetItemCount() const { return static_cast<int>(rows.size()); }
    int FindItem(int column, std::string_view text) const {
        if (column != USER_COL_ADDRESS)
            std::abort();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].address == text)
                return static_cast<int>(i);
        }
        return -1;
    }
    int InsertItem(int index, const std::string& text) {
        if (index != GetItemCount())
            std::abort();
        rows.push_back({text, {}, status});
        return index;
    }
    void SetItemText(int row, int column, const std::string& text) {
        if (column != USER_COL_INFO)
            std::abort();
        rows.at(static_cast<std::size_t>(row)).info = text;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    Rows list;
    while (!input.empty()) {
        const char mark = input.front();
        input.remove_prefix(1);
        const std::string_view text = input.substr(0, input.find('\0'));
        input.remove_prefix(std::min(input.size(), text.size() + 1));
        const ServerNotice notice = ParseServerNotice(("USER " + std::string(text)).c_str());
        if (notice.kind != ServerNotice::kUser)
            continue;
        const UserCells cells = UserCellsOf(notice);
        for (const char c : cells.address + cells.info) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                std::abort();
        }
        list.status = StatusOf(mark);
        PutKnock(list, cells);
    }
    const std::vector<UserRow>& rows = list.rows;

    const UserListSave save = GatherUserList(rows);
    std::vector<const UserRow*> whitelisted;
    for (const UserRow& row : rows) {
        if (row.status == STATUS_WHITELIST)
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
        reloaded.push_back({user.address, user.info, STATUS_WHITELIST});
    }
    for (const std::uint32_t addr : GatherUserList(reloaded).addrs) {
        if (std::find(save.addrs.begin(), save.addrs.end(), addr) == save.addrs.end())
            std::abort();
    }
    return 0;
}
