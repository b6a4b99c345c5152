// Acting on a modal window or popup menu from inside the nested event loop that shows it.
#pragma once

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>

// Polls the GUI thread's event loop (nested loops too) until a modal window or popup appears that is
// not `ignore`, then calls `act` with it once. Polling stops after `act` or after the deadline; `Seen()`
// says whether `act` ran.
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> act, const QWidget* ignore = nullptr,
                          std::chrono::milliseconds deadline = std::chrono::seconds(10));
    bool Seen() const { return m_bSeen; }

private:
    void Poll();

    std::function<void(QWidget*)> m_act;
    const QWidget* m_ignore;
    std::chrono::steady_clock::time_point m_deadline;
    QTimer m_timer;
    bool m_bSeen = false;
};

// What a message box showed.
struct SeenBox {
    QString title;
    QString text;
    int icon = -1;    // QMessageBox::Icon
    int buttons = 0;  // QMessageBox::StandardButtons
};

// Clicks `button` (a QMessageBox::StandardButton) in the next message box and records it in `seen`.
std::function<void(QWidget*)> AnswerBox(int button, SeenBox& seen);
