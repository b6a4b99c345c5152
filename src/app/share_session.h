// What Halvane does for as long as it runs, with or without a window: the two lists as models, loaded,
// saved and published; the server, started once, whose texts it receives; the knocks told on the desktop;
// the notes to the owner. A window is a view of it that may come and go. GUI thread only; no widget is
// made here but the notices' boxes.
#pragma once

#include <QCoreApplication>
#include <QDBusConnection>
#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/file_list.h"
#include "platform/gui_notify.h"
#include "platform/list_model.h"
#include "platform/netif.h"
#include "server/listener.h"
#include "sharing/list_files.h"
#include "sharing/notify_text.h"

class KnockNotifier;
struct NoticeEffect;
class QWidget;
class ReceivingDesk;

// How the session starts the server and learns how that went; tests put a stand-in here, so that a
// session can run without binding port 80.
struct ServerHooks {
    using Start = std::function<bool(char* pszUrls, NotifyTarget* hNotifyWnd, unsigned nNotifyMsg)>;
    using Addresses = std::function<std::vector<InterfaceAddress>()>;

    ServerHooks(Start startHook, std::function<ServerStatus()> statusHook, Addresses addressesHook = {})
        : start(std::move(startHook)), status(std::move(statusHook)), addresses(std::move(addressesHook)) {}

    Start start;
    std::function<ServerStatus()> status;
    // The local addresses the URL list is made from again whenever the network changes; without it the
    // field keeps what `start` wrote.
    Addresses addresses;
    // Where files sent to this computer are received: the program's, which outlives the session and the
    // server; `start` hands it to the server. Null: the window's switch stays disabled.
    ReceivingDesk* receiving = nullptr;

    static ServerHooks Real(ReceivingDesk* receiving = nullptr);
};

// Stops the server (StopServer) within 1.5 s of the 2 s in which a signal must end the program; when
// its threads do not end by then, ends the process at once with status 1, saying so on standard error.
// The one policy for every end of the program and of a session. GUI thread, after CloseNotifications.
void StopServerOrEnd();

class ShareSession {
    Q_DECLARE_TR_FUNCTIONS(ShareSession)

public:
    // What a view adds to the rows it shows: the bars of a file row's download, the end of what an address
    // sends, and the widget that the notes and knocks are shown beside. All may be empty.
    struct View {
        std::function<void(int row, std::int64_t sent)> sent;
        std::function<void(const std::string& address)> addressEnded;
        QWidget* widget = nullptr;
    };

    // `listsFolderTold`: the start tells the owner itself that the lists folder cannot be used, so the
    // saves do not say it again until both lists are saved. Knocks go to the notification service on
    // `bus`, with `icon`. Nothing runs before Start.
    ShareSession(ServerHooks hooks, bool listsFolderTold, const QDBusConnection& bus, const QImage& icon);
    // Stops the server when it reports here (StopServerOrEnd): its workers hold the receiver.
    ~ShareSession();
    ShareSession(const ShareSession&) = delete;
    ShareSession& operator=(const ShareSession&) = delete;

    // Loads the lists, saves and publishes them (before the server takes its first connection, so that a
    // whitelisted client resuming a download the moment the program starts is not challenged), tells
    // the owner what the load left out, and starts the server. Once.
    void Start();
    bool Started() const { return m_started; }
    // What the server's start wrote as the public URLs.
    const std::string& StartUrls() const { return m_startUrls; }
    const ServerHooks& Hooks() const { return m_hooks; }

    // The view that shows the session now (one at a time); an empty View when there is none.
    void SetView(View view) { m_view = std::move(view); }
    QWidget* ViewWidget() const { return m_view.widget; }

    ListModel& Users() { return m_users; }
    ListModel& Files() { return m_files; }
    FileNotes& Notes() { return m_fileNotes; }
    KnockNotifier* Knocks() const { return m_knocks.get(); }

    // Every server text passes here. GUI thread.
    long WindowProc(unsigned message, const char* text);
    // Called after each server text handled.
    std::function<void()> onServerText;
    // The receiving end of the server's notifications; lives as long as the session.
    NotifyTarget* NotifyWnd() { return &m_notify; }
    // Senders waiting on the session, and any later ones, return at once. Call before StopServer.
    void CloseNotifications() { m_notify.Close(); }

    // The file list: a load returns what it found in file.txt and puts in `unlisted` the lines left out.
    ListFileRead LoadFileList(std::vector<std::string>& unlisted);
    bool SaveFileList();
    // Adds the files, saves and publishes, and tells the owner of the files refused or left out.
    DropResult OnDropFiles(const std::vector<std::string>& paths);

    // The user list. A load returns what it found in user.txt.
    ListFileRead LoadUserList();
    bool SaveUserList();
    // Adds a whitelisted row unless the allowed addresses are at their limit (told). Returns whether added.
    bool AddUser(const std::string& address, const std::string& info);
    // Sets the status of row `row` (nothing when -1) and saves and publishes the list; what a disabled
    // address sends ends.
    void SetUserStatusAt(int row, const char* status);
    // The rows' addresses were removed: what they send ends.
    void AddressesRemoved(const std::vector<std::string>& addresses);

private:
    // After a save of `list`: tells the owner of a failure, once until both lists are saved again.
    void TellSaveResult(const char* list, bool saved, int error);
    void TellArchive(const NoticeEffect& effect);
    void TellLoadResult(const ListFileRead& users, const ListFileRead& files,
                        const std::vector<std::string>& unlisted);
    void TellDropResult(const DropResult& result);
    void TellAllowedLimit(const std::string& address, const char* status);
    void Tell(const std::string& text);

    ServerHooks m_hooks;
    ListModel m_users;
    ListModel m_files;
    // What each file row noted of its file when it was added; published with the rows.
    FileNotes m_fileNotes;
    GuiNotifyReceiver m_notify;
    std::unique_ptr<KnockNotifier> m_knocks;
    View m_view;
    std::string m_startUrls;
    // The folders whose archive's note was shown.
    std::set<std::string> m_archivesTold;
    bool m_started = false;
    bool m_bFileSaveFailed = false;
    bool m_bUserSaveFailed = false;
};
