// A thread's park and wake-up that cannot lose a wake-up.
#pragma once

#include <condition_variable>
#include <mutex>

// Park() sleeps until Wake() has been called; a Wake() that comes before the Park() is kept, so the
// Park() then returns at once. Wake-ups do not add up: several before one Park() count as one.
class Parker {
public:
    void Park() {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [this] { return m_pending; });
        m_pending = false;
    }
    // The woken thread may destroy the Parker as soon as its Park() returns. It cannot return before
    // it has taken the lock, so Wake() notifies under the lock and touches nothing after releasing it.
    void Wake() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = true;
        m_wake.notify_one();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_pending = false;
};
