// Named counts and the first few failure samples, filled by many threads at once.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class Tally {
public:
    void Add(const std::string& key, std::int64_t n = 1);
    // Keeps the larger of the value held and `n`.
    void Max(const std::string& key, std::int64_t n);
    std::int64_t Get(const std::string& key) const;
    std::map<std::string, std::int64_t> All() const;
    // Keeps the first 20 samples of what went wrong.
    void Sample(const std::string& what);
    std::vector<std::string> Samples() const;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::int64_t> m_counts;
    std::vector<std::string> m_samples;
};
