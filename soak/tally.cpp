/*
 * Keeps counts and samples under one mutex, taken by each method for its whole body; All() and
 * Samples() return copies, so callers read them without the lock.
 */
#include "tally.h"

#include <algorithm>

void Tally::Add(const std::string& key, std::int64_t n) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_counts[key] += n;
}

void Tally::Max(const std::string& key, std::int64_t n) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A new key starts at 0, so a negative `n` never shows.
    std::int64_t& held = m_counts[key];
    held = std::max(held, n);
}

std::int64_t Tally::Get(const std::string& key) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Looks up with find, because operator[] would insert the missing key.
    const auto it = m_counts.find(key);
    return it == m_counts.end() ? 0 : it->second;
}

std::map<std::string, std::int64_t> Tally::All() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_counts;
}

void Tally::Sample(const std::string& what) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_samples.size() < 20)
        m_samples.push_back(what);
}

std::vector<std::string> Tally::Samples() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_samples;
}
