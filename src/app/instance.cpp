#include "app/instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>
#include <utility>

#include "app/app_folders.h"
#include "platform/socket.h"
#include "sharing/list_files.h"

namespace {

using Clock = std::chrono::steady_clock;

// FNV-1a, 64 bits: stable across builds and versions, so two versions over one folder find each other.
std::string FolderHash(const std::string& folder) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : folder) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// The runtime folder is used only when it is the user's alone, by the rule the lists' folder and the
// received files' folder are held to (WhyNotUsersAlone), and also closed to others' reading, as a
// session's runtime folder is made (mode 0700): one that is not is no such folder.
bool IsRuntimeFolder(const std::string& dir) {
    struct stat info {};
    return ::stat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           WhyNotUsersAlone(info, ::getuid()).empty() && (info.st_mode & 077) == 0;
}

sockaddr_un AddressOf(const std::string& path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return addr;
}

// Waits until `fd` is ready for `events`, at most until `deadline`.
bool WaitReady(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, static_cast<int>(left.count()));
        if (n > 0) {
            return true;
        }
        if (n < 0 && errno != EINTR) {
            return false;
        }
    }
}

enum class Delivery { kTaken, kNoListener, kNoAnswer };

// Sends the message to the program listening at `path` and waits for its answer (ParseHandOverAnswer),
// which it gives once the files are in its list, and its close; `leftOut` gets the answer's count.
Delivery Deliver(const std::string& path, const std::string& message, Clock::time_point deadline,
                 std::size_t& leftOut) {
    Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    const sockaddr_un addr = AddressOf(path);
    if (!socket.IsOpen() ||
        ::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        // A local socket connects at once or not at all (EAGAIN: its backlog is full, as good as absent).
        return Delivery::kNoListener;
    }
    std::string_view rest(message);
    while (!rest.empty()) {
        if (!WaitReady(socket.Get(), POLLOUT, deadline)) {
            return Delivery::kNoAnswer;
        }
        const ssize_t n = SendNoSignal(socket.Get(), rest.data(), rest.size());
        if (n < 0 && errno != EAGAIN) {
            return Delivery::kNoAnswer;
        }
        rest.remove_prefix(n > 0 ? static_cast<std::size_t>(n) : 0);
    }
    ::shutdown(socket.Get(), SHUT_WR);
    std::string answer;
    while (WaitReady(socket.Get(), POLLIN, deadline)) {
        char bytes[16];
        const ssize_t n = ::recv(socket.Get(), bytes, sizeof bytes, 0);
        if (n > 0 && answer.size() < 16) {
            answer.append(bytes, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EAGAIN) {
            continue;
        }
        break;
    }
    // The files are taken once the answer begins with "1", even if its count was cut short.
    if (const std::optional<std::size_t> count = ParseHandOverAnswer(answer)) {
        leftOut = *count;
        return Delivery::kTaken;
    }
    return answer.empty() || answer.front() != '1' ? Delivery::kNoAnswer : Delivery::kTaken;
}

// The listening socket at `path`, made while the lock is held: whatever a crashed holder left there is
// removed first. The umask makes the socket the user's alone from the moment it exists.
int Listen(const std::string& path) {
    ::unlink(path.c_str());
    Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    const sockaddr_un addr = AddressOf(path);
    const mode_t umask = ::umask(077);
    const bool bound =
        socket.IsOpen() && ::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    ::umask(umask);
    if (!bound || ::chmod(path.c_str(), 0600) != 0 || ::listen(socket.Get(), 16) != 0) {
        return -1;
    }
    return socket.Release();
}

}  // namespace

InstancePaths InstancePathsFor(const std::string& listsFolder, const char* runtimeDir) {
    // Beside the lists the two are hidden: the owner looks into that folder, not into the runtime one.
    std::string base = listsFolder + "/.instance-";
    if (runtimeDir != nullptr && runtimeDir[0] == '/' && IsRuntimeFolder(runtimeDir)) {
        base = std::string(runtimeDir) + "/halvane/instance-";
    }
    base += FolderHash(listsFolder);
    InstancePaths paths{base + ".lock", base + ".socket"};
    if (paths.socket.size() >= sizeof(sockaddr_un::sun_path)) {
        return {};
    }
    return paths;
}

InstanceClaim::~InstanceClaim() {
    if (m_listen.IsOpen()) {
        m_listen.Close();
        // Only the holder of the lock removes the socket; the lock goes last, with its member.
        ::unlink(m_socketPath.c_str());
    }
}

InstanceClaim::InstanceClaim(InstanceClaim&& other) noexcept
    : m_lock(std::move(other.m_lock)),
      m_listen(std::move(other.m_listen)),
      m_socketPath(std::move(other.m_socketPath)) {}

InstanceClaim& InstanceClaim::operator=(InstanceClaim&& other) noexcept {
    if (this != &other) {
        InstanceClaim gone(std::move(*this));
        m_lock = std::move(other.m_lock);
        m_listen = std::move(other.m_listen);
        m_socketPath = std::move(other.m_socketPath);
    }
    return *this;
}

bool InstanceStart::WaitForEnd(const InstancePaths& paths, std::chrono::milliseconds limit) {
    // Opened for reading only and never made: a lock that is not there is held by no one.
    const UniqueFd lock(::open(paths.lock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!lock.IsOpen()) {
        return true;
    }
    const auto deadline = Clock::now() + limit;
    while (::flock(lock.Get(), LOCK_SH | LOCK_NB) != 0) {
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

InstanceStart InstanceStart::ClaimOrHandOver(const InstancePaths& paths, const HandOver& message,
                                             std::chrono::milliseconds limit) {
    InstanceStart start;
    if (paths.lock.empty()) {
        start.why = "the path of its local socket would be too long";
        return start;
    }
    const std::size_t slash = paths.lock.rfind('/');
    const std::string folder = paths.lock.substr(0, slash);
    if (const std::string why = MakePrivateFolder(folder); !why.empty()) {
        start.why = why;
        return start;
    }
    // Whoever else may write the folder could put a socket of their own there, to be handed the files,
    // or hold a lock that keeps this start waiting.
    std::string refused;
    const UniqueFd dir = OpenUsersFolder(folder, refused);
    if (!dir.IsOpen()) {
        start.why = folder + ": " + (refused.empty() ? std::string(std::strerror(errno)) : refused);
        return start;
    }
    UniqueFd lock(
        ::openat(dir.Get(), paths.lock.c_str() + slash + 1, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    struct stat info {};
    if (!lock.IsOpen() || ::fstat(lock.Get(), &info) != 0) {
        start.why = paths.lock + ": " + std::strerror(errno);
        return start;
    }
    if (const std::string why =
            S_ISREG(info.st_mode) ? WhyNotUsersAlone(info, ::getuid()) : "it is not a regular file";
        !why.empty()) {
        start.why = paths.lock + ": " + why;
        return start;
    }
    const std::string bytes = FormatHandOver(message);
    const auto deadline = Clock::now() + limit;
    for (;;) {
        if (::flock(lock.Get(), LOCK_EX | LOCK_NB) == 0) {
            UniqueFd listen(Listen(paths.socket));
            if (!listen.IsOpen()) {
                start.why = paths.socket + ": " + std::strerror(errno);
                return start;
            }
            // Only now is this start the holder: the claim takes the lock, and with it the socket's removal.
            start.claim.m_lock = std::move(lock);
            start.claim.m_listen = std::move(listen);
            start.claim.m_socketPath = paths.socket;
            start.outcome = kFirst;
            return start;
        }
        switch (Deliver(paths.socket, bytes, deadline, start.leftOut)) {
            case Delivery::kTaken:
                start.outcome = kHandedOver;
                return start;
            case Delivery::kNoAnswer:
                start.outcome = kNoAnswer;
                start.why = "the running Halvane did not take the files";
                return start;
            case Delivery::kNoListener:
                // The holder is between its lock and its socket, or ending: try both again shortly.
                break;
        }
        if (Clock::now() >= deadline) {
            start.outcome = kNoAnswer;
            start.why = "the running Halvane does not answer";
            return start;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
