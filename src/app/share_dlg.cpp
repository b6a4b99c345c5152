/*
 * Shows a ShareSession in a window and turns the owner's clicks, keys and drops into calls on it.
 * The session holds the rows of both lists and the server; what the server reports comes back
 * through the callbacks given to SetView. The constructor makes every control before OnInitDialog
 * starts the session, because those callbacks use the controls. Close, Escape, Return and the
 * title bar's button all lead to OnOK, which may hide the window or ask first, while OnQuit and
 * EndWithoutQuestion end it. m_bEnding records that the end is decided, and closeEvent obeys it.
 */
#include "app/share_dlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/about_dlg.h"
#include "app/app_folders.h"
#include "app/file_list.h"
#include "app/input_dlg.h"
#include "app/knock_notifier.h"
#include "app/notifications.h"
#include "app/progress_view.h"
#include "app/public_urls.h"
#include "app/receiving_panel.h"
#include "app/startup_notification.h"
#include "app/status_words.h"
#include "app/template_layout.h"
#include "app/translations.h"
#include "app/url_list.h"
#include "app/user_list.h"
#include "platform/gui_dialog_units.h"
#include "platform/gui_dialogs.h"
#include "sharing/list_files.h"
#include "sharing/published_tables.h"

namespace {

// The status commands' labels live in the Qt-free table (the knock notices show them too); named here
// so that the catalogues hold them under this window's context.
[[maybe_unused]] constexpr const char* kStatusCommandLabels[] = {
    QT_TRANSLATE_NOOP("CShareDlg", "&Enable"), QT_TRANSLATE_NOOP("CShareDlg", "&Disable"),
    QT_TRANSLATE_NOOP("CShareDlg", "&White List")};

QLabel* AddLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    // Without this QLabel guesses the format, and a text that looks like markup would be rendered
    // as such.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

// Returns what the URL field says when it has no address to show, and an empty string when it has
// one. Port 0 means that the server could not listen, with the errno value in status.error; any
// other port means that it listens but only loopback can reach it.
std::string UrlPlaceholder(const ServerStatus& status, const std::string& urls, const std::string& exePath) {
    if (!urls.empty()) {
        return {};
    }
    if (status.port == 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(status.error));
        // A port in use is told apart because the setcap command of the other message would not
        // help there. In that command the program's path is quoted for the shell, so that a folder
        // with a space stays one argument.
        if (status.error == EADDRINUSE) {
            return CShareDlg::tr(
                       "Not listening on port 80 or 81: %1. Another program holds both ports: stop it, "
                       "then restart Halvane.")
                .arg(why)
                .toStdString();
        }
        // Ports below 1024 are for privileged programs on Linux; the capability is that one privilege.
        return CShareDlg::tr("Not listening on port 80 or 81: %1. Allow them with: %2, then restart Halvane.")
            .arg(why, QString::fromStdString("sudo setcap cap_net_bind_service=+ep " + ShellQuoted(exePath)))
            .toStdString();
    }
    const std::string local =
        status.port == 80 ? "http://127.0.0.1/" : "http://127.0.0.1:" + std::to_string(status.port) + "/";
    return CShareDlg::tr(
               "Listening on port %1, but this machine has no network address besides loopback (%2). "
               "Connect it to a network: its addresses appear here.")
        .arg(QString::number(status.port), QString::fromStdString(local))
        .toStdString();
}

std::string HelpPageAddress(const std::string& folder) {
    return QUrl::fromLocalFile(QString::fromStdString(folder + "/help.html"))
        .toString(QUrl::FullyEncoded)
        .toStdString();
}

// Makes a session of its own, which the window then owns and ends.
CShareDlg::CShareDlg(QWidget* parent, ServerHooks hooks, const std::string& helpFolder, bool listsFolderTold)
    : CShareDlg(
          std::make_unique<ShareSession>(std::move(hooks), listsFolderTold, QDBusConnection::sessionBus(),
                                         QIcon(QStringLiteral(":/halvane.png")).pixmap(48).toImage()),
          nullptr, parent, helpFolder) {}

// Shows a session owned by the caller, which must outlive the window. The null first argument is
// what later tells the destructor to leave its notifications alone.
CShareDlg::CShareDlg(ShareSession& session, QWidget* parent, const std::string& helpFolder)
    : CShareDlg(nullptr, &session, parent, helpFolder) {}

// Exactly one of `own` and `session` may be null: without a session the reference is bound to
// *m_ownSession. Members are initialised in the order of their declaration, so m_ownSession has to
// stay declared before m_session, and m_session before the lists that take their models from it.
CShareDlg::CShareDlg(std::unique_ptr<ShareSession> own, ShareSession* session, QWidget* parent,
                     const std::string& helpFolder)
    : QDialog(parent),
      m_ownSession(std::move(own)),
      m_session(session != nullptr ? *session : *m_ownSession),
      m_link(this),
      m_fileList(this, &m_session.Files()),
      m_userList(this, &m_session.Users()) {
    setWindowTitle(QStringLiteral("Halvane"));
    // A fixed-size window with a taskbar entry that can be minimised but not maximised.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/halvane.png")));
    // Before PlaceControls, which derives pixel sizes from the window's font.
    UseDialogFont(*this);
    PlaceControls();
    m_link.setText(QString::fromStdString(HelpPageAddress(helpFolder.empty() ? g_szAppDir : helpFolder)));
    m_link.SetUp();
    setAcceptDrops(true);
    // The menus open wherever the right click falls in a list, also outside any row.
    connect(&m_userList, &ListView::rightClicked, this,
            [this](int, const QPoint& at) { OnRclickUserList(at); });
    connect(&m_fileList, &ListView::rightClicked, this,
            [this](int, const QPoint& at) { OnRclickFileList(at); });
    PlaceKeys();
    m_progress = new TransferProgressView(m_fileList);
    m_knocks = m_session.Knocks();
    // The callbacks dereference m_progress and m_receiving, so this comes after both are made.
    m_session.SetView({[this](int row, std::int64_t sent) { m_progress->OnSent(row, sent); },
                       [this](const std::string& address) { m_receiving->EndAddress(address); }, this});
    // Last, as it starts the session: from then on server texts can arrive and need a complete
    // window.
    OnInitDialog();
}

CShareDlg::~CShareDlg() {
    // The session goes on without this view; one of its own goes with it, after the view's parts.
    m_session.SetView({});
    if (m_ownSession != nullptr) {
        // Workers blocked in a notification would keep StopServer waiting on this very thread.
        m_ownSession->CloseNotifications();
    }
}

// Builds the controls and places them in dialog units, on a template 412 wide and 258 high, so
// that the layout scales with the font. The anchor given with each rectangle decides how that
// control takes up extra room.
void CShareDlg::PlaceControls() {
    using Anchor = TemplateLayout::Anchor;
    const DialogUnits du = DialogUnits::Of(font());
    auto* layout = new TemplateLayout(this, QSize(412, 258));
    layout->Place(
        AddLabel(this, tr("User Authentication Area: right click on the selected item and change the "
                          "user's status")),
        QRect(11, 8, 400, 8), Anchor::kText);
    layout->Place(&m_userList, QRect(11, 21, 389, 61), Anchor::kStretch);
    layout->Place(
        AddLabel(this, tr("File Transfer Area: drag and drop the files to the list below or remove them "
                          "by right click")),
        QRect(11, 86, 400, 8), Anchor::kText);
    layout->Place(&m_fileList, QRect(11, 99, 390, 83), Anchor::kStretch);
    m_urls = new QLineEdit(this);
    m_urls->setReadOnly(true);
    // The server's status is read at each call, not captured: this runs before the session has
    // started, when the port is not known yet.
    m_publicUrls = new PublicUrls(m_urls, [this](const std::string& list) {
        return UrlPlaceholder(m_session.Hooks().status(), list, ExecutablePath());
    });
    layout->Place(
        AddLabel(this, tr("Public URLs: use one of the following URLs to download the above files")),
        QRect(11, 187, 278, 8), Anchor::kText);
    layout->Place(m_publicUrls->QrButton(), QRect(388, 185, 12, 12), Anchor::kEdge);
    layout->Place(m_urls, QRect(11, 198, 389, 12), Anchor::kStretch);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->Place(rule, QRect(0, 215, 411, 2), Anchor::kStretch);
    auto* icon = new QLabel(this);
    icon->setPixmap(windowIcon().pixmap(du.Rect(0, 0, 20, 20).size()));
    layout->Place(icon, QRect(12, 221, 20, 20), Anchor::kFixed);
    // Wider than 141 units: the help page's local address is longer than a web address.
    layout->Place(&m_link, QRect(44, 225, 300, 8), Anchor::kStretch);
    m_close = new QPushButton(tr("Close"), this);
    // Return is handled in keyPressEvent, so the button need not become the dialog's default one.
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, [this] { OnOK(); });
    layout->Place(m_close, QRect(351, 224, 50, 14), Anchor::kRight);

    // Under the bottom band, which stays where it was: the window grows by the one row.
    m_receiving = new ReceivingPanel(m_session.Hooks().receiving, *this, [this](const std::string& dotted) {
        // Looks up the info text listed beside an address. FindItem gives a negative row for an
        // address that is not in the list, and the result is then empty.
        const int row = m_userList.FindItem(USER_COL_ADDRESS, dotted);
        return row < 0 ? std::string() : m_userList.GetItemText(row, USER_COL_INFO);
    });
    // The Close button ends at 224 + 14 = 238 units; this row runs from 244 to 254 and so fits
    // under it within the 258 of the template.
    layout->Place(m_receiving->Switch(), QRect(11, 244, 66, 10), Anchor::kText);
    layout->Place(m_receiving->FolderLink(), QRect(79, 245, 321, 8), Anchor::kFollow, m_receiving->Switch());

    connect(m_receiving->Switch(), &QCheckBox::toggled, m_publicUrls,
            [this](bool on) { m_publicUrls->SetReceiving(on); });

    // Each call puts its second widget right after its first, so the pairs must be chained in this
    // order; shuffled calls would break up links made before.
    setTabOrder(&m_userList, &m_fileList);
    setTabOrder(&m_fileList, m_urls);
    setTabOrder(m_urls, m_close);
    setTabOrder(m_close, m_receiving->Switch());
    // At its size from here on, before it is first shown: tests and the start read it.
    layout->activate();
}

void CShareDlg::PlaceKeys() {
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] { OnAbout(); });
    // WidgetShortcut limits Delete to the moments when the file list itself has the focus. With a
    // wider context, Delete pressed in the user list would remove shared files.
    auto* remove = new QShortcut(QKeySequence::Delete, &m_fileList, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, [this] { OnFileRemove(); });
    // What a screen reader says on reaching each list and field.
    m_userList.setAccessibleName(tr("User Authentication Area"));
    m_userList.setAccessibleDescription(tr("Clients that asked for access; the menu key sets their status"));
    m_fileList.setAccessibleName(tr("File Transfer Area"));
    m_fileList.setAccessibleDescription(
        tr("Shared files and their downloads; Delete removes the selected files"));
    m_urls->setAccessibleName(tr("Public URLs"));
}

void CShareDlg::OnInitDialog() {
    // The session's columns, as wide as this window shows them.
    constexpr int kUserWidths[] = {100, 200, 200};
    constexpr int kFileWidths[] = {150, 80, 80, 150, 100};
    for (int column = 0; column < static_cast<int>(std::size(kUserWidths)); ++column) {
        m_userList.setColumnWidth(column, kUserWidths[column]);
    }
    for (int column = 0; column < static_cast<int>(std::size(kFileWidths)); ++column) {
        m_fileList.setColumnWidth(column, kFileWidths[column]);
    }
    m_userList.SetExtendedStyle(true, true, true);
    // A view does not take ownership of its delegate; the list as parent deletes it.
    m_userList.setItemDelegateForColumn(USER_COL_STATUS, new StatusWords(&m_userList));
    m_fileList.SetExtendedStyle(true, true, true);

    // First the start, then the URLs and the port: both are results of it.
    m_session.Start();
    m_publicUrls->Show(m_session.StartUrls().c_str());
    // The list is made again in the order people reach the addresses, and follows the network.
    const ServerHooks& hooks = m_session.Hooks();
    // With port 0 there is nothing to follow and the field keeps its explanation. The function
    // captures the hooks by reference, which holds because they belong to the session, and copies
    // the port.
    if (const std::uint16_t port = hooks.status().port; hooks.addresses && port != 0) {
        m_publicUrls->Follow([&hooks, port] { return UrlListFor(hooks.addresses(), port); });
    }
    m_userList.setFocus();
}

long CShareDlg::WindowProc(unsigned message, const char* text) {
    return m_session.WindowProc(message, text);
}

ListFileRead CShareDlg::LoadFileList(std::vector<std::string>& unlisted) {
    return m_session.LoadFileList(unlisted);
}

bool CShareDlg::SaveFileList() {
    return m_session.SaveFileList();
}

// The one way in for files: drops on the window, the command line's files and those of a later
// start all pass here. The result names what was left out.
DropResult CShareDlg::OnDropFiles(const std::vector<std::string>& paths) {
    return m_session.OnDropFiles(paths);
}

std::size_t CShareDlg::OnOpenFiles(const std::vector<std::string>& paths, const std::string& activationToken,
                                   const std::string& startupId) {
    std::size_t leftOut = 0;
    // Skipped without files, so that merely bringing the window back leaves the shared list alone.
    if (!paths.empty()) {
        leftOut = OnDropFiles(paths).leftOut.size();
    }
    // Set before show and activateWindow, since the token has to be in the environment by the time
    // the window is activated.
    if (!activationToken.empty()) {
        // Qt's Wayland support activates with the token it finds here, once.
        qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(activationToken));
    }
    if (isHidden()) {
        show();
    }
    // Checked after show(), not instead of it: a window that was hidden while minimised comes back
    // minimised, and needs both steps.
    if (isMinimized()) {
        showNormal();
    }
    // raise() only changes the stacking; the keyboard focus is asked for separately.
    raise();
    activateWindow();
    // Once the window is in front: the launcher's busy cursor ends with it.
    EndStartupNotification(*this, startupId);
    return leftOut;
}

void CShareDlg::OnRclickFileList(const QPoint& at) {
    QMenu menu(this);
    // The action calls the same method as the Delete key. exec() blocks until the menu has closed,
    // so the menu can live on the stack.
    menu.addAction(tr("&Remove"), this, &CShareDlg::OnFileRemove);
    menu.exec(at);
}

void CShareDlg::OnFileRemove() {
    DeleteSelectedFiles(m_fileList, m_session.Notes());
    // After the rows are gone, so that the file holds what is left. It is written also when no row
    // was selected.
    m_session.SaveFileList();
}

ListFileRead CShareDlg::LoadUserList() {
    return m_session.LoadUserList();
}

bool CShareDlg::SaveUserList() {
    return m_session.SaveUserList();
}

void CShareDlg::OnRclickUserList(const QPoint& at) {
    QMenu menu(this);
    menu.addAction(tr("&Add"), this, &CShareDlg::OnUserAdd);
    menu.addAction(tr(kEnableCommand.menuLabel), this, &CShareDlg::OnUserEnable);
    menu.addAction(tr(kDisableCommand.menuLabel), this, &CShareDlg::OnUserDisable);
    menu.addAction(tr(kWhiteListCommand.menuLabel), this, &CShareDlg::OnUserWhitelist);
    menu.addAction(tr("&Remove"), this, &CShareDlg::OnUserRemove);
    menu.exec(at);
}

void CShareDlg::OnUserAdd() {
    CInputDlg input(this);
    // An accepted dialog with an empty address is treated like a cancelled one: no row is added
    // and no message appears.
    if (input.exec() == QDialog::Accepted && !input.m_strIP.empty()) {
        m_session.AddUser(input.m_strIP, input.m_strInfo);
    }
}

void CShareDlg::SetUserStatus(const char* status) {
    // Only the first selected row changes; with none selected nothing is saved.
    m_session.SetUserStatusAt(m_userList.GetNextSelected(-1), status);
}

void CShareDlg::OnUserEnable() {
    SetUserStatus(STATUS_ENABLED);
}

void CShareDlg::OnUserDisable() {
    SetUserStatus(STATUS_DISABLED);
}

void CShareDlg::OnUserWhitelist() {
    SetUserStatus(STATUS_WHITELIST);
}

void CShareDlg::OnUserRemove() {
    // A removed address is no longer allowed either: what it is sending ends, as for Disabled.
    std::vector<std::string> removed;
    // The addresses are copied before the rows are deleted, as they cannot be read afterwards.
    // Each search goes on behind the last hit: with rows 1 and 3 selected, -1 leads to 1, 1 to 3,
    // and 3 to a negative row, which ends the loop.
    for (int row = m_userList.GetNextSelected(-1); row >= 0; row = m_userList.GetNextSelected(row)) {
        removed.push_back(m_userList.GetItemText(row, USER_COL_ADDRESS));
    }
    DeleteSelectedRows(m_userList);
    m_session.SaveUserList();
    // Last, when neither the list nor its file is meant to hold these addresses any more, so that
    // ending their transfers meets the new state.
    m_session.AddressesRemoved(removed);
}

void CShareDlg::dragEnterEvent(QDragEnterEvent* e) {
    // Files dropped anywhere on the window count, also on the user list or a label.
    if (e->mimeData()->hasUrls()) {
        e->acceptProposedAction();
    }
}

void CShareDlg::dropEvent(QDropEvent* e) {
    OnDropFiles(LocalPathsOf(*e->mimeData()));
    e->acceptProposedAction();
}

void CShareDlg::OnOK() {
    // The hook is empty when no SessionShell is attached; the window then asks at once. When the
    // hook returns true it has already hidden the window, and nothing here ends.
    if (closeInstead && closeInstead()) {
        return;
    }
    if (ShowMessageBox(this, tr("Are you sure exit?").toStdString(), BoxButtons::YesNo,
                       BoxIcon::Information) == BoxAnswer::No) {
        return;
    }
    // Set before accept(), so that a close event arriving while the dialog finishes is let through
    // instead of asking a second time.
    m_bEnding = true;
    QDialog::accept();
}

// Does not consult closeInstead: a quit ends the program even when closing the window would only
// hide it. With no open connection the question is skipped; with one or more, only Yes goes on.
// The result tells the caller whether the end has begun.
bool CShareDlg::OnQuit() {
    // Whoever typed it may not see what is being sent or received: the owner is asked, as on a close.
    if (OpenConnectionCount() > 0 &&
        ShowMessageBox(this, tr("Are you sure exit?").toStdString(), BoxButtons::YesNo,
                       BoxIcon::Information) != BoxAnswer::Yes) {
        return false;
    }
    EndWithoutQuestion();
    return true;
}

void CShareDlg::OnCancel() {
    OnOK();
}

void CShareDlg::OnAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CShareDlg::EndWithoutQuestion() {
    // The notifications close before the dialog finishes, since workers waiting in one would hold
    // up the server's stop that follows.
    CloseNotifications();
    m_bEnding = true;
    // Called on QDialog directly, past this class's own handlers, which would ask. It emits
    // finished, on which the running program leaves its event loop.
    QDialog::done(QDialog::Accepted);
}

void CShareDlg::CloseNotifications() {
    m_session.CloseNotifications();
}

// QDialog calls this for its own ways of cancelling; overriding it keeps them from closing the
// window past OnOK.
void CShareDlg::reject() {
    OnCancel();
}

void CShareDlg::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        // Taken before QDialog sees the key, which would look for a default button to click.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            OnOK();
            break;
        case Qt::Key_Escape:
            OnCancel();
            break;
        default:
            QDialog::keyPressEvent(e);
            break;
    }
}

void CShareDlg::closeEvent(QCloseEvent* e) {
    if (!m_bEnding) {
        OnCancel();
    }
    // Tested again rather than as an else branch, because OnCancel may just have changed it. After
    // Yes the flag is set and the event accepted; after No, or when closeInstead hid the window,
    // it is still false and the event is ignored, so the dialog does not end.
    if (m_bEnding) {
        e->accept();
    } else {
        e->ignore();
    }
}

void CShareDlg::contextMenuEvent(QContextMenuEvent* e) {
    QMenu menu(this);
    QAction* about = menu.addAction(tr("&About Halvane..."));
    if (!m_menuActions.empty()) {
        menu.addSeparator();
        // The menu does not own these actions, so they survive it and can be added again at the
        // next click.
        menu.addActions(QList<QAction*>(m_menuActions.begin(), m_menuActions.end()));
    }
    // Only About is handled here; the added actions do their work through their own triggered
    // signals. A dismissed menu returns null, which matches nothing.
    if (menu.exec(e->globalPos()) == about) {
        OnAbout();
    }
}
