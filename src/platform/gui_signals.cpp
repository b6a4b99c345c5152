#include "platform/gui_signals.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <csignal>

namespace {

sigset_t EndSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    return set;
}

}  // namespace

void BlockEndSignals() {
    const sigset_t set = EndSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

EndSignalWatcher::EndSignalWatcher(std::function<void(int signal)> onSignal, QObject* parent)
    : QObject(parent), m_onSignal(std::move(onSignal)) {
    // A signalfd rather than a handler with a self-pipe: no handler runs on an arbitrary thread and no
    // global descriptor is needed.
    const sigset_t set = EndSignals();
    m_fd = UniqueFd(::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC));
    if (!m_fd.IsOpen()) {
        return;
    }
    m_notifier = new QSocketNotifier(m_fd.Get(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { ReadSignals(); });
}

EndSignalWatcher::~EndSignalWatcher() {
    // Before its descriptor closes (the members go after this body).
    delete m_notifier;
}

void EndSignalWatcher::ReadSignals() {
    signalfd_siginfo info{};
    while (::read(m_fd.Get(), &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        m_onSignal(static_cast<int>(info.ssi_signo));
    }
}
