/*
 * Carries closures from other threads to the inbox's own thread. A poster appends under the
 * queue's mutex and writes a byte to the pipe if none is waiting; the notifier then fires in the
 * event loop, and RunQueued drains the pipe, takes the whole queue and runs it unlocked.
 */
#include "app/desk_inbox.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <cerrno>
#include <utility>

DeskInbox::DeskInbox(QObject* parent) : QObject(parent), m_queue(std::make_shared<Queue>()) {
    // Non-blocking at both ends: one byte at most is ever waiting, and the reader drains whatever is there.
    if (!MakePipe(m_wakeRead, m_queue->wakeWrite, O_CLOEXEC | O_NONBLOCK)) {
        qFatal("DeskInbox: no pipe for the window's wake-up");
    }
    m_notifier = new QSocketNotifier(m_wakeRead.Get(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { RunQueued(); });
}

DeskInbox::~DeskInbox() {
    // Declared outside the lock's scope, so the closures are destroyed after it is released: one
    // whose destructor posts would otherwise lock the same mutex twice.
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard<std::mutex> lock(m_queue->lock);
        m_queue->closed = true;
        dropped.swap(m_queue->work);
    }
    delete m_notifier;
}

DeskInbox::Post DeskInbox::Poster() const {
    return [queue = m_queue](std::function<void()> work) {
        const std::lock_guard<std::mutex> lock(queue->lock);
        if (queue->closed) {
            return;
        }
        queue->work.push_back(std::move(work));
        if (!std::exchange(queue->woken, true)) {
            const char byte = 0;
            while (::write(queue->wakeWrite.Get(), &byte, 1) < 0 && errno == EINTR) {
            }
        }
    };
}

void DeskInbox::RunQueued() {
    char bytes[16];
    // Drained before woken is cleared: in the other order a new post's byte could be swallowed
    // while woken stays true, and later posts would not wake the loop.
    while (::read(m_wakeRead.Get(), bytes, sizeof bytes) > 0) {
    }
    std::deque<std::function<void()>> work;
    {
        const std::lock_guard<std::mutex> lock(m_queue->lock);
        work.swap(m_queue->work);
        m_queue->woken = false;
    }
    for (std::function<void()>& next : work) {
        next();
    }
}
