// The window's receiving end of the synchronous notification channel (platform/notify.h) on Qt.
#pragma once

#include <QObject>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/notify.h"
#include "platform/unique_fd.h"

// Hands every delivered text to a handler on the thread that owns this object (the GUI thread) and
// makes the sender wait until the handler has returned: a synchronous call into the owning thread.
// Texts are handled while nested event loops run as well (modal dialogs, message boxes, popup menus),
// since those watch the same descriptors. Close() ends the channel for good: waiting senders and every
// later one return 0 at once, so the server can be stopped from the GUI thread without a deadlock.
class QSocketNotifier;

class GuiNotifyReceiver final : public QObject, public NotifyTarget {
public:
    // Runs on the owning thread with the sender's message number and text; its result is what Deliver
    // returns. The text is valid only during the call. An exception from it is reported as a warning
    // and Deliver returns 0; the texts after it are handled as usual.
    using Handler = std::function<long(unsigned msg, const char* text)>;
    // Whether a text goes ahead of the others waiting with it. Each sender has one text waiting at a
    // time, so this reorders texts of different senders only, which have no order among them.
    using Urgent = std::function<bool(unsigned msg, const char* text)>;

    // Create on the thread that is to run `handler`.
    explicit GuiNotifyReceiver(Handler handler, QObject* parent = nullptr, Urgent urgent = {});
    ~GuiNotifyReceiver() override;
    GuiNotifyReceiver(const GuiNotifyReceiver&) = delete;
    GuiNotifyReceiver& operator=(const GuiNotifyReceiver&) = delete;

    // Any thread. Returns the handler's result once it has run, or 0 when the channel is closed.
    // Called on the owning thread itself, runs the handler at once.
    long Deliver(unsigned msg, const char* text) override;

    // Any thread. After it, no text is handled any more; senders not already being handled return 0.
    void Close();

    // Texts queued and not yet taken by the owning thread (for tests that need a sender to be waiting).
    std::size_t PendingCount() const;

private:
    // Lives on the sender's stack until it is released (handled, or the channel closed while it was
    // still queued); released exactly once.
    struct Pending {
        unsigned msg = 0;
        const char* text = nullptr;
        long result = 0;
        std::atomic<std::uint32_t> done{0};  // 1 once released
        int wakeFd = -1;                     // the sender's wake pipe; -1: it waits on `done` instead
    };

    static void Release(Pending* pending);
    void HandleQueued();

    Handler m_handler;
    Urgent m_urgent;
    mutable std::mutex m_lock;
    std::vector<Pending*> m_queue;  // guarded by m_lock
    bool m_bClosed = false;         // guarded by m_lock
    // The owning thread's wake-up: a byte per batch, read by the owning thread's event loop.
    // m_nWakers counts senders between queuing and writing it, so the destructor closes the pipe only
    // once none can write to it.
    std::atomic<int> m_nWakers{0};
    UniqueFd m_wakeRead;
    UniqueFd m_wakeWrite;
    QSocketNotifier* m_wakeNotifier = nullptr;
};
