// The main window: the user list, the file list, the public URLs, the link to the help page and Close.
#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QDialog>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/file_list.h"
#include "app/link_static.h"
#include "platform/gui_list_view.h"
#include "platform/gui_notify.h"
#include "platform/netif.h"
#include "server/listener.h"
#include "sharing/list_files.h"
#include "sharing/notify_text.h"

class KnockNotifier;
class QAction;
struct NoticeEffect;
class PublicUrls;
class QLineEdit;
class QPushButton;
class ReceivingDesk;
class ReceivingPanel;
class TransferProgressView;

// How the window starts the server and learns how that went; tests put a stand-in here, so that a
// window can be built without binding port 80.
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
    // Where files sent to this computer are received: the program's, which outlives the window and the
    // server; `start` hands it to the server. Null: the window's switch stays disabled.
    ReceivingDesk* receiving = nullptr;

    static ServerHooks Real(ReceivingDesk* receiving = nullptr);
};

// The grey text the empty URL field shows, saying why it is empty; empty when `urls` is not.
std::string UrlPlaceholder(const ServerStatus& status, const std::string& urls, const std::string& exePath);

// The address of the help page in `folder`.
std::string HelpPageAddress(const std::string& folder);

// Stops the server (StopServer) within 1.5 s of the 2 s in which a signal must end the program; when
// its threads do not end by then, ends the process at once with status 1, saying so on standard error.
// The one policy for every end of the program and of a window. GUI thread, after CloseNotifications.
void StopServerOrEnd();

class CShareDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CShareDlg)

public:
    // Builds the window and runs OnInitDialog, which starts the server. The link opens the help page
    // in `helpFolder` (AppFolders::help; g_szAppDir when empty, as for a copy in its own folder).
    // `listsFolderTold`: the start tells the owner itself that the lists folder cannot be used
    // (InitAppDir's error), so the window's saves do not say it again until both lists are saved. GUI
    // thread.
    explicit CShareDlg(QWidget* parent = nullptr, ServerHooks hooks = ServerHooks::Real(),
                       const std::string& helpFolder = {}, bool listsFolderTold = false);
    // Stops the server first when it reports to this window: its workers hold the receiver, which goes
    // with the window. StopServerOrEnd, rather than let one use a freed receiver.
    ~CShareDlg() override;

    // Every message for the window passes here; WM_SERVER_NOTIFY carries a server text. GUI thread.
    long WindowProc(unsigned message, const char* text);

    // The exit question; ends the window unless the answer is No.
    void OnOK();
    // Every other way of closing the window (Escape, the close box, Alt+F4) asks the same question.
    void OnCancel();

    // Shows the About box, modal.
    void OnAbout();

    // Ends the window without the question and stops handling notifications (a signal ends the
    // program).
    void EndWithoutQuestion();

    // Senders waiting on the window, and any later ones, return at once. Call before StopServer.
    void CloseNotifications();

    // The receiving end of the server's notifications; lives as long as the window.
    NotifyTarget* NotifyWnd() { return &m_notify; }

    // Asked first when the owner closes the window (the close box, Close, Escape, Enter): true when it
    // took the window away instead, and the exit question is not asked. Unset: the question, always.
    std::function<bool()> closeInstead;
    // Called after each server text the window handled.
    std::function<void()> onServerText;
    // Entries for the window's menu, after About; the caller keeps them.
    void AddSystemMenuActions(std::vector<QAction*> actions) { m_menuActions = std::move(actions); }

    CLinkStatic m_link;
    ListView m_fileList;
    ListView m_userList;
    QLineEdit* m_urls = nullptr;
    // The QR codes, copying and the following of the network, around m_urls.
    PublicUrls* m_publicUrls = nullptr;
    QPushButton* m_close = nullptr;
    // The "Sent" column's bars and the rows' tooltips; the desktop notifications of knocks.
    TransferProgressView* m_progress = nullptr;
    KnockNotifier* m_knocks = nullptr;
    // The "Receive files" switch, its folder, and the owner's questions about offers.
    ReceivingPanel* m_receiving = nullptr;

    // The file list (shared files). A load returns what it found in file.txt, and puts in `unlisted` the
    // lines left out (not listable paths).
    ListFileRead LoadFileList(std::vector<std::string>& unlisted);
    bool SaveFileList();
    // Adds the files, saves and publishes, and tells the owner in a notice of the files refused or left
    // out (past MAX_SHARED_FILES); returns what the drop did.
    DropResult OnDropFiles(const std::vector<std::string>& paths);
    // Files named on a command line (this program's, or a later start's over the same lists): added as
    // a drop of them adds them; then the window comes to the front, with the desktop's activation token
    // of the start that named them (Wayland) when there is one, and the start-up notification of that
    // start (X11: `startupId`, its DESKTOP_STARTUP_ID) is ended. Returns how many were left out because
    // the list was full, for the start that named them to say so too.
    std::size_t OnOpenFiles(const std::vector<std::string>& paths, const std::string& activationToken = {},
                            const std::string& startupId = {});
    // A later start's --quit, the tray's or a notification's Quit: ends the program at once when no
    // connection is open, else asks the exit question first. Returns whether the program ends.
    bool OnQuit();
    // The list's menu at `at` (global): where the right click fell, or at the selected row for the menu
    // key and Shift+F10.
    void OnRclickFileList(const QPoint& at = QCursor::pos());
    void OnFileRemove();

    // The user list (who may download). A load returns what it found in user.txt.
    ListFileRead LoadUserList();
    bool SaveUserList();
    void OnRclickUserList(const QPoint& at = QCursor::pos());
    void OnUserAdd();
    void OnUserEnable();
    void OnUserDisable();
    void OnUserWhitelist();
    void OnUserRemove();

protected:
    void reject() override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void OnInitDialog();
    void PlaceControls();
    void SetUserStatus(const char* status);
    // Sets the status of row `row` (nothing when -1) and saves and publishes the list.
    void SetUserStatusAt(int row, const char* status);
    void PlaceKeys();
    // After a save of `list` (FILE_LIST_NAME or USER_LIST_NAME): tells the owner of a failure, once until
    // both lists are saved again; the rows stay as they are, to be saved with the next change. `error` is
    // errno; for a folder that is not the user's alone (EPERM) the notice says what is wrong with it.
    void TellSaveResult(const char* list, bool saved, int error);
    // Tells the owner of the dropped files refused or left out.
    void TellDropResult(const DropResult& result);
    // Tells what a folder's archive left out, or that it was refused.
    void TellArchive(const NoticeEffect& effect);
    // After the lists are loaded and saved at start, one notice of what the owner should know: list files
    // that were there but not loaded, file.txt lines left out, rows past the limits.
    void TellLoadResult(const ListFileRead& users, const ListFileRead& files,
                        const std::vector<std::string>& unlisted);
    // Tells the owner that `address` was not given `status` because MAX_ALLOWED_ADDRS are allowed.
    void TellAllowedLimit(const std::string& address, const char* status);

    ServerHooks m_hooks;
    GuiNotifyReceiver m_notify;
    // What each row of m_fileList noted of its file when it was added; published with the rows.
    FileNotes m_fileNotes;
    // The folders whose archive's note was shown.
    std::set<std::string> m_archivesTold;
    std::vector<QAction*> m_menuActions;
    bool m_bEnding = false;
    bool m_bFileSaveFailed = false;
    bool m_bUserSaveFailed = false;
};
