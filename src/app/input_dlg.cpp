#include "app/input_dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/gui_dialog_units.h"

CInputDlg::CInputDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Input Dialog Box"));
    const DialogUnits du = UseDialogFont(*this);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    ok->setGeometry(du.Rect(178, 7, 50, 14));
    connect(ok, &QPushButton::clicked, this, &CInputDlg::accept);
    m_ipEdit = new QLineEdit(this);
    m_ipEdit->setGeometry(du.Rect(88, 10, 79, 12));
    (new QLabel(tr("IP Address"), this))->setGeometry(du.Rect(11, 13, 74, 8));
    m_infoEdit = new QLineEdit(this);
    m_infoEdit->setGeometry(du.Rect(88, 31, 79, 12));
    (new QLabel(tr("User Information"), this))->setGeometry(du.Rect(11, 34, 74, 8));

    m_ipEdit->setAccessibleName(tr("IP Address"));
    m_infoEdit->setAccessibleName(tr("User Information"));

    setTabOrder(ok, m_ipEdit);
    setTabOrder(m_ipEdit, m_infoEdit);
    setFixedSize(du.X(235), du.Y(60));
    ok->setFocus();
}

void CInputDlg::accept() {
    m_strIP = m_ipEdit->text().toStdString();
    m_strInfo = m_infoEdit->text().toStdString();
    QDialog::accept();
}
