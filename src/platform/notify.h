// The channel by which server threads report to the window: a synchronous call that returns only once
// the receiver has handled the text (so the text may live in the sender's own buffer).
#pragma once

// The receiving end: the main window, or a test's recorder.
class NotifyTarget {
public:
    virtual ~NotifyTarget() = default;
    // Handles one text sent under message number `msg`; returns when it has been handled. Called on
    // the sender's thread, by any number of threads at once; `text` is valid only during the call.
    virtual long Deliver(unsigned msg, const char* text) = 0;
};

// Sends `text` to `target` and waits until it has been handled; a null target handles nothing (0).
inline long SendNotify(NotifyTarget* target, unsigned msg, const char* text) {
    return target != nullptr ? target->Deliver(msg, text) : 0;
}
