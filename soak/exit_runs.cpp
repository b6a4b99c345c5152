/*
 * Measures how the server process ends while downloads are in progress and whether its lists
 * survive. Both runs write fresh lists, start the server as a ChildProcess, open a HeldLoad
 * against it and wait for the downloads to receive. They then trigger the end, time it on the
 * monotonic clock and compare the lists with the initial text. A run that cannot be set up returns
 * early with a note and `ran` false.
 */
#include "exit_runs.h"

#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "child_process.h"
#include "client_conn.h"
#include "load.h"
#include "server/answer.h"

namespace {

constexpr int kDownloads = 100;

// A file that cannot be opened reads as empty text, so a missing list shows up in ListsIntact as a
// difference.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// 100 downloads held open against the server on `port` until Release().
class HeldLoad {
public:
    // The thread uses `scenario` and `tally` by reference, so both must outlive this object.
    HeldLoad(const Scenario& scenario, std::uint16_t port, Tally& tally)
        : m_thread([this, &scenario, port, &tally] {
              HoldDownloads(
                  scenario, port, kDownloads, m_stop, [this] { OnReceiving(); }, tally);
          }) {}
    ~HeldLoad() { Release(); }
    // Waits until every download receives, at most `wait`; returns how many do.
    int WaitAllReceiving(std::chrono::milliseconds wait) {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Returns at once if the count is already reached; after a time-out the caller gets the
        // smaller number and goes on with it.
        m_changed.wait_for(lock, wait, [this] { return m_receiving >= kDownloads; });
        return m_receiving;
    }
    void Release() {
        // The flag must be set before the join, or the join would wait for downloads nobody has
        // told to stop. A second call, such as the destructor's after an explicit Release, finds
        // nothing to join.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    // Adds one per download that starts receiving. The count does not go down again, so it says
    // how many got that far.
    void OnReceiving() {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_receiving;
        m_changed.notify_all();
    }

    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_receiving = 0;
    // Declared last on purpose: the thread starts during construction and uses the flag, the mutex
    // and the counter at once, so they must exist before it.
    std::thread m_thread;
};

// Polls until a whitelisted client gets the link list from 127.0.0.1:`port`, at most `wait`. A start
// that answers the challenge to it first is counted as "start.denied_whitelisted".
bool WaitServing(std::uint16_t port, std::chrono::milliseconds wait, ChildProcess& child, Tally& tally) {
    const auto deadline = SoakClock::now() + wait;
    while (SoakClock::now() < deadline) {
        ClientConn probe;
        std::string answer;
        if (probe.Connect(kDownloadFirst, port) && probe.Send("GET / HTTP/1.0\r\n\r\n") &&
            probe.ReceiveAll(answer, std::chrono::seconds(10))) {
            if (answer.starts_with(kListHeadText))
                return true;
            if (answer == kChallengeText)
                tally.Add("start.denied_whitelisted");
        }
        // Serves as the 2 ms pause between attempts and also notices a child that has ended, so a
        // failed start does not use up the whole wait.
        if (child.Wait(std::chrono::milliseconds(2)))
            return false;
    }
    return false;
}

}  // namespace

void WriteInitialLists(const Scenario& scenario, const std::string& dir) {
    std::ofstream(dir + "/file.txt", std::ios::binary) << scenario.InitialFileText();
    std::ofstream(dir + "/user.txt", std::ios::binary) << scenario.InitialUserText();
}

bool ListsIntact(const Scenario& scenario, const std::string& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find(".new-") != std::string::npos)
            return false;
    return ReadFile(dir + "/file.txt") == scenario.InitialFileText() &&
           ReadFile(dir + "/user.txt") == scenario.InitialUserText();
}

ExitRun RunExitQuestion(const Scenario& scenario, const std::string& self, Tally& tally) {
    ExitRun run;
    run.how = "exit question answered Yes";
    WriteInitialLists(scenario, scenario.appDir);
    ChildProcess server({self, "--serve", "--work", scenario.workDir, "--exit-question"});
    std::string line;
    // The child's first line gives its port: "port 8080" is cut after 5 characters and yields
    // 8080.
    if (!server.Started() || !server.ReadLine(line, std::chrono::seconds(60)) || !line.starts_with("port ")) {
        run.note = "the server process did not start: " + line;
        return run;
    }
    // Declared after `server`, so it is destroyed first: on an early return the downloads are
    // stopped and joined before the child is killed.
    HeldLoad load(scenario, static_cast<std::uint16_t>(std::stoi(line.substr(5))), tally);
    run.downloadsRunning = load.WaitAllReceiving(std::chrono::seconds(60));
    server.WriteLine("exit");
    if (!server.ReadLine(line, std::chrono::seconds(30)) || !line.starts_with("answered ")) {
        run.note = "the exit question was not answered: " + line;
        return run;
    }
    // The child reports the time of the answer in nanoseconds on the clock all processes share, so
    // it can be subtracted from our own. Answered at 5,000,000,000 and ended at 5,420,000,000
    // gives 420 ms.
    const std::int64_t answeredNs = std::stoll(line.substr(9));
    run.ran = true;
    // If the process outlasts the wait, endMs and exitStatus stay at -1 while `ran` is true, which
    // tells a hang from a failed setup.
    if (server.Wait(std::chrono::seconds(30))) {
        run.endMs = (server.EndedNs() - answeredNs) / 1'000'000;
        run.exitStatus = server.ExitStatus();
    }
    // Released after the wait, since letting go earlier would leave the server fewer running
    // downloads to end with.
    load.Release();
    run.listsIntact = ListsIntact(scenario, scenario.appDir);
    return run;
}

ExitRun RunSigterm(const Scenario& scenario, const std::string& halvane, Tally& tally) {
    ExitRun run;
    run.how = "SIGTERM to halvane";
    // A directory of its own keeps this run's lists apart from those in appDir.
    const std::string dir = scenario.workDir + "/program";
    std::filesystem::create_directories(dir);
    const std::string program = dir + "/halvane";
    std::error_code error;
    // With the error_code form a failed copy becomes a note in the result instead of an exception.
    std::filesystem::copy_file(halvane, program, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        run.note = "cannot copy " + halvane + ": " + error.message();
        return run;
    }
    WriteInitialLists(scenario, dir);
    ChildProcess server({program});
    if (!server.Started() || !WaitServing(80, std::chrono::seconds(20), server, tally)) {
        run.note = "halvane does not listen on port 80";
        return run;
    }
    HeldLoad load(scenario, 80, tally);
    run.downloadsRunning = load.WaitAllReceiving(std::chrono::seconds(60));
    // Taken before the signal goes out, so the measured time includes its delivery.
    const std::int64_t signalledNs = MonotonicNs();
    ::kill(server.Pid(), SIGTERM);
    run.ran = true;
    if (server.Wait(std::chrono::seconds(30))) {
        run.endMs = (server.EndedNs() - signalledNs) / 1'000'000;
        run.exitStatus = server.ExitStatus();
    }
    load.Release();
    run.listsIntact = ListsIntact(scenario, dir);
    return run;
}
