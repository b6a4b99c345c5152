/*
 * Carries user rows between the list model and the user file, and publishes the allowed addresses
 * on saving. RowsOf copies the model into plain rows and GatherUserList judges them, so saving,
 * RowsNotAllowed and FitsAllowedLimit share one rule.
 */
#include "app/user_list.h"

#include <cerrno>
#include <vector>

#include "platform/gui_list_view.h"
#include "sharing/list_files.h"
#include "sharing/published_tables.h"

ListFileRead LoadUserList(ListModel& list, const std::string& appDir) {
    const ListFileRead read = ReadListFile(appDir, USER_LIST_NAME);
    for (const std::string& line : read.lines) {
        const UserLine user = SplitUserLine(line);
        // A line supplies the address and info; the status of a loaded row is whitelisted whatever
        // the line holds.
        AppendUserRow(list, user.address, user.info, STATUS_WHITELIST);
    }
    return read;
}

namespace {

std::vector<UserRow> RowsOf(const ListModel& list) {
    std::vector<UserRow> rows;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        rows.push_back({list.GetItemText(row, USER_COL_ADDRESS), list.GetItemText(row, USER_COL_INFO),
                        list.GetItemText(row, USER_COL_STATUS)});
    }
    return rows;
}

}  // namespace

bool SaveUserList(const ListModel& list, const std::string& appDir) {
    const UserListSave save = GatherUserList(RowsOf(list));
    const bool saved = SaveListFile(appDir, USER_LIST_NAME, save.fileText);
    // Publishing may change errno, so the save's value is put back for the caller. The addresses
    // are published even when the save failed.
    const int error = errno;
    PublishAllowedAddrs(save.addrs);
    errno = error;
    return saved;
}

void AppendUserRow(ListModel& list, const std::string& address, const std::string& info,
                   const std::string& status) {
    const int row = list.InsertItem(list.GetItemCount(), address);
    list.SetItemText(row, USER_COL_INFO, info);
    list.SetItemText(row, USER_COL_STATUS, status);
}

std::vector<int> RowsNotAllowed(const ListModel& list) {
    const UserListSave save = GatherUserList(RowsOf(list));
    return std::vector<int>(save.notAllowed.begin(), save.notAllowed.end());
}

// Tries the change on a copy of the rows. A `row` equal to the row count means an append; for an
// existing row only the status changes and `address` is not used.
bool FitsAllowedLimit(const ListModel& list, int row, const std::string& address, const char* status) {
    std::vector<UserRow> rows = RowsOf(list);
    const std::size_t before = GatherUserList(rows).notAllowed.size();
    if (row == static_cast<int>(rows.size())) {
        rows.push_back({address, {}, status});
    } else if (row >= 0 && row < static_cast<int>(rows.size())) {
        rows[static_cast<std::size_t>(row)].status = status;
    }
    // Compared with the count before, not with zero: a list with 2 rows refused still accepts a
    // change that leaves 2, but not one that makes 3.
    return GatherUserList(rows).notAllowed.size() <= before;
}
