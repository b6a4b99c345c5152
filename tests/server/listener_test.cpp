// The listener on its real ports, in a network namespace of the test's own.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "netns.h"
#include "server/runtime.h"
#include "server_fixture.h"

namespace {

// The local ports of every TCP socket listening in this network namespace, from the kernel's table.
std::set<unsigned> ListeningPorts() {
    std::ifstream table("/proc/self/net/tcp");
    std::string line;
    std::getline(table, line);  // the column names
    std::set<unsigned> ports;
    while (std::getline(table, line)) {
        // "  sl  local_address rem_address   st ...": "0: 00000000:0050 00000000:0000 0A ..."
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        if (state == "0A") {  // TCP_LISTEN
            ports.insert(std::stoul(local.substr(local.find(':') + 1), nullptr, 16));
        }
    }
    return ports;
}

// Holds a port as another program would: bound and listening.
Socket HoldPort(std::uint16_t port) {
    Socket s = CreateTcpSocket();
    EXPECT_EQ(BindAnyPort(s.Get(), port), 0);
    EXPECT_EQ(::listen(s.Get(), 1), 0);
    return s;
}

class ListenerTest : public testing::Test {
protected:
    void SetUp() override { PublishAllowedAddrs({}); }
    void TearDown() override { EXPECT_TRUE(StopServer(std::chrono::seconds(10))); }
    std::string Start() {
        char urls[URL_LIST_SIZE] = {};
        StartServer(urls, &m_receiver, WM_SERVER_NOTIFY);
        return urls;
    }
    RecordingReceiver m_receiver;
};

TEST_F(ListenerTest, ListensOnPort80) {
    // Only loopback is up in the namespace, and it is left out of the public URLs.
    EXPECT_EQ(Start(), "");
    EXPECT_EQ(GetServerStatus().port, 80);
    Client client(80, "127.0.0.2");
    client.Send("GET / HTTP/1.0\r\n\r\n");
    EXPECT_EQ(client.ReadAll(), kChallenge);
}

TEST_F(ListenerTest, RestartBindsPort80AgainAtOnce) {
    Start();
    {
        Client client(80, "127.0.0.2");
        client.Send("GET / HTTP/1.0\r\n\r\n");
        EXPECT_EQ(client.ReadAll(), kChallenge);
    }
    // The server closed first, so its side of that connection waits in TIME_WAIT.
    ASSERT_TRUE(StopServer(std::chrono::seconds(10)));
    Start();
    EXPECT_EQ(GetServerStatus().port, 80);
}

TEST_F(ListenerTest, FallsBackTo81WhenAnotherProgramHolds80) {
    Socket holder = HoldPort(80);
    Start();
    EXPECT_EQ(GetServerStatus().port, 81);
    Client client(81, "127.0.0.2");
    client.Send("GET / HTTP/1.0\r\n\r\n");
    EXPECT_EQ(client.ReadAll(), kChallenge);
}

TEST_F(ListenerTest, BothPortsHeldLeavesTheServerDeadWithAReason) {
    Socket holder80 = HoldPort(80);
    Socket holder81 = HoldPort(81);
    EXPECT_EQ(Start(), "");
    EXPECT_EQ(GetServerStatus().port, 0);
    EXPECT_EQ(GetServerStatus().error, EADDRINUSE);
    // The namespace is the test's own: the holders are all that may listen in it.
    EXPECT_EQ(ListeningPorts(), (std::set<unsigned>{80, 81}));
    // The accept thread has ended, and with it the pool's worker.
    EXPECT_TRUE(Runtime().WaitForThreads(std::chrono::seconds(10)));
}

}  // namespace

int main(int argc, char** argv) {
    // Ports 80 and 81 and the list of listening sockets are the namespace's own, or the tests cannot run.
    if (!EnterPrivateNetwork()) {
        std::fprintf(stderr, "SKIP: the listener tests need a network namespace of their own\n");
        return kSkipExitCode;
    }
    testing::InitGoogleTest(&argc, argv);
    return RunAllTestsReportingSkips();
}
