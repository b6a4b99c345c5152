/*
 * Runs another program with its standard input and output on pipes, trades text lines with it and
 * collects its end. The constructor leaves m_pid at -1 when a pipe or the spawn fails, so a caller
 * asks Started() before the rest. ReadLine gathers raw bytes in m_buffer and hands out one line
 * per call. Wait reaps the child and sets m_status, which later waits and the destructor look at
 * first.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "client_conn.h"

extern char** environ;

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
    int toChild[2], fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0)
        return;
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 lose close-on-exec, so 0 and 1 survive the exec while the original
    // pipe ends close.
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    // The child starts with no signal blocked, whatever this thread blocks.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    // SIGPIPE is ignored here (a child that ends early must not end the soak); the child gets its own.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &pipe);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // A failed spawn leaves m_pid unspecified, hence the reset that Started() relies on.
    if (::posix_spawn(&m_pid, args[0], &actions, &attr, args.data(), environ) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    // Had we kept the child's write end open, ReadLine would not see the end of its output.
    m_in = toChild[1];
    m_out = fromChild[0];
    if (m_pid > 0)
        m_pidfd = static_cast<int>(::syscall(SYS_pidfd_open, m_pid, 0));
}

ChildProcess::~ChildProcess() {
    // Once reaped, the pid may belong to another process, so a known status rules out the kill.
    if (m_pid > 0 && m_status < 0) {
        ::kill(m_pid, SIGKILL);
        Wait(std::chrono::seconds(30));
    }
    for (const int fd : {m_in, m_out, m_pidfd})
        if (fd >= 0)
            ::close(fd);
}

bool ChildProcess::ReadLine(std::string& line, std::chrono::milliseconds wait) {
    const auto deadline = SoakClock::now() + wait;
    for (;;) {
        // One read can bring several lines: "a\nb\n" gives "a" now and leaves "b\n" for the next
        // call, which then needs no poll.
        const auto lf = m_buffer.find('\n');
        if (lf != std::string::npos) {
            line = m_buffer.substr(0, lf);
            m_buffer.erase(0, lf + 1);
            return true;
        }
        // Recomputed each round, so bytes trickling in without an LF do not extend the wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SoakClock::now());
        pollfd p{m_out, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            return false;
        char buffer[4096];
        const ssize_t n = ::read(m_out, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        m_buffer.append(buffer, static_cast<std::size_t>(n));
    }
}

void ChildProcess::WriteLine(const std::string& line) {
    const std::string text = line + "\n";
    [[maybe_unused]] const ssize_t n = ::write(m_in, text.data(), text.size());
}

bool ChildProcess::Wait(std::chrono::milliseconds wait) {
    if (m_status >= 0)
        return true;
    // The pidfd becomes readable the moment the child ends, so the time taken is that of its end.
    pollfd p{m_pidfd, POLLIN, 0};
    if (m_pidfd >= 0 && ::poll(&p, 1, static_cast<int>(wait.count())) <= 0)
        return false;
    m_endedNs = MonotonicNs();
    int status = 0;
    if (::waitpid(m_pid, &status, 0) != m_pid)
        return false;
    // An exit with 3 gives 3, a death by SIGKILL (9) gives 137. Neither is negative, so -1 keeps
    // meaning "not reaped".
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}
