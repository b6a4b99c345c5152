/*
 * Runs one soak from start to verdict. It writes the initial lists, starts the server process and
 * reads its lines up to the port, runs the load against that port, then sends "end" and collects
 * the server's figures. Once the server has been waited for, the ledger makes its final check and
 * the server's change log is read, to judge each file answer that went to a toggled address.
 */
#include "soak_phase.h"

#include <fstream>
#include <limits>

#include "child_process.h"
#include "exit_runs.h"

namespace {

// Stops at the first entry that is not three numbers. A file that cannot be opened gives an empty
// list, and then no toggled answer counts as allowed.
std::vector<LoggedChange> ReadChanges(const std::string& path) {
    std::vector<LoggedChange> changes;
    std::ifstream in(path);
    LoggedChange c{};
    while (in >> c.beforeNs >> c.afterNs >> c.mask)
        changes.push_back(c);
    return changes;
}

}  // namespace

bool MayHaveBeenAllowed(const std::vector<LoggedChange>& changes, int host, std::int64_t fromNs,
                        std::int64_t toNs) {
    const std::uint32_t bit = 1u << (host - kToggledFirst);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // Neighbouring entries overlap while a change is in progress, so doubt goes to the server.
        // If the address is let in by a change at 100 to 110 and shut out by one at 200 to 210, it
        // counts as let in from 100 to 210: an answer spanning 205 to 220 passes, one spanning 211
        // to 220 does not.
        const std::int64_t start = i == 0 ? std::numeric_limits<std::int64_t>::min() : changes[i].beforeNs;
        const std::int64_t end =
            i + 1 < changes.size() ? changes[i + 1].afterNs : std::numeric_limits<std::int64_t>::max();
        if ((changes[i].mask & bit) != 0 && start <= toNs && end >= fromNs)
            return true;
    }
    return false;
}

SoakResult RunSoakPhase(const Scenario& scenario, const std::string& self, const LoadOptions& options,
                        Tally& tally) {
    SoakResult result;
    WriteInitialLists(scenario, scenario.appDir);
    ChildProcess server({self, "--serve", "--work", scenario.workDir, "--head-timeout",
                         std::to_string(options.headTimeout.count()), "--send-idle",
                         std::to_string(options.sendIdle.count()), "--body-idle",
                         std::to_string(options.bodyIdle.count())});
    std::string line;
    // The server reports its idle figures first, then its port.
    while (server.Started() && server.ReadLine(line, std::chrono::seconds(60)) &&
           !line.starts_with("port ")) {
        // In a line without a space, npos + 1 wraps to 0, so the whole line becomes both key and
        // value.
        const auto space = line.find(' ');
        result.server[line.substr(0, space)] = line.substr(space + 1);
    }
    // Also catches a server that never started, ended early or stayed silent for 60 seconds.
    if (!line.starts_with("port ")) {
        result.note = "the server process did not start: " + line;
        return result;
    }
    LoadOptions load = options;
    load.port = static_cast<std::uint16_t>(std::stoi(line.substr(5)));
    std::vector<ToggledAnswer> toggled;
    ReceivedLedger ledger(scenario.receivedDir);
    RunLoad(scenario, load, tally, toggled, ledger);
    // Sent only after RunLoad has returned, since it makes the server drain and stop.
    server.WriteLine("end");
    while (server.ReadLine(line, std::chrono::seconds(120)) && line != "done") {
        const auto space = line.find(' ');
        if (line.starts_with("sample "))
            result.serverSamples.push_back(line.substr(7));
        else
            result.server[line.substr(0, space)] = line.substr(space + 1);
    }
    result.ran = line == "done" && server.Wait(std::chrono::seconds(30)) && server.ExitStatus() == 0;
    if (!result.ran)
        result.note = "the server process did not end as it should (last line: " + line + ")";
    // With the server gone, nothing may be left half-written and everything answered must be there.
    ledger.FinalCheck(tally);
    const std::vector<LoggedChange> changes = ReadChanges(scenario.workDir + "/allowed.log");
    // The span judged runs from the connect to the first byte of the answer; being let in at one
    // instant of it is enough.
    for (const ToggledAnswer& a : toggled) {
        ++result.toggledFileAnswers;
        if (!MayHaveBeenAllowed(changes, a.host, a.connectNs, a.firstByteNs)) {
            ++result.toggledNotAllowed;
            tally.Sample("file answer to " + LoopbackAddress(a.host) + " while it was not let in");
        }
    }
    return result;
}
