// The main window, a view of the session: the user list, the file list, the public URLs, the link to the help
// page and Close.
#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QDialog>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/file_list.h"
#include "app/link_static.h"
#include "app/share_session.h"
#include "platform/gui_list_view.h"
#include "platform/netif.h"
#include "server/listener.h"
#include "sharing/list_files.h"
#include "sharing/notify_text.h"

class KnockNotifier;
class QAction;
class PublicUrls;
class QLineEdit;
class QPushButton;
class ReceivingDesk;
class ReceivingPanel;
class TransferProgressView;

// The grey text the empty URL field shows, saying why it is empty; empty when `urls` is not.
std::string UrlPlaceholder(const ServerStatus& status, const std::string& urls, const std::string& exePath);

// The address of the help page in `folder`.
std::string HelpPageAddress(const std::string& folder);

class CShareDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CShareDlg)

    // First of all members: a session of its own outlives every part of the window that shows it.
    std::unique_ptr<ShareSession> m_ownSession;
    ShareSession& m_session;

public:
    // A window over a session of its own, which goes with it (as a window that was the whole program):
    // builds the window and runs OnInitDialog, which starts the session and so the server. The link
    // opens the help page in `helpFolder` (AppFolders::help; g_szAppDir when empty, as for a copy in its
    // own folder). `listsFolderTold`: as ShareSession takes it. GUI thread.
    explicit CShareDlg(QWidget* parent = nullptr, ServerHooks hooks = ServerHooks::Real(),
                       const std::string& helpFolder = {}, bool listsFolderTold = false);
    // A view of `session`, which outlives it and is started here when it was not yet.
    CShareDlg(ShareSession& session, QWidget* parent, const std::string& helpFolder = {});
    // Leaves the session; one of its own stops its server (StopServerOrEnd) as it goes.
    ~CShareDlg() override;

    ShareSession& Session() { return m_session; }

    // Every message for the window passes here; WM_SERVER_NOTIFY carries a server text, which the
    // session handles. GUI thread.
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

    // Senders waiting on the session, and any later ones, return at once. Call before StopServer.
    void CloseNotifications();

    // The receiving end of the server's notifications: the session's.
    NotifyTarget* NotifyWnd() { return m_session.NotifyWnd(); }

    // Asked first when the owner closes the window (the close box, Close, Escape, Enter): true when it
    // took the window away instead, and the exit question is not asked. Unset: the question, always.
    std::function<bool()> closeInstead;
    // Entries for the window's menu, after About; the caller keeps them.
    void AddSystemMenuActions(std::vector<QAction*> actions) { m_menuActions = std::move(actions); }

    CLinkStatic m_link;
    ListView m_fileList;
    ListView m_userList;
    QLineEdit* m_urls = nullptr;
    // The QR codes, copying and the following of the network, around m_urls.
    PublicUrls* m_publicUrls = nullptr;
    QPushButton* m_close = nullptr;
    // The "Sent" column's bars and the rows' tooltips; the desktop notifications of knocks (the session's).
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
    CShareDlg(std::unique_ptr<ShareSession> own, ShareSession* session, QWidget* parent,
              const std::string& helpFolder);
    void OnInitDialog();
    void PlaceControls();
    void SetUserStatus(const char* status);
    void PlaceKeys();

    std::vector<QAction*> m_menuActions;
    bool m_bEnding = false;
};
