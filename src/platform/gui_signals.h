// The signals that end the program (a desktop logout, kill, Ctrl+C, a closed terminal), turned into an
// event of the GUI thread's loop.
#pragma once

#include <QObject>

#include <functional>

#include "platform/unique_fd.h"

class QSocketNotifier;

// Blocks SIGTERM, SIGINT and SIGHUP in the calling thread, so that every thread started after it
// inherits the mask and the signals stay pending for an EndSignalWatcher. Call first in main, before
// Qt or the server start threads. Programs started later unblock them again (SpawnDetached).
void BlockEndSignals();

// Reads the blocked end signals through a signalfd and calls `onSignal` with the signal number on the
// owning (GUI) thread, from its event loop; nested loops too. Without the signalfd it does nothing.
class EndSignalWatcher : public QObject {
public:
    explicit EndSignalWatcher(std::function<void(int signal)> onSignal, QObject* parent = nullptr);
    ~EndSignalWatcher() override;
    EndSignalWatcher(const EndSignalWatcher&) = delete;
    EndSignalWatcher& operator=(const EndSignalWatcher&) = delete;

private:
    void ReadSignals();

    std::function<void(int)> m_onSignal;
    UniqueFd m_fd;
    QSocketNotifier* m_notifier = nullptr;
};
