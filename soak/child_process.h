// A process the soak starts and speaks to by lines: its standard input and output are pipes to us.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

class ChildProcess {
public:
    // Starts `argv[0]` with `argv`; the environment is ours. Check Started().
    explicit ChildProcess(const std::vector<std::string>& argv);
    // Kills a child still running and waits for it: nothing the soak starts outlives it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return m_pid > 0; }
    pid_t Pid() const { return m_pid; }
    // The next line of its output (without the LF), waiting at most `wait`; false at its end or time-out.
    bool ReadLine(std::string& line, std::chrono::milliseconds wait);
    void WriteLine(const std::string& line);
    // Waits at most `wait` for its end; returns whether it ended. Its status and the monotonic time at
    // which the wait saw it end are kept.
    bool Wait(std::chrono::milliseconds wait);
    int ExitStatus() const { return m_status; }
    std::int64_t EndedNs() const { return m_endedNs; }

private:
    pid_t m_pid = -1;
    int m_in = -1;   // its standard input, our end
    int m_out = -1;  // its standard output, our end
    int m_pidfd = -1;
    std::string m_buffer;
    int m_status = -1;
    std::int64_t m_endedNs = 0;
};
