#include "app/about_dlg.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "platform/gui_dialog_units.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Halvane"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const DialogUnits du = UseDialogFont(*this);

    auto* icon = new QLabel(this);
    icon->setGeometry(du.Rect(11, 13, 20, 20));
    icon->setPixmap(QIcon(QStringLiteral(":/halvane.png")).pixmap(icon->size()));
    auto* name = new QLabel(tr("Halvane Version %1").arg(QStringLiteral("1.2")), this);
    name->setObjectName(QStringLiteral("version"));
    name->setTextFormat(Qt::PlainText);
    name->setGeometry(du.Rect(40, 10, 119, 8));
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(du.Rect(178, 7, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // The icon, the lowest control, ends 33 units down; the margin below it matches the one above.
    setFixedSize(du.X(235), du.Y(33 + 10));
}
