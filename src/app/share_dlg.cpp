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

// How long the window waits for the server's threads to end when it goes (a signal must end the
// program within 2 s).
constexpr std::chrono::milliseconds kServerStopBound{1500};

// The status commands' labels live in the Qt-free table (the knock notices show them too); named here
// so that the catalogues hold them under this window's context.
[[maybe_unused]] constexpr const char* kStatusCommandLabels[] = {
    QT_TRANSLATE_NOOP("CShareDlg", "&Enable"), QT_TRANSLATE_NOOP("CShareDlg", "&Disable"),
    QT_TRANSLATE_NOOP("CShareDlg", "&White List")};

QLabel* AddLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

void StopServerOrEnd() {
    if (!StopServer(kServerStopBound)) {
        // Before any destructor runs: a worker still running must not meet the window's receiver, the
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

std::string HelpPageAddress(const std::string& folder) {
    return QUrl::fromLocalFile(QString::fromStdString(folder + "/help.html"))
        .toString(QUrl::FullyEncoded)
        .toStdString();
}

CShareDlg::CShareDlg(QWidget* parent, ServerHooks hooks, const std::string& helpFolder, bool listsFolderTold)
    : QDialog(parent),
      m_link(this),
      m_fileList(this),
      m_userList(this),
      m_hooks(std::move(hooks)),
      // A knock's text goes ahead of the downloads' texts waiting with it: a person waits for its page.
      m_notify([this](unsigned message, const char* text) { return WindowProc(message, text); }, nullptr,
               [](unsigned message, const char* text) {
                   return message == WM_SERVER_NOTIFY && IsUserNotice(text);
               }),
      // The start's word on the folder stands for the first failed save's notice.
      m_bFileSaveFailed(listsFolderTold),
      m_bUserSaveFailed(listsFolderTold) {
    setWindowTitle(QStringLiteral("Halvane"));
    // A fixed-size window with a taskbar entry that can be minimised but not maximised.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/halvane.png")));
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
    m_knocks = new KnockNotifier(
        QDBusConnection::sessionBus(), windowIcon().pixmap(48).toImage(),
        [this](const std::string& address, const char* status) {
            SetUserStatusAt(m_userList.FindItem(USER_COL_ADDRESS, address), status);
        },
        this);
    OnInitDialog();
}

CShareDlg::~CShareDlg() {
    // Workers blocked in a notification would keep StopServer waiting on this very thread.
    CloseNotifications();
    if (g_hNotifyWnd == &m_notify) {
        StopServerOrEnd();
    }
}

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
    m_publicUrls = new PublicUrls(m_urls, [this](const std::string& list) {
        return UrlPlaceholder(m_hooks.status(), list, ExecutablePath());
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
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, [this] { OnOK(); });
    layout->Place(m_close, QRect(351, 224, 50, 14), Anchor::kRight);

    // Under the bottom band, which stays where it was: the window grows by the one row.
    m_receiving = new ReceivingPanel(m_hooks.receiving, *this, [this](const std::string& dotted) {
        const int row = m_userList.FindItem(USER_COL_ADDRESS, dotted);
        return row < 0 ? std::string() : m_userList.GetItemText(row, USER_COL_INFO);
    });
    layout->Place(m_receiving->Switch(), QRect(11, 244, 66, 10), Anchor::kText);
    layout->Place(m_receiving->FolderLink(), QRect(79, 245, 321, 8), Anchor::kFollow, m_receiving->Switch());

    connect(m_receiving->Switch(), &QCheckBox::toggled, m_publicUrls,
            [this](bool on) { m_publicUrls->SetReceiving(on); });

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
    struct Column {
        ListView* list;
        const char* header;
        int width;
    };
    const Column columns[] = {
        {&m_userList, QT_TR_NOOP("IP Address"), 100}, {&m_userList, QT_TR_NOOP("User Information"), 200},
        {&m_userList, QT_TR_NOOP("Status"), 200},     {&m_fileList, QT_TR_NOOP("File Name"), 150},
        {&m_fileList, QT_TR_NOOP("Size"), 80},        {&m_fileList, QT_TR_NOOP("Sent"), 80},
        {&m_fileList, QT_TR_NOOP("Local Path"), 150}, {&m_fileList, QT_TR_NOOP("Remote User"), 100},
    };
    for (const Column& column : columns) {
        column.list->InsertColumn(column.list->GetColumnCount(), tr(column.header).toStdString(),
                                  column.width);
    }
    m_userList.SetExtendedStyle(true, true, true);
    m_userList.setItemDelegateForColumn(USER_COL_STATUS, new StatusWords(&m_userList));
    m_fileList.SetExtendedStyle(true, true, true);

    // The lists are published before the server takes its first connection, so that a whitelisted
    // client resuming a download the moment the program starts is not challenged.
    const ListFileRead users = LoadUserList();
    std::vector<std::string> unlisted;
    const ListFileRead files = LoadFileList(unlisted);
    SaveFileList();
    SaveUserList();
    TellLoadResult(users, files, unlisted);

    char szUrls[URL_LIST_SIZE] = {};
    m_hooks.start(szUrls, &m_notify, WM_SERVER_NOTIFY);
    m_publicUrls->Show(szUrls);
    // The list is made again in the order people reach the addresses, and follows the network.
    if (const std::uint16_t port = m_hooks.status().port; m_hooks.addresses && port != 0) {
        m_publicUrls->Follow([this, port] { return UrlListFor(m_hooks.addresses(), port); });
    }
    m_userList.setFocus();
}

long CShareDlg::WindowProc(unsigned message, const char* text) {
    if (message == WM_SERVER_NOTIFY) {
        const NoticeEffect effect = HandleServerNotice(m_userList, m_fileList, text);
        if (effect.archiveRow >= 0) {
            TellArchive(effect);
        } else if (effect.fileRow >= 0) {
            m_progress->OnSent(effect.fileRow, effect.sent);
        } else if (effect.userRow >= 0) {
            m_knocks->OnKnock(m_userList, effect.userRow, *this);
        }
        if (onServerText) {
            onServerText();
        }
    }
    return 0;
}

ListFileRead CShareDlg::LoadFileList(std::vector<std::string>& unlisted) {
    return ::LoadFileList(m_fileList, m_fileNotes, g_szAppDir, unlisted);
}

bool CShareDlg::SaveFileList() {
    const bool saved = ::SaveFileList(m_fileList, m_fileNotes, g_szAppDir);
    TellSaveResult(FILE_LIST_NAME, saved, errno);
    return saved;
}

DropResult CShareDlg::OnDropFiles(const std::vector<std::string>& paths) {
    const DropResult result = AddDroppedFiles(m_fileList, m_fileNotes, paths);
    SaveFileList();
    TellDropResult(result);
    return result;
}

std::size_t CShareDlg::OnOpenFiles(const std::vector<std::string>& paths, const std::string& activationToken,
                                   const std::string& startupId) {
    std::size_t leftOut = 0;
    if (!paths.empty()) {
        leftOut = OnDropFiles(paths).leftOut.size();
    }
    if (!activationToken.empty()) {
        // Qt's Wayland support activates with the token it finds here, once.
        qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(activationToken));
    }
    if (isHidden()) {
        show();
    }
    if (isMinimized()) {
        showNormal();
    }
    raise();
    activateWindow();
    // Once the window is in front: the launcher's busy cursor ends with it.
    EndStartupNotification(*this, startupId);
    return leftOut;
}

void CShareDlg::OnRclickFileList(const QPoint& at) {
    QMenu menu(this);
    menu.addAction(tr("&Remove"), this, &CShareDlg::OnFileRemove);
    menu.exec(at);
}

void CShareDlg::OnFileRemove() {
    DeleteSelectedFiles(m_fileList, m_fileNotes);
    SaveFileList();
}

ListFileRead CShareDlg::LoadUserList() {
    return ::LoadUserList(m_userList, g_szAppDir);
}

bool CShareDlg::SaveUserList() {
    const bool saved = ::SaveUserList(m_userList, g_szAppDir);
    TellSaveResult(USER_LIST_NAME, saved, errno);
    return saved;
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
    if (input.exec() == QDialog::Accepted && !input.m_strIP.empty()) {
        if (!FitsAllowedLimit(m_userList, m_userList.GetItemCount(), input.m_strIP, STATUS_WHITELIST)) {
            TellAllowedLimit(input.m_strIP, STATUS_WHITELIST);
            return;
        }
        AppendUserRow(m_userList, input.m_strIP, input.m_strInfo, STATUS_WHITELIST);
        SaveUserList();
    }
}

void CShareDlg::SetUserStatus(const char* status) {
    // Only the first selected row changes; with none selected nothing is saved.
    SetUserStatusAt(m_userList.GetNextSelected(-1), status);
}

void CShareDlg::SetUserStatusAt(int row, const char* status) {
    if (row < 0 || row >= m_userList.GetItemCount()) {
        return;
    }
    if (IsAllowedStatus(status) && !FitsAllowedLimit(m_userList, row, {}, status)) {
        TellAllowedLimit(m_userList.GetItemText(row, USER_COL_ADDRESS), status);
        return;
    }
    if (m_userList.SetItemText(row, USER_COL_STATUS, status)) {
        SaveUserList();
    }
    // A disabled address sends nothing more: what it is sending now ends with it.
    if (std::strcmp(status, STATUS_DISABLED) == 0) {
        m_receiving->EndAddress(m_userList.GetItemText(row, USER_COL_ADDRESS));
    }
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
    for (int row = m_userList.GetNextSelected(-1); row >= 0; row = m_userList.GetNextSelected(row)) {
        removed.push_back(m_userList.GetItemText(row, USER_COL_ADDRESS));
    }
    DeleteSelectedRows(m_userList);
    SaveUserList();
    for (const std::string& address : removed) {
        m_receiving->EndAddress(address);
    }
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
    if (closeInstead && closeInstead()) {
        return;
    }
    if (ShowMessageBox(this, tr("Are you sure exit?").toStdString(), BoxButtons::YesNo,
                       BoxIcon::Information) == BoxAnswer::No) {
        return;
    }
    m_bEnding = true;
    QDialog::accept();
}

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
    CloseNotifications();
    m_bEnding = true;
    QDialog::done(QDialog::Accepted);
}

void CShareDlg::CloseNotifications() {
    m_notify.Close();
}

void CShareDlg::reject() {
    OnCancel();
}

void CShareDlg::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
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
        menu.addActions(QList<QAction*>(m_menuActions.begin(), m_menuActions.end()));
    }
    if (menu.exec(e->globalPos()) == about) {
        OnAbout();
    }
}
