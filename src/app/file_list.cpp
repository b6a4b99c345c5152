/*
 * Moves paths between the window's list, file.txt and what is published to the server. Loading and
 * dropping add rows through AppendFileRow, which also notes the file; saving reads the rows back,
 * writes them and publishes the same paths with their notes. Callers save after a change
 * themselves, as neither adding nor deleting does so here.
 */
#include "app/file_list.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include <QMimeData>
#include <QUrl>

#include "platform/gui_list_view.h"
#include "sharing/list_files.h"
#include "sharing/published_tables.h"

namespace {

// Every way a row comes (a drop, a hand-over, file.txt) passes here: the one place a file is noted.
void AppendFileRow(ListModel& list, FileNotes& notes, const std::string& path) {
    const int row = list.InsertItem(list.GetItemCount(), SharedNameOf(path));
    list.SetItemText(row, FILE_COL_PATH, path);
    list.SetItemNumber(row, FILE_COL_SIZE, GetFileSize(path));
    // Overwrites an earlier note, so when file.txt lists a path twice both rows share the later
    // one.
    notes[path] = NoteSharedFile(path);
}

}  // namespace

std::int64_t GetFileSize(const std::string& path) {
    struct stat st {};
    // A folder's own size (a block of names, 4096 here) says nothing of it: 0 until its archive's size
    // is known.
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) ? static_cast<std::int64_t>(st.st_size) : 0;
}

std::string GetFileSizeText(const std::string& path) {
    return std::to_string(GetFileSize(path));
}

ListFileRead LoadFileList(ListModel& list, FileNotes& notes, const std::string& appDir,
                          std::vector<std::string>& unlisted) {
    const ListFileRead read = ReadListFile(appDir, FILE_LIST_NAME);
    // No limit is applied here: rows past MAX_SHARED_FILES are added too, and UnsharedRows reports
    // them.
    for (const std::string& path : read.lines) {
        if (IsListablePath(path)) {
            AppendFileRow(list, notes, path);
        } else {
            unlisted.push_back(path);
        }
    }
    return read;
}

bool SaveFileList(const ListModel& list, const FileNotes& notes, const std::string& appDir) {
    std::vector<std::string> paths;
    std::vector<FileIdentity> identities;
    for (int row = 0; row < list.GetItemCount() && row < MAX_SHARED_FILES; ++row) {
        paths.push_back(list.GetItemText(row, FILE_COL_PATH));
        const auto note = notes.find(paths.back());
        // A path without a note gets an empty identity instead of being skipped, so that both
        // vectors stay the same length and an index means the same file in each.
        identities.push_back(note == notes.end() ? FileIdentity{} : note->second);
    }
    const bool saved = SaveListFile(appDir, FILE_LIST_NAME, FormatFileList(paths));
    // Publishing may change errno, and the caller reads it for the reason the save failed.
    const int error = errno;
    PublishSharedFiles(paths, identities);
    errno = error;
    return saved;
}

DropResult AddDroppedFiles(ListModel& list, FileNotes& notes, const std::vector<std::string>& paths) {
    DropResult result;
    // The order of the tests matters: a path already listed is skipped even when the list is full,
    // so leftOut holds new paths only. With room for one row, a drop of a, a, b adds a, skips the
    // second a and leaves b out.
    for (const std::string& path : paths) {
        if (!IsListablePath(path)) {
            if (!path.empty()) {
                result.refused.push_back(path);
            }
        } else if (list.FindItem(FILE_COL_PATH, path) >= 0) {
            continue;
        } else if (list.GetItemCount() >= MAX_SHARED_FILES) {
            if (std::find(result.leftOut.begin(), result.leftOut.end(), path) == result.leftOut.end()) {
                result.leftOut.push_back(path);
            }
        } else {
            AppendFileRow(list, notes, path);
            ++result.added;
        }
    }
    return result;
}

std::vector<std::string> UnsharedRows(const ListModel& list) {
    std::vector<std::string> paths;
    for (int row = MAX_SHARED_FILES; row < list.GetItemCount(); ++row) {
        paths.push_back(list.GetItemText(row, FILE_COL_PATH));
    }
    return paths;
}

std::vector<std::string> LocalPathsOf(const QMimeData& data) {
    std::vector<std::string> paths;
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile() || (!url.host().isEmpty() && url.host() != QStringLiteral("localhost"))) {
            continue;
        }
        // From the percent-encoded form, so that a name that is not UTF-8 keeps its bytes.
        const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (!path.isEmpty()) {
            paths.push_back(path.toStdString());
        }
    }
    return paths;
}

void DeleteSelectedRows(ListView& list) {
    // Searches from the top each time, because a deletion shifts the rows below it.
    for (int row; (row = list.GetNextSelected(-1)) >= 0;) {
        list.DeleteItem(row);
    }
}

void DeleteSelectedFiles(ListView& list, FileNotes& notes) {
    std::vector<std::string> removed;
    // Paths are collected first, as their text goes with the rows. Notes are checked after the
    // deletion: if one of two rows of a path remains, its note stays.
    for (int row = list.GetNextSelected(-1); row >= 0; row = list.GetNextSelected(row)) {
        removed.push_back(list.GetItemText(row, FILE_COL_PATH));
    }
    DeleteSelectedRows(list);
    for (const std::string& path : removed) {
        if (list.FindItem(FILE_COL_PATH, path) < 0) {
            notes.erase(path);
        }
    }
}
