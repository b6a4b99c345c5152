// A running server on an ephemeral loopback port, files in a temporary folder, clients that connect from
// any 127.0.0.x address, and a receiver that records the notifications.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/notify.h"
#include "platform/socket.h"
#include "server/listener.h"
#include "sharing/notify_text.h"
#include "sharing/published_tables.h"
#include "test_util.h"

// The answers as a client must receive them, written out byte for byte here rather than taken from the
// server's code, so that a changed byte anywhere in them fails.
inline const std::string kChallenge =
    "HTTP/1.0 401 Unauthorized\r\nServer: WWW\r\nWWW-Authenticate: Basic realm=\"Please input your "
    "authentication information and press enter.\"\r\nCache-control: no-cache\r\n\r\n";
inline const std::string kWaitingPage =
    "HTTP/1.0 200 OK\r\n\r\nYour authentication information has been sent out, please wait for a while "
    "and refresh this page or click <a href=/ >here</a>. <hr><b>";
inline const std::string kListHead = "HTTP/1.0 200 OK\r\n\r\n";
inline const std::string kNotFound = "HTTP/1.0 404 Resource not found\r\n\r\n";
inline const std::string kBusy = "too many connections, please try later.";
inline const std::string kMisdirected =
    "HTTP/1.0 421 Misdirected Request\r\nContent-Type: text/plain\r\nContent-Length: 97\r\n"
    "Cache-Control: no-store\r\n\r\nThis computer does not answer for that name: open it by the address or "
    "name its owner gave you.\r\n";
inline const std::string kBadHost =
    "HTTP/1.0 400 Bad Request\r\nContent-Type: text/plain\r\nContent-Length: 55\r\n"
    "Cache-Control: no-store\r\n\r\nBad request: the Host line must name one host[:port].\r\n";

// The head of a whole-file answer, with `disposition` the parameters of its Content-Disposition line.
inline std::string WholeFileHead(std::int64_t size, const std::string& disposition) {
    return "HTTP/1.0 200 OK\r\nAccept-Ranges: bytes\r\nContent-Length: " + std::to_string(size) +
           "\r\nContent-Type: application/octet-stream\r\nContent-Disposition: attachment; " + disposition +
           "\r\n\r\n";
}

// The head of an answer from byte `from` to the end of a file of `size` bytes.
inline std::string PartialFileHead(std::int64_t size, std::int64_t from, const std::string& disposition) {
    return "HTTP/1.0 206 Partial Content\r\nAccept-Ranges: bytes\r\nContent-Length: " +
           std::to_string(size - from) + "\r\nContent-Range: bytes " + std::to_string(from) + "-" +
           std::to_string(size - 1) + "/" + std::to_string(size) +
           "\r\nContent-Type: application/octet-stream\r\nContent-Disposition: attachment; " + disposition +
           "\r\n\r\n";
}

// Records every text; a test may hold workers inside Deliver through `hook`.
class RecordingReceiver : public NotifyTarget {
public:
    long Deliver(unsigned msg, const char* text) override {
        std::function<void(const std::string&)> hook;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_texts.emplace_back(text);
            m_msgs.push_back(msg);
            hook = m_hook;
        }
        m_changed.notify_all();
        if (hook)
            hook(text);
        return 0;
    }
    std::vector<std::string> Texts() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_texts;
    }
    std::vector<unsigned> Messages() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_msgs;
    }
    // Waits until `count` texts have arrived (at most 10 s).
    bool WaitFor(std::size_t count) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_texts.size() >= count; });
    }
    void SetHook(std::function<void(const std::string&)> hook) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hook = std::move(hook);
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_texts;
    std::vector<unsigned> m_msgs;
    std::function<void(const std::string&)> m_hook;
};

// A client connection from a chosen loopback source address.
class Client {
public:
    Client(std::uint16_t port, const char* source)
        : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, source, &local.sin_addr);
        EXPECT_EQ(::bind(m_socket.Get(), reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(port);
        ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        EXPECT_EQ(::connect(m_socket.Get(), reinterpret_cast<sockaddr*>(&server), sizeof server), 0);
        const timeval limit{20, 0};  // a hung server fails the test instead of hanging it
        ::setsockopt(m_socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    }
    void Send(const std::string& bytes) {
        ASSERT_EQ(SendAll(m_socket.Get(), bytes.data(), bytes.size()), (ssize_t)bytes.size());
    }
    // Everything until the server closes.
    std::string ReadAll() {
        std::string all;
        char buffer[65536];
        ssize_t n;
        while ((n = ::recv(m_socket.Get(), buffer, sizeof buffer, 0)) > 0)
            all.append(buffer, n);
        m_lastError = n < 0 ? errno : 0;
        return all;
    }
    // Up to `count` bytes.
    std::string Read(std::size_t count) {
        std::string some;
        char buffer[65536];
        while (some.size() < count) {
            const ssize_t n = ::recv(m_socket.Get(), buffer, std::min(sizeof buffer, count - some.size()), 0);
            if (n <= 0)
                break;
            some.append(buffer, n);
        }
        return some;
    }
    int LastError() const { return m_lastError; }
    Socket& Get() { return m_socket; }

private:
    Socket m_socket;
    int m_lastError = 0;
};

class ServerTest : public testing::Test {
protected:
    void SetUp() override {
        m_dir = MakeTestDir("halvane-test");
        PublishSharedFiles({});
        PublishAllowedAddrs({});
        ServerOptions options;
        options.port = 0;
        options.fallbackPort = 0;
        options.limits = Limits();
        options.receiving = Receiving();
        char urls[URL_LIST_SIZE] = {};
        StartServer(urls, &m_receiver, WM_SERVER_NOTIFY, options);
        m_port = GetServerStatus().port;
        ASSERT_NE(m_port, 0);
    }
    void TearDown() override {
        EXPECT_TRUE(StopServer(std::chrono::seconds(10)));
        PublishSharedFiles({});
        PublishAllowedAddrs({});
        std::filesystem::remove_all(m_dir);
    }
    virtual ConnectionLimits Limits() const { return {}; }
    // Where files sent under /send/ go; none unless a test receives.
    virtual ReceivingDesk* Receiving() { return nullptr; }

    std::string MakeFile(const std::string& name, std::size_t size) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
        return MakeFileWith(name, bytes).second;
    }
    std::pair<std::string, std::string> MakeFileWith(const std::string& name, const std::string& bytes) {
        const std::string path = (m_dir / name).string();
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return {path, bytes};
    }
    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }
    static std::uint32_t Addr(const char* dotted) { return ::inet_addr(dotted); }

    // One request from `source`, the whole answer.
    std::string Exchange(const std::string& request, const char* source) {
        Client client(m_port, source);
        client.Send(request);
        return client.ReadAll();
    }

    RecordingReceiver m_receiver;
    std::filesystem::path m_dir;
    std::uint16_t m_port = 0;
};
