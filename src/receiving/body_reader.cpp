#include "receiving/body_reader.h"

#include <algorithm>

std::size_t BodyReader::Take(std::string_view bytes) {
    // Compared as 64-bit numbers: what is owed may exceed any size_t a read can have.
    const std::uint64_t taken = std::min<std::uint64_t>(bytes.size(), m_remaining);
    m_remaining -= taken;
    return static_cast<std::size_t>(taken);
}
