// The user access list: the upper list of the window is its only store. Whitelisted rows are kept in
// user.txt; enabled and whitelisted addresses are published to the server. GUI thread only.
#pragma once

#include <string>
#include <vector>

#include "sharing/list_files.h"
#include "sharing/user_rows.h"

class ListModel;

inline constexpr const char* USER_LIST_NAME = "user.txt";

// Appends the lines of user.txt in `appDir` as "Whitelist" rows; returns what ReadListFile found (its
// lines are the rows). A missing file, or one that is not the user's alone, loads nothing.
ListFileRead LoadUserList(ListModel& list, const std::string& appDir);

// Writes the "Whitelist" rows to user.txt in `appDir` and publishes the "Enabled" and "Whitelist"
// addresses, up to MAX_ALLOWED_ADDRS of them; publishes also when the file cannot be written.
// Returns whether the file was written, with errno saying why not.
bool SaveUserList(const ListModel& list, const std::string& appDir);

// Appends a row.
void AppendUserRow(ListModel& list, const std::string& address, const std::string& info,
                   const std::string& status);

// The rows marked "Enabled" or "Whitelist" that a save leaves unpublished (and, if "Whitelist",
// unwritten) because MAX_ALLOWED_ADDRS addresses come before them.
std::vector<int> RowsNotAllowed(const ListModel& list);

// Whether giving row `row` the status `status` leaves out no more allowed rows than now; `row` equal
// to the row count stands for a new row of `address` with that status (the Add command). A change that
// would push an address past the limit is refused by the window instead of failing silently.
bool FitsAllowedLimit(const ListModel& list, int row, const std::string& address, const char* status);
