// The running program's end of the hand-over: takes the messages of later starts over the same lists
// from the local socket that InstanceClaim listens on.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/handover.h"

class QSocketNotifier;

class HandOverReceiver : public QObject {
public:
    // Takes the files of a message; returns how many it left out (a full list), which the answer carries,
    // or nullopt when the message is refused (a --quit that the owner declined): the sender is then cut
    // off unanswered.
    using Handler = std::function<std::optional<std::size_t>(const HandOver& message)>;

    // Accepts on `listenFd` (a non-blocking listening local socket that the caller owns and keeps open
    // while this object lives) and calls `handler` on this (the GUI) thread with every whole message
    // from a process of the same user; the sender is answered once the handler has returned. A peer
    // that sends more than kMaxHandOverSize bytes, anything but a message, or nothing whole within its
    // time is cut off unanswered; at most kMaxPeers are served at once.
    // `peerTimeMs`: how long a peer may take to send its whole message.
    HandOverReceiver(int listenFd, Handler handler, QObject* parent = nullptr, int peerTimeMs = kPeerTimeMs);
    ~HandOverReceiver() override;
    HandOverReceiver(const HandOverReceiver&) = delete;
    HandOverReceiver& operator=(const HandOverReceiver&) = delete;

    static constexpr std::size_t kMaxPeers = 8;
    static constexpr int kPeerTimeMs = 5000;

private:
    struct Peer;
    void Accept();
    void Read(Peer* peer);
    void Drop(Peer* peer);

    int m_listen;
    Handler m_handler;
    int m_peerTimeMs;
    QSocketNotifier* m_notifier = nullptr;
    std::vector<std::unique_ptr<Peer>> m_peers;
};
