/*
 * Shows a list of URLs as a grid of QR codes, each with its text and a copy button, or a note when
 * the list is empty. ShowList stores the list and the receiving state, then throws the old content
 * away and builds it anew from them, so nothing on screen is updated in place. SendUrls and Note
 * report what is shown, the first from the stored state and the second from the widgets.
 */
#include "app/qr_dlg.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/qr_code.h"
#include "app/url_list.h"

namespace {

// Codes side by side before a new row starts: four 200-pixel codes still fit a small screen's width.
constexpr int kCodesPerRow = 4;

// The sending page of the computer at `url`.
std::string SendUrlOf(const std::string& url) {
    // The URL must come without a slash at its end, or the path would start with two.
    return url + "/send/";
}

QWidget* BuildOneCode(const std::string& url, QWidget* parent, const QString& caption = {}) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    if (!caption.isEmpty()) {
        auto* title = new QLabel(caption, box);
        title->setObjectName(QStringLiteral("caption"));
        title->setAlignment(Qt::AlignCenter);
        layout->addWidget(title);
    }
    auto* code = new QLabel(box);
    // A URL that cannot be encoded gives an empty picture; its text and copy button are still
    // there.
    code->setPixmap(QPixmap::fromImage(DrawQr(EncodeQr(url))));
    code->setAlignment(Qt::AlignCenter);
    layout->addWidget(code);
    auto* text = new QLabel(QString::fromStdString(url), box);
    // Plain text keeps characters of the URL from being taken for markup.
    text->setTextFormat(Qt::PlainText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    auto* copy = new QPushButton(QrCodesDlg::tr("Copy"), box);
    // In a dialog, push buttons are otherwise candidates for the Enter key, which would then
    // overwrite the clipboard.
    copy->setAutoDefault(false);
    copy->setToolTip(QrCodesDlg::tr("Copy this URL to the clipboard"));
    // The URL is captured by value because the button outlives this call.
    QObject::connect(copy, &QPushButton::clicked, box,
                     [url] { QApplication::clipboard()->setText(QString::fromStdString(url)); });
    layout->addWidget(copy, 0, Qt::AlignHCenter);
    return box;
}

}  // namespace

QrCodesDlg::QrCodesDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Public URLs"));
    new QVBoxLayout(this);
    // The window takes the size its content asks for and follows it when ShowList swaps the
    // content; the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void QrCodesDlg::ShowList(const std::string& list, const std::string& whyEmpty, bool receiving) {
    // Both members are set before the build, since BuildCodes reads them and not the arguments.
    m_urls = SplitUrlList(list);
    m_receiving = receiving;
    // Deleting the widget also takes it out of the layout and removes its labels and buttons. On
    // the first call the pointer is null, which delete accepts.
    delete m_content;
    m_content = m_urls.empty() ? BuildNote(whyEmpty) : BuildCodes();
    layout()->addWidget(m_content);
    // At once: a widget added to a shown window would otherwise appear only from the event loop.
    m_content->show();
}

std::vector<std::string> QrCodesDlg::SendUrls() const {
    std::vector<std::string> urls;
    if (m_receiving) {
        for (const std::string& url : m_urls) {
            urls.push_back(SendUrlOf(url));
        }
    }
    return urls;
}

// The label is found by the object name that BuildNote gives it. While codes are shown, or before
// the first ShowList, there is none and the result is empty.
std::string QrCodesDlg::Note() const {
    const auto* note = m_content == nullptr ? nullptr : m_content->findChild<QLabel*>(QStringLiteral("note"));
    return note == nullptr ? std::string() : note->text().toStdString();
}

QWidget* QrCodesDlg::BuildCodes() {
    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    // While receiving, each address's sending code stands under its download code, in the same column.
    const int rowsPerUrl = m_receiving ? 2 : 1;
    for (std::size_t i = 0; i < m_urls.size(); ++i) {
        const int index = static_cast<int>(i);
        // Dividing first gives the row of URLs, which is then spread over one or two grid rows.
        // While receiving, the sixth URL (index 5) has 5 / 4 * 2 = 2, so its download code is in
        // row 2, column 1, and its sending code in row 3.
        const int row = index / kCodesPerRow * rowsPerUrl;
        grid->addWidget(BuildOneCode(m_urls[i], content), row, index % kCodesPerRow);
        if (m_receiving) {
            grid->addWidget(BuildOneCode(SendUrlOf(m_urls[i]), content, tr("Send files to this computer:")),
                            row + 1, index % kCodesPerRow);
        }
    }
    return content;
}

QWidget* QrCodesDlg::BuildNote(const std::string& whyEmpty) {
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    auto* note = new QLabel(QString::fromStdString(whyEmpty), content);
    note->setObjectName(QStringLiteral("note"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setMinimumWidth(360);
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(note);
    return content;
}
