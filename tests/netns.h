// Runs a test binary in a network namespace of its own, so it can bind ports 80 and 81 and make and
// change interfaces while other tests run in parallel; or in a mount namespace of its own, so it can mount
// a small file system that fills up. Call before any thread starts.
#pragma once

// Enters a new network namespace with loopback up: as root directly, otherwise inside a new user namespace
// in which the caller is root. Returns false, having said why on stderr, when neither may be made.
bool EnterPrivateNetwork();

// Enters a new mount namespace whose mounts are private (a mount made in it is seen nowhere else): as root
// directly, otherwise inside a new user namespace in which the caller is root. Returns false, having said
// why on stderr, when it may not be made.
bool EnterPrivateMounts();
