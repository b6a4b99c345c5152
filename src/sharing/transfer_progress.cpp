/*
 * Turns byte counts into what a progress cell shows, and the arrival times of counts into rates.
 * ScaleBytes, ParseCount and FigureOf depend on their arguments alone, while TransferRates keeps
 * one Row per list row, found by its index. OnSent stamps marks with the injected clock and the
 * queries compare them with that clock's present time, so a row stops running without any call.
 * The list's insertions and removals must be reported before the next OnSent, or marks stay under
 * the wrong row.
 */
#include "sharing/transfer_progress.h"

#include <cmath>

namespace {

using std::chrono::steady_clock;

}  // namespace

ScaledBytes ScaleBytes(std::int64_t bytes) {
    if (bytes < 1024) {
        return {static_cast<double>(bytes), 0};
    }
    // 1048575 bytes start as 1023.999 KiB; the loop makes them 1.0 MiB.
    ScaledBytes scaled{static_cast<double>(bytes) / 1024, 1};
    // Promoted where one decimal would round up to 1024.0.
    while (scaled.value >= 1023.95 && scaled.unit < kLargestByteUnit) {
        scaled.value /= 1024;
        ++scaled.unit;
    }
    return scaled;
}

std::optional<std::int64_t> ParseCount(std::string_view text) {
    // A loop of its own rather than from_chars, which costs a hundred instructions more for every
    // 64 KiB sent. Eighteen digits cannot overflow and are far beyond any file.
    if (text.empty() || text.size() > 18) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

ProgressFigure FigureOf(std::int64_t sent, std::optional<std::int64_t> size) {
    ProgressFigure figure;
    if (!size) {
        return figure;
    }
    // For counts from zero up, a size of 0 ends here, before the divisions below; 0 of 0 is
    // complete.
    if (sent >= *size) {
        figure.fraction = 1;
        figure.complete = sent == *size;
        if (figure.complete) {
            figure.percent = 100;
        }
        return figure;
    }
    figure.fraction = static_cast<double>(sent) / static_cast<double>(*size);
    // Long double holds any 64-bit count exactly; rounded down, and never 100 short of complete.
    const auto percent = static_cast<int>(std::floor(100.0L * sent / *size));
    figure.percent = percent > 99 ? 99 : percent;
    return figure;
}

TransferRates::TransferRates(Clock clock) : m_clock(std::move(clock)) {}

void TransferRates::OnSent(int row, std::int64_t sent) {
    if (row < 0) {
        return;
    }
    if (static_cast<std::size_t>(row) >= m_rows.size()) {
        m_rows.resize(static_cast<std::size_t>(row) + 1);
    }
    Row& r = m_rows[static_cast<std::size_t>(row)];
    const Mark now{m_clock(), sent};
    // A count that goes back, or one after a pause, belongs to another download of the same file.
    if (!r.seen || sent < r.last.sent || now.at - r.last.at >= kRunningFor) {
        // Three equal marks give Rate a span of zero, hence no rate until a later text.
        r = {true, now, now, now};
        return;
    }
    r.last = now;
    // With texts at 0, 1.0, 1.5 and 2.1 s, the rate at 1.5 s is taken from 0, and at 2.1 s from
    // 1.0.
    if (now.at - r.recent.at >= std::chrono::seconds(1)) {
        r.older = r.recent;
        r.recent = now;
    }
}

void TransferRates::RowsInserted(int first, int count) {
    if (first < 0 || count <= 0 || static_cast<std::size_t>(first) > m_rows.size()) {
        return;
    }
    m_rows.insert(m_rows.begin() + first, static_cast<std::size_t>(count), Row{});
}

void TransferRates::RowsRemoved(int first, int count) {
    if (first < 0 || count <= 0 || static_cast<std::size_t>(first) >= m_rows.size()) {
        return;
    }
    // m_rows reaches only to the highest row heard of, so the list may remove rows beyond its end.
    const std::size_t end = std::min(m_rows.size(), static_cast<std::size_t>(first) + count);
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + static_cast<std::ptrdiff_t>(end));
}

void TransferRates::Clear() {
    m_rows.clear();
}

std::optional<steady_clock::time_point> TransferRates::RunningUntil(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size() || !m_rows[row].seen) {
        return std::nullopt;
    }
    const steady_clock::time_point until = m_rows[row].last.at + kRunningFor;
    // Exactly at `until` the row has stopped, matching the >= in OnSent that starts it afresh.
    return m_clock() < until ? std::optional(until) : std::nullopt;
}

bool TransferRates::IsRunning(int row) const {
    return RunningUntil(row).has_value();
}

std::optional<double> TransferRates::Rate(int row) const {
    if (!IsRunning(row)) {
        return std::nullopt;
    }
    // IsRunning has already checked the index.
    const Row& r = m_rows[static_cast<std::size_t>(row)];
    const std::chrono::duration<double> span = r.last.at - r.older.at;
    if (span.count() <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(r.last.sent - r.older.sent) / span.count();
}
