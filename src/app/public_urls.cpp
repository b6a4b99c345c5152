#include "app/public_urls.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include <utility>

#include "app/qr_dlg.h"
#include "app/url_watch.h"

namespace {

// The button's picture: the three corner squares by which everyone knows a QR code and a few modules
// between them, on a grid of 16 cells drawn whole pixels wide (1 and 2 per cell), so that it stays
// sharp at 16 and 32 pixels.
QIcon QrIcon() {
    constexpr int kCells = 16;
    QIcon icon;
    for (const int pixels : {1, 2}) {
        QPixmap picture(kCells * pixels, kCells * pixels);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        const auto fill = [&](int x, int y, int size, Qt::GlobalColor colour) {
            painter.fillRect(x * pixels, y * pixels, size * pixels, size * pixels, colour);
        };
        for (const QPoint corner : {QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}) {
            fill(corner.x(), corner.y(), 6, Qt::black);
            fill(corner.x() + 1, corner.y() + 1, 4, Qt::white);
            fill(corner.x() + 2, corner.y() + 2, 2, Qt::black);
        }
        for (const QPoint cell :
             {QPoint(7, 1), QPoint(7, 4), QPoint(8, 7), QPoint(11, 8), QPoint(14, 7), QPoint(7, 11),
              QPoint(10, 12), QPoint(13, 11), QPoint(12, 14), QPoint(15, 15), QPoint(8, 14), QPoint(3, 7)}) {
            fill(cell.x(), cell.y(), 1, Qt::black);
        }
        icon.addPixmap(picture);
    }
    return icon;
}

}  // namespace

PublicUrls::PublicUrls(QLineEdit* field, NoteFor noteFor)
    : QObject(field), m_field(field), m_noteFor(std::move(noteFor)) {
    m_field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_field, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { OnContextMenu(at); });

    m_button = new QToolButton(m_field->parentWidget());
    m_button->setIcon(QrIcon());
    m_button->setIconSize(QSize(16, 16));
    m_button->setAutoRaise(true);
    m_button->setToolTip(tr("Show QR Codes"));
    // Out of the tab order, which stays the window's own; the field's menu offers the same by keyboard.
    m_button->setFocusPolicy(Qt::NoFocus);
    connect(m_button, &QToolButton::clicked, this, [this] { ShowQrCodes(); });
}

void PublicUrls::Show(const std::string& list) {
    const std::string note = m_noteFor(list);
    m_field->setText(QString::fromStdString(list));
    m_field->setPlaceholderText(QString::fromStdString(note));
    m_field->setToolTip(QString::fromStdString(note));
    if (m_qrWindow != nullptr) {
        m_qrWindow->ShowList(list, note, m_receiving);
    }
}

void PublicUrls::SetReceiving(bool on) {
    m_receiving = on;
    if (m_qrWindow != nullptr) {
        const std::string list = m_field->text().toStdString();
        m_qrWindow->ShowList(list, m_noteFor(list), m_receiving);
    }
}

void PublicUrls::Follow(std::function<std::string()> make) {
    std::string list = make();
    Show(list);
    delete m_watcher;
    m_watcher = new UrlListWatcher(
        std::move(make), [this](const std::string& changed) { Show(changed); }, std::move(list), this);
}

void PublicUrls::ShowQrCodes() {
    if (m_qrWindow == nullptr) {
        m_qrWindow = new QrCodesDlg(m_field->window());
    }
    const std::string list = m_field->text().toStdString();
    m_qrWindow->ShowList(list, m_noteFor(list), m_receiving);
    m_qrWindow->show();
    m_qrWindow->raise();
    m_qrWindow->activateWindow();
}

void PublicUrls::OnContextMenu(const QPoint& at) {
    QMenu menu(m_field);
    menu.addAction(tr("Show QR Codes"), this, [this] { ShowQrCodes(); });
    // Taken before the menu opens: the field may lose its selection with its focus.
    const QString selected = m_field->selectedText();
    QAction* copy = menu.addAction(tr("Copy"), this, [this, selected] {
        QApplication::clipboard()->setText(selected.isEmpty() ? m_field->text() : selected);
    });
    copy->setEnabled(!m_field->text().isEmpty());
    menu.exec(m_field->mapToGlobal(at));
}
