/*
 * Drives one timer in two ways: as a single-shot delay that a kernel report starts, or, when the
 * route socket does not open, as a repeating poll. Both end in Recheck, which compares the new
 * list with the last.
 */
#include "app/url_watch.h"

#include <QSocketNotifier>

#include <utility>

#include "platform/route_events.h"

UrlListWatcher::UrlListWatcher(std::function<std::string()> make,
                               std::function<void(const std::string&)> changed, std::string current,
                               QObject* parent)
    : QObject(parent), m_make(std::move(make)), m_changed(std::move(changed)), m_list(std::move(current)) {
    connect(&m_timer, &QTimer::timeout, this, [this] { Recheck(); });
    m_events = OpenRouteEvents();
    if (m_events.IsOpen()) {
        m_timer.setSingleShot(true);
        m_timer.setInterval(kUrlRecheckDelayMs);
        m_notifier = std::make_unique<QSocketNotifier>(m_events.Get(), QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { OnKernelReport(); });
    } else {
        m_timer.setInterval(kUrlFallbackPeriodMs);
        m_timer.start();
    }
}

UrlListWatcher::~UrlListWatcher() = default;

// Draining stands first in the condition so that reports are read even while the timer runs; left
// unread, they would keep the notifier firing.
void UrlListWatcher::OnKernelReport() {
    // Not restarted by later reports of the same burst, so a steady stream of them still lets the
    // list be made again every kUrlRecheckDelayMs.
    if (DrainRouteEvents(m_events.Get()) && !m_timer.isActive()) {
        m_timer.start();
    }
}

void UrlListWatcher::Recheck() {
    std::string list = m_make();
    if (list != m_list) {
        // Stored before the call, so List() already gives the new list inside the callback.
        m_list = std::move(list);
        m_changed(m_list);
    }
}
