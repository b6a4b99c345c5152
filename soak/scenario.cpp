/*
 * Derives the soak's fixed plan from a work folder: paths, shared files, and the exact list lines
 * each client address may have. MakeScenario only fills in a Scenario and touches no disk. The
 * text methods and the sets of possible lines build on the same small string helpers, so a line
 * written at the start matches its entry in the set byte for byte. Change a format in the helper,
 * not in one caller.
 */
#include "scenario.h"

#include <arpa/inet.h>

namespace {

constexpr std::int64_t kMiB = 1 << 20;

}  // namespace

std::string LoopbackAddress(int host) {
    return "127.0.0." + std::to_string(host);
}

int LoopbackHost(std::uint32_t addr) {
    const std::uint32_t h = ntohl(addr);
    return (h >> 8) == 0x7F0000 ? static_cast<int>(h & 0xFF) : -1;
}

std::string InitialInfo(int host) {
    return "soak" + std::to_string(host) + ": whitelisted";
}

std::string OperatorInfo(int host) {
    return "added " + std::to_string(host);
}

std::string ClientCredentials(int host) {
    return "client" + std::to_string(host) + ":pw";
}

Scenario MakeScenario(const std::string& workDir, bool withLarge) {
    Scenario s;
    s.workDir = workDir;
    s.appDir = workDir + "/app";
    s.dataDir = workDir + "/data";
    s.inboxDir = workDir + "/inbox";
    s.receivedDir = s.inboxDir + "/Received";
    struct Shape {
        const char* name;
        std::int64_t size;
        bool sparse;
    };
    std::vector<Shape> shapes = {{"4k.bin", 4096, false},
                                 {"64k+3.bin", 65539, false},
                                 {"third of a MiB.bin", 349525, false},
                                 {"1m+17.bin", kMiB + 17, false},
                                 {"16m.bin", 16 * kMiB, false}};
    if (withLarge) {
        shapes.push_back({"256m.bin", 256 * kMiB, false});
        shapes.push_back({"1g.bin", 1024 * kMiB, false});
        shapes.push_back({"1g sparse.bin", 1024 * kMiB, true});
    }
    // Stable files take seeds from 1 up, at most 8, and churn files 100 to 159, so no two files
    // share a seed.
    std::uint32_t seed = 1;
    for (const Shape& shape : shapes) {
        s.stable.push_back({shape.name, s.dataDir + "/" + shape.name, shape.size, seed++, shape.sparse});
    }
    // Sizes grow by 977 bytes a file, from 1000 for churn0.bin to 58643 for churn59.bin.
    for (int i = 0; i < 60; ++i) {
        const std::string name = "churn" + std::to_string(i) + ".bin";
        s.churn.push_back({name, s.dataDir + "/" + name, 1000 + i * 977, 100u + i, false});
    }
    return s;
}

std::string Scenario::InitialUserText() const {
    std::string text;
    for (int host = kDownloadFirst; host <= kHangUpHost; ++host)
        text += LoopbackAddress(host) + " " + InitialInfo(host) + "\r\n";
    for (int host = kUploadFirst; host <= kUploadLast; ++host)
        text += LoopbackAddress(host) + " " + InitialInfo(host) + "\r\n";
    return text;
}

std::string Scenario::InitialFileText() const {
    std::string text;
    for (const SoakFile& f : stable)
        text += f.path + "\r\n";
    return text;
}

std::set<std::string> Scenario::PossibleUserLines() const {
    std::set<std::string> lines;
    for (int host = kDownloadFirst; host <= kHangUpHost; ++host)
        lines.insert(LoopbackAddress(host) + " " + InitialInfo(host));
    for (int host = kUploadFirst; host <= kUploadLast; ++host)
        lines.insert(LoopbackAddress(host) + " " + InitialInfo(host));
    for (int host = kToggledFirst; host <= kToggledLast; ++host) {
        lines.insert(LoopbackAddress(host) + " " + OperatorInfo(host));
        lines.insert(LoopbackAddress(host) + " " + ClientCredentials(host));
    }
    return lines;
}

std::set<std::string> Scenario::PossibleFileLines() const {
    std::set<std::string> lines;
    for (const SoakFile& f : stable)
        lines.insert(f.path);
    for (const SoakFile& f : churn)
        lines.insert(f.path);
    return lines;
}

// The pointer leads into this Scenario's own vectors, so it holds only while the Scenario lives
// and its lists stay unchanged. An unknown name gives null.
const SoakFile* Scenario::Find(const std::string& name) const {
    for (const auto* list : {&stable, &churn})
        for (const SoakFile& f : *list)
            if (f.name == name)
                return &f;
    return nullptr;
}
