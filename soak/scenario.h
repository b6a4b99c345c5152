// What the soak's processes agree on: the folder layout, the shared files, and the roles that client
// source addresses play. Roles are told apart by address, so the server side needs no word from the
// clients to know who may be served.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "content.h"

// 127.0.0.2-8 download; 127.0.0.9 hangs up and stalls. Both are whitelisted in user.txt at the start and
// never touched by the operator.
inline constexpr int kDownloadFirst = 2;
inline constexpr int kDownloadLast = 8;
inline constexpr int kHangUpHost = 9;
// Send files to the server's receiving folder: 127.0.0.20-22 honest batches, 127.0.0.23-24 uploads cut
// and resumed, 127.0.0.25-27 uploads that break the page's protocol. Whitelisted like the download
// addresses, never touched by the operator, and every offer of theirs is accepted at once.
inline constexpr int kUploadFirst = 20;
inline constexpr int kHonestUploadLast = 22;
inline constexpr int kResumeUploadLast = 24;
inline constexpr int kUploadLast = 27;
// Enabled, disabled, whitelisted, removed and added again by the operator all the time.
inline constexpr int kToggledFirst = 50;
inline constexpr int kToggledLast = 59;
// Never allowed: the operator may disable or remove their rows but never lets them in.
inline constexpr int kNeverFirst = 100;
inline constexpr int kNeverLast = 119;
// Unknown to the window: after the load, idle connections from each while allowed clients download.
inline constexpr int kStrangerFirst = 150;
inline constexpr int kStrangerLast = 179;

// "127.0.0.N".
std::string LoopbackAddress(int host);
// The host part N of 127.0.0.N (network byte order in), or -1 for any other address.
int LoopbackHost(std::uint32_t addr);

struct Scenario {
    std::string workDir;
    std::string appDir;            // file.txt and user.txt
    std::string dataDir;           // the shared files
    std::string inboxDir;          // 0700: the receiving folder's parent, which only its owner may write
    std::string receivedDir;       // where the server's receiving desk writes what the uploaders send
    std::vector<SoakFile> stable;  // the first rows of the file list, never removed
    std::vector<SoakFile> churn;   // dropped and removed by the operator

    // The whole user.txt and file.txt the soak starts from.
    std::string InitialUserText() const;
    std::string InitialFileText() const;
    // Every user.txt line the window could write during the soak.
    std::set<std::string> PossibleUserLines() const;
    // Every file.txt line the window could write during the soak.
    std::set<std::string> PossibleFileLines() const;
    const SoakFile* Find(const std::string& name) const;
};

// The layout under `workDir`; `withLarge` adds the 256 MiB and 1 GiB files.
Scenario MakeScenario(const std::string& workDir, bool withLarge = true);

// The information of the initial user.txt line of `host`, and what the operator and the clients give
// toggled rows.
std::string InitialInfo(int host);
std::string OperatorInfo(int host);
// The credentials (user:password) a toggled or never-allowed client sends with Basic.
std::string ClientCredentials(int host);
