// The message by which the server reports to the window, and its texts: written by the server's
// workers and read by the window, side by side here so that the two cannot drift apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "sharing/user_rows.h"

// The message number under which the server's texts reach the window.
inline constexpr unsigned WM_SERVER_NOTIFY = 1126;

// Writes "USER <address> <credentials>" into `out`, `size` bytes with its NUL, cut to fit. Returns the
// length the whole text has (as snprintf). Allocates nothing; any thread.
int FormatUserNotice(char* out, std::size_t size, const char* address, const char* credentials);

// Writes "FILE <sent> -> <address> 0 <path>" into `out` as FormatUserNotice does: `sent` is the bytes of
// the answer's body handed to the connection so far, `path` the full path of the file sent.
int FormatFileNotice(char* out, std::size_t size, std::int64_t sent, const char* address, const char* path);

// What a folder's archive left out, by kind, and whether the folder was over the archive's bounds.
struct ArchiveNote {
    unsigned foreign = 0;     // another user's file, folder or link; a hard link in a folder others write
    unsigned special = 0;     // a FIFO, socket or device
    unsigned unreadable = 0;  // could not be opened
    unsigned loops = 0;       // a folder that is its own ancestor (a link or a bind mount)
    unsigned names = 0;       // a name that an extractor would read as going up ("..\\x")
    bool tooLarge = false;

    unsigned LeftOut() const { return foreign + special + unreadable + loops + names; }
};

// Writes "ARCHIVE <bytes> <foreign> <special> <unreadable> <loops> <names> <over> <path>" as
// FormatUserNotice does: a folder's archive is about to go out with `archiveBytes` in all (0 with
// over = 1: the folder is over the bounds and is not sent), and what the walk left out. Sent once per
// request of a folder, before its "FILE " texts; the window's own text, never a client's.
int FormatArchiveNotice(char* out, std::size_t size, std::int64_t archiveBytes, const ArchiveNote& note,
                        const char* path);

// "USER <address> <credentials>", "FILE <sent> -> <address> 0 <path>" or "ARCHIVE ..."; the words in
// any letter case. The last part (credentials, path) runs to the end of the text and may hold spaces.
struct ServerNotice {
    enum Kind { kNone, kUser, kFile, kArchive };
    Kind kind = kNone;
    std::string address;
    std::string credentials;         // kUser
    std::string sent;                // kFile: the byte count as the text has it
    std::string path;                // kFile, kArchive
    std::uint64_t archiveBytes = 0;  // kArchive
    ArchiveNote archive;             // kArchive
};

// The cells a "USER " text gives its row: the address and the credentials, each control byte and each
// character that reorders or breaks a line replaced (ReplaceControlCharacters). A client may type
// anything: a line break, which written to user.txt would add an address of its own that the owner never
// saw, or a right-to-left override, which would make its row read as another address.
UserCells UserCellsOf(const ServerNotice& notice);

// Reads a text; kNone for any other text, and for one whose parts are missing or whose tokens before
// the last reach 100 characters (the server never sends such a text).
ServerNotice ParseServerNotice(const char* text);

// Whether the text begins as a "USER " text does, without reading further: a knock's worker waits for
// it with a person at the other end, so the window takes such texts ahead of a download's.
bool IsUserNotice(const char* text);
