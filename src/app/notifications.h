// The window's handling of the server's texts: who asks (USER) and how far a download has come (FILE).
#pragma once

#include <cstdint>

class ListView;

// The rows a text wrote, for what the window does beside the cells: the user row of a USER text, the
// file row of a FILE text with the count it set; -1 when the text wrote no such row.
struct NoticeEffect {
    int userRow = -1;
    int fileRow = -1;
    std::int64_t sent = 0;
};

// Shows a server text in the lists: a USER text sets the user information of the first row of its
// address (appending a row with an empty status when there is none); a FILE text sets "Sent" and
// "Remote User" of the first row of its path (no row is added). Any other text changes nothing. Never
// saves or publishes. GUI thread, while the sending worker waits: keep it cheap.
NoticeEffect HandleServerNotice(ListView& userList, ListView& fileList, const char* text);
