#include "platform/thread.h"

#include <pthread.h>
#include <sched.h>

#include <csignal>
#include <system_error>
#include <thread>

bool StartDetachedThread(std::function<void()> body) {
    // A new thread inherits the creator's mask: block SIGPIPE for the creation, then restore.
    sigset_t pipe, previous;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &previous);
    bool started = true;
    try {
        std::thread(std::move(body)).detach();
    } catch (const std::system_error&) {
        started = false;
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return started;
}

bool SetBatchScheduling() {
    const sched_param param{};
    return ::sched_setscheduler(0, SCHED_BATCH, &param) == 0;
}
