#include "app/link_static.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "app/link_open.h"
#include "platform/gui_dialogs.h"

CLinkStatic::CLinkStatic(QWidget* parent) : QLabel(parent) {
    // Nothing behind the text is painted: the window shows through.
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
}

void CLinkStatic::SetUp() {
    if (m_strTarget.empty()) {
        m_strTarget = text().toStdString();
    }
    if (text().isEmpty()) {
        setText(QString::fromStdString(m_strTarget));
    }
    LoadHandCursor();
    setToolTip(QString::fromStdString(m_strTarget));
}

QColor CLinkStatic::CtlColor() const {
    if (m_bHover) {
        return m_colorHover;
    }
    return m_bVisited ? m_colorVisited : m_colorLink;
}

int CLinkStatic::OpenTarget(const std::string& target) {
    return OpenInBrowser(target, BrowserEnvironment::FromEnvironment());
}

void CLinkStatic::ShowOpenError(int code) {
    QApplication::beep();
    ShowMessageBox(window(), OpenErrorText(code), BoxButtons::Ok, BoxIcon::Exclamation);
}

void CLinkStatic::MarkVisited(bool visited) {
    m_bVisited = visited;
    update();
}

void CLinkStatic::OnClicked() {
    const int result = OpenTarget(m_strTarget);
    m_bVisited = result > 32;
    if (m_bVisited) {
        MarkVisited(true);
    } else {
        ShowOpenError(result);
    }
}

void CLinkStatic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(CtlColor());
    const QRect area = contentsRect();
    // A local address can be longer than the control: its middle gives way, the tooltip shows it whole.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
    // A path or an address reads left to right in every language (a right-to-left window would move
    // its leading '/' to the end), aligned to the window's side.
    painter.drawText(
        area, int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextForceLeftToRight, shown);
}

void CLinkStatic::enterEvent(QEnterEvent* e) {
    QLabel::enterEvent(e);
    SetHover(true);
}

void CLinkStatic::leaveEvent(QEvent* e) {
    QLabel::leaveEvent(e);
    SetHover(false);
}

void CLinkStatic::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        OnClicked();
    }
}

void CLinkStatic::LoadHandCursor() {
    setCursor(Qt::PointingHandCursor);
}

void CLinkStatic::SetHover(bool hover) {
    if (m_bHover == hover) {
        return;
    }
    m_bHover = hover;
    // At once, as the pointer crosses the edge.
    repaint();
}
