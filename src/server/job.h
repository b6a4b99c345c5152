// Units of work that pool workers run, and the one kind the server has: an HTTP connection.
#pragma once

#include <netinet/in.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/notify.h"
#include "platform/socket.h"
#include "server/request.h"
#include "server/runtime.h"
#include "sharing/shared_file.h"

class ReceivingDesk;

// A unit of work: the worker that runs it calls Run() once and then, when IsAutoDelete(), destroys it.
class CJob {
public:
    CJob() = default;
    virtual ~CJob() = default;
    CJob(const CJob&) = delete;
    CJob& operator=(const CJob&) = delete;

    virtual int Run() = 0;
    bool IsAutoDelete() const { return m_bAutoDelete; }

protected:
    // Nothing here clears it: every job is the accept thread's gift to one worker, which destroys it.
    // A job that outlived its run (one on a caller's stack) would clear it.
    bool m_bAutoDelete = true;
};

// How long a connection may take before it is closed without an answer, so that clients that never
// finish cannot pin the workers.
struct ConnectionLimits {
    std::chrono::milliseconds headTimeout{30'000};  // from the accept to the head's blank line
    std::chrono::milliseconds sendIdle{60'000};     // with no byte of the answer taken by the client
    // A body under /send/: an upload that receives nothing for `bodyIdle` is given up (its file is kept
    // for the page's retry while its batch lives); after an early answer, at most `drainBytes` of the
    // rest of a body are read and thrown away within `drainTime`, so that the browser reads the answer
    // instead of a reset; a running upload looks every `checkEvery` whether the owner lets it go on.
    std::chrono::milliseconds bodyIdle{30'000};
    std::chrono::milliseconds drainTime{10'000};
    std::uint64_t drainBytes = std::uint64_t{64} << 20;
    std::chrono::milliseconds checkEvery{250};
};

// One accepted connection, filled in by the accept thread and then run and destroyed by one worker.
// The job owns m_socket; it is closed exactly once, by Run() or else by the destructor.
class CHttpJob : public CJob {
public:
    ~CHttpJob() override = default;
    // Serves the one request of the connection (see http_job.cpp). Returns the result of closing the
    // socket, or that of the receive that ended the request early.
    int Run() override;

    unsigned m_nNotifyMsg = 0;
    NotifyTarget* m_hNotifyWnd = nullptr;
    sockaddr_in m_peer{};
    Socket m_socket;
    // Declared after m_socket, so that it is given back before the socket is closed.
    ConnectionSlot m_slot;
    std::chrono::steady_clock::time_point m_tAccepted = std::chrono::steady_clock::now();
    ConnectionLimits m_limits;
    // Receives files under /send/ (see ServerOptions::receiving); null: /send/ is any other path.
    ReceivingDesk* m_pReceiving = nullptr;

private:
    // Ends the connection once: gives the slot back and closes the socket (after the answer has left,
    // see CloseConnection). Returns the result of that close, again on every later call.
    int FinishConnection();

    // Sends the shared file at `path` whose row noted `noted`, with one "FILE " notification (naming
    // `path`) per chunk; or the not-found text when OpenSharedFile refuses it (missing, not a regular
    // file, or not the noted file nor its owner's renewal). `buffer` is the request's head buffer,
    // reused for the texts.
    // A row's path that is a folder is sent as SendArchive sends it.
    void SendFile(const std::string& path, const FileIdentity& noted, const std::string& name,
                  const RequestHead& head, const char* dotted, char* buffer);

    // Sends the shared folder at `path`, listed as `name`, as one ZIP archive (archive_job.cpp), with one
    // "ARCHIVE " text and then "FILE " texts as for a file; or the busy text when kMaxArchiveSends run or
    // the program is short of descriptors, or the not-found text when the folder is over the archive's
    // bounds. Returns false, having sent nothing, when `path` is no folder that may be shared.
    bool SendArchive(const std::string& path, const std::string& name, const RequestHead& head,
                     const char* dotted, char* buffer);

    int m_nCloseResult = 0;
};
