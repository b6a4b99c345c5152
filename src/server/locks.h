// The worker pool's two process-wide locks. Order: g_workerLock before g_poolLock.
#pragma once

#include <mutex>

// Guards the pool's lists and worker count; re-entrant, since GetWorker holds it while AddWorker takes
// it again.
extern std::recursive_mutex g_poolLock;
// Taken by workers around their decision to park or to end.
extern std::mutex g_workerLock;
