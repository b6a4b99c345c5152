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
// new one, never a part. The file is the user's alone (mode 0600): user.txt holds what clients typed as
// passwords. Returns false, with errno saying why, when any step fails; the old file is then untouched.
bool SaveListFile(const std::string& path, std::string_view content);

// `text` with every control byte (below 0x20, and 0x7F) replaced by '?': one byte for one, so nothing
// shifts; visible, so the owner sees that something unprintable was sent; and neither a line break nor
// the space that ends the address of a user.txt line.
std::string ReplaceControlBytes(std::string_view text);

// `text` as it may be shown in a cell: ReplaceControlBytes, and each character that can make a row read
// as another (U+0085 and U+2028/U+2029, which some views take as line breaks; the bidirectional marks,
// embeddings, overrides and isolates U+061C, U+200E, U+200F, U+202A-U+202E, U+2066-U+2069, which reorder
// what stands around them) replaced by one '?'. Any other byte, valid UTF-8 or not, stays.
std::string ReplaceControlCharacters(std::string_view text);

// Whether `text` can stand as one line of a list file: it holds no CR and no LF.
bool FitsOneLine(std::string_view text);

// Whether `path` may be a row of the file list, a line of file.txt and a shared file: not empty, and no
// control byte (below 0x20, and 0x7F). A NUL would end the path that is opened before the name that is
// listed (so that one name sends another file), a line break would split it into two lines of file.txt.
bool IsListablePath(std::string_view path);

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
// rows, a CR or LF in their cells written as '?', so that every row is one line). The walk ends once
// MAX_ALLOWED_ADDRS addresses are gathered: later rows are neither published nor written, and those of
// them marked "Enabled" or "Whitelist" are named in `notAllowed` (indexes into the rows, in order).
struct UserListSave {
    std::vector<std::uint32_t> addrs;
    std::string fileText;
    std::vector<std::size_t> notAllowed;
};
UserListSave GatherUserList(const std::vector<UserRow>& rows);

// Whether a row of this status lets its address download.
bool IsAllowedStatus(std::string_view status);

// The text of file.txt for the given paths (the first MAX_SHARED_FILES of the list); a path that is not
// listable (IsListablePath) is left out, since it would load back as other paths.
std::string FormatFileList(const std::vector<std::string>& paths);
