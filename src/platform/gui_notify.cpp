#include "platform/gui_notify.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// A wake-up that may reach the word after its waiter has returned and its stack is reused: FUTEX_WAKE
// reads no memory, and a waiter that finds its word still 0 waits again.
void WakeWord(std::atomic<std::uint32_t>* word) {
    ::syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(word), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

void WaitWord(std::atomic<std::uint32_t>* word) {
    while (word->load(std::memory_order_acquire) == 0) {
        ::syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(word), FUTEX_WAIT_PRIVATE, 0, nullptr, nullptr,
                  0);
    }
}

const QEvent::Type kNotifyEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

GuiNotifyReceiver::GuiNotifyReceiver(Handler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)) {}

GuiNotifyReceiver::~GuiNotifyReceiver() {
    Close();
}

long GuiNotifyReceiver::Deliver(unsigned msg, const char* text) {
    if (QThread::currentThread() == thread()) {
        // SendMessage from the window's own thread is a plain call; queuing it would wait on itself.
        {
            std::lock_guard lock(m_lock);
            if (m_bClosed) {
                return 0;
            }
        }
        return m_handler(msg, text);
    }
    Pending pending;
    pending.msg = msg;
    pending.text = text;
    std::unique_lock lock(m_lock);
    if (m_bClosed) {
        return 0;
    }
    m_queue.push_back(&pending);
    // One event wakes the owning thread for the whole batch that gathers until it runs.
    if (m_queue.size() == 1) {
        QCoreApplication::postEvent(this, new QEvent(kNotifyEvent));
    }
    lock.unlock();
    // Released by the owning thread once the text is handled, or by Close while it is still queued; an
    // entry already taken is read to the end even when the channel closes meanwhile.
    WaitWord(&pending.done);
    return pending.result;
}

void GuiNotifyReceiver::Close() {
    std::lock_guard lock(m_lock);
    m_bClosed = true;
    // Only entries not yet taken are released here; a taken one is released by HandleQueued once its
    // text has been read. A released sender may return at once (see WakeWord).
    for (Pending* pending : m_queue) {
        pending->done.store(1, std::memory_order_release);
        WakeWord(&pending->done);
    }
    m_queue.clear();
}

std::size_t GuiNotifyReceiver::PendingCount() const {
    std::lock_guard lock(m_lock);
    return m_queue.size();
}

bool GuiNotifyReceiver::event(QEvent* e) {
    if (e->type() != kNotifyEvent) {
        return QObject::event(e);
    }
    HandleQueued();
    return true;
}

void GuiNotifyReceiver::HandleQueued() {
    std::vector<Pending*> batch;
    {
        std::lock_guard lock(m_lock);
        batch.swap(m_queue);
    }
    // Senders are released one by one, so a handler that opens a nested event loop keeps the later
    // ones waiting, as SendMessage would; texts that arrive meanwhile post a new event of their own.
    for (Pending* pending : batch) {
        bool closed;
        {
            std::lock_guard lock(m_lock);
            closed = m_bClosed;
        }
        pending->result = closed ? 0 : m_handler(pending->msg, pending->text);
        // Not under the lock: the sender does not wake into a lock that this thread still holds.
        pending->done.store(1, std::memory_order_release);
        WakeWord(&pending->done);
    }
}
