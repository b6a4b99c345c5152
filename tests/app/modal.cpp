/*
 * Lets a test act on a window that blocks it: a timer started by the constructor keeps firing
 * inside the window's nested event loop and hands the window to a callback, such as the one
 * AnswerBox() makes.
 */
#include "modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

ModalWatcher::ModalWatcher(std::function<void(QWidget*)> act, const QWidget* ignore,
                           std::chrono::milliseconds deadline)
    : m_act(std::move(act)), m_ignore(ignore), m_deadline(std::chrono::steady_clock::now() + deadline) {
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start(2);
}

void ModalWatcher::Poll() {
    // The popup is looked up first, since a menu may be open over a modal window.
    QWidget* widget = QApplication::activePopupWidget();
    if (widget == nullptr) {
        widget = QApplication::activeModalWidget();
    }
    if (widget != nullptr && widget != m_ignore && widget->isVisible()) {
        // Stopped before the call, because `m_act` may run an event loop in which another tick
        // would call it again.
        m_timer.stop();
        m_bSeen = true;
        m_act(widget);
    } else if (std::chrono::steady_clock::now() > m_deadline) {
        m_timer.stop();
    }
}

std::function<void(QWidget*)> AnswerBox(int button, SeenBox& seen) {
    // `seen` is held by reference and must outlive the returned function.
    return [button, &seen](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr) {
            widget->close();
            return;
        }
        // Recorded before the click, which closes the box.
        seen = {box->windowTitle(), box->text(), int(box->icon()), int(box->standardButtons())};
        if (QAbstractButton* chosen = box->button(QMessageBox::StandardButton(button))) {
            chosen->click();
        } else {
            box->close();
        }
    };
}
