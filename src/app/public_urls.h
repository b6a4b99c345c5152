// What the window offers around its Public URLs field: the QR codes, copying, and a list that follows
// the network.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <string>

#include "app/qr_dlg.h"

class QLineEdit;
class QToolButton;
class UrlListWatcher;

// Takes charge of the read-only URL field: gives it a context menu ("Show QR Codes", and "Copy" for
// the selected text or else the whole list), puts a QR button in the field's parent (its window
// places it), shows the list with the note that says why it is empty, and keeps the QR window (made on
// first use) showing what the field shows. Child of the field; GUI thread.
class PublicUrls : public QObject {
    Q_DECLARE_TR_FUNCTIONS(PublicUrls)

public:
    // Makes the note for a list: empty when the list is not.
    using NoteFor = std::function<std::string(const std::string& list)>;

    PublicUrls(QLineEdit* field, NoteFor noteFor);

    // Shows `list` in the field and in the QR window when it is open.
    void Show(const std::string& list);
    // Shows the list that `make` makes now, and again after every change of the network.
    void Follow(std::function<std::string()> make);
    // Opens the QR window (or brings it to the front) with the list the field shows.
    void ShowQrCodes();
    // Whether files are received now: the QR window then shows each address's sending page too.
    void SetReceiving(bool on);

    QToolButton* QrButton() const { return m_button; }
    // Null until the QR window is first opened.
    QrCodesDlg* QrWindow() const { return m_qrWindow.data(); }
    // Null unless Follow was called.
    UrlListWatcher* Watcher() const { return m_watcher; }

private:
    void OnContextMenu(const QPoint& at);

    QLineEdit* m_field;
    QToolButton* m_button;
    NoteFor m_noteFor;
    // A child of the main window, which may delete it before this object.
    QPointer<QrCodesDlg> m_qrWindow;
    UrlListWatcher* m_watcher = nullptr;
    bool m_receiving = false;
};
