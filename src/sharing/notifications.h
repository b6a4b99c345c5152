// The window's handling of the server's texts: who asks (USER) and how far a download has come (FILE).
#pragma once

class ListView;

// Shows a server text in the lists: a USER text sets the user information of the first row of its
// address (appending a row with an empty status when there is none); a FILE text sets "Sent" and
// "Remote User" of the first row of its path (no row is added). Any other text changes nothing. Never
// saves or publishes. GUI thread, while the sending worker waits: keep it cheap.
void HandleServerNotice(ListView& userList, ListView& fileList, const char* text);
