// A writer killed with SIGKILL at any moment: every file it said was done is there and whole, and
// nothing else is visible but what it was finishing as it died (whole, too).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>

#include "receiving/received_file.h"
#include "receiving/test_files.h"
#include "test_util.h"

namespace {

constexpr int kRounds = 20;
// A bound on one writer's files, should a kill never come.
constexpr int kMaxFilesPerRound = 2000;

// The size of the file a writer sends under `name`: a function of the name, so that the checker knows
// it; up to 128 KiB, zero included.
std::uint64_t SizeOf(const std::string& name) {
    return ContentSeed(name) % (128u * 1024u);
}

// The writer: files "rROUND-N.bin" one after the other, in chunks, each announced on `report` with
// "start NAME\n" before and "done NAME\n" once Finish gave it that name. Never returns.
[[noreturn]] void WriteUntilKilled(const std::string& path, UnseenWay way, int round, int report) {
    const ReceiveFolder folder(path, 0, way);
    for (int n = 0; folder.IsOpen() && n < kMaxFilesPerRound; ++n) {
        const std::string name = "r" + std::to_string(round) + "-" + std::to_string(n) + ".bin";
        const std::string bytes = ContentOf(name, SizeOf(name));
        const std::string start = "start " + name + "\n";
        if (::write(report, start.data(), start.size()) != static_cast<ssize_t>(start.size())) {
            break;
        }
        IncomingFile file = IncomingFile::Create(folder, bytes.size());
        if (file.Status() != CreateStatus::kReady) {
            break;
        }
        constexpr std::size_t kChunk = 16384;
        bool written = true;
        for (std::size_t at = 0; written && at < bytes.size(); at += kChunk) {
            written = file.Write(at, std::string_view(bytes).substr(at, kChunk));
        }
        const std::string given = written ? file.Finish(name) : std::string();
        const std::string done = "done " + given + "\n";
        if (given.empty() || ::write(report, done.data(), done.size()) != static_cast<ssize_t>(done.size())) {
            break;
        }
    }
    ::_exit(1);
}

// All the writer said until it died (the pipe's write end closed in this process).
std::string ReadReport(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

bool IsHiddenName(const std::string& name) {
    return name.rfind(".halvane-", 0) == 0 && name.size() > 5 && name.substr(name.size() - 5) == ".part";
}

class KilledWriterTest : public testing::TestWithParam<UnseenWay> {};

TEST_P(KilledWriterTest, LeavesOnlyWholeFilesUnderTheirNames) {
    const std::filesystem::path root = MakeTestDir("halvane-killed");
    const std::string path = (root / "Halvane").string();
    const bool hidden = GetParam() == UnseenWay::kHiddenFile;
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> delayMicroseconds(0, 150000);
    std::set<std::string> done;
    int leftoversSeen = 0;
    int finishedBeforeReport = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ends[2];
        ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ends[0]);
            WriteUntilKilled(path, GetParam(), round, ends[1]);
        }
        ::close(ends[1]);
        // The moment of the kill is what is drawn: nothing here waits for the writer to reach a point.
        const int delay = delayMicroseconds(random);
        const timespec pause{0, delay * 1000L};
        ::nanosleep(&pause, nullptr);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::string report = ReadReport(ends[0]);
        ::close(ends[0]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself (" << status << ") after: " << report;

        std::string unfinished;
        std::size_t at = 0;
        while (at < report.size()) {
            const std::size_t end = report.find('\n', at);
            if (end == std::string::npos) {
                break;  // a line cut by the kill
            }
            const std::string line = report.substr(at, end - at);
            at = end + 1;
            if (line.rfind("start ", 0) == 0) {
                unfinished = line.substr(6);
            } else if (line.rfind("done ", 0) == 0) {
                ASSERT_EQ(line.substr(5), unfinished);
                done.insert(unfinished);
                unfinished.clear();
            }
        }

        std::set<std::string> present;
        for (const std::string& name : FolderNames(path)) {
            if (hidden && IsHiddenName(name)) {
                ++leftoversSeen;
                continue;
            }
            // A file named but not yet reported is the one the writer was finishing: whole too.
            if (done.count(name) == 0) {
                EXPECT_EQ(name, unfinished) << "a name nobody finished";
                ++finishedBeforeReport;
                done.insert(name);
            }
            present.insert(name);
            EXPECT_TRUE(ReadWhole(path + "/" + name) == ContentOf(name, SizeOf(name)))
                << name << " is not whole";
        }
        EXPECT_EQ(present, done);
        if (hidden) {
            // The next open takes back what the killed writer left.
            const ReceiveFolder reopened(path);
            ASSERT_TRUE(reopened.IsOpen()) << reopened.Why();
            for (const std::string& name : FolderNames(path)) {
                EXPECT_FALSE(IsHiddenName(name)) << name << " left after a new open";
            }
        }
    }
    std::printf("%zu files done in %d rounds; %d hidden leftovers removed; %d named before their report\n",
                done.size(), kRounds, leftoversSeen, finishedBeforeReport);
    std::filesystem::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(ReceivedFile, KilledWriterTest,
                         testing::Values(UnseenWay::kUnnamedFile, UnseenWay::kHiddenFile),
                         [](const testing::TestParamInfo<UnseenWay>& info) {
                             return std::string(info.param == UnseenWay::kHiddenFile ? "HiddenFile"
                                                                                     : "UnnamedFile");
                         });

}  // namespace
