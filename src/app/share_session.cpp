#include "app/share_session.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "app/app_folders.h"
#include "app/knock_notifier.h"
#include "app/notifications.h"
#include "app/url_list.h"
#include "app/user_list.h"
#include "platform/gui_dialogs.h"
#include "sharing/published_tables.h"

namespace {

// How long the session waits for the server's threads to end when it goes (a signal must end the
// program within 2 s).
constexpr std::chrono::milliseconds kServerStopBound{1500};

// The lists' columns, in their order; a view gives them their widths.
struct Column {
    bool users;
    const char* header;
};
constexpr Column kColumns[] = {
    {true, QT_TRANSLATE_NOOP("CShareDlg", "IP Address")},
    {true, QT_TRANSLATE_NOOP("CShareDlg", "User Information")},
    {true, QT_TRANSLATE_NOOP("CShareDlg", "Status")},
    {false, QT_TRANSLATE_NOOP("CShareDlg", "File Name")},
    {false, QT_TRANSLATE_NOOP("CShareDlg", "Size")},
    {false, QT_TRANSLATE_NOOP("CShareDlg", "Sent")},
    {false, QT_TRANSLATE_NOOP("CShareDlg", "Local Path")},
    {false, QT_TRANSLATE_NOOP("CShareDlg", "Remote User")},
};

}  // namespace

void StopServerOrEnd() {
    if (!StopServer(kServerStopBound)) {
        // Before any destructor runs: a worker still running must not meet the session's receiver, the
        // tables or the locks torn down, and nothing is left to save (each list is saved when it
        // changes). No abort(), which would leave a crash report for what is only a slow end.
        std::fprintf(stderr, "halvane: a server thread did not end within %lld ms; ending at once\n",
                     static_cast<long long>(kServerStopBound.count()));
        std::_Exit(1);
    }
}

ServerHooks ServerHooks::Real(ReceivingDesk* receiving) {
    ServerHooks hooks{[receiving](char* pszUrls, NotifyTarget* hNotifyWnd, unsigned nNotifyMsg) {
                          ServerOptions options;
                          options.receiving = receiving;
                          return StartServer(pszUrls, hNotifyWnd, nNotifyMsg, options);
                      },
                      [] { return GetServerStatus(); }, LocalIPv4Interfaces};
    hooks.receiving = receiving;
    return hooks;
}

ShareSession::ShareSession(ServerHooks hooks, bool listsFolderTold, const QDBusConnection& bus,
                           const QImage& icon)
    : m_hooks(std::move(hooks)),
      // A knock's text goes ahead of the downloads' texts waiting with it: a person waits for its page.
      m_notify([this](unsigned message, const char* text) { return WindowProc(message, text); }, nullptr,
               [](unsigned message, const char* text) {
                   return message == WM_SERVER_NOTIFY && IsUserNotice(text);
               }),
      m_knocks(std::make_unique<KnockNotifier>(bus, icon,
                                               [this](const std::string& address, const char* status) {
                                                   SetUserStatusAt(
                                                       m_users.FindItem(USER_COL_ADDRESS, address), status);
                                               })),
      // The start's word on the folder stands for the first failed save's notice.
      m_bFileSaveFailed(listsFolderTold),
      m_bUserSaveFailed(listsFolderTold) {
    for (const Column& column : kColumns) {
        ListModel& list = column.users ? m_users : m_files;
        list.InsertColumn(list.GetColumnCount(),
                          QCoreApplication::translate("CShareDlg", column.header).toStdString());
    }
}

ShareSession::~ShareSession() {
    // Workers blocked in a notification would keep StopServer waiting on this very thread.
    CloseNotifications();
    if (g_hNotifyWnd == &m_notify) {
        StopServerOrEnd();
    }
}

void ShareSession::Start() {
    if (m_started) {
        return;
    }
    m_started = true;
    const ListFileRead users = LoadUserList();
    std::vector<std::string> unlisted;
    const ListFileRead files = LoadFileList(unlisted);
    SaveFileList();
    SaveUserList();
    TellLoadResult(users, files, unlisted);

    char szUrls[URL_LIST_SIZE] = {};
    m_hooks.start(szUrls, &m_notify, WM_SERVER_NOTIFY);
    m_startUrls = szUrls;
}

long ShareSession::WindowProc(unsigned message, const char* text) {
    if (message == WM_SERVER_NOTIFY) {
        const NoticeEffect effect = HandleServerNotice(m_users, m_files, text);
        if (effect.archiveRow >= 0) {
            TellArchive(effect);
        } else if (effect.fileRow >= 0) {
            if (m_view.sent) {
                m_view.sent(effect.fileRow, effect.sent);
            }
        } else if (effect.userRow >= 0) {
            m_knocks->OnKnock(m_users, effect.userRow, m_view.widget);
        }
        if (onServerText) {
            onServerText();
        }
    }
    return 0;
}

ListFileRead ShareSession::LoadFileList(std::vector<std::string>& unlisted) {
    return ::LoadFileList(m_files, m_fileNotes, g_szAppDir, unlisted);
}

bool ShareSession::SaveFileList() {
    const bool saved = ::SaveFileList(m_files, m_fileNotes, g_szAppDir);
    TellSaveResult(FILE_LIST_NAME, saved, errno);
    return saved;
}

DropResult ShareSession::OnDropFiles(const std::vector<std::string>& paths) {
    const DropResult result = AddDroppedFiles(m_files, m_fileNotes, paths);
    SaveFileList();
    TellDropResult(result);
    return result;
}

ListFileRead ShareSession::LoadUserList() {
    return ::LoadUserList(m_users, g_szAppDir);
}

bool ShareSession::SaveUserList() {
    const bool saved = ::SaveUserList(m_users, g_szAppDir);
    TellSaveResult(USER_LIST_NAME, saved, errno);
    return saved;
}

bool ShareSession::AddUser(const std::string& address, const std::string& info) {
    if (!FitsAllowedLimit(m_users, m_users.GetItemCount(), address, STATUS_WHITELIST)) {
        TellAllowedLimit(address, STATUS_WHITELIST);
        return false;
    }
    AppendUserRow(m_users, address, info, STATUS_WHITELIST);
    SaveUserList();
    return true;
}

void ShareSession::SetUserStatusAt(int row, const char* status) {
    if (row < 0 || row >= m_users.GetItemCount()) {
        return;
    }
    if (IsAllowedStatus(status) && !FitsAllowedLimit(m_users, row, {}, status)) {
        TellAllowedLimit(m_users.GetItemText(row, USER_COL_ADDRESS), status);
        return;
    }
    if (m_users.SetItemText(row, USER_COL_STATUS, status)) {
        SaveUserList();
    }
    // A disabled address sends nothing more: what it is sending now ends with it.
    if (std::strcmp(status, STATUS_DISABLED) == 0) {
        AddressesRemoved({m_users.GetItemText(row, USER_COL_ADDRESS)});
    }
}

void ShareSession::AddressesRemoved(const std::vector<std::string>& addresses) {
    if (!m_view.addressEnded) {
        return;
    }
    for (const std::string& address : addresses) {
        m_view.addressEnded(address);
    }
}

void ShareSession::Tell(const std::string& text) {
    ShowNoticeBox(m_view.widget, text);
}
