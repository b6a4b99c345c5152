// Prints, one per line, what the language of its environment makes of a button Qt draws and of a text
// of Halvane's own: translations_test starts it with one environment after another, since Qt reads the
// locale once per process.
#include <QCoreApplication>

#include <cstdio>

#include "app/translations.h"

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const Translations translations;
    std::printf("%s\n%s\n", QCoreApplication::translate("QPlatformTheme", "&Yes").toUtf8().constData(),
                QCoreApplication::translate("CShareDlg", "Are you sure exit?").toUtf8().constData());
    return 0;
}
