// The Add command's dialog: an address and its user information, taken as typed.
#pragma once

#include <QCoreApplication>
#include <QDialog>

#include <string>

class QLineEdit;

class CInputDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CInputDlg)

public:
    explicit CInputDlg(QWidget* parent = nullptr);

    // The texts typed, as UTF-8 bytes; set when the dialog ends with OK.
    std::string m_strIP;
    std::string m_strInfo;

    QLineEdit* m_ipEdit = nullptr;
    QLineEdit* m_infoEdit = nullptr;

protected:
    void accept() override;
};
