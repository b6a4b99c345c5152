// A private D-Bus session bus for one test program: a dbus-daemon of its own on a socket in a folder of
// its own, with no service files (so nothing is started on demand), ended by its PID. Start it before
// any thread: it forks.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// The dbus-daemon the build found, "" when none; looked up on PATH when the build does not say.
#ifndef HALVANE_DBUS_DAEMON
#define HALVANE_DBUS_DAEMON "dbus-daemon"
#endif

class PrivateSessionBus {
public:
    // Starts the daemon and waits until it listens; Address() is empty when it could not be started.
    PrivateSessionBus() {
        if (HALVANE_DBUS_DAEMON[0] == '\0') {
            return;
        }
        char dir[] = "/tmp/halvane-bus-XXXXXX";
        if (::mkdtemp(dir) == nullptr) {
            return;
        }
        m_dir = dir;
        const std::string config = m_dir + "/bus.conf";
        std::ofstream(config)
            << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:path="
            << m_dir << "/bus</listen><auth>EXTERNAL</auth>"
            << "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
               "<allow eavesdrop=\"true\"/><allow own=\"*\"/>"
               "</policy></busconfig>\n";
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) {
            return;
        }
        const std::string configArg = "--config-file=" + config;
        m_pid = ::fork();
        if (m_pid == 0) {
            // Ends with the test program, also when that one dies without running destructors.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::dup2(out[1], 1);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 2);
            ::execlp(HALVANE_DBUS_DAEMON, "dbus-daemon", configArg.c_str(), "--nofork", "--nopidfile",
                     "--print-address=1", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        if (m_pid < 0) {
            ::close(out[0]);
            return;
        }
        // The address is printed once the socket listens.
        std::FILE* printed = ::fdopen(out[0], "r");
        char line[512] = {};
        if (std::fgets(line, sizeof line, printed) != nullptr) {
            m_address = line;
            while (!m_address.empty() && (m_address.back() == '\n' || m_address.back() == '\r')) {
                m_address.pop_back();
            }
        }
        std::fclose(printed);
    }
    ~PrivateSessionBus() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (!m_dir.empty()) {
            std::filesystem::remove_all(m_dir);
        }
    }
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    const std::string& Address() const { return m_address; }

private:
    std::string m_dir;
    std::string m_address;
    pid_t m_pid = -1;
};
