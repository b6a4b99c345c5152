#include "platform/gui_notify.h"

#include <QSocketNotifier>
#include <QThread>
#include <QtGlobal>

#include <fcntl.h>
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>

// Why pipes. A download's worker hands the window a text every 64 KiB and sleeps until the window's
// thread has handled it: the two threads take turns and never need to run at the same time. A pipe
// write wakes its reader as a synchronous wake-up (the waker is about to sleep), so the scheduler tends
// to run the woken thread on the waker's CPU instead of interrupting another one, which on a virtual
// machine costs an exit to the hypervisor per wake-up. A futex or eventfd wake-up carries no such hint.
// Both directions use pipes: the sender wakes the window's thread through the receiver's pipe, and the
// window's thread wakes the sender through the sender's own.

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

void WriteByte(int fd) {
    const char byte = 0;
    while (::write(fd, &byte, 1) < 0 && errno == EINTR) {
    }
}

// A sending thread's own pipe. Each wait takes exactly the one byte that its release writes, so the
// sender does not return before the write, and its pipe is never written after the thread has closed
// it. Threads that cannot get one (out of descriptors) wait on the futex word instead.
class SenderPipe {
public:
    SenderPipe() { MakePipe(m_read, m_write, O_CLOEXEC); }

    int WriteEnd() const { return m_write.Get(); }
    void Wait() const {
        char byte;
        while (::read(m_read.Get(), &byte, 1) < 0 && errno == EINTR) {
        }
    }

private:
    UniqueFd m_read;
    UniqueFd m_write;
};

// Runs the handler; an exception from it is reported and counts as 0. It must not reach Qt's event
// loop, which does not support that, nor skip the releases of the senders after it. The text is left
// out of the report: it may hold what a client typed as its password.
long CallHandler(const GuiNotifyReceiver::Handler& handler, unsigned msg, const char* text) noexcept {
    try {
        return handler(msg, text);
    } catch (const std::exception& e) {
        qWarning("notification handler failed on message %u: %s", msg, e.what());
    } catch (...) {
        qWarning("notification handler failed on message %u", msg);
    }
    return 0;
}

}  // namespace

GuiNotifyReceiver::GuiNotifyReceiver(Handler handler, QObject* parent, Urgent urgent)
    : QObject(parent), m_handler(std::move(handler)), m_urgent(std::move(urgent)) {
    if (MakePipe(m_wakeRead, m_wakeWrite, O_CLOEXEC | O_NONBLOCK)) {
        m_wakeNotifier = new QSocketNotifier(m_wakeRead.Get(), QSocketNotifier::Read, this);
        connect(m_wakeNotifier, &QSocketNotifier::activated, this, [this] { HandleQueued(); });
    }
}

GuiNotifyReceiver::~GuiNotifyReceiver() {
    Close();
    // A sender that queued its text before the close may still be writing its wake-up byte.
    while (m_nWakers.load(std::memory_order_acquire) != 0) {
        QThread::yieldCurrentThread();
    }
    // Before its descriptor closes (the members go after this body).
    delete m_wakeNotifier;
}

long GuiNotifyReceiver::Deliver(unsigned msg, const char* text) {
    if (QThread::currentThread() == thread()) {
        // A text from the owning thread itself is handled at once: queued, it would wait on itself.
        {
            std::lock_guard lock(m_lock);
            if (m_bClosed) {
                return 0;
            }
        }
        return CallHandler(m_handler, msg, text);
    }
    thread_local const SenderPipe wake;
    Pending pending;
    pending.msg = msg;
    pending.text = text;
    pending.wakeFd = wake.WriteEnd();
    bool first;
    {
        std::lock_guard lock(m_lock);
        if (m_bClosed || !m_wakeWrite.IsOpen()) {
            return 0;
        }
        m_queue.push_back(&pending);
        first = m_queue.size() == 1;
        if (first) {
            m_nWakers.fetch_add(1, std::memory_order_relaxed);
        }
    }
    // One byte wakes the owning thread for the whole batch that gathers until it runs. Written after the
    // lock is released: the woken thread, which may run at once on this CPU, takes the lock first thing.
    if (first) {
        WriteByte(m_wakeWrite.Get());
        m_nWakers.fetch_sub(1, std::memory_order_release);
    }
    if (pending.wakeFd >= 0) {
        wake.Wait();
    }
    // The pipe orders nothing in C++'s memory model: `result` is ours to read only once `done`, stored
    // with release after it, is seen with acquire. After the byte it is 1 already: this does not sleep.
    WaitWord(&pending.done);
    return pending.result;
}

void GuiNotifyReceiver::Release(Pending* pending) {
    const int fd = pending->wakeFd;
    pending->done.store(1, std::memory_order_release);
    // From here the sender may return as soon as it runs: only the copies taken above are used.
    if (fd >= 0) {
        WriteByte(fd);
    } else {
        WakeWord(&pending->done);
    }
}

void GuiNotifyReceiver::Close() {
    std::lock_guard lock(m_lock);
    m_bClosed = true;
    // Only entries not yet taken are released here; a taken one is released by HandleQueued once its
    // text has been read.
    for (Pending* pending : m_queue) {
        Release(pending);
    }
    m_queue.clear();
}

std::size_t GuiNotifyReceiver::PendingCount() const {
    std::lock_guard lock(m_lock);
    return m_queue.size();
}

void GuiNotifyReceiver::HandleQueued() {
    std::vector<Pending*> batch;
    {
        std::lock_guard lock(m_lock);
        // A byte per batch: one read empties the pipe unless it comes back full.
        char sink[64];
        while (::read(m_wakeRead.Get(), sink, sizeof sink) == static_cast<ssize_t>(sizeof sink)) {
        }
        batch.swap(m_queue);
    }
    if (m_urgent) {
        // Urgent texts to the front, each moved past the others in order: no allocation for a batch,
        // which is most often one text, and urgent ones are rare.
        auto front = batch.begin();
        for (auto it = batch.begin(); it != batch.end(); ++it) {
            if (m_urgent((*it)->msg, (*it)->text)) {
                std::rotate(front, it, it + 1);
                ++front;
            }
        }
    }
    // Senders are released one by one, so a handler that opens a nested event loop keeps the later
    // ones waiting, each until its own text is handled; texts that arrive meanwhile wake this thread again.
    for (Pending* pending : batch) {
        bool closed;
        {
            std::lock_guard lock(m_lock);
            closed = m_bClosed;
        }
        pending->result = closed ? 0 : CallHandler(m_handler, pending->msg, pending->text);
        Release(pending);
    }
}
