// halvane_soak: the soak command's program. Run without --serve it is the load process: it makes the
// shared files, starts the server process (itself with --serve), drives the load, runs the exits under
// load, and prints the report; its exit status is 1 when a figure that must be 0 is not.
//
//   halvane_soak [SECONDS] [--halvane PATH] [--work DIR] [--keep] [--exit-rounds N] [--kill-rounds N]
//                [--kills-only]
//
// --kills-only: only the SIGKILL runs while files arrive, a few seconds each (the test suite's part).
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/app_folders.h"
#include "exit_runs.h"
#include "netns.h"
#include "report.h"
#include "serve.h"
#include "soak_phase.h"

namespace {

struct Arguments {
    int seconds = 120;
    std::string halvane;
    std::string workDir;
    bool keep = false;
    int exitRounds = 3;
    int killRounds = 3;
    bool killsOnly = false;
};

Arguments ParseArguments(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--halvane" && hasValue)
            a.halvane = argv[++i];
        else if (arg == "--work" && hasValue)
            a.workDir = argv[++i];
        else if (arg == "--exit-rounds" && hasValue)
            a.exitRounds = std::atoi(argv[++i]);
        else if (arg == "--kill-rounds" && hasValue)
            a.killRounds = std::atoi(argv[++i]);
        else if (arg == "--keep")
            a.keep = true;
        else if (arg == "--kills-only")
            a.killsOnly = true;
        else
            a.seconds = std::max(1, std::atoi(arg.c_str()));
    }
    return a;
}

int Serve(int argc, char** argv) {
    ServeOptions options;
    for (int i = 2; i + 1 < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--work")
            options.workDir = argv[++i];
        else if (arg == "--head-timeout")
            options.headTimeout = std::chrono::milliseconds(std::atoi(argv[++i]));
        else if (arg == "--send-idle")
            options.sendIdle = std::chrono::milliseconds(std::atoi(argv[++i]));
        else if (arg == "--body-idle")
            options.bodyIdle = std::chrono::milliseconds(std::atoi(argv[++i]));
    }
    for (int i = 2; i < argc; ++i) {
        options.exitQuestion = options.exitQuestion || std::string(argv[i]) == "--exit-question";
        options.receiveOnly = options.receiveOnly || std::string(argv[i]) == "--receive-only";
    }
    return RunServe(argc, argv, options);
}

// Makes the folders and the shared files; returns the seconds it took, or -1 on failure.
double PrepareFiles(const Scenario& scenario) {
    const auto start = SoakClock::now();
    std::filesystem::create_directories(scenario.appDir);
    std::filesystem::create_directories(scenario.dataDir);
    // The receiving folder must be in a folder nobody else may write; the server's desk makes it.
    std::filesystem::create_directories(scenario.inboxDir);
    std::filesystem::permissions(scenario.inboxDir, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    for (const auto* list : {&scenario.stable, &scenario.churn})
        for (const SoakFile& f : *list)
            if (!WriteSoakFile(f))
                return -1;
    return std::chrono::duration<double>(SoakClock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--serve")
        return Serve(argc, argv);
    // Before any thread: the whole soak, its server and the program under SIGTERM, on a loopback of
    // their own, where port 80 is free and nothing else listens.
    const bool privateNetwork = EnterPrivateNetwork();
    std::signal(SIGPIPE, SIG_IGN);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const Arguments args = ParseArguments(argc, argv);
    const std::string self = ExecutablePath();
    const std::string workDir =
        args.workDir.empty()
            ? (std::filesystem::temp_directory_path() / ("halvane-soak-" + std::to_string(::getpid())))
                  .string()
            : args.workDir;
    const Scenario scenario = MakeScenario(workDir);
    Report report(privateNetwork);
    std::printf("halvane soak: %d s, work folder %s, %s\n", args.seconds, workDir.c_str(),
                privateNetwork ? "in a network namespace of its own" : "on the host's loopback");
    std::fflush(stdout);
    const double prepared = PrepareFiles(scenario);
    if (prepared < 0) {
        std::printf("cannot write the shared files under %s\n", workDir.c_str());
        return 2;
    }
    report.Prepared(scenario, prepared);

    if (!args.killsOnly) {
        Tally tally;
        LoadOptions options;
        options.duration = std::chrono::seconds(args.seconds);
        report.Soak(RunSoakPhase(scenario, self, options, tally), tally, options);
    }
    std::mt19937 rng(std::random_device{}());
    // The folder holds what the soak received, the owner's files to the kills that follow; with no soak
    // before, one file of the owner's whose name the uploaders also send.
    std::filesystem::create_directories(scenario.receivedDir);
    std::filesystem::permissions(scenario.receivedDir, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    std::ofstream(scenario.receivedDir + "/photo.jpg", std::ios::binary | std::ios::app) << "the owner's\n";
    for (int round = 0; round < args.killRounds; ++round) {
        Tally killTally;
        report.Kill(RunKillDuringUploads(scenario, self, rng, killTally), killTally);
    }
    for (int round = 0; !args.killsOnly && round < args.exitRounds; ++round) {
        Tally questionTally;
        report.Exit(RunExitQuestion(scenario, self, questionTally), questionTally);
        if (privateNetwork && !args.halvane.empty()) {
            Tally signalTally;
            report.Exit(RunSigterm(scenario, args.halvane, signalTally), signalTally);
        }
    }
    if (!args.killsOnly && (!privateNetwork || args.halvane.empty()))
        report.Note("SIGTERM under load not run: it needs a private network namespace and --halvane");
    const int status = report.Finish();
    if (!args.keep)
        std::filesystem::remove_all(workDir);
    return status;
}
