// The shared file list: the lower list of the window is its only store. Rows are read back from the
// control whenever the list is saved to file.txt and published to the server. GUI thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sharing/list_files.h"

class ListView;
class QMimeData;

inline constexpr const char* FILE_LIST_NAME = "file.txt";

enum FileColumn {
    FILE_COL_NAME = 0,
    FILE_COL_SIZE = 1,
    FILE_COL_SENT = 2,
    FILE_COL_PATH = 3,
    FILE_COL_REMOTE = 4
};

// The size of the file at `path` in bytes, or 0 when it cannot be queried; and that as decimal text.
std::int64_t GetFileSize(const std::string& path);
std::string GetFileSizeText(const std::string& path);

// Appends the paths of file.txt in `appDir` as rows (a listed file need not exist), without testing for
// rows that are there; returns what ReadListFile found (its lines are the rows). A missing file, or one
// that is not the user's alone, loads nothing.
ListFileRead LoadFileList(ListView& list, const std::string& appDir);

// Writes the first MAX_SHARED_FILES rows' paths to file.txt in `appDir` and publishes them to the server;
// publishes also when the file cannot be written (the old file then stays as it was). Returns whether
// the file was written, with errno saying why not.
bool SaveFileList(const ListView& list, const std::string& appDir);

// What a drop did: the rows it added, and the paths it refused.
struct DropResult {
    int added = 0;
    std::vector<std::string> refused;
};

// Appends a row for each path that no row holds yet (exact bytes), in order; a path that the drop
// carries twice gives one row. A path with a CR or LF is refused: file.txt keeps one path per line, and
// such a name would load back as two paths, the second one relative to wherever the program started.
DropResult AddDroppedFiles(ListView& list, const std::vector<std::string>& paths);

// The local paths a drop carries (text/uri-list), as the bytes the file system holds; URLs that are not
// local files are left out.
std::vector<std::string> LocalPathsOf(const QMimeData& data);

// Deletes every selected row.
void DeleteSelectedRows(ListView& list);
