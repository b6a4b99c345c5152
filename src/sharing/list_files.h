// The two files the lists are kept in, beside the executable: file.txt (one shared path per line) and
// user.txt (one whitelisted address, a space and its user information per line). Lines end with CR LF;
// the text is the bytes the file system and the operator gave, kept exactly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The lines of a file, read as bytes: each line loses the LF that ends it and a CR before that LF, and
// no more (a last line without a line end is taken as it is). Empty lines are skipped. A file that
// cannot be opened gives no lines.
std::vector<std::string> ReadListFile(const std::string& path);
// The same rule over bytes already read.
std::vector<std::string> SplitListLines(std::string_view bytes);

// Writes `content` as the whole new file at `path`: into a new file beside it, flushed to disk, then
// renamed over the old one, so that a crash, a kill or a full disk leaves either the old file or the
// new one, never a part. Returns false (the old file untouched) when any step fails.
bool SaveListFile(const std::string& path, std::string_view content);

// A user.txt line: the address before the first space, the user information after it.
struct UserLine {
    std::string address;
    std::string info;
};
UserLine SplitUserLine(std::string_view line);

// One row of the user list as the save reads it.
struct UserRow {
    std::string address;
    std::string info;
    std::string status;
};

// What a save of the user list gives: the addresses to publish (the "Enabled" and "Whitelist" rows,
// in row order, as inet_addr converts them, 0 left out) and the text of user.txt (the "Whitelist"
// rows). The walk ends once MAX_ALLOWED_ADDRS addresses are gathered: later rows are neither
// published nor written.
struct UserListSave {
    std::vector<std::uint32_t> addrs;
    std::string fileText;
};
UserListSave GatherUserList(const std::vector<UserRow>& rows);

// The text of file.txt for the given paths (the first MAX_SHARED_FILES of the list).
std::string FormatFileList(const std::vector<std::string>& paths);
