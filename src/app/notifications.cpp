/*
 * Writes the server's text notices into the user and file lists, and words what a folder's archive
 * left out. HandleServerNotice parses a text, updates the cells of the matching row and reports
 * the touched rows, so that the window can do the rest; ArchiveNoteText then turns the reported
 * archive note into a sentence.
 */
#include "app/notifications.h"

#include "app/file_list.h"
#include "app/user_list.h"
#include "platform/gui_list_view.h"
#include "sharing/folder_archive.h"
#include "sharing/notify_text.h"
#include "sharing/transfer_progress.h"

NoticeEffect HandleServerNotice(ListModel& userList, ListModel& fileList, const char* text) {
    const ServerNotice notice = ParseServerNotice(text);
    NoticeEffect effect;
    if (notice.kind == ServerNotice::kUser) {
        effect.userRow = PutKnock(userList, UserCellsOf(notice));
    } else if (notice.kind == ServerNotice::kFile) {
        const int row = fileList.FindItem(FILE_COL_PATH, notice.path);
        if (row >= 0) {
            // The count is kept as a number beside its text, for the bar and the tooltip.
            if (const std::optional<std::int64_t> sent = ParseCount(notice.sent)) {
                fileList.SetItemNumber(row, FILE_COL_SENT, *sent);
                effect.fileRow = row;
                effect.sent = *sent;
            } else {
                // A count that is not a number is shown as it came; effect.fileRow stays -1, so
                // the caller sees no new progress.
                fileList.SetItemText(row, FILE_COL_SENT, notice.sent);
            }
            fileList.SetItemText(row, FILE_COL_REMOTE, notice.address);
        }
    } else if (notice.kind == ServerNotice::kArchive) {
        const int row = fileList.FindItem(FILE_COL_PATH, notice.path);
        if (row >= 0) {
            if (!notice.archive.tooLarge) {
                // The archive's size is the whole the row's progress counts towards.
                fileList.SetItemNumber(row, FILE_COL_SIZE, static_cast<std::int64_t>(notice.archiveBytes));
            }
            // Reported for a refused folder as well, whose size cell is left alone, so that the
            // owner can still be told why.
            effect.archiveRow = row;
            effect.archivePath = notice.path;
            effect.archive = notice.archive;
        }
    }
    return effect;
}

QString ArchiveNoteText(const ArchiveNote& note, const std::string& path) {
    const QString folder = QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()));
    if (note.tooLarge) {
        return ArchiveWords::tr(
                   "%1 is too large to download as one archive (at most %2 files and folders, "
                   "%3 levels deep). Share the folders inside it instead.")
            .arg(folder)
            .arg(kMaxArchiveEntries)
            .arg(kMaxArchiveDepth);
    }
    // Counts after a colon, so that no language needs a plural form for them.
    const std::pair<unsigned, QString> reasons[] = {
        {note.foreign, ArchiveWords::tr("another user's: %1")},
        {note.special, ArchiveWords::tr("pipes, sockets or devices: %1")},
        {note.unreadable, ArchiveWords::tr("unreadable: %1")},
        {note.loops, ArchiveWords::tr("folder loops: %1")},
        {note.names, ArchiveWords::tr("names that lead out of the archive: %1")},
    };
    QStringList why;
    // Reasons with a zero count are skipped: 2 foreign entries and 1 loop give "another user's: 2;
    // folder loops: 1".
    for (const auto& [count, words] : reasons) {
        if (count > 0) {
            why << words.arg(count);
        }
    }
    if (why.isEmpty()) {
        return {};
    }
    // Both arguments go in with one call, so a "%2" in the folder's name is not taken for a
    // placeholder.
    return ArchiveWords::tr("The archive of %1 leaves out %2.").arg(folder, why.join(QStringLiteral("; ")));
}
