// The server process of the soak: the real window (offscreen) with the real server inside, on an
// ephemeral loopback port. It speaks to the process that started it by lines: on its standard output
// "port N" once it listens, then "key value" figures and "done"; on its standard input it takes "end"
// (the load is over: drain, measure, stop) or "exit" (answer the exit question Yes, then end as the
// program does). With receiveOnly it only receives, for a process that kills it.
#pragma once

#include <chrono>
#include <string>

struct ServeOptions {
    std::string workDir;
    bool exitQuestion = false;  // the exit-under-load run instead of the soak
    bool receiveOnly = false;   // the desk open and nothing else, until the process is killed
    std::chrono::milliseconds headTimeout{4000};
    std::chrono::milliseconds sendIdle{3000};
    std::chrono::milliseconds bodyIdle{3000};
    std::chrono::milliseconds operatorEvery{3};
};

// Runs in the calling (main) thread, which becomes the GUI thread. Returns the process's exit status.
int RunServe(int argc, char** argv, const ServeOptions& options);
