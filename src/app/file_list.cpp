#include "app/file_list.h"

#include <sys/stat.h>

#include <cerrno>

#include <QMimeData>
#include <QUrl>

#include "platform/gui_list_view.h"
#include "sharing/list_files.h"
#include "sharing/published_tables.h"

namespace {

void AppendFileRow(ListView& list, const std::string& path) {
    const int row = list.InsertItem(list.GetItemCount(), SharedNameOf(path));
    list.SetItemText(row, FILE_COL_PATH, path);
    list.SetItemNumber(row, FILE_COL_SIZE, GetFileSize(path));
}

}  // namespace

std::int64_t GetFileSize(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<std::int64_t>(st.st_size) : 0;
}

std::string GetFileSizeText(const std::string& path) {
    return std::to_string(GetFileSize(path));
}

ListFileRead LoadFileList(ListView& list, const std::string& appDir) {
    const ListFileRead read = ReadListFile(appDir, FILE_LIST_NAME);
    for (const std::string& path : read.lines) {
        AppendFileRow(list, path);
    }
    return read;
}

bool SaveFileList(const ListView& list, const std::string& appDir) {
    std::vector<std::string> paths;
    for (int row = 0; row < list.GetItemCount() && row < MAX_SHARED_FILES; ++row) {
        paths.push_back(list.GetItemText(row, FILE_COL_PATH));
    }
    const bool saved = SaveListFile(appDir, FILE_LIST_NAME, FormatFileList(paths));
    const int error = errno;
    PublishSharedFiles(paths);
    errno = error;
    return saved;
}

DropResult AddDroppedFiles(ListView& list, const std::vector<std::string>& paths) {
    DropResult result;
    for (const std::string& path : paths) {
        if (!FitsOneLine(path)) {
            result.refused.push_back(path);
        } else if (!path.empty() && list.FindItem(FILE_COL_PATH, path) < 0) {
            AppendFileRow(list, path);
            ++result.added;
        }
    }
    return result;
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
    for (int row; (row = list.GetNextSelected(-1)) >= 0;) {
        list.DeleteItem(row);
    }
}
