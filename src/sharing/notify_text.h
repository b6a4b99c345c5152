// The two texts the server sends the window, read back into their parts.
#pragma once

#include <string>

// "USER <address> <credentials>" or "FILE <sent> -> <address> 0 <path>"; the two words in any letter
// case. The last part (credentials, path) runs to the end of the text and may hold spaces.
struct ServerNotice {
    enum Kind { kNone, kUser, kFile };
    Kind kind = kNone;
    std::string address;
    std::string credentials;  // kUser
    std::string sent;         // kFile: the byte count as the text has it
    std::string path;         // kFile
};

// Reads a text; kNone for any other text, and for one whose parts are missing or whose tokens before
// the last reach 100 characters (the server never sends such a text).
ServerNotice ParseServerNotice(const char* text);
