// How far a download has come and how fast it moves, from the "Sent" and "Size" cells of the file list
// and the times at which the server's "FILE " texts arrive. No Qt: the view that draws it is
// progress_view.h.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// A row counts as running while its latest "FILE " text is younger than this.
inline constexpr std::chrono::seconds kRunningFor{2};

// A byte count scaled for people, in binary units with one decimal: `unit` 0 is bytes (`value` the count
// itself), 1 KiB, 2 MiB and so on to 6 EiB, promoted where one decimal would round up to 1024.0. The
// window words it in the desktop's language (app/units.h): "512 B", "1.5 KiB", "512.0 MiB".
struct ScaledBytes {
    double value = 0;
    int unit = 0;
};
inline constexpr int kLargestByteUnit = 6;
ScaledBytes ScaleBytes(std::int64_t bytes);

// A cell's decimal count, or nothing when the cell holds anything else (empty, a sign, letters).
std::optional<std::int64_t> ParseCount(std::string_view text);

// What the "Sent" cell shows: the bar's filled part (0..1) and the figures drawn over it, which the window
// words: the count, and the percentage where there is one ("512.0 MiB, 73 %"; a narrow column "73 %").
struct ProgressFigure {
    double fraction = 0;
    bool complete = false;       // Sent equals Size
    std::optional<int> percent;  // none without a size, or with a count beyond it
};

// `sent` of `size` bytes. A size that cannot be read (nullopt) gives no bar, only the count; a count
// beyond the size (the file grew after it was listed) a full bar without a percentage. The percentage
// is rounded down, so 100 means complete.
ProgressFigure FigureOf(std::int64_t sent, std::optional<std::int64_t> size);

// The times at which each row of the file list last moved, for its rate. Rows are counted as the list
// counts them; the owner keeps them in step with the list (RowsInserted, RowsRemoved). GUI thread.
class TransferRates {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit TransferRates(Clock clock);

    // The row's count became `sent`. Allocates nothing for a row the list already had: this runs for
    // every 64 KiB of every download while its worker waits.
    void OnSent(int row, std::int64_t sent);

    void RowsInserted(int first, int count);
    void RowsRemoved(int first, int count);
    void Clear();

    // Whether the row had a "FILE " text within kRunningFor.
    bool IsRunning(int row) const;
    // When the row stops counting as running; nothing when it is not running.
    std::optional<std::chrono::steady_clock::time_point> RunningUntil(int row) const;
    // Bytes per second over the last one to two seconds of a running row; nothing when it is not running
    // or has had only one text since it started.
    std::optional<double> Rate(int row) const;

    std::chrono::steady_clock::time_point Now() const { return m_clock(); }
    void SetClock(Clock clock) { m_clock = std::move(clock); }

private:
    struct Mark {
        std::chrono::steady_clock::time_point at{};
        std::int64_t sent = 0;
    };
    struct Row {
        bool seen = false;
        Mark last;    // the latest text
        Mark older;   // the rate is taken from here to `last`
        Mark recent;  // becomes `older` once a second has passed since it was taken
    };

    Clock m_clock;
    std::vector<Row> m_rows;
};
