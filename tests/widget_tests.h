// The main() of a test program of widgets, shared by the platform layer's and the window's.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include <string>

#include "modal.h"

// Runs the program's tests through `run` with one QApplication: headless unless a platform is chosen, and
// with the session bus at `sessionBus` (a private one of the test's own) or, when it is empty, none, so
// that nothing a test shows reaches the desktop of whoever runs the tests. A modal window that a test's
// action leaves open fails that test. Returns what `run` returns; main thread only.
inline int RunWidgetTests(int argc, char** argv, const std::string& sessionBus,
                          int (*run)() = RUN_ALL_TESTS) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", sessionBus.empty()
                                            ? QByteArray("unix:path=/nonexistent/halvane-test-bus")
                                            : QByteArray::fromStdString(sessionBus));
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Halvane"));
    // The figures the tests compare are written as the C locale writes them ("1.5 KiB") whatever the
    // locale of whoever runs them; a test of another language sets its own.
    QLocale::setDefault(QLocale::c());
    testing::InitGoogleTest(&argc, argv);
    SetModalLeftOpenReport([](const std::string& what) { ADD_FAILURE() << what; });
    return run();
}

inline int RunWidgetTests(int argc, char** argv, int (*run)() = RUN_ALL_TESTS) {
    return RunWidgetTests(argc, argv, std::string(), run);
}
