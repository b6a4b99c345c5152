// Runs a test binary in a network namespace of its own, so it can bind ports 80 and 81 and make and
// change interfaces while other tests run in parallel. Call before any thread starts.
#pragma once

// Enters a new network namespace with loopback up: as root directly, otherwise inside a new user namespace
// in which the caller is root. Returns false, having said why on stderr, when neither may be made.
bool EnterPrivateNetwork();
