// One QApplication for every test of the window, headless unless a platform is chosen. The window keeps
// file.txt and user.txt beside the program: here, in a folder of the test run's own.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app_dir.h"
#include "modal.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // No session bus: a window's knocks never reach the desktop of whoever runs the tests.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/halvane-test-bus");
    char dir[] = "/tmp/halvane-app-tests-XXXXXX";
    if (::mkdtemp(dir) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    UseListsFolder(dir);
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Halvane"));
    testing::InitGoogleTest(&argc, argv);
    SetModalLeftOpenReport([](const std::string& what) { ADD_FAILURE() << what; });
    const int result = RUN_ALL_TESTS();
    std::filesystem::remove_all(dir);
    return result;
}
