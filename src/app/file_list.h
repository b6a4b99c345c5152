// The shared file list: the lower list of the window is its only store. Rows are read back from the
// control whenever the list is saved to file.txt and published to the server, with the note each row
// took of its file when it was added. GUI thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sharing/list_files.h"
#include "sharing/shared_file.h"

class ListModel;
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

// What the file at each listed path was when its row was added (NoteSharedFile), kept beside the rows:
// one note per path, which rows of the same path (only a file.txt brings them) share. A note is taken
// whenever a row is added and forgotten when the last row of its path goes, so a path dropped again
// after its removal is noted as it is then.
using FileNotes = std::map<std::string, FileIdentity>;

// The size of the file at `path` in bytes, or 0 when it cannot be queried or is a folder (whose row
// takes its archive's size at its first download); and that as decimal text.
std::int64_t GetFileSize(const std::string& path);
std::string GetFileSizeText(const std::string& path);

// Appends the paths of file.txt in `appDir` as rows (a listed file need not exist), without testing for
// rows that are there, and notes their files in `notes`; returns what ReadListFile found. A missing file,
// or one that is not the user's alone, loads nothing. The lines that are not listable paths
// (IsListablePath: a hand-edited line with a control byte) are left out and put in `unlisted`, for the
// window to name.
ListFileRead LoadFileList(ListModel& list, FileNotes& notes, const std::string& appDir,
                          std::vector<std::string>& unlisted);

// Writes the first MAX_SHARED_FILES rows' paths to file.txt in `appDir` and publishes them to the server
// with their notes (unknown for a path without one); publishes also when the file cannot be written
// (the old file then stays as it was). Returns whether the file was written, with errno saying why not.
bool SaveFileList(const ListModel& list, const FileNotes& notes, const std::string& appDir);

// What a drop did: the rows it added, the paths it refused, and the new paths it left out because the
// list held MAX_SHARED_FILES rows.
struct DropResult {
    int added = 0;
    std::vector<std::string> refused;
    std::vector<std::string> leftOut;
};

// Appends a row for each path that no row holds yet (exact bytes), in order, and notes its file, while
// the list has fewer than MAX_SHARED_FILES rows: a row past them would be shown but neither shared nor
// kept, and removing a row would silently start sharing it. A path that the drop carries twice gives one
// row, and a path already listed keeps its note. A path that is not listable (IsListablePath) is
// refused: a line break would make it two lines of file.txt, a NUL would list one name and send
// another file.
DropResult AddDroppedFiles(ListModel& list, FileNotes& notes, const std::vector<std::string>& paths);

// The rows past MAX_SHARED_FILES (a file.txt edited by hand can list more): their paths, in order.
std::vector<std::string> UnsharedRows(const ListModel& list);

// The local paths a drop carries (text/uri-list), as the bytes the file system holds; URLs that are not
// local files are left out.
std::vector<std::string> LocalPathsOf(const QMimeData& data);

// Deletes every selected row.
void DeleteSelectedRows(ListView& list);

// Deletes every selected row of the file list, and the notes of the paths no row holds any more.
void DeleteSelectedFiles(ListView& list, FileNotes& notes);
