// The window with one QR code per public URL, for the other person's phone.
#pragma once

#include <QCoreApplication>
#include <QDialog>

#include <string>
#include <vector>

class QWidget;

// A small window, not modal, that shows a QR code for each entry of a public URL list, the URL as text
// under it and a Copy button; or, when the list is empty, why. Escape closes (hides) it. GUI thread.
class QrCodesDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(QrCodesDlg)

public:
    explicit QrCodesDlg(QWidget* parent);

    // Shows the entries of `list` (a public URL list), or `whyEmpty` when it has none, in place of
    // what was shown before. `receiving`: under each URL's code a second one, for the page that sends
    // files to this computer (URL + "/send/").
    void ShowList(const std::string& list, const std::string& whyEmpty, bool receiving = false);

    // The URLs whose codes are shown now, in order.
    const std::vector<std::string>& Urls() const { return m_urls; }
    // The sending page's URLs whose codes are shown now, in the same order; empty unless receiving.
    std::vector<std::string> SendUrls() const;
    // The text shown when there is no code (empty while there are codes).
    std::string Note() const;

private:
    QWidget* BuildCodes();
    QWidget* BuildNote(const std::string& whyEmpty);

    std::vector<std::string> m_urls;
    bool m_receiving = false;
    QWidget* m_content = nullptr;
};
