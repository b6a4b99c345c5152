// Draws the main window into the PNG file named on the command line: with a few rows in both lists, or,
// given "not-listening", empty with the note that an unbound server leaves in the URL field.
#include <QApplication>
#include <QPixmap>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/share_app.h"
#include "app/share_dlg.h"
#include "halvane_version.h"

int main(int argc, char** argv) {
    const bool notListening = argc == 3 && std::strcmp(argv[2], "not-listening") == 0;
    if (argc != 2 && !notListening) {
        std::fprintf(stderr, "usage: %s OUT.png [not-listening]\n", argv[0]);
        return 2;
    }
    // Where the README's example user keeps the program.
    std::strcpy(g_szAppDir, "/home/anna/halvane");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral(HALVANE_DISPLAY_NAME));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/halvane.png")));
    ServerHooks hooks{[notListening](char* urls, NotifyTarget*, unsigned) {
                          if (!notListening) {
                              std::strcpy(urls, "http://192.168.1.20|http://10.8.0.3|");
                          }
                          return true;
                      },
                      [notListening] {
                          return notListening ? ServerStatus{0, EACCES} : ServerStatus{80, 0};
                      }};
    CShareDlg dlg(nullptr, hooks);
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
    const char* files[][5] = {
        {"holiday-photos.zip", "734003200", "524288000", "/home/anna/Pictures/holiday-photos.zip",
         "192.168.1.44"},
        {"report.pdf", "1843221", "1843221", "/home/anna/Documents/report.pdf", "192.168.1.31"},
        {"debian-12.iso", "658505728", "", "/home/anna/Downloads/debian-12.iso", ""}};
    for (const auto& file : files) {
        const int row = dlg.m_fileList.InsertItem(dlg.m_fileList.GetItemCount(), file[0]);
        for (int column = 1; column < 5; ++column) {
            dlg.m_fileList.SetItemText(row, column, file[column]);
        }
    }
    dlg.m_userList.topLevelItem(2)->setSelected(true);
    dlg.show();
    const bool saved = dlg.grab().save(QString::fromLocal8Bit(argv[1]));
    dlg.CloseNotifications();
    return saved ? 0 : 1;
}
