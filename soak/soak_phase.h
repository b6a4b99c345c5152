// The soak itself: the server process started, the load run against it for the chosen time, then the
// server's figures gathered and the answers to toggled addresses checked against its log of changes.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "load.h"
#include "scenario.h"
#include "tally.h"

struct SoakResult {
    bool ran = false;
    std::string note;
    std::map<std::string, std::string> server;  // the server process's figures
    std::vector<std::string> serverSamples;
    std::int64_t toggledFileAnswers = 0;
    std::int64_t toggledNotAllowed = 0;  // file answers while the address was not let in
};

SoakResult RunSoakPhase(const Scenario& scenario, const std::string& self, const LoadOptions& options,
                        Tally& tally);

// When the set of toggled addresses let in changed, as the server process logs it.
struct LoggedChange {
    std::int64_t beforeNs;
    std::int64_t afterNs;
    std::uint32_t mask;
};

// Whether toggled address `host` may have been let in at some instant from `fromNs` to `toNs`: a change
// counts from the moment before it was made until the moment the next was complete.
bool MayHaveBeenAllowed(const std::vector<LoggedChange>& changes, int host, std::int64_t fromNs,
                        std::int64_t toNs);
