/*
 * Produces the known content of a soak file and compares received bytes with it. RunLength cuts a
 * range into runs within which one rule holds, and FillRun produces the bytes of a run.
 * WriteSoakFile, FillContent and ContentChecker all loop over these two, so the file on disk and
 * the expected bytes follow the same rule.
 */
#include "content.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::int64_t kMiB = 1 << 20;
constexpr std::int64_t kSparseStride = 64 * kMiB;

// In a sparse file, offset 64 MiB is data again (remainder 0) and 65 MiB is a hole (remainder 1
// MiB).
bool IsHole(const SoakFile& file, std::int64_t offset) {
    return file.sparse && offset % kSparseStride >= kMiB;
}

// Bytes from `offset` on that share one rule: up to the next period, hole or data boundary.
std::int64_t RunLength(const SoakFile& file, std::int64_t offset) {
    // In a large sparse file, offset 1048570 has a run of 3 bytes up to the period's end at
    // 1048573; the next run is 3 bytes up to the hole at 1048576.
    std::int64_t end = (offset / static_cast<std::int64_t>(kPatternPeriod) + 1) * kPatternPeriod;
    if (file.sparse) {
        const std::int64_t region = IsHole(file, offset) ? (offset / kSparseStride + 1) * kSparseStride
                                                         : offset / kSparseStride * kSparseStride + kMiB;
        end = std::min(end, region);
    }
    return std::min(end, file.size) - offset;
}

// Fills `out` with `count` bytes of the content from `offset`, within one run.
void FillRun(const SoakFile& file, const std::vector<std::uint8_t>& block, std::int64_t offset,
             std::size_t count, std::uint8_t* out) {
    if (IsHole(file, offset)) {
        std::memset(out, 0, count);
        return;
    }
    // Constant within a run, as a run never crosses a period. The cast keeps the low byte, so the
    // content repeats after 256 periods.
    const auto turn = static_cast<std::uint8_t>(offset / static_cast<std::int64_t>(kPatternPeriod));
    const std::uint8_t* from = block.data() + offset % static_cast<std::int64_t>(kPatternPeriod);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = from[i] ^ turn;
}

}  // namespace

std::vector<std::uint8_t> PatternBlock(std::uint32_t seed) {
    std::vector<std::uint8_t> block(kPatternPeriod);
    // The + 1 gives seed 0 a nonzero start; the xorshift steps below would turn zero into zero
    // forever.
    std::uint64_t x = 0x9E3779B97F4A7C15ull * (seed + 1);
    for (std::uint8_t& b : block) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        b = static_cast<std::uint8_t>(x >> 24);
    }
    return block;
}

void FillContent(const SoakFile& file, const std::vector<std::uint8_t>& block, std::int64_t offset,
                 std::size_t count, std::uint8_t* out) {
    while (count > 0) {
        const auto run = static_cast<std::size_t>(
            std::min<std::int64_t>(RunLength(file, offset), static_cast<std::int64_t>(count)));
        FillRun(file, block, offset, run, out);
        offset += static_cast<std::int64_t>(run);
        out += run;
        count -= run;
    }
}

bool WriteSoakFile(const SoakFile& file) {
    const int fd = ::open(file.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const std::vector<std::uint8_t> block = PatternBlock(file.seed);
    std::vector<std::uint8_t> buffer(kPatternPeriod);
    // Sets the full size first, so the holes skipped below read as zeros without being written,
    // even at the file's end.
    bool ok = ::ftruncate(fd, file.size) == 0;
    for (std::int64_t offset = 0; ok && offset < file.size;) {
        const std::int64_t run = RunLength(file, offset);
        if (!IsHole(file, offset)) {
            FillRun(file, block, offset, static_cast<std::size_t>(run), buffer.data());
            ok = ::pwrite(fd, buffer.data(), static_cast<std::size_t>(run), offset) == run;
        }
        offset += run;
    }
    // The close comes first in the expression so that it also runs after a failed write.
    return ::close(fd) == 0 && ok;
}

// Keeps a reference to `file`, which must outlive the checker.
ContentChecker::ContentChecker(const SoakFile& file, std::int64_t offset)
    : m_file(file), m_block(PatternBlock(file.seed)), m_offset(offset) {}

bool ContentChecker::Feed(const char* data, std::size_t size) {
    std::uint8_t expected[65536];
    while (m_bOk && size > 0) {
        // At the file's end RunLength would give 0 and the loop would not advance, so surplus
        // bytes are a mismatch here.
        if (m_offset >= m_file.size) {
            m_bOk = false;
            break;
        }
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(
            RunLength(m_file, m_offset), std::min<std::size_t>(size, sizeof expected)));
        FillRun(m_file, m_block, m_offset, count, expected);
        m_bOk = std::memcmp(expected, data, count) == 0;
        data += count;
        size -= count;
        m_offset += static_cast<std::int64_t>(count);
    }
    return m_bOk;
}
