/*
 * Plays the senders of files. An uploader offers a batch, polls until it is accepted and gets the
 * batch's secret, then sends the files by PUT; the honest one sends them whole over two threads,
 * the resuming one cuts a file short, asks how much the server holds and sends the rest. Names and
 * contents come from generators seeded by host. The ledger hears of a file before its last bytes
 * leave, then either of the name it was answered with or that the attempt was abandoned. New
 * batches stop at `end`, while retries may go on until `deadline`.
 */
#include "uploaders.h"

#include <atomic>
#include <random>
#include <thread>

#include "send_client.h"
#include "server/answer.h"

namespace {

constexpr std::int64_t kMiB = 1 << 20;

// Names a phone may well hold: other scripts, paths, leading dots, control bytes, the empty name, one
// too long for a file system. Most batches take some of them, so that names clash with each other and
// with files that arrived earlier.
const std::string kNames[] = {
    "photo.jpg",
    "Ünïcødé naïve café.txt",
    "日本語のファイル.pdf",
    "../../etc/passwd",
    "..",
    ".bashrc",
    "...hidden",
    "a/b/c.txt",
    "back\\slash.doc",
    "  spaced  .txt",
    "\u202Egnp.exe",
    "tab\tand\nnewline.txt",
    "",
    "%2e%2e%2f",
    "emoji 😀.png",
    std::string(300, 'x') + ".txt",
    std::string("nul\0byte", 8),
    "CON",
    "name.with.many.dots.tar.gz",
};

std::string PickName(std::mt19937& rng, int host, std::uint32_t serial) {
    const std::string& base =
        kNames[std::uniform_int_distribution<std::size_t>(0, std::size(kNames) - 1)(rng)];
    // Six in ten names go out unchanged, so that they clash; the others get a prefix that tells
    // them apart, as in "12-7 photo.jpg" for host 12 and serial 7.
    if (rng() % 10 < 6)
        return base;
    return std::to_string(host) + "-" + std::to_string(serial) + " " + base;
}

std::int64_t PickSize(std::mt19937& rng) {
    // Of 100 draws, about 5 give an empty file, 3 one of 16 to 40 MiB, 32 one of up to 64 KiB, and
    // 60 one of 64 KiB to 4 MiB.
    const int pick = std::uniform_int_distribution<int>(0, 99)(rng);
    if (pick < 5)
        return 0;
    if (pick < 8)
        return 16 * kMiB + std::uniform_int_distribution<std::int64_t>(0, 24 * kMiB)(rng);
    if (pick < 40)
        return std::uniform_int_distribution<std::int64_t>(1, 64 * 1024)(rng);
    return std::uniform_int_distribution<std::int64_t>(64 * 1024, 4 * kMiB)(rng);
}

SoakFile MakeFile(std::mt19937& rng, int host, std::uint32_t& serial, std::int64_t size) {
    ++serial;
    // The path stays empty because the content is generated from the seed. Host 12 with serial 3
    // gets seed 12000003, distinct between hosts as long as a serial stays below a million.
    return {PickName(rng, host, serial), "", size, static_cast<std::uint32_t>(host) * 1'000'000u + serial,
            false};
}

bool IsBusy(const SendReply& reply) {
    // Busy is told in two ways: by the status 503, or by a reply that consists of kBusyText and
    // nothing else.
    return reply.status == 503 || reply.whole == kBusyText;
}

void Fail(Tally& tally, const std::string& key, const std::string& what) {
    tally.Add(key);
    tally.Add("failures");
    tally.Sample(key + ": " + what);
}

std::string Shown(const SendReply& reply) {
    return std::to_string(reply.whole.size()) + " bytes: " + reply.whole.substr(0, 160);
}

// A name an answer may give: one component, visible, not hidden.
bool IsSafeName(const std::string& name) {
    if (name.empty() || name.size() > 255 || name.starts_with(".") || name.find('/') != std::string::npos)
        return false;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

// One PUT of file `index` from byte `from` on. With `cutAfter` >= 0 the client closes after that many
// body bytes (by a reset when `reset`) and no answer is read; otherwise the answer is returned. The
// ledger learns that the file may be named just before its last bytes leave.
SendReply Put(const UploadContext& c, int host, const UploadBatch& batch, std::size_t index,
              const SoakFile& file, std::int64_t from, std::int64_t cutAfter, bool reset,
              ReceivedLedger& ledger, std::int64_t& token) {
    ClientConn conn;
    // Leaves `token` as the caller set it. The same happens when a send fails before the last
    // chunk, so callers may hand -1 to Abandoned().
    if (!conn.Connect(host, c.port))
        return {};
    // The head announces the full rest even when the client will cut it. For a file of 1000 bytes
    // from 400 with `cutAfter` 100, it announces 600 and 100 are sent, so the server sees a body
    // that ends too soon.
    const std::int64_t length = file.size - from;
    const std::int64_t stop = cutAfter >= 0 ? std::min(cutAfter, length) : length;
    std::string chunk = PageHead(c.port, "PUT /send/file/" + std::to_string(index),
                                 BatchFields(batch.id, batch.secret), static_cast<std::uint64_t>(length));
    const std::vector<std::uint8_t> block = PatternBlock(file.seed);
    std::int64_t sent = 0;
    bool ok = true;
    // The end is tested after the send, so an empty file still goes through once: its head leaves
    // with no body, and the ledger is told of it. The first chunk carries the head together with
    // up to 256 KiB of body.
    for (;;) {
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(stop - sent, 256 * 1024));
        const std::size_t at = chunk.size();
        chunk.resize(at + count);
        // Filled by position in the file, not in this request, so a resumed rest continues the
        // same content.
        FillContent(file, block, from + sent, count, reinterpret_cast<std::uint8_t*>(chunk.data() + at));
        sent += static_cast<std::int64_t>(count);
        // Must come before the send: the server can finish and name the file before Send returns.
        // A cut upload gets no token, as it is not meant to be named.
        if (sent == length && cutAfter < 0)
            token = ledger.Finishing(file);
        // A refusal may end the connection early: its answer is still read below.
        ok = ok && conn.Send(chunk);
        chunk.clear();
        if (sent == stop || !ok)
            break;
    }
    if (cutAfter >= 0) {
        conn.HangUp(reset);
        return {};
    }
    std::string answer;
    // Waits longer than the body idle time, so that an answer the server gives on that limit can
    // still be read.
    const bool ended = conn.ReceiveAll(answer, c.bodyIdle + std::chrono::seconds(30));
    return ReadSendReply(answer, ended);
}

// Sends file `index` whole (or its rest from `from`), again while the server is busy. True when an
// answer named it; the name and the bytes go to the ledger, whose scans check the file.
bool PutUntilNamed(const UploadContext& c, int host, const UploadBatch& batch, std::size_t index,
                   const SoakFile& file, std::int64_t from, const char* role, ReceivedLedger& ledger,
                   Tally& tally) {
    const std::string r = role;
    for (;;) {
        // A fresh token for each attempt; a failed one is given back before the next begins.
        std::int64_t token = -1;
        const SendReply reply = Put(c, host, batch, index, file, from, -1, false, ledger, token);
        // A body without its closing newline gives an empty name, which IsSafeName refuses, so a
        // truncated answer is not taken for a name.
        const std::string name =
            reply.body.ends_with("\n") ? reply.body.substr(0, reply.body.size() - 1) : "";
        if (reply.status == 200 && IsSafeName(name)) {
            if (!ledger.Answered(token, name, file))
                Fail(tally, r + ".FAIL_name_twice", "two files were answered with the name \"" + name + "\"");
            tally.Add(r + ".files");
            tally.Add(r + ".bytes", file.size - from);
            return true;
        }
        ledger.Abandoned(token);
        // Being busy is a reason to retry only until the deadline; after that it counts as a
        // failure like any other refusal.
        if (!IsBusy(reply) || SoakClock::now() > c.deadline) {
            Fail(tally, r + ".FAIL_put",
                 "file " + std::to_string(index) + " from " + std::to_string(from) + ": " + Shown(reply));
            return false;
        }
        tally.Add(r + ".busy");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the page's own pause before a retry
    }
}

}  // namespace

bool OfferBatch(const UploadContext& c, int host, const std::vector<SoakFile>& files, UploadBatch& batch,
                Tally& tally) {
    std::string offer;
    // One line for each file, its size and then its encoded name; the line's place is the index
    // that the PUT later uses.
    for (const SoakFile& f : files)
        offer += std::to_string(f.size) + " " + EncodeOfferName(f.name) + "\n";
    const SendReply offered = ExchangeSend(
        host, c.port,
        PageRequest(c.port, "POST /send/offer", "Content-Type: text/plain;charset=UTF-8\r\n", offer));
    // Not a failure: the caller pauses and comes back with a new batch.
    if (IsBusy(offered)) {
        tally.Add("upload.offer_busy");
        return false;
    }
    // An id of 32 characters and one closing character.
    if (offered.status != 200 || offered.body.size() != 33) {
        Fail(tally, "upload.FAIL_offer", Shown(offered));
        return false;
    }
    batch.id = offered.body.substr(0, 32);
    // With 20 ms between polls, acceptance has at least two seconds to come. A busy answer uses up
    // a poll too.
    for (int poll = 0; poll < 100; ++poll) {
        const SendReply wait =
            ExchangeSend(host, c.port, PageRequest(c.port, "POST /send/wait", BatchFields(batch.id), ""));
        // "accepted " is 9 characters, the secret 32 and the line's end 1, which makes 42.
        if (wait.body.starts_with("accepted ") && wait.body.size() == 42 && wait.status == 200) {
            batch.secret = wait.body.substr(9, 32);
            return true;
        }
        if (wait.body != "waiting\n" && !IsBusy(wait)) {
            Fail(tally, "upload.FAIL_wait", Shown(wait));
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the page polls
    }
    Fail(tally, "upload.FAIL_wait", "the offer was not accepted, though its address is accepted always");
    return false;
}

bool BatchState(const UploadContext& c, int host, const UploadBatch& batch, std::vector<std::int64_t>& held) {
    SendReply reply;
    for (;;) {
        reply = ExchangeSend(
            host, c.port, PageRequest(c.port, "POST /send/state", BatchFields(batch.id, batch.secret), ""));
        if (!IsBusy(reply) || SoakClock::now() > c.deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a browser's retry
    }
    if (reply.status != 200)
        return false;
    held.clear();
    for (std::size_t at = 0; at < reply.body.size();) {
        const std::size_t end = reply.body.find('\n', at);
        // Each line must hold 1 to 18 digits and end in a newline. Eighteen digits always fit in
        // 64 bits, so stoll cannot throw. "4096\n0\n" gives 4096 and 0; an empty body gives an
        // empty list and true, so callers must check the count. On false, `held` may be partly
        // filled.
        if (end == std::string::npos || end == at || end - at > 18 ||
            reply.body.find_first_not_of("0123456789", at) < end)
            return false;
        held.push_back(std::stoll(reply.body.substr(at, end - at)));
        at = end + 1;
    }
    return true;
}

void RunHonestUploader(int host, const UploadContext& c, ReceivedLedger& ledger, Tally& tally) {
    std::mt19937 rng(5000 + host);
    std::uint32_t serial = 0;
    while (SoakClock::now() < c.end) {
        std::vector<SoakFile> files(std::uniform_int_distribution<std::size_t>(1, 5)(rng));
        for (SoakFile& f : files)
            f = MakeFile(rng, host, serial, PickSize(rng));
        UploadBatch batch;
        if (!OfferBatch(c, host, files, batch, tally)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        // Noted before the first PUT, so the ledger knows the batch before files of it can arrive.
        ledger.NoteBatch(batch.id, batch.secret);
        tally.Add("upload.batches");
        std::atomic<std::size_t> next{0};
        // Declared after `files`, `batch` and `next`, which the threads use by reference: it is
        // destroyed first, and its jthreads join there, so a batch is finished before the next is
        // offered.
        std::vector<std::jthread> two;
        for (int t = 0; t < 2; ++t) {
            two.emplace_back([&] {
                // The atomic increment gives each index to one thread only. With three files, one
                // thread may take 0 and 2 while the other takes 1; both stop once the index
                // reaches the count.
                for (std::size_t i = next++; i < files.size(); i = next++)
                    PutUntilNamed(c, host, batch, i, files[i], 0, "upload", ledger, tally);
            });
        }
    }
}

void RunResumingUploader(int host, const UploadContext& c, ReceivedLedger& ledger, Tally& tally) {
    std::mt19937 rng(6000 + host);
    std::uint32_t serial = 0;
    while (SoakClock::now() < c.end) {
        // At least 256 KiB, so the cut, drawn from 1 to size - 1, leaves something sent and
        // something missing.
        const SoakFile file = MakeFile(
            rng, host, serial, std::uniform_int_distribution<std::int64_t>(256 * 1024, 8 * kMiB)(rng));
        UploadBatch batch;
        if (!OfferBatch(c, host, {file}, batch, tally)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        std::int64_t token = -1;
        Put(c, host, batch, 0, file, 0, std::uniform_int_distribution<std::int64_t>(1, file.size - 1)(rng),
            rng() % 2 == 0, ledger, token);
        tally.Add("resume.cut");
        // The server may still be reading what came before the cut: ask until a PUT of the rest is taken.
        bool named = false;
        for (int attempt = 0; !named && SoakClock::now() < c.deadline; ++attempt) {
            std::vector<std::int64_t> held;
            // Asked anew on each attempt, since the held count may have grown. It must be below
            // the file's size, because the cut kept at least the last byte back.
            if (!BatchState(c, host, batch, held) || held.size() != 1 || held[0] < 0 ||
                held[0] >= file.size) {
                Fail(tally, "resume.FAIL_state", "no state of the cut file, or an impossible one");
                break;
            }
            std::int64_t retryToken = -1;
            const SendReply reply = Put(c, host, batch, 0, file, held[0], -1, false, ledger, retryToken);
            const std::string name =
                reply.body.ends_with("\n") ? reply.body.substr(0, reply.body.size() - 1) : "";
            if (reply.status == 200 && IsSafeName(name)) {
                if (!ledger.Answered(retryToken, name, file))
                    Fail(tally, "resume.FAIL_name_twice",
                         "two files were answered with the name \"" + name + "\"");
                tally.Add("resume.files");
                // Counts the whole file, the part before the cut included, whereas PutUntilNamed
                // counts only what its own request carried.
                tally.Add("resume.bytes", file.size);
                named = true;
                break;
            }
            ledger.Abandoned(retryToken);
            // A 409 is expected while the server has not finished with the cut request; any other
            // refusal that is not busy ends the attempts for this file.
            if (reply.status != 409 && !IsBusy(reply)) {
                Fail(tally, "resume.FAIL_put",
                     "the rest from " + std::to_string(held[0]) + ": " + Shown(reply));
                break;
            }
            tally.Add("resume.retried");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the page's pause before a retry
        }
    }
}
