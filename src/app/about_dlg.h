// The About box: the icon, the name and version, and OK.
#pragma once

#include <QCoreApplication>
#include <QDialog>

class CAboutDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CAboutDlg)

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
