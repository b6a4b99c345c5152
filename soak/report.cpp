/*
 * Turns the counts of the load runs and the server's own figures into printed sections and a list
 * of verdicts. Soak, Exit and Kill each print their numbers first and then hand their conditions
 * to Check, which only stores them. Finish prints the stored verdicts and notes and reduces them
 * to one result, so it has to come after the others. Figures are looked up by dotted text keys,
 * and Num and Sum read an absent key as zero; conditions where absence must not pass therefore
 * test for presence or for a positive count.
 */
#include "report.h"

#include <cinttypes>
#include <cstdio>

namespace {

// An absent key gives 0, so a caller that must tell "not measured" from "none" asks count() first.
// A value that does not begin with a number makes stoll throw.
std::int64_t Num(const std::map<std::string, std::string>& m, const std::string& key) {
    const auto it = m.find(key);
    return it == m.end() ? 0 : std::stoll(it->second);
}

// The sum of client counts whose keys end with `suffix` and begin with one of `roles`.
std::int64_t Sum(const std::map<std::string, std::int64_t>& all, std::initializer_list<const char*> roles,
                 const std::string& suffix) {
    std::int64_t sum = 0;
    for (const char* role : roles) {
        // The key is exactly role, dot, suffix. With download.complete at 70, churn.complete at 5
        // and no resumed.complete, the sum for "complete" is 75.
        const auto it = all.find(std::string(role) + "." + suffix);
        sum += it == all.end() ? 0 : it->second;
    }
    return sum;
}

// Labels are padded to 58 columns so the values line up; a longer label is printed whole and
// pushes its value to the right.
void Line(const char* what, std::int64_t value) {
    std::printf("  %-58s %" PRId64 "\n", what, value);
}

double Gib(std::int64_t bytes) {
    // The cast comes before the division to keep the fraction: 1610612736 bytes give 1.5, not 1.
    return static_cast<double>(bytes) / (1 << 30);
}

}  // namespace

void Report::Prepared(const Scenario& scenario, double seconds) {
    // Only the fixed files are added up; the operator's files appear in the line by number alone.
    std::int64_t bytes = 0;
    for (const SoakFile& f : scenario.stable)
        bytes += f.size;
    std::printf(
        "shared files: %zu fixed (4 KiB to 1 GiB, %.2f GiB, one sparse) and %zu that the operator "
        "drops and removes; written in %.1f s\n",
        scenario.stable.size(), Gib(bytes), scenario.churn.size(), seconds);
    // Output to a pipe or file is buffered in full, so without the flush this line could stay
    // unseen while the load runs.
    std::fflush(stdout);
}

void Report::Soak(const SoakResult& r, const Tally& client, const LoadOptions& o) {
    // A copy taken once, so the client figures and verdicts of this section rest on the same
    // counts.
    const auto all = client.All();
    const auto& s = r.server;
    std::printf("\n== soak: %lld s of load (+ up to %lld s for running downloads to finish)\n",
                static_cast<long long>(o.duration.count()), static_cast<long long>(o.grace.count()));
    // A run that failed still gets its whole section, with zeros where nothing was counted, and
    // fails the first check below.
    if (!r.ran)
        std::printf("  %s\n", r.note.c_str());
    // The roles whose downloads are meant to complete. "interrupted" is left out here and added
    // only where bytes, busy answers or cuts are summed.
    const auto files = {"download", "resumed", "churn"};
    std::printf("downloads (%d parallel from 127.0.0.2-8, files of 4 KiB to 1 GiB):\n", o.downloads);
    Line("completed, each checked byte for byte", Sum(all, files, "complete"));
    Line("  of them 256 MiB or 1 GiB", Sum(all, files, "complete_256m_or_more"));
    Line("  of them resumed with Range after an interruption", Sum(all, {"resumed"}, "complete"));
    Line("interrupted on purpose (hang-up, half of them by reset)", Sum(all, {"interrupted"}, "hung_up"));
    std::printf("  %-58s %.2f\n", "GiB received and checked",
                Gib(Sum(all, {"download", "resumed", "churn", "interrupted"}, "body_bytes")));
    Line("not found (a file the operator had just removed)", Sum(all, {"churn"}, "not_found"));
    Line("busy text instead of the file (all workers busy)",
         Sum(all, {"download", "resumed", "churn", "interrupted"}, "busy"));
    Line("cut short by the end of the soak (checked up to there)",
         Sum(all, {"download", "resumed", "churn", "interrupted"}, "cut_at_end"));
    std::printf("addresses never let in (127.0.0.100-119) and toggled ones (127.0.0.50-59):\n");
    // A request here may end in a denial or in the busy text, so both are added; file bytes have a
    // line of their own and must be 0.
    Line("requests for files from never-allowed addresses",
         Sum(all, {"never"}, "denied") + Sum(all, {"never"}, "busy"));
    Line("file bytes sent to never-allowed addresses", Sum(all, {"never"}, "file_bytes"));
    // These two come from the result and not from the client's tally, which holds no count of
    // whether an address was let in.
    Line("file answers to toggled addresses", r.toggledFileAnswers);
    Line("  of them while the address was not let in", r.toggledNotAllowed);
    Line("denied (challenge or waiting page) to toggled addresses", Sum(all, {"toggled"}, "denied"));
    std::printf("hostile clients (20 at a time; handled / busy text / mishandled):\n");
    for (const char* kind : {"idle", "slow", "hang_up", "stalled_reader", "oversized_head", "garbage"}) {
        // The kind becomes part of the role, giving keys such as hostile.idle.handled. The string
        // is a named variable because the pointers passed to Sum must stay valid through the
        // printf.
        const std::string k = std::string("hostile.") + kind;
        std::printf("  %-58s %" PRId64 " / %" PRId64 " / %" PRId64 "\n", kind,
                    Sum(all, {k.c_str()}, "handled"), Sum(all, {k.c_str()}, "busy"),
                    Sum(all, {k.c_str()}, "FAIL"));
    }
    Uploads(all, s, o);
    std::printf("bursts of %d connections past the 100 workers:\n", o.burstSize);
    Line("bursts", Sum(all, {"burst"}, "rounds"));
    Line("connections answered exactly the busy text", Sum(all, {"burst"}, "busy"));
    Line("connections answered exactly the challenge", Sum(all, {"burst"}, "answered"));
    Line("connections answered anything else", Sum(all, {"burst"}, "FAIL_other"));
    std::printf(
        "after the load: 10 idle connections from each of 127.0.0.150-179, while 20 allowed clients\n"
        "download and list 5 times each:\n");
    Line("idle connections kept (at most 50)", Sum(all, {"strangers"}, "kept"));
    Line("  most kept by one address (at most 8)", Sum(all, {"strangers"}, "most_kept_by_one_address"));
    Line("idle connections answered exactly the busy text", Sum(all, {"strangers"}, "busy"));
    Line("allowed downloads completed, each checked byte for byte",
         Sum(all, {"strangers"}, "allowed_complete"));
    Line("allowed downloads given the busy text", Sum(all, {"strangers"}, "allowed_busy"));
    Line("allowed link lists received", Sum(all, {"strangers"}, "allowed_listed"));
    std::printf("operator (window commands every %s):\n", "3 ms");
    // A fixed list, so a command that never ran shows as 0 and does not drop out of the table.
    for (const char* key : {"steps", "drops", "file_removals", "enable", "disable", "whitelist",
                            "user_removals", "adds", "never_allowed_rows"})
        Line(key, Num(s, std::string("operator.") + key));
    std::printf("server process:\n");
    Line("connections being served when the load ended", Num(s, "connections.at_load_end"));
    Line("connections being served after the drain", Num(s, "connections.after_drain"));
    Line("drain time (ms)", Num(s, "drain_ms"));
    Line("file.txt / user.txt reads by the watcher", Num(s, "watch.reads"));
    Line("  reads not whole, not CR LF or with a line never written", Num(s, "watch.FAIL_reads"));
    Line("RSS idle before the load (KiB)", Num(s, "rss_kb.idle_before"));
    Line("peak RSS, VmHWM (KiB)", Num(s, "rss_kb.peak"));
    Line("RSS idle after the load (KiB)", Num(s, "rss_kb.idle_after"));
    // Negative when memory was given back in those seconds: 20480 before and 20400 after print as
    // -80.
    Line("RSS growth over 5 s of idle after the load (KiB)",
         Num(s, "rss_kb.idle_after_5s") - Num(s, "rss_kb.idle_after"));
    Line("open descriptors idle before / after the load", Num(s, "fds.idle_before"));
    // The empty label sets the figure after the load right below the one before it, in the same
    // column.
    Line("", Num(s, "fds.idle_after"));
    Line("threads idle before / after the load", Num(s, "threads.idle_before"));
    Line("", Num(s, "threads.idle_after"));
    Line("StopServer after the soak (ms)", Num(s, "stop_ms"));
    for (const std::string& sample : r.serverSamples)
        std::printf("  server sample: %s\n", sample.c_str());
    for (const std::string& sample : client.Samples())
        std::printf("  client sample: %s\n", sample.c_str());
    std::fflush(stdout);

    Check("the soak ran to its end", r.ran);
    Check("downloads completed", Sum(all, files, "complete") > 0);
    // Tests for the key itself, not its value, so even an entry holding 0 would fail.
    Check("client-side faults (wrong answer or byte, truncation, stall, hostile case) = 0",
          all.count("failures") == 0);
    Check("file bytes to never-allowed addresses = 0", Sum(all, {"never"}, "file_bytes") == 0);
    // 20 clients doing 5 rounds each make 100 downloads and 100 lists; a single refusal leaves 99
    // and fails the check.
    Check("allowed clients refused while unknown addresses flood = 0",
          Sum(all, {"strangers"}, "allowed_complete") == 100 &&
              Sum(all, {"strangers"}, "allowed_listed") == 100);
    Check("file answers to toggled addresses not let in = 0", r.toggledNotAllowed == 0);
    // The presence test comes first because Num reads an absent figure as 0, which would pass as a
    // finished drain when none was measured.
    Check("connections being served after the load = 0",
          s.count("connections.after_drain") && Num(s, "connections.after_drain") == 0);
    // No failed reads proves nothing if the watcher read nothing, so at least one read is
    // required.
    Check("list file reads that failed = 0", Num(s, "watch.FAIL_reads") == 0 && Num(s, "watch.reads") > 0);
    Check("operator-side faults (published roles, rows) = 0", Num(s, "failures") == 0);
    // Needs the figure to be present for the same reason as the drained connections.
    Check("half-written list files left = 0",
          s.count("list_temp_files_left") && Num(s, "list_temp_files_left") == 0);
    // Needs no presence test: an absent figure reads as 0, which is not 1.
    Check("server stopped after the soak", Num(s, "stopped") == 1);
    // Each role must have named files of its own; a joint sum would hide that no cut upload was
    // ever resumed.
    Check("uploads named by the server, resumed ones among them",
          Sum(all, {"upload"}, "files") > 0 && Sum(all, {"resume"}, "files") > 0);
    // The counts only grow, so their sum is 0 just when each one is. FAIL_folder belongs here
    // because the final check returns at once when the folder cannot be listed, leaving the other
    // counts untouched.
    Check("receiving folder: files not named, wrong, half-written or left hidden = 0",
          Sum(all, {"received"}, "FAIL_visible") + Sum(all, {"received"}, "FAIL_missing") +
                  Sum(all, {"received"}, "FAIL_content") + Sum(all, {"received"}, "FAIL_hidden_left") +
                  Sum(all, {"received"}, "FAIL_unnamed") + Sum(all, {"received"}, "FAIL_folder") ==
              0);
    Check("uploads running after the drain = 0",
          s.count("desk.uploads_after_drain") && Num(s, "desk.uploads_after_drain") == 0);
}

// Prints the upload part in the middle of Soak's section, from the maps Soak already holds. It
// records no verdicts; the conditions on uploads stand at the end of Soak.
void Report::Uploads(const std::map<std::string, std::int64_t>& all,
                     const std::map<std::string, std::string>& s, const LoadOptions& o) {
    std::printf(
        "uploads to the receiving folder (honest from 127.0.0.20-22, cut and resumed from 23-24, straying "
        "from 25-27):\n");
    const std::int64_t bytes = Sum(all, {"upload", "resume"}, "bytes");
    Line("batches of 1-5 files sent whole", Sum(all, {"upload"}, "batches"));
    Line("files named by the server's answer", Sum(all, {"upload", "resume"}, "files"));
    // The rate divides by the planned duration without the grace: 12 GiB over 120 s is 12288 /
    // 120, or 102.4 MiB/s.
    std::printf("  %-58s %.2f GiB, %.1f MiB/s over the load\n", "bytes sent in named files", Gib(bytes),
                static_cast<double>(bytes) / (1 << 20) / static_cast<double>(o.duration.count()));
    Line("cut in mid-body on purpose (half by a reset)", Sum(all, {"resume"}, "cut"));
    // These files are already part of the total named by the server's answers above.
    Line("  resumed after /send/state and named", Sum(all, {"resume"}, "files"));
    Line("  retries of the rest (409 or 503 while the cut one ended)", Sum(all, {"resume"}, "retried"));
    Line("PUTs answered 503 or the busy text, sent again", Sum(all, {"upload", "resume"}, "busy"));
    Line("offers answered 503 or the busy text", Sum(all, {"upload"}, "offer_busy"));
    Line("scans of the folder during the load", Sum(all, {"received"}, "scans"));
    Line("  visible files no answer named, or of another size", Sum(all, {"received"}, "FAIL_visible"));
    Line("  hidden .halvane-*.part files seen (unnamed files are used)",
         Sum(all, {"received"}, "hidden_part_seen"));
    Line("files read back and checked byte for byte", Sum(all, {"received"}, "checked_files"));
    Line("  of them different from what was sent or missing",
         Sum(all, {"received"}, "FAIL_content") + Sum(all, {"received"}, "FAIL_missing"));
    // Removal happens only after a file was read back, so these files are among the checked ones
    // and are missing from the final count below.
    Line("files removed as they were checked (the owner's tidying)",
         Sum(all, {"received"}, "removed_by_owner"));
    Line("files in the folder at the end, each byte-exact", Sum(all, {"received"}, "final_files"));
    Line("names no answer gave, or hidden, left at the end",
         Sum(all, {"received"}, "FAIL_unnamed") + Sum(all, {"received"}, "FAIL_hidden_left"));
    Line("offers the desk told the owner of", Num(s, "desk.offers"));
    Line("batches the desk reported complete", Num(s, "desk.batches_complete"));
    Line("uploads still running after the drain", Num(s, "desk.uploads_after_drain"));
    std::printf("uploads that stray from the protocol (refused as they must be / busy text / otherwise):\n");
    for (const char* kind : {"two_lengths", "transfer_encoding", "bare_lf", "smuggled", "wrong_secret",
                             "others_batch", "no_origin", "foreign_origin", "foreign_host", "oversize_offer",
                             "too_many_files", "wrong_length", "stalled_body", "stalled_offer", "stranger"}) {
        // Built like the hostile client keys, but the good outcome is counted as "refused".
        const std::string k = std::string("hostile_upload.") + kind;
        std::printf("  %-58s %" PRId64 " / %" PRId64 " / %" PRId64 "\n", kind,
                    Sum(all, {k.c_str()}, "refused"), Sum(all, {k.c_str()}, "busy"),
                    Sum(all, {k.c_str()}, "FAIL"));
    }
}

void Report::Exit(const ExitRun& run, const Tally& tally) {
    std::printf("\n== exit under load: %s\n", run.how.c_str());
    if (!run.ran)
        std::printf("  %s\n", run.note.c_str());
    Line("downloads receiving when the end began", run.downloadsRunning);
    Line("time to the end of the process (ms)", run.endMs);
    Line("exit status", run.exitStatus);
    // A bool, printed as 1 or 0.
    Line("file.txt and user.txt intact", run.listsIntact);
    Line("downloads cut by the end (checked up to there)", tally.Get("held.cut"));
    // Printed only when it happened, so an ordinary run has no such line.
    if (tally.Get("start.denied_whitelisted") > 0)
        Line("whitelisted probes challenged while the program started",
             tally.Get("start.denied_whitelisted"));
    for (const std::string& sample : tally.Samples())
        std::printf("  sample: %s\n", sample.c_str());
    std::fflush(stdout);
    // Exactly 100 downloads must have been receiving, since a quick end with fewer would show
    // little. The time must lie between 0 and 2000 ms, both included, so a negative one fails. The
    // description of the run leads the text to tell several exits apart.
    Check(run.how + ": ended within 2 s with 100 downloads, lists intact",
          run.ran && run.downloadsRunning == 100 && run.endMs >= 0 && run.endMs <= 2000 &&
              run.exitStatus == 0 && run.listsIntact && tally.Get("failures") == 0);
}

void Report::Kill(const KillRun& run, const Tally& tally) {
    std::printf("\n== SIGKILL while files arrive\n");
    if (!run.ran)
        std::printf("  %s\n", run.note.c_str());
    Line("killed after (ms)", run.killedAfterMs);
    // Printed next to the number found afterwards for comparison. The verdict needs no such
    // comparison: the ledger adds a named file that is absent or wrong to "failures".
    Line("files answered with their names before the kill",
         tally.Get("upload.files") + tally.Get("resume.files"));
    Line("  of them there and whole after it", tally.Get("received.final_files"));
    Line("files whole though their answer never came", tally.Get("received.whole_unanswered"));
    Line("hidden files the kill left", run.hiddenLeft);
    Line("  left once the folder was opened again", run.hiddenAfterOpen);
    // Shows the unchanged ones: 5 files with 1 changed print as 4, while the check below wants no
    // change at all.
    Line("files in the folder before, unchanged after", run.keptFiles - run.keptChanged);
    for (const std::string& sample : tally.Samples())
        std::printf("  sample: %s\n", sample.c_str());
    std::fflush(stdout);
    // Hidden files right after the kill are allowed and only printed; what must be 0 is the number
    // left once the folder has been opened again.
    Check("SIGKILL while files arrive: every answered file whole, nothing half-written, nothing changed",
          run.ran && run.hiddenAfterOpen == 0 && run.keptChanged == 0 && tally.Get("failures") == 0);
}

// Notes are printed after the verdicts and have no influence on the result.
void Report::Note(const std::string& text) {
    m_notes.push_back(text);
}

// The returned value, 0 for passed and 1 for failed, follows the convention for a process's exit
// status.
int Report::Finish() {
    std::printf("\n== checks%s\n", m_bPrivateNetwork ? "" : " (host loopback)");
    bool all = true;
    for (const auto& [what, held] : m_checks) {
        std::printf("  %s  %s\n", held ? "ok  " : "FAIL", what.c_str());
        // The loop goes on after a failure, so one run shows every verdict that did not hold.
        all = all && held;
    }
    for (const std::string& note : m_notes)
        std::printf("  note: %s\n", note.c_str());
    std::printf("%s\n", all ? "SOAK PASSED" : "SOAK FAILED");
    return all ? 0 : 1;
}

void Report::Check(const std::string& what, bool held) {
    // Appended, so Finish lists the verdicts in the order in which the sections recorded them.
    m_checks.emplace_back(what, held);
}
