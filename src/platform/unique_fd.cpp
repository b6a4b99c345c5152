#include "platform/unique_fd.h"

#include <fcntl.h>
#include <unistd.h>

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        Close();
        m_fd = other.Release();
    }
    return *this;
}

int UniqueFd::Close() {
    if (m_fd < 0) {
        return 0;
    }
    // close() is not retried on EINTR: on Linux the descriptor is gone either way.
    const int result = ::close(m_fd);
    m_fd = -1;
    return result;
}

int UniqueFd::Release() {
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

bool MakePipe(UniqueFd& readEnd, UniqueFd& writeEnd, int flags) {
    int fds[2];
    if (::pipe2(fds, flags) != 0) {
        return false;
    }
    readEnd = UniqueFd(fds[0]);
    writeEnd = UniqueFd(fds[1]);
    return true;
}
