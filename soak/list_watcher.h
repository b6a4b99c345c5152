// Reads file.txt and user.txt over and over while the operator changes the lists, as another program
// (or the next start) would: every read must be a whole file of CR LF lines that the window could
// have written, with the lines that never change in their place.
#pragma once

#include <atomic>
#include <set>
#include <string>
#include <thread>

#include "scenario.h"
#include "tally.h"

class ListWatcher {
public:
    // Starts reading at once, on a thread of its own; counts go to `tally` as "watch.*".
    ListWatcher(const Scenario& scenario, Tally& tally);
    // Stops and joins.
    ~ListWatcher();
    ListWatcher(const ListWatcher&) = delete;
    ListWatcher& operator=(const ListWatcher&) = delete;

private:
    void Loop();
    void Check(const std::string& name, const std::set<std::string>& possible, const std::string& prefix);

    const Scenario& m_scenario;
    Tally& m_tally;
    const std::set<std::string> m_userLines;
    const std::set<std::string> m_fileLines;
    std::atomic<bool> m_bStop{false};
    std::thread m_thread;
};

// Checks one whole list file's bytes: CR LF line ends throughout, every line in `possible`, the text
// beginning with `prefix`. Returns what is wrong, or "" when nothing is.
std::string CheckListText(const std::string& bytes, const std::set<std::string>& possible,
                          const std::string& prefix);
