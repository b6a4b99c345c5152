/*
 * Keeps two list files under constant reading on a thread and counts in the tally each read that
 * finds a wrong state. The constructor builds the sets of allowed lines and starts Loop, which
 * passes both files to Check until the destructor stops it. Check reads the bytes afresh and
 * leaves the verdict to CheckListText, which keeps no state and can be called without a watcher.
 */
#include "list_watcher.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>

#include "sharing/list_files.h"

namespace {

// The whole file, read as another program would: open, read to the end, close. Empty when missing.
bool ReadWhole(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    // Zero means the end was reached; a read error leaves n at -1, so bytes cut short by an error
    // are never judged as a whole file.
    return n == 0;
}

}  // namespace

std::string CheckListText(const std::string& bytes, const std::set<std::string>& possible,
                          const std::string& prefix) {
    if (!bytes.starts_with(prefix))
        return "does not begin with the lines that never change";
    if (!bytes.empty() && !bytes.ends_with("\r\n"))
        return "last line not ended by CR LF";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The index guards keep both neighbours inside the text. In "a\nb\r\n" the LF at byte 1
        // follows 'a', so byte 1 is reported.
        const bool loneCr = bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n');
        const bool loneLf = bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r');
        if (loneCr || loneLf)
            return "a line end other than CR LF at byte " + std::to_string(i);
    }
    for (const std::string& line : SplitListLines(bytes)) {
        if (!possible.contains(line))
            return "a line the window never writes: " + line.substr(0, 120);
    }
    return {};
}

// The thread is the last member declared, so the line sets and the stop flag exist before Loop
// first uses them.
ListWatcher::ListWatcher(const Scenario& scenario, Tally& tally)
    : m_scenario(scenario),
      m_tally(tally),
      m_userLines(scenario.PossibleUserLines()),
      m_fileLines(scenario.PossibleFileLines()),
      m_thread([this] { Loop(); }) {}

ListWatcher::~ListWatcher() {
    // Set before the join, which would otherwise wait forever.
    m_bStop = true;
    m_thread.join();
}

void ListWatcher::Loop() {
    const std::string userPrefix = m_scenario.InitialUserText();
    const std::string filePrefix = m_scenario.InitialFileText();
    while (!m_bStop) {
        Check("user.txt", m_userLines, userPrefix);
        Check("file.txt", m_fileLines, filePrefix);
        // A reader's rhythm, so that the watcher does not take a core from the server.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void ListWatcher::Check(const std::string& name, const std::set<std::string>& possible,
                        const std::string& prefix) {
    std::string bytes;
    const bool read = ReadWhole(m_scenario.appDir + "/" + name, bytes);
    const std::string wrong = read ? CheckListText(bytes, possible, prefix) : "cannot be read";
    // Counted for failed reads too, so the FAIL count is a share of this one.
    m_tally.Add("watch.reads");
    if (!wrong.empty()) {
        m_tally.Add("watch.FAIL_reads");
        m_tally.Sample(name + ": " + wrong);
    }
}
