// The one place that decides which received bytes are the body of a request under /send/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Counts a body of Content-Length bytes as it arrives: first the bytes that came with the head, then
// reads of any size. It never takes a byte past Content-Length: what follows is not body, and never a
// next request either (one request per connection; the connection closes after the answer). Not
// thread-safe: one connection's reader, used by its worker.
class BodyReader {
public:
    explicit BodyReader(std::uint64_t contentLength) : m_remaining(contentLength) {}

    // How many of the first bytes of `bytes` are body: at most what is still owed. The caller writes
    // those and ignores the rest.
    std::size_t Take(std::string_view bytes);
    // The bytes of the body not yet taken.
    std::uint64_t Remaining() const { return m_remaining; }
    // Whether the whole body has been taken.
    bool Done() const { return m_remaining == 0; }

private:
    std::uint64_t m_remaining;
};
