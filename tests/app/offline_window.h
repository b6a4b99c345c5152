// For tests of the window alone: a stand-in for the server behind it and no lists left over from an
// earlier test.
#pragma once

#include <QMessageBox>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/app_folders.h"
#include "app/share_dlg.h"

// The window's lists are kept beside the test program: gone, so that a window starts empty.
inline void RemoveListFiles() {
    std::remove((std::string(g_szAppDir) + "/file.txt").c_str());
    std::remove((std::string(g_szAppDir) + "/user.txt").c_str());
}

// The server as the window sees it, without binding a port: what its start writes into the URL field
// and reports, and what the window handed it. Declare it before the window whose hooks it gives.
struct FakeServer {
    std::string urls = "http://192.0.2.7|http://198.51.100.4|";
    ServerStatus status{80, 0};
    NotifyTarget* target = nullptr;
    unsigned msg = 0;
    int starts = 0;
    std::string bufferOnStart;  // what the window's URL buffer held when it started the server

    ServerHooks Hooks() {
        return {[this](char* pszUrls, NotifyTarget* hNotifyWnd, unsigned nNotifyMsg) {
                    bufferOnStart = pszUrls;
                    std::strcpy(pszUrls, urls.c_str());
                    target = hNotifyWnd;
                    msg = nNotifyMsg;
                    ++starts;
                    return true;
                },
                [this] { return status; }};
    }
};

// The notices the window shows beside itself (they block nothing): their texts, oldest first.
inline std::vector<std::string> Notices(const CShareDlg& dlg) {
    std::vector<std::string> texts;
    for (const QMessageBox* box : dlg.findChildren<QMessageBox*>()) {
        texts.push_back(box->text().toStdString());
    }
    return texts;
}
