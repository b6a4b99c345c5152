#include "serve.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/share_dlg.h"
#include "app_dir.h"
#include "client_conn.h"
#include "list_watcher.h"
#include "modal.h"
#include "proc_stats.h"
#include "receiving/receiving_desk.h"
#include "server/runtime.h"
#include "soak_operator.h"

namespace {

void Say(const std::string& line) {
    const std::string text = line + "\n";
    [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, text.data(), text.size());
}

void Figure(const std::string& key, std::int64_t value) {
    Say(key + " " + std::to_string(value));
}

// Runs the GUI thread's events (the workers' notices, the operator's timer) until `done` or `limit`;
// the event loop sleeps between checks, so the wait costs no core. Returns whether `done` held.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = SoakClock::now() + limit;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done() || SoakClock::now() >= deadline)
            loop.quit();
    });
    check.start(10);
    if (!done())
        loop.exec();
    return done();
}

void PumpFor(std::chrono::milliseconds time) {
    PumpUntil([] { return false; }, time);
}

// Whether the starting process has sent the line `word` on standard input (read without blocking).
bool Heard(const char* word) {
    static std::string received;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(STDIN_FILENO, buffer, sizeof buffer)) > 0)
        received.append(buffer, static_cast<std::size_t>(n));
    return received.find(std::string(word) + "\n") != std::string::npos || n == 0;
}

ServerHooks LoopbackServer(const ServeOptions& options, ReceivingDesk* desk) {
    return {[options, desk](char* pszUrls, NotifyTarget* hNotifyWnd, unsigned nNotifyMsg) {
                ServerOptions server;
                server.port = 0;
                server.fallbackPort = 0;
                server.limits.headTimeout = options.headTimeout;
                server.limits.sendIdle = options.sendIdle;
                server.limits.bodyIdle = options.bodyIdle;
                server.receiving = desk;
                return StartServer(pszUrls, hNotifyWnd, nNotifyMsg, server);
            },
            [] { return GetServerStatus(); }};
}

void SayMemory(const std::string& when) {
    Figure("rss_kb." + when, StatusField("VmRSS"));
    Figure("fds." + when, OpenDescriptorCount());
    Figure("threads." + when, StatusField("Threads"));
}

void WriteChanges(const std::string& path, const std::vector<AllowedChange>& changes) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr)
        return;
    for (const AllowedChange& c : changes)
        std::fprintf(f, "%lld %lld %u\n", static_cast<long long>(c.beforeNs),
                     static_cast<long long>(c.afterNs), c.mask);
    std::fclose(f);
}

int LeftoverTempFiles(const std::string& dir) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        count += entry.path().filename().string().find(".new-") != std::string::npos;
    return count;
}

// Switches receiving on into the soak's folder, its uploaders' offers accepted at once, and has its
// handlers count what was offered and what arrived. Returns false, having said why, when it cannot.
bool OpenDesk(ReceivingDesk& desk, const Scenario& scenario, Tally& tally) {
    // Workers call these: a count under the tally's lock and nothing else.
    desk.SetHandlers(
        [&tally](const OfferNotice& offer) {
            tally.Add("desk.offers");
            tally.Add("desk.files_offered", static_cast<std::int64_t>(offer.files.size()));
            tally.Add("desk.bytes_offered", static_cast<std::int64_t>(offer.total));
        },
        [&tally](const BatchReport& report) {
            tally.Add(report.how == BatchReport::kComplete ? "desk.batches_complete" : "desk.batches_ended");
            tally.Add("desk.files_saved", static_cast<std::int64_t>(report.saved.size()));
        });
    std::string why;
    if (!desk.SwitchOn(scenario.receivedDir, why)) {
        Say("error receiving folder refused: " + why);
        return false;
    }
    for (int host = kUploadFirst; host <= kUploadLast; ++host)
        desk.AcceptAlwaysFrom(htonl(0x7F000000u | static_cast<std::uint32_t>(host)));
    return true;
}

// The soak: baseline, the operator through the load, then the drain and the figures.
int Soak(CShareDlg& dlg, const Scenario& scenario, const ServeOptions& options, ReceivingDesk& desk,
         Tally& tally) {
    // As the window does: unanswered offers and batches done with are let go every few seconds.
    QTimer expire;
    QObject::connect(&expire, &QTimer::timeout, [&desk] { desk.Expire(); });
    expire.start(2000);
    PumpFor(std::chrono::seconds(2));
    SayMemory("idle_before");
    Say("port " + std::to_string(GetServerStatus().port));
    SoakOperator op(dlg, scenario, tally);
    {
        ListWatcher watcher(scenario, tally);
        op.Start(options.operatorEvery);
        std::int64_t peakConnections = 0;
        PumpUntil(
            [&] {
                peakConnections = std::max<std::int64_t>(peakConnections, Runtime().ConnectionCount());
                return Heard("end");
            },
            std::chrono::hours(2));
        op.Stop();
        Figure("connections.peak_sampled", peakConnections);
        Figure("connections.at_load_end", Runtime().ConnectionCount());
        const auto drainStart = SoakClock::now();
        const bool drained =
            PumpUntil([] { return Runtime().ConnectionCount() == 0; }, std::chrono::seconds(30));
        Figure("connections.after_drain", Runtime().ConnectionCount());
        Figure("drain_ms",
               std::chrono::duration_cast<std::chrono::milliseconds>(SoakClock::now() - drainStart).count());
        Figure("drained", drained);
        Figure("server_threads.after_drain", Runtime().RunningThreads());
        Figure("desk.uploads_after_drain", desk.Uploads());
        PumpFor(std::chrono::seconds(3));
        SayMemory("idle_after");
        PumpFor(std::chrono::seconds(5));
        SayMemory("idle_after_5s");
    }
    Figure("rss_kb.peak", StatusField("VmHWM"));
    for (const auto& [key, value] : tally.All())
        Figure(key, value);
    for (const std::string& sample : tally.Samples())
        Say("sample " + sample);
    WriteChanges(scenario.workDir + "/allowed.log", op.Changes());
    dlg.CloseNotifications();
    const auto stopStart = SoakClock::now();
    const bool stopped = StopServer(std::chrono::seconds(10));
    Figure("stop_ms",
           std::chrono::duration_cast<std::chrono::milliseconds>(SoakClock::now() - stopStart).count());
    Figure("stopped", stopped);
    Figure("server_threads.after_stop", Runtime().RunningThreads());
    // Stopped, nothing writes any more: the files kept for retries go, and the desk is destroyed after
    // the server by the caller.
    desk.SwitchOff();
    Figure("list_temp_files_left", LeftoverTempFiles(scenario.appDir));
    Say("done");
    return 0;
}

// The exit under load: once told, Close and the exit question answered Yes, then the program's own end.
int ExitQuestion(CShareDlg& dlg) {
    Say("port " + std::to_string(GetServerStatus().port));
    SeenBox seen;
    ModalWatcher answer(
        [&](QWidget* w) {
            Say("answered " + std::to_string(MonotonicNs()));
            AnswerBox(QMessageBox::Yes, seen)(w);
        },
        &dlg);
    QTimer told;
    QObject::connect(&told, &QTimer::timeout, [&] {
        if (Heard("exit")) {
            told.stop();
            dlg.m_close->click();
        }
    });
    told.start(10);
    dlg.exec();
    // From here as CShareApp::InitInstance ends.
    dlg.CloseNotifications();
    StopServerOrEnd();
    return 0;
}

// Receives until killed: the window and its server with the desk open, and no operator, so that what
// the kill meets is uploads alone.
int ReceiveUntilKilled(ReceivingDesk& desk) {
    QTimer expire;
    QObject::connect(&expire, &QTimer::timeout, [&desk] { desk.Expire(); });
    expire.start(2000);
    Say("port " + std::to_string(GetServerStatus().port));
    PumpUntil([] { return Heard("end"); }, std::chrono::minutes(10));
    StopServerOrEnd();
    desk.SwitchOff();
    return 0;
}

}  // namespace

int RunServe(int argc, char** argv, const ServeOptions& options) {
    ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    const Scenario scenario = MakeScenario(options.workDir);
    UseListsFolder(scenario.appDir);
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Halvane"));
    // Declared before the window, so that it outlives the server the window starts.
    Tally tally;
    ReceivingDesk desk;
    if (!options.exitQuestion && !OpenDesk(desk, scenario, tally))
        return 1;
    CShareDlg dlg(nullptr, LoopbackServer(options, options.exitQuestion ? nullptr : &desk));
    if (GetServerStatus().port == 0) {
        Say("error " + std::string(std::strerror(GetServerStatus().error)));
        return 1;
    }
    if (options.exitQuestion)
        return ExitQuestion(dlg);
    dlg.show();
    if (options.receiveOnly)
        return ReceiveUntilKilled(desk);
    return Soak(dlg, scenario, options, desk, tally);
}
