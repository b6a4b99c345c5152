// Draws the main window into the PNG file named on the command line: with a few rows in both lists, or,
// given "not-listening", empty with the note that an unbound server leaves in the URL field; given
// "qr", the QR window that the button beside the URL field opens; given "progress", with two
// downloads moving and a finished one; given "archive", with a shared folder going out as one archive;
// given "offer" or "arriving", the question about an offer or the window of files arriving.
#include <QApplication>
#include <QCheckBox>
#include <QPixmap>
#include <QSignalBlocker>
#include <QToolButton>

#include <arpa/inet.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/offer_dlg.h"
#include "app/progress_view.h"
#include "app/public_urls.h"
#include "app/qr_dlg.h"
#include "app/receiving_panel.h"
#include "app/share_dlg.h"
#include "app/translations.h"
#include "app_dir.h"
#include "halvane_version.h"
#include "list_rows.h"
#include "offline_window.h"
#include "receiving/receiving_desk.h"

namespace {

// Rows of name, size and path, as a drop writes them: the size kept as a number, which the bar reads.
template <std::size_t N>
void AddFileRows(CShareDlg& dlg, const char* (&rows)[N][3]) {
    for (const auto& file : rows) {
        const int row = dlg.m_fileList.InsertItem(dlg.m_fileList.GetItemCount(), file[0]);
        dlg.m_fileList.SetItemNumber(row, 1, std::atoll(file[1]));
        dlg.m_fileList.SetItemText(row, 3, file[2]);
    }
}

// Two clients downloading at their own pace for the last second, a third one done: as the window's own
// handling of the server's texts leaves the file list.
void ShowDownloads(CShareDlg& dlg) {
    const char* files[][3] = {{"holiday-photos.zip", "734003200", "/home/anna/Pictures/holiday-photos.zip"},
                              {"debian-12.iso", "658505728", "/home/anna/Downloads/debian-12.iso"},
                              {"report.pdf", "1843221", "/home/anna/Documents/report.pdf"},
                              {"backup-2026.tar", "6442450944", "/home/anna/backup-2026.tar"}};
    AddFileRows(dlg, files);
    auto now = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    dlg.m_progress->SetClock([&now] { return now; });
    char text[256];
    std::snprintf(text, sizeof text, "FILE 1843221 -> 192.168.1.31 0 %s", files[2][2]);
    dlg.WindowProc(WM_SERVER_NOTIFY, text);
    // 20 texts over the last second: 1.25 MiB/s and 0.5 MiB/s.
    for (long i = 1; i <= 20; ++i) {
        now += std::chrono::milliseconds(50);
        std::snprintf(text, sizeof text, "FILE %ld -> 192.168.1.44 0 %s", 524288000 + i * 65536, files[0][2]);
        dlg.WindowProc(WM_SERVER_NOTIFY, text);
        std::snprintf(text, sizeof text, "FILE %ld -> 192.168.1.57 0 %s", 230686720 + i * 26214, files[1][2]);
        dlg.WindowProc(WM_SERVER_NOTIFY, text);
    }
    dlg.m_progress->SetClock(std::chrono::steady_clock::now);
    // Widened by dragging the header's edge, as the operator would to read the whole figure.
    dlg.m_fileList.setColumnWidth(2, 130);
}

// A shared folder going to a phone as one archive at 2 MiB/s, beside two files: the folder's row as a drop
// writes it (size 0 until the archive's is known), then the server's ARCHIVE text and a second of FILE
// texts.
void ShowArchiveDownload(CShareDlg& dlg) {
    const char* folder = "/home/anna/Pictures/Holiday 2026";
    const char* rows[][3] = {{"Holiday 2026", "0", folder},
                             {"report.pdf", "1843221", "/home/anna/Documents/report.pdf"},
                             {"debian-12.iso", "658505728", "/home/anna/Downloads/debian-12.iso"}};
    AddFileRows(dlg, rows);
    auto now = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    dlg.m_progress->SetClock([&now] { return now; });
    char text[256];
    std::snprintf(text, sizeof text, "ARCHIVE 1288490496 0 0 0 0 0 0 %s", folder);
    dlg.WindowProc(WM_SERVER_NOTIFY, text);
    for (long i = 1; i <= 20; ++i) {
        now += std::chrono::milliseconds(50);
        std::snprintf(text, sizeof text, "FILE %ld -> 192.168.1.23 0 %s", 471859200 + i * 104858, folder);
        dlg.WindowProc(WM_SERVER_NOTIFY, text);
    }
    dlg.m_progress->SetClock(std::chrono::steady_clock::now);
    dlg.m_fileList.setColumnWidth(2, 130);
}

void ShowFiles(CShareDlg& dlg) {
    const char* files[][5] = {
        {"holiday-photos.zip", "734003200", "524288000", "/home/anna/Pictures/holiday-photos.zip",
         "192.168.1.44"},
        {"report.pdf", "1843221", "1843221", "/home/anna/Documents/report.pdf", "192.168.1.31"},
        {"debian-12.iso", "658505728", "", "/home/anna/Downloads/debian-12.iso", ""}};
    for (const auto& file : files) {
        const int row = dlg.m_fileList.InsertItem(dlg.m_fileList.GetItemCount(), file[0]);
        for (int column = 1; column < 5; ++column) {
            // Size and Sent are counts, kept as numbers as the window writes them.
            if ((column == 1 || column == 2) && *file[column] != '\0') {
                dlg.m_fileList.SetItemNumber(row, column, std::atoll(file[column]));
            } else {
                dlg.m_fileList.SetItemText(row, column, file[column]);
            }
        }
    }
}

// The question a phone's three photos and a video raise, from the README's guest.
bool SaveOfferQuestion(QWidget& parent, const char* path) {
    OfferNotice notice;
    notice.id = "0123456789abcdef0123456789abcdef";
    notice.address = ::inet_addr("192.168.1.57");
    notice.files = {{"IMG_2041.jpg", 3481202},
                    {"IMG_2042.jpg", 3377590},
                    {"IMG_2041 (1).jpg", 3502110},
                    {"VID_0007.mp4", 187432960}};
    for (const OfferedFile& file : notice.files) {
        notice.total += file.size;
    }
    notice.freeAfter = 48318382080;
    auto* question =
        new OfferDlg(&parent, notice, "guest:1234", std::chrono::minutes(2), [](OfferDlg::Choice) {});
    return question->grab().save(QString::fromLocal8Bit(path));
}

// An address's arrival window with two files, the first at 12 MiB of 28.6 MiB and 4 MiB/s.
bool SaveArrivals(QWidget& parent, const char* path) {
    OfferNotice notice;
    notice.id = "0123456789abcdef0123456789abcdef";
    notice.address = ::inet_addr("127.0.0.1");
    notice.files = {{"holiday video.mp4", 29989273}, {"notes.txt", 12}};
    auto* arrival = new ArrivalDlg(&parent, notice.address, "/home/anna/Downloads/Halvane", [] {});
    arrival->AddBatch(notice);
    const auto start = std::chrono::steady_clock::now();
    arrival->ShowProgress({{notice.id, 0, notice.address, "holiday video.mp4", 8 << 20, 29989273}}, start);
    arrival->ShowProgress({{notice.id, 0, notice.address, "holiday video.mp4", 12 << 20, 29989273}},
                          start + std::chrono::seconds(1));
    return arrival->grab().save(QString::fromLocal8Bit(path));
}

}  // namespace

int main(int argc, char** argv) {
    const bool notListening = argc == 3 && std::strcmp(argv[2], "not-listening") == 0;
    const bool qr = argc == 3 && std::strcmp(argv[2], "qr") == 0;
    const bool progress = argc == 3 && std::strcmp(argv[2], "progress") == 0;
    const bool receive = argc == 3 && std::strcmp(argv[2], "receive") == 0;
    const bool offer = argc == 3 && std::strcmp(argv[2], "offer") == 0;
    const bool arriving = argc == 3 && std::strcmp(argv[2], "arriving") == 0;
    const bool archive = argc == 3 && std::strcmp(argv[2], "archive") == 0;
    if (argc != 2 && !notListening && !qr && !progress && !receive && !offer && !arriving && !archive) {
        std::fprintf(
            stderr,
            "usage: %s OUT.png [not-listening | qr | progress | archive | receive | offer | arriving]\n",
            argv[0]);
        return 2;
    }
    // Where the README's example user keeps the program, and her download folder (no user-dirs.dirs).
    UseListsFolder("/home/anna/halvane");
    ::setenv("HOME", "/home/anna", 1);
    ::setenv("XDG_CONFIG_HOME", "/nonexistent/halvane-screenshot", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral(HALVANE_DISPLAY_NAME));
    // In the language of the environment, as the program: LANG=de_DE.UTF-8 draws the German window.
    const Translations translations;
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/halvane.png")));
    FakeServer server;
    server.urls = notListening ? "" : "http://192.168.1.20|http://10.8.0.3|";
    server.status = notListening ? ServerStatus{0, EACCES} : ServerStatus{80, 0};
    ReceivingDesk desk;
    ServerHooks hooks = server.Hooks();
    hooks.receiving = &desk;
    CShareDlg dlg(nullptr, std::move(hooks));
    // The link as the installed package shows it, wherever this tool runs from.
    dlg.m_link.setText(QString::fromStdString(HelpPageAddress("/usr/share/halvane")));
    if (qr) {
        dlg.show();
        dlg.m_publicUrls->QrButton()->click();
        const bool saved = dlg.m_publicUrls->QrWindow()->grab().save(QString::fromLocal8Bit(argv[1]));
        dlg.CloseNotifications();
        return saved ? 0 : 1;
    }
    if (offer || arriving) {
        const bool saved = offer ? SaveOfferQuestion(dlg, argv[1]) : SaveArrivals(dlg, argv[1]);
        dlg.CloseNotifications();
        return saved ? 0 : 1;
    }
    if (notListening) {
        dlg.show();
        const bool saved = dlg.grab().save(QString::fromLocal8Bit(argv[1]));
        dlg.CloseNotifications();
        return saved ? 0 : 1;
    }
    const char* users[][3] = {{"192.168.1.31", "anna:laptop", "Whitelist"},
                              {"192.168.1.44", "ben:phone", "Enabled"},
                              {"192.168.1.57", "guest:1234", ""}};
    for (const auto& user : users) {
        const int row = dlg.m_userList.InsertItem(dlg.m_userList.GetItemCount(), user[0]);
        dlg.m_userList.SetItemText(row, 1, user[1]);
        dlg.m_userList.SetItemText(row, 2, user[2]);
    }
    if (progress) {
        ShowDownloads(dlg);
    } else if (archive) {
        ShowArchiveDownload(dlg);
    } else {
        ShowFiles(dlg);
    }
    SelectRow(dlg.m_userList, 2);
    if (receive) {
        // As the owner's click leaves the box, without making the folder on the machine that draws.
        const QSignalBlocker blocker(dlg.m_receiving->Switch());
        dlg.m_receiving->Switch()->setChecked(true);
    }
    dlg.show();
    const bool saved = dlg.grab().save(QString::fromLocal8Bit(argv[1]));
    dlg.CloseNotifications();
    return saved ? 0 : 1;
}
