#include "kill_runs.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "child_process.h"
#include "exit_runs.h"
#include "receiving/received_file.h"
#include "uploaders.h"

namespace {

using Snapshot = std::map<std::string, std::string>;  // visible name -> content

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

// The folder's visible files with their bytes (the soak's folder holds some hundred MiB at most).
Snapshot TakeSnapshot(const std::string& folder) {
    Snapshot files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("."))
            files[name] = ReadWhole(entry.path());
    }
    return files;
}

std::int64_t CountHidden(const std::string& folder) {
    std::int64_t count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        count += entry.path().filename().string().starts_with(".");
    return count;
}

// What a run received, gigabytes on a fast loopback, goes but for the smallest files: the next run's
// folder stays quick to compare, and what is kept still meets the names the uploaders send.
constexpr std::size_t kKeptForNextRun = 32;

void KeepSmallest(const std::string& folder, std::size_t keep) {
    std::vector<std::pair<std::uintmax_t, std::filesystem::path>> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        files.emplace_back(entry.file_size(error), entry.path());
    std::sort(files.begin(), files.end());
    for (std::size_t i = keep; i < files.size(); ++i)
        std::filesystem::remove(files[i].second, error);
}

}  // namespace

KillRun RunKillDuringUploads(const Scenario& scenario, const std::string& self, std::mt19937& rng,
                             Tally& tally) {
    KillRun run;
    WriteInitialLists(scenario, scenario.appDir);
    const Snapshot before = TakeSnapshot(scenario.receivedDir);
    ChildProcess server({self, "--serve", "--work", scenario.workDir, "--receive-only"});
    std::string line;
    if (!server.Started() || !server.ReadLine(line, std::chrono::seconds(60)) || !line.starts_with("port ")) {
        run.note = "the server process did not start: " + line;
        return run;
    }
    // From the first uploads' offers to batches of several MiB under way.
    const auto killAfter = std::chrono::milliseconds(std::uniform_int_distribution<int>(300, 4000)(rng));
    UploadContext context;
    context.port = static_cast<std::uint16_t>(std::stoi(line.substr(5)));
    const auto start = SoakClock::now();
    context.end = start + killAfter;  // batches under way then are what the kill meets
    context.deadline = context.end;   // and nothing is tried again after it
    context.bodyIdle = std::chrono::seconds(3);
    ReceivedLedger ledger(scenario.receivedDir);
    // The uploaders' own failures after the kill (refused connections, answers that never came) are
    // what a killed server causes: only the ledger's findings count.
    Tally uploaders;
    {
        std::vector<std::jthread> clients;
        for (int host = kUploadFirst; host <= kHonestUploadLast; ++host)
            clients.emplace_back([&, host] { RunHonestUploader(host, context, ledger, uploaders); });
        for (int host = kHonestUploadLast + 1; host <= kResumeUploadLast; ++host)
            clients.emplace_back([&, host] { RunResumingUploader(host, context, ledger, uploaders); });
        std::this_thread::sleep_until(context.end);
        ::kill(server.Pid(), SIGKILL);
        run.killedAfterMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(SoakClock::now() - start).count();
        server.Wait(std::chrono::seconds(30));
    }
    run.ran = true;
    for (const auto& [key, value] : uploaders.All())
        if (key.ends_with(".files") || key.find("FAIL_name_twice") != std::string::npos)
            tally.Add(key, value);
    if (uploaders.Get("upload.FAIL_name_twice") + uploaders.Get("resume.FAIL_name_twice") > 0) {
        tally.Add("failures");
        tally.Sample("two uploads were answered with one name");
    }
    run.hiddenLeft = CountHidden(scenario.receivedDir);
    // As the program's next start: the folder opened again takes back what the killed writer left.
    std::error_code error;
    const ReceiveFolder reopened(scenario.receivedDir);
    if (!reopened.IsOpen()) {
        tally.Add("failures");
        tally.Sample("the folder cannot be opened again after the kill: " + reopened.Why());
    }
    run.hiddenAfterOpen = CountHidden(scenario.receivedDir);
    std::set<std::string> kept;
    for (const auto& [name, content] : before)
        kept.insert(name);
    ledger.FinalCheckAfterKill(tally, kept);
    run.keptFiles = static_cast<std::int64_t>(before.size());
    for (const auto& [name, content] : before) {
        const std::filesystem::path path = std::filesystem::path(scenario.receivedDir) / name;
        const bool there = std::filesystem::is_regular_file(path, error);
        if (!there || ReadWhole(path) != content) {
            ++run.keptChanged;
            tally.Add("failures");
            tally.Sample("\"" + name + "\", in the folder before the run, " +
                         (there ? "changed" : "is gone"));
        }
    }
    KeepSmallest(scenario.receivedDir, kKeptForNextRun);
    return run;
}
