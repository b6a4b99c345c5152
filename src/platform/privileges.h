// Giving up the privileges a process was started with, once it has used them.
#pragma once

#include <string>

// Clears every capability of the process: permitted, effective, inheritable and ambient, so that
// nothing it does from here on, and nothing it starts, can bind ports below 1024 or use any other
// privilege that a file capability or root gave it. A process whose real user is root keeps reading and
// writing every file (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH), what its owner expects of a program run as
// root, and nothing else. Returns "" on success, else why the capabilities could not be set (the
// process then keeps them). Call before the process starts threads: capabilities are per thread.
std::string DropPrivileges();
