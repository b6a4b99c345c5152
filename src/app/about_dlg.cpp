/*
 * Builds the whole dialog in its constructor, placing three controls at template coordinates given
 * in dialog units; OK and closing the window are all it reacts to.
 */
#include "app/about_dlg.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "app/template_layout.h"
#include "platform/gui_dialog_units.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Halvane"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Comes before the icon is made, because the units convert to pixels through the font set
    // here.
    const DialogUnits du = UseDialogFont(*this);

    using Anchor = TemplateLayout::Anchor;
    // The icon, the lowest control, ends 33 units down; the margin below it matches the one above.
    auto* layout = new TemplateLayout(this, QSize(235, 33 + 10));
    auto* icon = new QLabel(this);
    // Rendered at the pixel size of its 20 by 20 unit cell, so the picture fills the cell.
    icon->setPixmap(QIcon(QStringLiteral(":/halvane.png")).pixmap(du.Rect(0, 0, 20, 20).size()));
    layout->Place(icon, QRect(11, 13, 20, 20), Anchor::kFixed);
    auto* name = new QLabel(tr("Halvane Version %1").arg(QStringLiteral("1.2")), this);
    name->setObjectName(QStringLiteral("version"));
    name->setTextFormat(Qt::PlainText);
    layout->Place(name, QRect(40, 10, 119, 8), Anchor::kText);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->Place(ok, QRect(178, 7, 50, 14), Anchor::kRight);
    layout->activate();
}
