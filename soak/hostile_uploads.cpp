// Uploads that stray from the page's protocol. Each uses its address's own accepted batch of one file
// that never completes, so that whatever a refusal let through would show in the batch's state or the
// folder: the state must stay where the last stalled body left it, and the folder's checks find any file.
#include <random>
#include <thread>

#include "scenario.h"
#include "send_client.h"
#include "server/answer.h"
#include "uploaders.h"

namespace {

constexpr std::int64_t kOwnSize = 65536;

struct Hostile {
    const UploadContext& c;
    int host;
    UploadBatch own;
    std::int64_t held = 0;  // what the server holds of the own file
    const ReceivedLedger& ledger;
};

// A PUT of file 0 with `fields` (whole lines) in place of the page's, and a body of `length` bytes.
std::string OwnPut(const std::string& fields, std::int64_t length) {
    return "PUT /send/file/0 HTTP/1.1\r\n" + fields + "Content-Length: " + std::to_string(length) +
           "\r\n\r\n" + std::string(static_cast<std::size_t>(length), 'h');
}

std::string PageFields(const Hostile& h) {
    return "Host: " + SendHost(h.c.port) + "\r\nOrigin: http://" + SendHost(h.c.port) + "\r\n" +
           BatchFields(h.own.id, h.own.secret);
}

std::string WrongToken(std::string token) {
    token[0] = token[0] == '0' ? '1' : '0';
    return token;
}

std::string OfferOf(std::size_t files) {
    std::string offer;
    for (std::size_t i = 0; i < files; ++i)
        offer += "1 a\n";
    return offer;
}

// A request and the one status its answer must have.
struct Case {
    const char* kind;
    std::string request;
    int status;
};

std::vector<Case> Cases(const Hostile& h) {
    const std::string port = std::to_string(h.c.port);
    const std::int64_t rest = kOwnSize - h.held;
    const std::string fields = PageFields(h);
    const auto [othersId, othersSecret] = h.ledger.SomeBatch();
    std::vector<Case> cases = {
        {"two_lengths", OwnPut(fields + "Content-Length: " + std::to_string(rest) + "\r\n", rest), 400},
        {"transfer_encoding", OwnPut(fields + "Transfer-Encoding: chunked\r\n", rest), 411},
        {"bare_lf",
         OwnPut("Host: " + SendHost(h.c.port) + "\nOrigin: http://" + SendHost(h.c.port) + "\r\n" +
                    BatchFields(h.own.id, h.own.secret),
                rest),
         400},
        {"wrong_secret",
         OwnPut("Host: " + SendHost(h.c.port) + "\r\nOrigin: http://" + SendHost(h.c.port) + "\r\n" +
                    BatchFields(h.own.id, WrongToken(h.own.secret)),
                rest),
         403},
        {"no_origin",
         OwnPut("Host: " + SendHost(h.c.port) + "\r\n" + BatchFields(h.own.id, h.own.secret), rest), 403},
        {"foreign_origin",
         OwnPut("Host: " + SendHost(h.c.port) + "\r\nOrigin: http://evil.example\r\n" +
                    BatchFields(h.own.id, h.own.secret),
                rest),
         403},
        {"foreign_host",
         OwnPut("Host: localhost:" + port + "\r\nOrigin: http://localhost:" + port + "\r\n" +
                    BatchFields(h.own.id, h.own.secret),
                rest),
         421},
        {"oversize_offer",
         PageRequest(h.c.port, "POST /send/offer", "Content-Type: text/plain\r\n",
                     OfferOf(16385).substr(0, 65537)),
         413},
        {"too_many_files",
         PageRequest(h.c.port, "POST /send/offer", "Content-Type: text/plain\r\n", OfferOf(1001)), 413},
        {"wrong_length", OwnPut(fields, rest + 1), 409},
    };
    if (!othersId.empty())
        cases.push_back({"others_batch",
                         PageRequest(h.c.port, "PUT /send/file/0", BatchFields(othersId, othersSecret), "x"),
                         404});
    return cases;
}

// A wait whose body is longer than its length: the bytes after it are a PUT of the own file, which must
// be neither answered nor written.
bool Smuggled(Hostile& h, std::string& detail) {
    const std::string wait = PageRequest(h.c.port, "POST /send/wait", BatchFields(h.own.id), "");
    const std::int64_t rest = kOwnSize - h.held;
    const std::string put = OwnPut(PageFields(h), rest);
    const SendReply reply = ExchangeSend(h.host, h.c.port, wait + put);
    if (reply.whole == kBusyText) {
        detail = "busy";
        return true;
    }
    std::vector<std::int64_t> held;
    const bool stateKept = BatchState(h.c, h.host, h.own, held) && held.size() == 1 && held[0] == h.held;
    if (reply.status == 200 && reply.body == "accepted " + h.own.secret + "\n" &&
        reply.whole.find("HTTP/1.", 1) == std::string::npos && stateKept)
        return true;
    detail = (stateKept ? "" : "the smuggled PUT was written; ") + reply.whole.substr(0, 160);
    return false;
}

// The head and a few bytes of the rest of the own file, then nothing: the server ends the connection
// without an answer after its body idle time, and keeps the bytes for a retry.
bool StalledBody(Hostile& h, std::string& detail) {
    ClientConn conn;
    const std::int64_t rest = kOwnSize - h.held;
    const std::string put = OwnPut(PageFields(h), rest);
    if (!conn.Connect(h.host, h.c.port) ||
        !conn.Send(put.substr(0, put.size() - static_cast<std::size_t>(rest) + 4))) {
        detail = "no connection";
        return false;
    }
    std::string answer;
    const bool ended = conn.ReceiveAll(answer, h.c.bodyIdle + std::chrono::seconds(5));
    if (answer == kBusyText) {
        detail = "busy";
        return true;
    }
    std::vector<std::int64_t> held;
    const bool state = BatchState(h.c, h.host, h.own, held) && held.size() == 1;
    // 503: the eight uploads that may run at once are running (the honest ones take them), answered
    // at once and nothing written; the rest of the body is then drained, so the end may come later.
    if (answer.starts_with("HTTP/1.0 503 ") && state && held[0] == h.held) {
        detail = "busy";
        return true;
    }
    if (ended && answer.empty() && state && held[0] == h.held + 4) {
        h.held = held[0];
        return true;
    }
    detail = std::string(ended ? "" : "not ended; ") + "answer \"" + answer.substr(0, 120) + "\", state " +
             (state ? std::to_string(held[0]) : "none") + " after " + std::to_string(h.held);
    if (state)
        h.held = held[0];
    return false;
}

// An offer whose body stops short: ended without an answer after the body idle time.
bool StalledOffer(const Hostile& h, std::string& detail) {
    ClientConn conn;
    const std::string offer =
        PageHead(h.c.port, "POST /send/offer", "Content-Type: text/plain\r\n", 100) + "1 a\n";
    if (!conn.Connect(h.host, h.c.port) || !conn.Send(offer)) {
        detail = "no connection";
        return false;
    }
    std::string answer;
    const bool ended = conn.ReceiveAll(answer, h.c.bodyIdle + std::chrono::seconds(5));
    detail = answer == kBusyText
                 ? "busy"
                 : std::string(ended ? "" : "not ended; ") + "answer \"" + answer.substr(0, 120) + "\"";
    return ended && (answer.empty() || answer == kBusyText);
}

void Judge(Tally& tally, const std::string& kind, bool busy, bool ok, const std::string& detail) {
    const std::string key = "hostile_upload." + kind;
    tally.Add(key + (busy ? ".busy" : ok ? ".refused" : ".FAIL"));
    if (!busy && !ok) {
        tally.Add("failures");
        tally.Sample(key + ": " + detail);
    }
}

}  // namespace

void RunHostileUploader(int host, int index, const UploadContext& c, const ReceivedLedger& ledger,
                        Tally& tally) {
    std::mt19937 rng(7000 + index);
    Hostile h{c, host, {}, 0, ledger};
    const SoakFile own{"hostile.bin", "", kOwnSize, 1, false};
    while (SoakClock::now() < c.end && !OfferBatch(c, host, {own}, h.own, tally))
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (int cycle = index; SoakClock::now() < c.end; ++cycle) {
        const auto next = SoakClock::now() + std::chrono::milliseconds(100);
        std::vector<Case> cases = Cases(h);
        const std::size_t special = cycle % (cases.size() + 4);
        std::string detail;
        if (special < cases.size()) {
            const Case& k = cases[special];
            const SendReply reply = ExchangeSend(host, c.port, k.request);
            Judge(tally, k.kind, reply.whole == kBusyText, reply.status == k.status && reply.ended,
                  "expected " + std::to_string(k.status) + ", got " + reply.whole.substr(0, 160));
        } else if (special == cases.size()) {
            const bool ok = Smuggled(h, detail);
            Judge(tally, "smuggled", detail == "busy", ok, detail);
        } else if (special == cases.size() + 1) {
            const bool ok = StalledBody(h, detail);
            Judge(tally, "stalled_body", detail == "busy", ok, detail);
        } else if (special == cases.size() + 2) {
            const bool ok = StalledOffer(h, detail);
            Judge(tally, "stalled_offer", detail == "busy", ok, detail);
        } else {
            // A stranger's offer gets exactly the challenge, as any request of it did before /send/.
            const int stranger = kNeverFirst + static_cast<int>(rng() % (kNeverLast - kNeverFirst + 1));
            const SendReply reply = ExchangeSend(
                stranger, c.port,
                PageRequest(c.port, "POST /send/offer", "Content-Type: text/plain\r\n", "1 a\n"));
            Judge(tally, "stranger", reply.whole == kBusyText, reply.whole == kChallengeText,
                  reply.whole.substr(0, 160));
        }
        std::this_thread::sleep_until(next);
    }
}
