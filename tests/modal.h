// Acting on a modal window or popup menu from inside the nested event loop that shows it.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <string>

// Polls the GUI thread's event loop (nested loops too), for as long as it lives, until a modal window or
// popup appears that is not `ignore`, then calls `act` with it once; `Seen()` says whether `act` ran. A
// window that `act` leaves open (an assertion failed in it) is reported as a failure and hidden, so that
// the test goes on instead of waiting in that window's loop.
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> act, const QWidget* ignore = nullptr);
    bool Seen() const { return m_bSeen; }

private:
    void Poll();

    std::function<void(QWidget*)> m_act;
    const QWidget* m_ignore;
    QPointer<QWidget> m_acted;
    std::chrono::steady_clock::time_point m_actedAt;
    QTimer m_timer;
    bool m_bSeen = false;
};

// What a watcher does, besides hiding it, with a window its action left open: printed unless a test
// program makes it a test failure.
void SetModalLeftOpenReport(void (*report)(const std::string&));

// What a message box showed.
struct SeenBox {
    QString title;
    QString text;
    int icon = -1;    // QMessageBox::Icon
    int buttons = 0;  // QMessageBox::StandardButtons
};

// Clicks `button` (a QMessageBox::StandardButton) in the next message box and records it in `seen`.
std::function<void(QWidget*)> AnswerBox(int button, SeenBox& seen);
