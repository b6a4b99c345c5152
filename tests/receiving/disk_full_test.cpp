// Received files on a disk that is full or fills up: a small tmpfs of the test's own, mounted in a mount
// namespace of the process's own, so that nothing of the machine's fills.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "netns.h"
#include "platform/unique_fd.h"
#include "receiving/received_file.h"
#include "receiving/test_files.h"
#include "test_util.h"

namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;

// A 64 MiB tmpfs mounted on a new folder; root/Halvane is the received files' folder, root/filler the
// other files that fill the disk. Unmounted and removed afterwards.
class DiskFullTest : public testing::Test {
protected:
    void SetUp() override {
        m_root = MakeTestDir("halvane-disk-full");
        ASSERT_EQ(
            ::mount("halvane-test", m_root.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64m,mode=0700"), 0)
            << std::strerror(errno);
        m_mounted = true;
    }
    void TearDown() override {
        if (m_mounted) {
            ::umount2(m_root.c_str(), MNT_DETACH);
        }
        std::filesystem::remove_all(m_root);
    }
    std::string FolderPath() const { return (m_root / "Halvane").string(); }
    std::uint64_t FreeBytes() const {
        struct statvfs info {};
        EXPECT_EQ(::statvfs(m_root.c_str(), &info), 0);
        return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
    }
    // Fills the disk from outside the folder until `leave` bytes are free.
    void FillLeaving(std::uint64_t leave) const {
        const UniqueFd fd(::open((m_root / "filler").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        ASSERT_TRUE(fd.IsOpen());
        const std::uint64_t free = FreeBytes();
        ASSERT_GT(free, leave);
        ASSERT_EQ(::fallocate(fd.Get(), 0, 0, static_cast<off_t>(free - leave)), 0) << std::strerror(errno);
    }

    std::filesystem::path m_root;
    bool m_mounted = false;
};

TEST_F(DiskFullTest, AFileTheDiskCannotHoldIsRefusedBeforeAByteIsWritten) {
    constexpr std::uint64_t kReserve = 16 * kMiB;
    const ReceiveFolder folder(FolderPath(), kReserve);
    ASSERT_TRUE(folder.IsOpen()) << folder.Why();
    const std::uint64_t free = FreeBytes();
    ASSERT_EQ(folder.FreeSpace(), free);
    const struct {
        const char* name;
        std::uint64_t size;
        CreateStatus status;
    } rows[] = {
        {"one byte more than the reserve leaves", free - kReserve + 1, CreateStatus::kNoRoom},
        {"more than the disk", free + 1, CreateStatus::kNoRoom},
        {"the largest size", UINT64_MAX, CreateStatus::kNoRoom},
        {"all the reserve leaves", free - kReserve, CreateStatus::kReady},
        {"nothing", 0, CreateStatus::kReady},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        {
            const IncomingFile file = IncomingFile::Create(folder, row.size);
            EXPECT_EQ(file.Status(), row.status) << std::strerror(file.Error());
            // A file made is reserved whole at once; one refused took nothing.
            EXPECT_EQ(FreeBytes(), row.status == CreateStatus::kReady ? free - row.size : free);
        }
        EXPECT_TRUE(FolderNames(FolderPath()).empty());
        EXPECT_EQ(FreeBytes(), free);
    }
    // The product's reserve is more than this whole disk: even a byte is refused.
    const ReceiveFolder withProductReserve(FolderPath());
    EXPECT_EQ(IncomingFile::Create(withProductReserve, 1).Status(), CreateStatus::kNoRoom);
}

TEST_F(DiskFullTest, AReservedFileIsWrittenWholeWhenTheDiskFillsMeanwhile) {
    for (const UnseenWay way : {UnseenWay::kUnnamedFile, UnseenWay::kHiddenFile}) {
        SCOPED_TRACE(way == UnseenWay::kHiddenFile ? "hidden file" : "unnamed file");
        std::filesystem::remove_all(m_root / "filler");
        std::filesystem::remove_all(FolderPath());
        const ReceiveFolder folder(FolderPath(), kMiB, way);
        ASSERT_TRUE(folder.IsOpen()) << folder.Why();
        const std::string bytes = ContentOf("big.bin", 24 * kMiB);
        IncomingFile file = IncomingFile::Create(folder, bytes.size());
        ASSERT_EQ(file.Status(), CreateStatus::kReady) << std::strerror(file.Error());
        FillLeaving(0);
        EXPECT_EQ(FreeBytes(), 0u);
        ASSERT_TRUE(file.Write(0, bytes)) << std::strerror(file.Error());
        ASSERT_EQ(file.Finish("big.bin"), "big.bin") << std::strerror(file.Error());
        EXPECT_TRUE(ReadWhole(FolderPath() + "/big.bin") == bytes);
        EXPECT_EQ(FolderNames(FolderPath()), std::vector<std::string>{"big.bin"});
    }
}

// Where the file system cannot reserve (no fallocate), the disk may fill while the bytes come: the write
// that finds it full fails and the file goes without a trace.
TEST_F(DiskFullTest, AWriteThatFindsTheDiskFullLeavesNothing) {
    const ReceiveFolder folder(FolderPath(), kMiB, UnseenWay::kNoReservation);
    ASSERT_TRUE(folder.IsOpen()) << folder.Why();
    const std::string bytes = ContentOf("big.bin", 24 * kMiB);
    IncomingFile file = IncomingFile::Create(folder, bytes.size());
    ASSERT_EQ(file.Status(), CreateStatus::kReady) << std::strerror(file.Error());
    FillLeaving(8 * kMiB);
    const std::uint64_t freeBefore = FreeBytes();
    constexpr std::size_t kChunk = 1024 * 1024;
    bool written = true;
    for (std::size_t at = 0; written && at < bytes.size(); at += kChunk) {
        written = file.Write(at, std::string_view(bytes).substr(at, kChunk));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(file.Error(), ENOSPC);
    EXPECT_GE(file.Received(), 7 * kMiB);
    EXPECT_LT(file.Received(), bytes.size());
    EXPECT_EQ(file.Finish("big.bin"), "");
    EXPECT_TRUE(FolderNames(FolderPath()).empty());
    file = IncomingFile();
    EXPECT_TRUE(FolderNames(FolderPath()).empty());
    EXPECT_EQ(FreeBytes(), freeBefore);
}

// Uploads started together: each checks the free space and reserves its size as one step, so that they
// cannot all find the same room free and take the margin that must stay. With and without the disk's own
// reservation (a file system without fallocate is held to the margin by the ledger alone).
TEST_F(DiskFullTest, UploadsStartedTogetherKeepTheMarginFree) {
    constexpr std::uint64_t kReserve = 16 * kMiB;
    constexpr std::uint64_t kSize = 12 * kMiB;
    constexpr int kUploads = 8;
    for (const UnseenWay way : {UnseenWay::kUnnamedFile, UnseenWay::kNoReservation}) {
        SCOPED_TRACE(way == UnseenWay::kNoReservation ? "no reservation" : "reserved");
        for (int round = 0; round < 20; ++round) {
            std::filesystem::remove_all(FolderPath());
            const ReceiveFolder folder(FolderPath(), kReserve, way);
            ASSERT_TRUE(folder.IsOpen()) << folder.Why();
            const std::uint64_t free = FreeBytes();
            const int fit = static_cast<int>((free - kReserve) / kSize);
            ASSERT_LT(fit, kUploads);
            std::vector<IncomingFile> files(kUploads);
            std::latch start(kUploads);
            std::vector<std::thread> threads;
            for (int i = 0; i < kUploads; ++i) {
                threads.emplace_back([&, i] {
                    start.arrive_and_wait();
                    files[static_cast<std::size_t>(i)] = IncomingFile::Create(folder, kSize);
                });
            }
            for (std::thread& thread : threads) {
                thread.join();
            }
            int ready = 0;
            for (IncomingFile& file : files) {
                ready += file.Status() == CreateStatus::kReady ? 1 : 0;
            }
            ASSERT_EQ(ready, fit) << "round " << round;
            // What the reserved files will hold once written, and what stays free beside it.
            const std::uint64_t written = way == UnseenWay::kNoReservation ? ready * kSize : 0;
            ASSERT_GE(FreeBytes(), kReserve + written) << "round " << round;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A tmpfs may be mounted only in a mount namespace of the test's own, or it would fill the machine's.
    if (!EnterPrivateMounts()) {
        std::fprintf(stderr, "SKIP: the disk-full tests need a mount namespace of their own\n");
        return kSkipExitCode;
    }
    testing::InitGoogleTest(&argc, argv);
    return RunAllTestsReportingSkips();
}
