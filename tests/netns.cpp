#include "netns.h"

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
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
// `unshare --map-root-user` does, with the namespaces `flags` names: root there holds CAP_NET_ADMIN and
// CAP_NET_BIND_SERVICE over the network namespace made with it (CAP_SYS_ADMIN over a mount namespace), and
// so do the tools it runs (ip), which an identity mapping would not give.
bool EnterUserNamespaceWith(int flags) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | flags) != 0) {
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
        if (!EnterUserNamespaceWith(CLONE_NEWNET)) {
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

bool EnterPrivateMounts() {
    if (::unshare(CLONE_NEWNS) != 0) {
        const int plainError = errno;
        if (!EnterUserNamespaceWith(CLONE_NEWNS)) {
            std::fprintf(stderr, "no mount namespace: unshare(CLONE_NEWNS): %s; with CLONE_NEWUSER: %s\n",
                         std::strerror(plainError), std::strerror(errno));
            return false;
        }
    }
    // A copied mount may still share its events with the host's: made private, what the test mounts stays
    // here. A chroot's root is no mount that could be made private; that is safe only when nothing in sight
    // is shared.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        std::ifstream mountinfo("/proc/self/mountinfo");
        const std::string text{std::istreambuf_iterator<char>(mountinfo), {}};
        if (text.find(" shared:") != std::string::npos) {
            std::fprintf(stderr, "no private mounts: mount(MS_PRIVATE) on /: %s, and a mount is shared\n",
                         std::strerror(errno));
            return false;
        }
    }
    return true;
}
