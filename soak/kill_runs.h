// SIGKILL to the server process while files arrive, at a moment drawn at random: every file whose
// upload was answered with its name is there and whole, nothing half-written is visible once the
// folder is opened again as the next start opens it, and no file that was in the folder before changed.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "scenario.h"
#include "tally.h"

struct KillRun {
    bool ran = false;  // false: could not be set up (see note)
    std::int64_t killedAfterMs = -1;
    std::int64_t keptFiles = 0;        // in the folder before the run, checked unchanged after it
    std::int64_t keptChanged = 0;      // of those, changed or gone
    std::int64_t hiddenLeft = 0;       // hidden files the kill left, before the folder was opened again
    std::int64_t hiddenAfterOpen = 0;  // and after it
    std::string note;
};

// One run: `self` is the soak executable, started as the server with its desk open; honest and
// resuming uploaders from the soak's upload addresses until the kill. Failures go to `tally`.
KillRun RunKillDuringUploads(const Scenario& scenario, const std::string& self, std::mt19937& rng,
                             Tally& tally);
