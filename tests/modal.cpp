#include "modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include <string>

namespace {

// How long a window the test acted on may stay open before the watcher gives up on the test's action.
constexpr std::chrono::seconds kLeftOpenLimit(10);

void (*g_reportLeftOpen)(const std::string&) = [](const std::string& what) { qWarning("%s", what.c_str()); };

QWidget* ActiveModalOrPopup() {
    QWidget* widget = QApplication::activePopupWidget();
    return widget != nullptr ? widget : QApplication::activeModalWidget();
}

}  // namespace

void SetModalLeftOpenReport(void (*report)(const std::string&)) {
    g_reportLeftOpen = report;
}

ModalWatcher::ModalWatcher(std::function<void(QWidget*)> act, const QWidget* ignore)
    : m_act(std::move(act)), m_ignore(ignore) {
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start(2);
}

void ModalWatcher::Poll() {
    QWidget* widget = ActiveModalOrPopup();
    if (!m_bSeen) {
        // However late it comes: a window nobody closes would hold the test in its loop for ever.
        if (widget != nullptr && widget != m_ignore && widget->isVisible()) {
            m_timer.stop();
            m_bSeen = true;
            m_acted = widget;
            m_actedAt = std::chrono::steady_clock::now();
            m_act(widget);
            m_timer.start(2);
        }
        return;
    }
    // An action that failed half-way (an assertion in it) leaves its window open: fail and hide it, which
    // ends the loop that shows it, instead of hanging until ctest's limit.
    if (m_acted.isNull() || !m_acted->isVisible()) {
        m_timer.stop();
    } else if (widget == m_acted && std::chrono::steady_clock::now() - m_actedAt > kLeftOpenLimit) {
        m_timer.stop();
        g_reportLeftOpen(std::string("a ") + m_acted->metaObject()->className() + " (\"" +
                         m_acted->windowTitle().toStdString() + "\") was still open " +
                         std::to_string(kLeftOpenLimit.count()) + " s after the test acted on it");
        m_acted->hide();
    }
}

std::function<void(QWidget*)> AnswerBox(int button, SeenBox& seen) {
    return [button, &seen](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr) {
            widget->close();
            return;
        }
        seen = {box->windowTitle(), box->text(), int(box->icon()), int(box->standardButtons())};
        if (QAbstractButton* chosen = box->button(QMessageBox::StandardButton(button))) {
            chosen->click();
        } else {
            box->close();
        }
    };
}
