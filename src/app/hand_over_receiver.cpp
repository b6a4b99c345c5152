#include "app/hand_over_receiver.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/socket.h"

struct HandOverReceiver::Peer {
    Socket socket;
    std::string bytes;
    std::unique_ptr<QSocketNotifier> notifier;
    std::unique_ptr<QTimer> timer;
};

HandOverReceiver::HandOverReceiver(int listenFd, Handler handler, QObject* parent, int peerTimeMs)
    : QObject(parent), m_listen(listenFd), m_handler(std::move(handler)), m_peerTimeMs(peerTimeMs) {
    if (m_listen < 0) {
        return;
    }
    m_notifier = new QSocketNotifier(m_listen, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { Accept(); });
}

HandOverReceiver::~HandOverReceiver() = default;

void HandOverReceiver::Accept() {
    for (;;) {
        Socket socket(::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!socket.IsOpen()) {
            return;
        }
        // The socket's mode already keeps other users out; the kernel's word on the peer makes sure.
        ucred peer{};
        socklen_t length = sizeof peer;
        if (::getsockopt(socket.Get(), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 ||
            peer.uid != ::getuid() || m_peers.size() >= kMaxPeers) {
            continue;
        }
        auto entry = std::make_unique<Peer>();
        Peer* p = entry.get();
        p->socket = std::move(socket);
        p->notifier = std::make_unique<QSocketNotifier>(p->socket.Get(), QSocketNotifier::Read);
        connect(p->notifier.get(), &QSocketNotifier::activated, this, [this, p] { Read(p); });
        p->timer = std::make_unique<QTimer>();
        p->timer->setSingleShot(true);
        connect(p->timer.get(), &QTimer::timeout, this, [this, p] { Drop(p); });
        p->timer->start(m_peerTimeMs);
        m_peers.push_back(std::move(entry));
    }
}

void HandOverReceiver::Read(Peer* peer) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::recv(peer->socket.Get(), buffer, sizeof buffer, 0);
        if (n > 0) {
            if (peer->bytes.size() + static_cast<std::size_t>(n) > kMaxHandOverSize) {
                Drop(peer);
                return;
            }
            peer->bytes.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            return;
        }
        break;
    }
    // The sender has said all (or hung up): a whole message is taken, anything else is not answered.
    if (const std::optional<HandOver> message = ParseHandOver(peer->bytes)) {
        // The handler may run a nested event loop: nothing may drop the peer meanwhile.
        peer->notifier->setEnabled(false);
        peer->timer->stop();
        if (const std::optional<std::size_t> leftOut = m_handler(*message)) {
            const std::string answer = FormatHandOverAnswer(*leftOut);
            SendNoSignal(peer->socket.Get(), answer.data(), answer.size());
        }
    }
    Drop(peer);
}

void HandOverReceiver::Drop(Peer* peer) {
    const auto it =
        std::find_if(m_peers.begin(), m_peers.end(), [peer](const auto& p) { return p.get() == peer; });
    if (it == m_peers.end()) {
        return;
    }
    // The notifier or timer whose signal called this is still on the stack: those two go later.
    Peer& gone = **it;
    gone.notifier->setEnabled(false);
    gone.timer->stop();
    gone.notifier.release()->deleteLater();
    gone.timer.release()->deleteLater();
    m_peers.erase(it);
}
