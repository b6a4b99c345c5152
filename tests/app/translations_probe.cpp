// Prints, one per line, what the language of its environment makes of a button Qt draws and of a text
// of Halvane's own, and the direction the program's layout takes: translations_test starts it with one
// environment after another, since Qt reads the locale once per process.
#include <QGuiApplication>

#include <cstdio>

#include "app/translations.h"

int main(int argc, char** argv) {
    const QGuiApplication app(argc, argv);
    const Translations translations;
    // Qt sets the direction when the language change it posted arrives.
    QCoreApplication::processEvents();
    std::printf("%s\n%s\n%s\n", QCoreApplication::translate("QPlatformTheme", "&Yes").toUtf8().constData(),
                QCoreApplication::translate("CShareDlg", "Are you sure exit?").toUtf8().constData(),
                QGuiApplication::layoutDirection() == Qt::RightToLeft ? "right to left" : "left to right");
    return 0;
}
