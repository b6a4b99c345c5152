#include "netns.h"

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// Writes `text` to a file of /proc/self in one write(2), as the kernel wants a map; returns whether it
// took it.
bool WriteProc(const char* path, const std::string& text) {
    std::ofstream file(path);
    file << text;
    file.close();
    return !file.fail();
}

// A user namespace of the process's own in which it is root, mapped to the caller's uid and gid as
// `unshare --map-root-user` does: root there holds CAP_NET_ADMIN and CAP_NET_BIND_SERVICE over the network
// namespace made with it, and so do the tools it runs (ip), which an identity mapping would not give.
bool EnterUserAndNetwork() {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) {
        return false;
    }
    // An unprivileged process may map its gid only after giving up setgroups(2).
    return WriteProc("/proc/self/setgroups", "deny") &&
           WriteProc("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n") &&
           WriteProc("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n");
}

}  // namespace

bool EnterPrivateNetwork() {
    if (::unshare(CLONE_NEWNET) != 0) {
        const int plainError = errno;
        if (!EnterUserAndNetwork()) {
            std::fprintf(stderr, "no network namespace: unshare(CLONE_NEWNET): %s; with CLONE_NEWUSER: %s\n",
                         std::strerror(plainError), std::strerror(errno));
            return false;
        }
    }
    // A new namespace has only loopback, and down.
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq req{};
    std::strncpy(req.ifr_name, "lo", IFNAMSIZ - 1);
    const bool up = ::ioctl(fd, SIOCGIFFLAGS, &req) == 0 &&
                    (req.ifr_flags |= IFF_UP, ::ioctl(fd, SIOCSIFFLAGS, &req) == 0);
    ::close(fd);
    return up;
}
