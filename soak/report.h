// The soak's report: the figures as they come, then every check that must hold, and the exit status.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "exit_runs.h"
#include "kill_runs.h"
#include "load.h"
#include "soak_phase.h"

class Report {
public:
    explicit Report(bool privateNetwork) : m_bPrivateNetwork(privateNetwork) {}
    void Prepared(const Scenario& scenario, double seconds);
    void Soak(const SoakResult& result, const Tally& client, const LoadOptions& options);
    void Exit(const ExitRun& run, const Tally& tally);
    void Kill(const KillRun& run, const Tally& tally);
    void Note(const std::string& text);
    // Prints the checks; returns 0 when all held, else 1.
    int Finish();

private:
    void Check(const std::string& what, bool held);
    void Uploads(const std::map<std::string, std::int64_t>& all,
                 const std::map<std::string, std::string>& server, const LoadOptions& options);

    bool m_bPrivateNetwork;
    std::vector<std::pair<std::string, bool>> m_checks;
    std::vector<std::string> m_notes;
};
