// Threads that run detached, as the server's accept thread and workers do.
#pragma once

#include <functional>

// Starts `body` on a new detached thread at once, with SIGPIPE blocked on it (a peer that hangs up
// must not end the process; see SendFileNoSignal). Returns false when no thread could be started.
bool StartDetachedThread(std::function<void()> body);

// Marks the calling thread as bulk work for the scheduler (SCHED_BATCH, same nice value): when it wakes
// it does not preempt the thread running on its CPU, and it is mildly disfavoured against interactive
// threads. Needs no privilege. Returns false when the system refused.
bool SetBatchScheduling();
