// Not a test: hands the window N "FILE " texts for the middle one of ROWS rows, the way a download's
// worker does every 64 KiB, so that `valgrind --tool=callgrind --toggle-collect='CShareDlg::WindowProc*'`
// can count the instructions one text costs the GUI thread (total / N), independent of the machine's
// load. Without an event loop the view is not repainted: this counts the handling, not the painting.
// Usage: halvane_notice_cost [N [ROWS]]
#include <QApplication>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/share_dlg.h"
#include "app_dir.h"
#include "offline_window.h"

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    const int rows = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 10000) : 10;
    UseListsFolder("/nonexistent/halvane-notice-cost");
    QApplication app(argc, argv);
    FakeServer server;
    CShareDlg dlg(nullptr, server.Hooks());
    for (int i = 0; i < rows; ++i) {
        const std::string path = "/home/anna/Downloads/file-" + std::to_string(i) + ".iso";
        const int row = dlg.m_fileList.InsertItem(i, "file-" + std::to_string(i) + ".iso");
        dlg.m_fileList.SetItemNumber(row, 1, 4294967296);
        dlg.m_fileList.SetItemText(row, 3, path);
    }
    dlg.show();
    QCoreApplication::processEvents();
    const std::string middle = "/home/anna/Downloads/file-" + std::to_string(rows / 2) + ".iso";
    char text[256];
    for (long i = 1; i <= count; ++i) {
        std::snprintf(text, sizeof text, "FILE %" PRId64 " -> 192.168.1.44 0 %s",
                      static_cast<std::int64_t>(i) * 65536, middle.c_str());
        dlg.WindowProc(WM_SERVER_NOTIFY, text);
    }
    std::printf("%ld texts, last Sent cell %s\n", count, dlg.m_fileList.GetItemText(rows / 2, 2).c_str());
    dlg.CloseNotifications();
    return 0;
}
