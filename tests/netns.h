// Runs a test binary in a network namespace of its own, so it can bind ports 80 and 81 and make and
// change interfaces while other tests run in parallel. Call before any thread starts.
#pragma once

// Returns false when the process may not make a namespace (not root, or no user namespaces).
bool EnterPrivateNetwork();
