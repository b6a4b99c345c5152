// The window's handling of the server's texts: who asks (USER) and how far a download has come (FILE).
#pragma once

#include <cstdint>
#include <string>

#include <QCoreApplication>
#include <QString>

#include "sharing/notify_text.h"

class ListModel;

// The rows a text wrote, for what the window does beside the cells: the user row of a USER text, the
// file row of a FILE text with the count it set; -1 when the text wrote no such row.
struct NoticeEffect {
    int userRow = -1;
    int fileRow = -1;
    std::int64_t sent = 0;
    // An ARCHIVE text: the row of its folder, and what the archive left out.
    int archiveRow = -1;
    std::string archivePath;
    ArchiveNote archive;
};

// Shows a server text in the lists: a USER text sets the user information of the first row of its
// address (appending a row with an empty status when there is none); a FILE text sets "Sent" and
// "Remote User" of the first row of its path (no row is added); an ARCHIVE text sets that row's size to
// the archive's (unless the folder was over the bounds). Any other text changes nothing. Never
// saves or publishes. GUI thread, while the sending worker waits: keep it cheap.
NoticeEffect HandleServerNotice(ListModel& userList, ListModel& fileList, const char* text);

// What the owner is told of a folder's archive that left something out or was refused, naming the
// folder at `path`; empty when there is nothing to tell.
QString ArchiveNoteText(const ArchiveNote& note, const std::string& path);

struct ArchiveWords {
    Q_DECLARE_TR_FUNCTIONS(ArchiveWords)
};
