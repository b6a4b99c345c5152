// Threads that run detached, as the server's accept thread and workers do.
#pragma once

#include <functional>

// Starts `body` on a new detached thread at once, with SIGPIPE blocked on it (a peer that hangs up
// must not end the process; see SendFileNoSignal). Returns false when no thread could be started.
bool StartDetachedThread(std::function<void()> body);
