// The one owner of a file descriptor: a socket, a pipe's end, a file, a lock.
#pragma once

// An owned descriptor, closed exactly once: by Close() or else by the destructor. Move-only.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : m_fd(fd) {}
    ~UniqueFd() { Close(); }
    UniqueFd(UniqueFd&& other) noexcept : m_fd(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    // Closes the descriptor; returns close()'s result, or 0 when it was already closed.
    int Close();
    // Gives up ownership without closing; returns the descriptor.
    int Release();

private:
    int m_fd = -1;
};

// A pipe made with pipe2(`flags`): its read and write ends. Both stay closed when pipe2 fails (errno
// says why); returns whether it succeeded.
bool MakePipe(UniqueFd& readEnd, UniqueFd& writeEnd, int flags);
