// The user list's rows as data: their columns, the statuses a row may have and the commands that set
// them, and the row a knock's text goes to. No Qt: the window's list and the tests' and fuzz targets'
// stand-ins follow the same rules.
#pragma once

#include <string>
#include <string_view>

enum UserColumn { USER_COL_ADDRESS = 0, USER_COL_INFO = 1, USER_COL_STATUS = 2 };

// What a knock gives its row: the address and the user information (see UserCellsOf).
struct UserCells {
    std::string address;
    std::string info;
};

// A row's status, as the commands write it and user.txt's rows load with it. A row a knock added has
// none until the owner decides.
inline constexpr const char* STATUS_ENABLED = "Enabled";
inline constexpr const char* STATUS_DISABLED = "Disabled";
inline constexpr const char* STATUS_WHITELIST = "Whitelist";

// A command that sets a status, as the row's menu and a knock's desktop notice offer it. The word kept
// and the command's label differ for one of them ("Whitelist" is set by "&White List"): the pairs are
// named here, and only here.
struct StatusCommand {
    const char* status;
    const char* menuLabel;  // with its mnemonic; shown without it on the desktop's notice
    const char* actionKey;  // the notice's action, as the notification service hands it back
};
inline constexpr StatusCommand kEnableCommand{STATUS_ENABLED, "&Enable", "enable"};
inline constexpr StatusCommand kDisableCommand{STATUS_DISABLED, "&Disable", "disable"};
inline constexpr StatusCommand kWhiteListCommand{STATUS_WHITELIST, "&White List", "whitelist"};

// Whether a row of this status lets its address download.
bool IsAllowedStatus(std::string_view status);

// The row a knock's cells go to: the first row whose address is `cells.address`, else a new row appended
// with that address and its other cells empty; either way its user information becomes `cells.info`,
// and its status stays as the owner set it. Returns the row. `Rows` is the window's list view, or a
// stand-in with the same four calls: GetItemCount(), FindItem(column, text) (the first equal row or -1),
// InsertItem(index, text) (returns the index) and SetItemText(row, column, text).
template <typename Rows>
int PutKnock(Rows& rows, const UserCells& cells) {
    int row = rows.FindItem(USER_COL_ADDRESS, cells.address);
    if (row < 0) {
        row = rows.InsertItem(rows.GetItemCount(), cells.address);
    }
    rows.SetItemText(row, USER_COL_INFO, cells.info);
    return row;
}
