/*
 * Runs many kinds of clients against one server at the same time and counts how each of their
 * requests ends. RunLoad drives a LoadRun, which fixes its start, end and deadline once and gives
 * each client a thread of its own. Most downloads take the same path: Plan fills in the request,
 * FetchFile carries it out and Record turns the result into counts and failure samples. The flood
 * of idle strangers comes only after those threads have been joined, and the answers seen by
 * toggled addresses are handed over last. HoldDownloads stands apart from this and keeps long
 * downloads open until the server or the caller ends them.
 */
#include "load.h"

#include <sys/socket.h>

#include <algorithm>
#include <random>
#include <string_view>
#include <thread>

#include "hostile.h"
#include "server/answer.h"
#include "uploaders.h"

namespace {

// The names become the second half of tally keys, such as "download.complete"; those with FAIL_
// mark wrong or missing answers. The switch has no default, so a compiler can warn when a new
// outcome has no name.
const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::kComplete:
            return "complete";
        case Outcome::kBusy:
            return "busy";
        case Outcome::kNotFound:
            return "not_found";
        case Outcome::kDenied:
            return "denied";
        case Outcome::kHungUp:
            return "hung_up";
        case Outcome::kCut:
            return "cut_at_end";
        case Outcome::kNoConnect:
            return "no_connect";
        case Outcome::kBadAnswer:
            return "FAIL_bad_answer";
        case Outcome::kBadBody:
            return "FAIL_bad_body";
        case Outcome::kTruncated:
            return "FAIL_truncated";
        case Outcome::kStalled:
            return "FAIL_stalled";
    }
    return "?";
}

// One load from start to finish. It keeps references to the scenario, options, tally and ledger,
// so these must outlive it, and its threads use it through `this`, so Run joins them before it
// returns.
class LoadRun {
public:
    LoadRun(const Scenario& scenario, const LoadOptions& options, Tally& tally, ReceivedLedger& ledger)
        : m_scenario(scenario),
          m_options(options),
          m_tally(tally),
          m_ledger(ledger),
          m_start(SoakClock::now()),
          m_end(m_start + options.duration),
          m_deadline(m_end + options.grace) {}

    void Run(std::vector<ToggledAnswer>& toggled);

private:
    bool Running() const { return SoakClock::now() < m_end; }
    // The share of the duration still to come: 1 at the start, 0 at the end and below 0 after it.
    // With 4 of 10 minutes gone it is 0.6.
    double Left() const {
        return std::chrono::duration<double>(m_end - SoakClock::now()) / m_options.duration;
    }
    // The deadline is the end plus the grace, so a transfer begun just before the end may still
    // finish. Find can give null and Record reads the file's size and name, so a file that a
    // scenario may lack has to be looked up first, as Download does.
    FetchPlan Plan(int host, const std::string& name) const {
        FetchPlan plan;
        plan.host = host;
        plan.port = m_options.port;
        plan.file = m_scenario.Find(name);
        plan.deadline = m_deadline;
        return plan;
    }
    FetchResult Record(const char* role, const FetchPlan& plan, const FetchResult& result);
    void Download(int slot);
    void DownloadOnce(int slot, std::mt19937& rng);
    void Resume(int host, const std::string& name, std::mt19937& rng);
    void Hostile(int index);
    void NeverProbe(int index);
    void ToggledProbe(int index);
    void Bursts();
    void Burst();
    void StrangerFlood();
    void Uploads(std::vector<std::jthread>& threads);

    const Scenario& m_scenario;
    const LoadOptions& m_options;
    Tally& m_tally;
    ReceivedLedger& m_ledger;
    // Initialised in this order, each from the one before it.
    const SoakClock::time_point m_start, m_end, m_deadline;
    // Guards m_toggled while the probes run.
    std::mutex m_toggledMutex;
    std::vector<ToggledAnswer> m_toggled;
};

// Hands the result back, so that a caller can wrap a fetch in it and still act on the outcome. The
// count for large files goes by the size of the file, not by the bytes received, so a completed
// range of such a file counts too.
FetchResult LoadRun::Record(const char* role, const FetchPlan& plan, const FetchResult& result) {
    const std::string key = std::string(role) + "." + OutcomeName(result.outcome);
    m_tally.Add(key);
    m_tally.Add(std::string(role) + ".body_bytes", result.bodyBytes);
    if (result.outcome == Outcome::kComplete && plan.file->size >= (256 << 20))
        m_tally.Add(std::string(role) + ".complete_256m_or_more");
    if (IsFailure(result.outcome)) {
        m_tally.Add("failures");
        // Address, file and start offset together tell which request to repeat when looking into a
        // failure.
        m_tally.Sample(key + " " + LoopbackAddress(plan.host) + " " + plan.file->name + " from " +
                       std::to_string(plan.rangeStart) + ": " + result.detail);
    }
    return result;
}

void LoadRun::Run(std::vector<ToggledAnswer>& toggled) {
    std::atomic<bool> loadOver{false};
    // The lambda takes no stop token, so the jthread's own stop request would not end it: loadOver
    // must be set before this function returns, or the join at its end would hang.
    std::jthread watcher([&] {
        while (!loadOver) {
            m_ledger.Scan(m_tally, m_options.keepReceived);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the watcher's own rhythm
        }
    });
    {
        // Leaving this block destroys the vector and so joins every client thread. Nothing after
        // it runs beside the load.
        std::vector<std::jthread> threads;
        Uploads(threads);
        for (int i = 0; i < m_options.downloads; ++i)
            threads.emplace_back([this, i] { Download(i); });
        for (int i = 0; i < m_options.hostile; ++i)
            threads.emplace_back([this, i] { Hostile(i); });
        for (int i = 0; i < m_options.neverProbes; ++i)
            threads.emplace_back([this, i] { NeverProbe(i); });
        for (int i = 0; i < m_options.toggledProbes; ++i)
            threads.emplace_back([this, i] { ToggledProbe(i); });
        threads.emplace_back([this] { Bursts(); });
    }
    loadOver = true;
    // With the load's clients gone, a refused client points to the strangers' connections and not
    // to a server kept busy by the load.
    StrangerFlood();
    // No lock is needed, as the probes that write to the list have been joined.
    toggled = std::move(m_toggled);
}

// Splits the upload addresses into three ranges that follow each other: honest, resuming and
// hostile. The lambdas copy the context because it is a local that the threads outlive.
void LoadRun::Uploads(std::vector<std::jthread>& threads) {
    const UploadContext context{m_options.port, m_end, m_deadline, m_options.bodyIdle};
    for (int host = kUploadFirst; host <= kHonestUploadLast; ++host)
        threads.emplace_back([this, host, context] { RunHonestUploader(host, context, m_ledger, m_tally); });
    for (int host = kHonestUploadLast + 1; host <= kResumeUploadLast; ++host)
        threads.emplace_back(
            [this, host, context] { RunResumingUploader(host, context, m_ledger, m_tally); });
    for (int host = kResumeUploadLast + 1; host <= kUploadLast; ++host)
        threads.emplace_back([this, host, context] {
            // Counted from 0 at the first hostile address. The uploader starts its cycle of cases
            // at this index, so neighbours begin with different cases.
            RunHostileUploader(host, host - kResumeUploadLast - 1, context, m_ledger, m_tally);
        });
}

// Slots beyond the number of addresses share them by the remainder. The seed depends on the slot
// alone, so a slot draws from the same random sequence in each run.
void LoadRun::Download(int slot) {
    std::mt19937 rng(1000 + slot);
    const int host = kDownloadFirst + slot % (kDownloadLast - kDownloadFirst + 1);
    // The first slots take the largest files at once, so that those can finish within the soak.
    const char* large[] = {"1g.bin", "1g sparse.bin", "1g.bin", "256m.bin"};
    // The slot is tested first because the array has only four entries. A scenario without the
    // large file goes straight to the mixed downloads.
    if (slot < 4 && m_scenario.Find(large[slot]) != nullptr) {
        FetchPlan plan = Plan(host, large[slot]);
        // Slot 2 starts at the middle of the file plus up to 64 MiB (1 << 26 bytes), which tests
        // ranges at large offsets.
        if (slot == 2)
            plan.rangeStart =
                plan.file->size / 2 + std::uniform_int_distribution<std::int64_t>(0, 1 << 26)(rng);
        Record("download", plan, FetchFile(plan));
    }
    while (Running())
        DownloadOnce(slot, rng);
}

// Makes one random choice and carries it out. The scenario needs at least one churn file, since
// the index is drawn from 0 to size - 1.
void LoadRun::DownloadOnce(int slot, std::mt19937& rng) {
    const int host = kDownloadFirst + slot % (kDownloadLast - kDownloadFirst + 1);
    static const char* const kSmall[] = {"4k.bin", "64k+3.bin", "third of a MiB.bin", "1m+17.bin"};
    // Of 100 picks, 0 to 44 take a small file, 45 to 59 the 16m file, 60 to 62 the 256m file, 63
    // to 79 a churn file and 80 to 99 a resumed download. Picks 60 to 62 fall back to the small
    // file in the second half of the run, when a large one might not finish: 61 then gives 61 % 4
    // = 1, "64k+3.bin".
    const int pick = std::uniform_int_distribution<int>(0, 99)(rng);
    std::string name = kSmall[pick % 4];
    if (pick >= 45 && pick < 60) {
        name = "16m.bin";
    } else if (pick >= 60 && pick < 63 && Left() > 0.5 && m_scenario.Find("256m.bin") != nullptr) {
        name = "256m.bin";
    } else if (pick >= 63 && pick < 80) {
        // The operator drops and removes these: a whole, right file or exactly not-found.
        FetchPlan plan = Plan(
            host,
            m_scenario.churn[std::uniform_int_distribution<std::size_t>(0, m_scenario.churn.size() - 1)(rng)]
                .name);
        plan.notFoundAllowed = true;
        Record("churn", plan, FetchFile(plan));
        return;
    } else if (pick >= 80) {
        // Picks 80 to 89 keep the small file chosen above, 90 to 99 take the larger one.
        Resume(host, pick >= 90 ? "16m.bin" : name, rng);
        return;
    }
    FetchPlan plan = Plan(host, name);
    // One download in ten starts inside the file. The offset is at least 1, as 0 would be the
    // whole file, and at most size - 1, so that a byte is left to send.
    if (std::uniform_int_distribution<int>(0, 9)(rng) == 0)
        plan.rangeStart = std::uniform_int_distribution<std::int64_t>(1, plan.file->size - 1)(rng);
    const FetchResult result = Record("download", plan, FetchFile(plan));
    if (result.outcome == Outcome::kBusy)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // a browser's retry, not a sync
}

// An interrupted download and its resumption with Range from where it stopped.
void LoadRun::Resume(int host, const std::string& name, std::mt19937& rng) {
    FetchPlan first = Plan(host, name);
    first.hangUpAfter = std::uniform_int_distribution<std::int64_t>(1, first.file->size - 1)(rng);
    first.resetOnHangUp = std::uniform_int_distribution<int>(0, 1)(rng) == 1;
    const FetchResult cut = Record("interrupted", first, FetchFile(first));
    // A busy answer or a failure leaves no point to resume from.
    if (cut.outcome != Outcome::kHungUp)
        return;
    FetchPlan rest = Plan(host, name);
    // Starts at the count of body bytes received, not at the planned hangUpAfter: after 1000
    // bytes, offsets 0 to 999 are there and the rest begins at 1000.
    rest.rangeStart = cut.bodyBytes;
    Record("resumed", rest, FetchFile(rest));
}

void LoadRun::Hostile(int index) {
    const HostileContext context{m_scenario, m_options.port, m_end, m_options.headTimeout,
                                 m_options.sendIdle};
    // Returns only once the end has passed, so the context may live on this thread's stack.
    RunHostile(index, context, m_tally);
}

void LoadRun::NeverProbe(int index) {
    std::mt19937 rng(2000 + index);
    while (Running()) {
        const int host = std::uniform_int_distribution<int>(kNeverFirst, kNeverLast)(rng);
        FetchPlan plan = Plan(host, index % 2 == 0 ? "4k.bin" : "16m.bin");
        // A refusal is a right answer here, with or without credentials; about half of the
        // requests carry them.
        plan.deniedAllowed = true;
        if (rng() % 2 == 0)
            plan.credentials = ClientCredentials(host);
        const FetchResult result = Record("never", plan, FetchFile(plan));
        // Any body byte at all went to an address that was never let in.
        m_tally.Add("never.file_bytes", result.bodyBytes);
    }
}

// Whether an address was let in at the moment of its request cannot be told here. Answers that
// brought content are therefore kept with their connect and first-byte times, for the caller to
// judge.
void LoadRun::ToggledProbe(int index) {
    std::mt19937 rng(3000 + index);
    while (Running()) {
        const int host = std::uniform_int_distribution<int>(kToggledFirst, kToggledLast)(rng);
        FetchPlan plan = Plan(host, index % 2 == 0 ? "64k+3.bin" : "1m+17.bin");
        plan.deniedAllowed = true;
        if (rng() % 2 == 0)
            plan.credentials = ClientCredentials(host);
        const FetchResult result = Record("toggled", plan, FetchFile(plan));
        // A complete answer is kept even if it had no body byte; refusals are not.
        if (result.bodyBytes > 0 || result.outcome == Outcome::kComplete) {
            std::lock_guard<std::mutex> lock(m_toggledMutex);
            m_toggled.push_back({host, result.connectNs, result.firstByteNs});
        }
    }
}

void LoadRun::Bursts() {
    // The first burst comes half an interval after the start: with 10 seconds between bursts, at
    // 5, 15 and 25 seconds. Each time is reckoned from the schedule and not from the last burst's
    // end, so a slow burst does not shift the later ones. The interval must be above zero, or the
    // loop would not advance.
    for (auto next = m_start + m_options.burstEvery / 2; next < m_end; next += m_options.burstEvery) {
        std::this_thread::sleep_until(next);  // the load's own rhythm
        Burst();
    }
}

// Connections opened together past the worker limit: each gets a whole answer or exactly the busy text.
void LoadRun::Burst() {
    std::vector<ClientConn> conns(static_cast<std::size_t>(m_options.burstSize));
    const std::string request = "GET / HTTP/1.0\r\n\r\n";
    // All requests go out before the first answer is read, which is what makes the connections
    // compete for workers.
    for (std::size_t i = 0; i < conns.size(); ++i) {
        if (!conns[i].Connect(kNeverFirst + static_cast<int>(i) % (kNeverLast - kNeverFirst + 1),
                              m_options.port))
            m_tally.Add("burst.no_connect");
        else
            conns[i].Send(request);
    }
    m_tally.Add("burst.rounds");
    for (ClientConn& conn : conns) {
        if (conn.Fd() < 0)
            continue;
        std::string answer;
        const bool ended = conn.ReceiveAll(answer, std::chrono::seconds(15));
        m_tally.Add("burst.connections");
        // The right text is not enough: the server must also have ended the connection. These
        // addresses are never let in, so the challenge is the only whole answer expected besides
        // the busy text.
        if (ended && answer == kBusyText) {
            m_tally.Add("burst.busy");
        } else if (ended && answer == kChallengeText) {
            m_tally.Add("burst.answered");
        } else {
            m_tally.Add("burst.FAIL_other");
            m_tally.Add("failures");
            m_tally.Sample("burst answer (" + std::to_string(answer.size()) +
                           " bytes): " + answer.substr(0, 80));
        }
    }
}

// Ten idle connections from each unknown address, held while allowed clients download and list: the
// strangers keep at most 8 connections an address and 50 in all, and no allowed client is refused.
void LoadRun::StrangerFlood() {
    constexpr int kPerAddress = 10;
    // Lives until the function returns, which keeps the connections open while the allowed clients
    // work and the answers are counted.
    std::vector<ClientConn> idle(
        static_cast<std::size_t>((kStrangerLast - kStrangerFirst + 1) * kPerAddress));
    // Ten neighbours in the vector share an address: 0 to 9 use the first, and 23 / 10 = 2 gives
    // the third. The count further down divides the same way.
    for (std::size_t i = 0; i < idle.size(); ++i) {
        if (!idle[i].Connect(kStrangerFirst + static_cast<int>(i) / kPerAddress, m_options.port))
            m_tally.Add("strangers.no_connect");
    }
    {
        // The block joins the clients before the strangers' connections are looked at.
        std::vector<std::jthread> clients;
        for (int c = 0; c < 20; ++c) {
            clients.emplace_back([this, c] {
                const int host = kDownloadFirst + c % (kDownloadLast - kDownloadFirst + 1);
                for (int round = 0; round < 5; ++round) {
                    FetchPlan plan = Plan(host, round % 2 == 0 ? "1m+17.bin" : "4k.bin");
                    // Replaces the deadline from Plan, which belongs to the load and may have
                    // passed by now.
                    plan.deadline = SoakClock::now() + std::chrono::seconds(60);
                    const FetchResult result = FetchFile(plan);
                    m_tally.Add(std::string("strangers.allowed_") + OutcomeName(result.outcome));
                    ClientConn list;
                    std::string answer;
                    // Stops at the first step that fails, leaving the answer empty or partial for
                    // the sample.
                    const bool listed = list.Connect(host, m_options.port) &&
                                        list.Send("GET / HTTP/1.0\r\n\r\n") &&
                                        list.ReceiveAll(answer, std::chrono::seconds(15));
                    const bool good = listed && answer.starts_with("HTTP/1.0 200 OK\r\n\r\n");
                    m_tally.Add(good ? "strangers.allowed_listed" : "strangers.allowed_FAIL_list");
                    if (result.outcome != Outcome::kComplete || !good) {
                        m_tally.Add("failures");
                        m_tally.Sample("allowed client during the stranger flood: " +
                                       std::string(OutcomeName(result.outcome)) +
                                       " / list: " + answer.substr(0, 60));
                    }
                }
            });
        }
    }
    // Every stranger's connection was decided before the allowed ones that came after it were served.
    std::vector<int> kept(static_cast<std::size_t>(kStrangerLast - kStrangerFirst + 1), 0);
    // A wait of zero only looks at what has already arrived.
    for (std::size_t i = 0; i < idle.size(); ++i) {
        char got[64];
        const ssize_t n =
            idle[i].Fd() < 0 ? -1 : idle[i].Receive(got, sizeof got, std::chrono::milliseconds(0));
        // The length is compared first, so the view never covers bytes that were not received.
        if (n == static_cast<ssize_t>(kBusyText.size()) &&
            std::string_view(got, kBusyText.size()) == kBusyText) {
            m_tally.Add("strangers.busy");
        } else {
            // Nothing yet, or the server's end after its head time limit: the connection was kept.
            ++kept[i / kPerAddress];
            m_tally.Add("strangers.kept");
        }
    }
    const int most = *std::max_element(kept.begin(), kept.end());
    // Add sums its values, so this is a true maximum only for a tally that has seen one flood. The
    // total checked below has the same condition.
    m_tally.Add("strangers.most_kept_by_one_address", most);
    // Exactly 8 is still within the limit; 9 is a failure. The total of 50 is treated the same
    // way.
    if (most > 8) {
        m_tally.Add("failures");
        m_tally.Sample("an unknown address kept " + std::to_string(most) + " connections");
    }
    if (m_tally.Get("strangers.kept") > 50) {
        m_tally.Add("failures");
        m_tally.Sample("unknown addresses kept " + std::to_string(m_tally.Get("strangers.kept")) +
                       " connections");
    }
}

}  // namespace

void RunLoad(const Scenario& scenario, const LoadOptions& options, Tally& tally,
             std::vector<ToggledAnswer>& toggledAnswers, ReceivedLedger& ledger) {
    // The temporary lives until Run returns, by which time its threads are joined. The caller's
    // vector is replaced, not added to.
    LoadRun(scenario, options, tally, ledger).Run(toggledAnswers);
}

// Blocks until each download has ended, as the vector joins its threads on the way out; that is
// why they may hold the arguments by reference. The callback is shared by all the plans, so it
// must bear calls from several threads at once.
void HoldDownloads(const Scenario& scenario, std::uint16_t port, int count, const std::atomic<bool>& stop,
                   const std::function<void()>& onReceiving, Tally& tally) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([&, i] {
            FetchPlan plan;
            plan.host = kDownloadFirst + i % (kDownloadLast - kDownloadFirst + 1);
            plan.port = port;
            plan.file = scenario.Find(i % 2 == 0 ? "1g.bin" : "1g sparse.bin");
            // One deadline covers the first try and the retries together, since they use the same
            // plan.
            plan.deadline = SoakClock::now() + std::chrono::minutes(5);
            plan.onHead = onReceiving;
            plan.stop = &stop;
            FetchResult result = FetchFile(plan);
            // A probe for the server's start may hold a worker for a moment: ask again.
            for (int retry = 0; result.outcome == Outcome::kBusy && retry < 100 && !stop; ++retry)
                result = FetchFile(plan);
            // The server's end cuts every download short; only a wrong byte or answer is a fault.
            const bool cut = result.outcome == Outcome::kTruncated || result.outcome == Outcome::kCut;
            tally.Add(cut ? "held.cut" : std::string("held.") + OutcomeName(result.outcome));
            // A download that finishes before the server ends is fine as well. An answer still
            // busy when the retries run out, or when stop ends them, counts as a failure.
            if (!cut && result.outcome != Outcome::kComplete) {
                tally.Add("failures");
                tally.Sample(std::string("held download: ") + OutcomeName(result.outcome) + " " +
                             result.detail);
            }
        });
    }
}
