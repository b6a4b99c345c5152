// The server's listening socket, its public addresses, and the accept thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/notify.h"
#include "platform/socket.h"
#include "server/job.h"

class ReceivingDesk;

// Size of the caller's buffer for the public URL list: 255 characters and a NUL.
inline constexpr int URL_LIST_SIZE = 256;

// Written once by StartServer before the accept thread starts; only read afterwards.
extern int g_hListenSocket;
extern NotifyTarget* g_hNotifyWnd;
extern unsigned g_nNotifyMsg;

struct ServerOptions {
    std::uint16_t port = 80;          // tried first
    std::uint16_t fallbackPort = 81;  // tried when `port` cannot be bound
    ConnectionLimits limits;          // tests lower these
    // Where files sent to this computer go (requests under /send/ of allowed clients while it is on);
    // null: nothing is received and /send/ is answered as any other path. It outlives the server.
    ReceivingDesk* receiving = nullptr;
};

// What the window can show of the server's start.
struct ServerStatus {
    std::uint16_t port = 0;  // the port listened on; 0 when neither could be bound (the server is dead)
    int error = 0;           // when port is 0: the errno of the last failed attempt (socket or bind)
};

// A socket bound to the server's port and not listening yet, with the status of the bind.
struct BoundPort {
    Socket socket;        // unbound when neither port could be bound (the dead state)
    ServerStatus status;  // the port bound, or 0 and the errno of the last attempt
};

// Binds `options.port` (else `options.fallbackPort`) on all interfaces. Taking ports below 1024 needs
// a privilege, which the program gives up right after this, before it loads any library code that the
// environment may choose (Qt's plugins). Any thread.
BoundPort BindServerPort(const ServerOptions& options = {});

// Starts the server on `bound` (as BindServerPort made it): listens, writes the public URL list into
// `pszUrls` (the caller's URL_LIST_SIZE bytes, empty on entry), and starts the accept thread.
// Notifications go to `hNotifyWnd` with the number `nNotifyMsg`. When neither port was bound nothing
// listens (an unbound socket that listened would get a random port) and the accept thread ends at once:
// the dead state. Returns true in every case. GUI thread, once (again only after StopServer).
bool StartServer(char* pszUrls, NotifyTarget* hNotifyWnd, unsigned nNotifyMsg, BoundPort bound,
                 const ServerOptions& options = {});
// The same, binding the port first.
bool StartServer(char* pszUrls, NotifyTarget* hNotifyWnd, unsigned nNotifyMsg,
                 const ServerOptions& options = {});

// The status of the last StartServer.
const ServerStatus& GetServerStatus();

// Ends the server: stops accepting, cuts open connections short and waits, at most `timeout`, until
// the accept thread and every worker have ended. Returns whether they all have. The receiver of the
// notifications must keep answering (or return at once) while this runs.
bool StopServer(std::chrono::milliseconds timeout);

// The connections open now: a request being answered, a download or an upload running. Any thread.
int OpenConnectionCount();

// The accept thread: hands every connection to a pooled worker, or answers the busy text when its
// address is not allowed and past the strangers' limits (runtime.h), or when 100 connections hold the
// 100 workers (with fewer, it waits for a worker that only waits for the window). Returns when
// accepting fails for good.
void AcceptThreadProc(void* pParam);

// The public URL list: "http://ADDR|" per address ("http://ADDR:PORT|" on any port but 80), whole
// entries only within 255 characters.
std::string FormatUrlList(const std::vector<std::uint32_t>& addrs, std::uint16_t port);
