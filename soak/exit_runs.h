// The end of the program while 100 downloads run: the exit question answered Yes (the window in a
// server process of the soak's), and SIGTERM to the real halvane executable. Each must end the
// process within 2 s and leave file.txt and user.txt as they were.
#pragma once

#include <cstdint>
#include <string>

#include "scenario.h"
#include "tally.h"

struct ExitRun {
    std::string how;
    bool ran = false;          // false: could not be set up (see note)
    std::int64_t endMs = -1;   // from the answer (or the signal) to the process's end
    int downloadsRunning = 0;  // downloads receiving when the end began
    int exitStatus = -1;
    bool listsIntact = false;
    std::string note;
};

// The exit question answered Yes; `self` is the soak executable.
ExitRun RunExitQuestion(const Scenario& scenario, const std::string& self, Tally& tally);
// SIGTERM to `halvane`, run from a copy beside lists of its own, on port 80 (needs a private network).
ExitRun RunSigterm(const Scenario& scenario, const std::string& halvane, Tally& tally);

// Writes the lists the soak starts from into `dir`.
void WriteInitialLists(const Scenario& scenario, const std::string& dir);
// Whether `dir` holds exactly those lists and no half-written one.
bool ListsIntact(const Scenario& scenario, const std::string& dir);
