#include "app/notifications.h"

#include "app/file_list.h"
#include "app/user_list.h"
#include "platform/gui_list_view.h"
#include "sharing/notify_text.h"
#include "sharing/transfer_progress.h"

NoticeEffect HandleServerNotice(ListView& userList, ListView& fileList, const char* text) {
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
                fileList.SetItemText(row, FILE_COL_SENT, notice.sent);
            }
            fileList.SetItemText(row, FILE_COL_REMOTE, notice.address);
        }
    }
    return effect;
}
