#include "server/listener.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/netif.h"
#include "platform/thread.h"
#include "server/answer.h"
#include "server/pool.h"
#include "server/runtime.h"
#include "sharing/published_tables.h"

int g_hListenSocket = -1;
NotifyTarget* g_hNotifyWnd = nullptr;
unsigned g_nNotifyMsg = 0;

namespace {

// Written by StartServer before the accept thread starts, like the globals above.
ServerOptions g_options;
ServerStatus g_status;

// accept() failures that say nothing about the listening socket: the loop goes on (after a pause when
// the process is out of descriptors or memory), so a hostile client cannot end the server.
bool IsPassingAcceptError(int error) {
    switch (error) {
        case EINTR:
        case ECONNABORTED:
        case EPROTO:
        case EPERM:
        case ENOPROTOOPT:
        case EHOSTDOWN:
        case ENONET:
        case EHOSTUNREACH:
        case EOPNOTSUPP:
        case ENETUNREACH:
        case ENETDOWN:
        case ETIMEDOUT:
        case EMFILE:
        case ENFILE:
        case ENOBUFS:
        case ENOMEM:
            return true;
        default:
            return false;
    }
}

// Accepted sockets inherit these on Linux, so no connection pays for them again.
void SetConnectionOptions(int fd, const ConnectionLimits& limits) {
    // The head of an answer and a small file go out together (MSG_MORE); what is left is pushed at
    // once instead of waiting for the client's delayed acknowledgement.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // A client that takes no byte of the answer for this long is given up.
    const timeval idle{static_cast<time_t>(limits.sendIdle.count() / 1000),
                       static_cast<suseconds_t>(limits.sendIdle.count() % 1000 * 1000)};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &idle, sizeof idle);
}

// How long a connection waits for a worker that has ended its connection and still waits for the
// window. Past it the window is taken to be stuck, and connections are refused at once until a worker
// is free again.
constexpr std::chrono::seconds kParkWait{5};

// A worker for an admitted connection: an idle or a new one; else, while no more connections are open
// than the pool has workers, some worker serves no connection (it waits for the window after its
// client has the whole answer), and the connection waits for it to park. Null: refuse the connection.
CPoolWorker* FindWorker(CThreadPool& pool, bool& windowStuck) {
    CPoolWorker* pWorker = pool.GetWorker();
    const auto deadline = std::chrono::steady_clock::now() + kParkWait;
    while (pWorker == nullptr && !windowStuck && Runtime().ConnectionCount() <= pool.GetMaxThreads()) {
        if (!pool.WaitForIdle(deadline)) {
            windowStuck = true;
            break;
        }
        pWorker = pool.GetWorker();
    }
    if (pWorker != nullptr) {
        windowStuck = false;
    }
    return pWorker;
}

void RefuseBusy(Socket socket) {
    SendNoSignal(socket.Get(), kBusyText.data(), kBusyText.size());
    CloseConnection(socket, Runtime().Closer(), true);
}

}  // namespace

std::string FormatUrlList(const std::vector<std::uint32_t>& addrs, std::uint16_t port) {
    std::string list;
    for (const std::uint32_t addr : addrs) {
        char dotted[DOTTED_SIZE];
        FormatDotted(addr, dotted);
        std::string entry = std::string("http://") + dotted;
        if (port != 80) {
            entry += ":" + std::to_string(port);
        }
        entry += "|";
        if (list.size() + entry.size() > URL_LIST_SIZE - 1) {
            break;
        }
        list += entry;
    }
    return list;
}

BoundPort BindServerPort(const ServerOptions& options) {
    BoundPort bound;
    bound.socket = CreateTcpSocket();
    int error = bound.socket.IsOpen() ? BindAnyPort(bound.socket.Get(), options.port) : errno;
    if (error != 0 && bound.socket.IsOpen()) {
        error = BindAnyPort(bound.socket.Get(), options.fallbackPort);
    }
    if (error == 0) {
        bound.status.port = LocalPort(bound.socket.Get());
    } else {
        bound.status.error = error;
    }
    return bound;
}

bool StartServer(char* pszUrls, NotifyTarget* hNotifyWnd, unsigned nNotifyMsg, const ServerOptions& options) {
    return StartServer(pszUrls, hNotifyWnd, nNotifyMsg, BindServerPort(options), options);
}

bool StartServer(char* pszUrls, NotifyTarget* hNotifyWnd, unsigned nNotifyMsg, BoundPort bound,
                 const ServerOptions& options) {
    g_hNotifyWnd = hNotifyWnd;
    g_nNotifyMsg = nNotifyMsg;
    g_options = options;
    g_status = bound.status;
    Runtime().Restart();
    const std::vector<std::uint32_t> addrs = LocalIPv4Addresses();

    Socket listener = std::move(bound.socket);
    if (g_status.port != 0) {
        const std::string list = FormatUrlList(addrs, g_status.port);
        std::memcpy(pszUrls + std::strlen(pszUrls), list.c_str(), list.size() + 1);
        SetConnectionOptions(listener.Get(), options.limits);
        ::listen(listener.Get(), SOMAXCONN);
    }
    // Linux would bind an unbound socket that listens to a random port on every interface. Left unbound
    // and not listening, the first accept fails (EINVAL) and the accept thread ends.
    g_hListenSocket = listener.Release();

    Runtime().ThreadStarting();
    if (!StartDetachedThread([] { AcceptThreadProc(nullptr); })) {
        Runtime().ThreadEnded();
    }
    return true;
}

const ServerStatus& GetServerStatus() {
    return g_status;
}

int OpenConnectionCount() {
    return Runtime().ConnectionCount();
}

void AcceptThreadProc(void* /*pParam*/) {
    auto* pPool = new CThreadPool;
    pPool->SetMaxThreads(100);
    pPool->SetMaxIdle(100);
    bool windowStuck = false;
    for (;;) {
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        const int fd = ::accept4(g_hListenSocket, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            if (!IsPassingAcceptError(error)) {
                break;
            }
            if (error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            continue;
        }
        Socket socket(fd);
        // Its own snapshot: the job decides again for its request.
        const bool allowed = IsAddressAllowed(*g_allowedAddrs.Load(), peer.sin_addr.s_addr);
        ConnectionSlot slot = Runtime().Admit(fd, peer.sin_addr.s_addr, !allowed);
        CPoolWorker* pWorker = slot.IsHeld() ? FindWorker(*pPool, windowStuck) : nullptr;
        if (pWorker == nullptr) {
            slot.Release();
            RefuseBusy(std::move(socket));
            continue;
        }
        auto* pJob = new CHttpJob;
        pJob->m_socket = std::move(socket);
        pJob->m_slot = std::move(slot);
        pJob->m_peer = peer;
        pJob->m_hNotifyWnd = g_hNotifyWnd;
        pJob->m_nNotifyMsg = g_nNotifyMsg;
        pJob->m_limits = g_options.limits;
        pJob->m_pReceiving = g_options.receiving;
        pWorker->AssignJob(pJob);
    }
    delete pPool;
    Runtime().ThreadEnded();
}

bool StopServer(std::chrono::milliseconds timeout) {
    if (g_hListenSocket >= 0) {
        // Ends the accept loop (accept fails with EINVAL), then every open connection.
        ::shutdown(g_hListenSocket, SHUT_RDWR);
        Runtime().ShutdownConnections();
        Runtime().Closer().CloseAll();
    }
    const bool ended = Runtime().WaitForThreads(timeout);
    if (ended) {
        Socket(g_hListenSocket).Close();
        g_hListenSocket = -1;
        // No thread is left that could send to the window: it may go.
        g_hNotifyWnd = nullptr;
    }
    return ended;
}
