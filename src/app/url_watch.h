// Keeps the public URL list true while the machine's network changes.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "platform/socket.h"

class QSocketNotifier;

// How soon after the first of a burst of kernel reports the list is made again: a link coming up
// brings its address, its routes and a few flag changes within a few milliseconds.
inline constexpr int kUrlRecheckDelayMs = 150;
// How often the list is made again when the kernel's reports cannot be had.
inline constexpr int kUrlFallbackPeriodMs = 1500;

// Makes the list again with `make` after every change of a link or an IPv4 address that the kernel
// reports (rtnetlink, read on the GUI thread), bursts taken together, and hands it to `changed` when
// it differs from the last one. Without the kernel's reports it re-makes the list on a timer instead.
// GUI thread only; `make` and `changed` are called on it.
class UrlListWatcher : public QObject {
public:
    // `current` is the list shown now; nothing is made until the first change.
    UrlListWatcher(std::function<std::string()> make, std::function<void(const std::string&)> changed,
                   std::string current, QObject* parent);
    ~UrlListWatcher() override;

    // Whether changes are learnt from the kernel (false: from the fallback timer).
    bool HearsKernel() const { return m_notifier != nullptr; }
    // The list last made (or `current`).
    const std::string& List() const { return m_list; }

private:
    void OnKernelReport();
    void Recheck();

    std::function<std::string()> m_make;
    std::function<void(const std::string&)> m_changed;
    std::string m_list;
    Socket m_events;
    // Declared after m_events: it lets go of the descriptor before the socket closes it.
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_timer;
};
