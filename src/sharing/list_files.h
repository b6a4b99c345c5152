// The two files the lists are kept in: file.txt (one shared path per line) and user.txt (one
// whitelisted address, a space and its user information per line). Lines end with CR LF; the text is the
// bytes the file system and the operator gave, kept exactly. Both are read and written only through a
// folder that is the user's alone, whose descriptor is opened once per read or save: a file another
// local user could have put there would decide what is shared and with whom.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/unique_fd.h"

// Why a folder or a file whose status is `info` is not the user `uid`'s alone: "" when `uid` owns it and
// neither its group nor other users may write it (a sticky bit does not help: it keeps others from
// renaming what is there, not from adding); else a few words for the owner, naming its owner ("it
// belongs to uid 4343") or its mode ("other users may write it (mode 1777)"). Pure.
std::string WhyNotUsersAlone(const struct stat& info, uid_t uid);

// The folder `dir` opened for one read or save: an open descriptor when it is a directory that is the
// real user's (getuid) alone. A symbolic link to a directory is followed: what is checked is the
// directory the descriptor holds, through which every file is then reached. Otherwise not open, with
// errno EPERM and `refused` set (WhyNotUsersAlone) for a directory that is not the user's alone, or
// errno as the open left it (ENOENT, ENOTDIR, EACCES...) and `refused` empty.
UniqueFd OpenUsersFolder(const std::string& dir, std::string& refused);

// What a read of a list file found.
struct ListFileRead {
    enum Outcome {
        kLoaded,     // `lines` holds the file's lines
        kAbsent,     // the folder holds no file of that name: nothing to load
        kNoFolder,   // the folder cannot be opened, or is not the user's alone: nothing read
        kNotLoaded,  // the name is taken by something that is not a file of the user's alone, or that
                     // cannot be read: nothing loaded, and the next save replaces it
    };
    Outcome outcome = kAbsent;
    std::vector<std::string> lines;
    std::string why;  // kNoFolder, kNotLoaded: in a few words for the owner
};

// Reads the list file `name` in `folder` through the folder's descriptor (OpenUsersFolder): only a
// regular file that is the user's alone (WhyNotUsersAlone) is loaded; a symbolic link is not followed and
// a FIFO is not waited on. Each line loses the LF that ends it and a CR before that LF, and no more (a
// last line without a line end is taken as it is); empty lines are skipped.
ListFileRead ReadListFile(const std::string& folder, const char* name);
// The same rule over bytes already read.
std::vector<std::string> SplitListLines(std::string_view bytes);

// Writes `content` as the whole new file `name` in `folder`, through the folder's descriptor
// (OpenUsersFolder): into a new file beside it (created afresh, never one that is there), flushed to
// disk, renamed over the old one, and the folder flushed, so that a crash, a kill or a full disk leaves
// either the old file or the new one, never a part. The file is the user's alone (mode 0600): user.txt
// holds what clients typed as passwords. Returns false, with errno saying why, when any step fails (EPERM:
// the folder is not the user's alone); the old file is then untouched.
bool SaveListFile(const std::string& folder, const char* name, std::string_view content);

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

// The text of file.txt for the given paths (the first MAX_SHARED_FILES of the list); a path that is not
// listable (IsListablePath) is left out, since it would load back as other paths.
std::string FormatFileList(const std::vector<std::string>& paths);
