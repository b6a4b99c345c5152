// Work that the server's threads hand the window's thread without waiting for it: an offer to ask about,
// a batch that ended. Queued under a lock of ours and run on the window's thread in the order it came,
// which wakes through a pipe its event loop watches.
//
// Why not a queued Qt call with the work inside: the hand-off would then go through Qt's own locking,
// which the thread sanitizer does not see (Debian's Qt is not built with it), so every value the work
// carries would look like a race to it whenever the window's thread was not asleep at the time. Here the
// values pass through this mutex alone, and the pipe's byte carries nothing.
#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/unique_fd.h"

class QSocketNotifier;

class DeskInbox : public QObject {
public:
    // Hands `work` to the owning thread; any thread, never waits for it. Work handed over after the inbox
    // is gone is dropped.
    using Post = std::function<void(std::function<void()> work)>;

    // Create on the thread that is to run the work.
    explicit DeskInbox(QObject* parent = nullptr);
    // Drops what is still queued; posts that come later are dropped too.
    ~DeskInbox() override;
    DeskInbox(const DeskInbox&) = delete;
    DeskInbox& operator=(const DeskInbox&) = delete;

    // A poster that stays safe to call after this inbox is gone (it holds only the shared queue).
    Post Poster() const;
    // Runs what is queued now, on the owning thread (the pipe's wake-up calls it too).
    void RunQueued();

private:
    struct Queue {
        std::mutex lock;
        std::deque<std::function<void()>> work;  // guarded by lock
        bool woken = false;                      // a byte is in the pipe; guarded by lock
        bool closed = false;                     // guarded by lock
        UniqueFd wakeWrite;                      // written under lock, so never after the reader closed
    };

    std::shared_ptr<Queue> m_queue;
    UniqueFd m_wakeRead;
    QSocketNotifier* m_notifier = nullptr;
};
