/*
 * Builds a modal-style form with two labelled text fields and an OK button, placed by a template
 * layout. Clicking OK runs the overridden accept, which copies the fields into the public strings
 * for the caller to read afterwards.
 */
#include "app/input_dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/template_layout.h"
#include "platform/gui_dialog_units.h"

CInputDlg::CInputDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Input Dialog Box"));
    UseDialogFont(*this);

    using Anchor = TemplateLayout::Anchor;
    auto* layout = new TemplateLayout(this, QSize(235, 60));
    auto* ip = new QLabel(tr("IP Address"), this);
    auto* info = new QLabel(tr("User Information"), this);
    layout->Place(ip, QRect(11, 13, 74, 8), Anchor::kText);
    layout->Place(info, QRect(11, 34, 74, 8), Anchor::kText);
    m_ipEdit = new QLineEdit(this);
    m_infoEdit = new QLineEdit(this);
    layout->Place(m_ipEdit, QRect(88, 10, 79, 12), Anchor::kFollow, ip);
    layout->Place(m_infoEdit, QRect(88, 31, 79, 12), Anchor::kFollow, info);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CInputDlg::accept);
    layout->Place(ok, QRect(178, 7, 50, 14), Anchor::kRight);

    m_ipEdit->setAccessibleName(tr("IP Address"));
    m_infoEdit->setAccessibleName(tr("User Information"));

    // Tab goes from OK to the address and then to the user information; the focus starts on OK.
    setTabOrder(ok, m_ipEdit);
    setTabOrder(m_ipEdit, m_infoEdit);
    layout->activate();
    ok->setFocus();
}

void CInputDlg::accept() {
    // Copied before the base class ends the dialog and signals it, so whoever reacts to that finds
    // the strings filled. Rejecting the dialog leaves them as they were.
    m_strIP = m_ipEdit->text().toStdString();
    m_strInfo = m_infoEdit->text().toStdString();
    QDialog::accept();
}
