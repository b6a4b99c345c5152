#include "server/locks.h"

// Both have trivial destruction in libstdc++, so a worker still running at process exit finds them
// usable.
std::recursive_mutex g_poolLock;
std::mutex g_workerLock;
