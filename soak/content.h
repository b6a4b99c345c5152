// The files the soak shares: each byte is a known function of its file's seed and its offset, so that
// every download can be checked byte for byte without keeping a copy, and a byte sent from the wrong
// offset or the wrong file shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One file of known content. A sparse file holds its pattern only in the first MiB of every 64 MiB and
// holes (zeros) elsewhere.
struct SoakFile {
    std::string name;  // the shared name, as the link list shows it
    std::string path;  // where it lies
    std::int64_t size = 0;
    std::uint32_t seed = 0;
    bool sparse = false;
};

// The period of the pattern: a prime, so that a shift by a power of two never matches.
inline constexpr std::size_t kPatternPeriod = 1048573;

// The bytes of one period for `seed`; byte o of a file is block[o % P] ^ (o / P), low byte.
std::vector<std::uint8_t> PatternBlock(std::uint32_t seed);

// Writes `file` at file.path (a sparse file with holes). Returns false when it cannot be written.
bool WriteSoakFile(const SoakFile& file);

// Fills `out` with the `count` bytes of `file`'s content from `offset` on; `block` is its PatternBlock.
void FillContent(const SoakFile& file, const std::vector<std::uint8_t>& block, std::int64_t offset,
                 std::size_t count, std::uint8_t* out);

// Checks received body bytes, in order, against the content of `file` from `offset` on.
class ContentChecker {
public:
    ContentChecker(const SoakFile& file, std::int64_t offset);
    // Feeds the next bytes; returns false from the first byte that differs (or lies past the end) on.
    bool Feed(const char* data, std::size_t size);
    std::int64_t Offset() const { return m_offset; }
    bool Ok() const { return m_bOk; }

private:
    const SoakFile& m_file;
    std::vector<std::uint8_t> m_block;
    std::int64_t m_offset;
    bool m_bOk = true;
};
