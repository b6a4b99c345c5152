// The file list's "Sent" column drawn as a bar of Sent / Size behind its figure ("512.0 MiB, 73 %"),
// and a tooltip over each row with a count: the figure, the rate and the time left. The cells keep
// their text (the byte count); this only draws them. GUI thread only.
#pragma once

#include <QCoreApplication>
#include <QStyledItemDelegate>
#include <QTimer>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sharing/transfer_progress.h"

class ListView;

// The tooltip of a row whose "Sent" cell holds `sent`: the figure, to whom, whether it runs, its rate
// and the time left, and, while the bar is short of full, that a resumed download counts only what
// this connection sent.
std::string ProgressTip(std::int64_t sent, std::optional<std::int64_t> size, std::string_view remote,
                        bool running, std::optional<double> rate);

class TransferProgressView : public QStyledItemDelegate {
    Q_DECLARE_TR_FUNCTIONS(TransferProgressView)

public:
    // Draws `list`'s "Sent" column and answers its tooltips; parented to the list. `clock` gives the
    // times of the texts (tests set their own).
    explicit TransferProgressView(ListView& list,
                                  TransferRates::Clock clock = std::chrono::steady_clock::now);

    // A "FILE " text set the row's count to `sent`. Cheap and allocation-free: the list repaints on its
    // own timer.
    void OnSent(int row, std::int64_t sent) { m_rates.OnSent(row, sent); }

    // The row's tooltip; empty when its "Sent" cell holds no count.
    std::string ToolTipFor(int row) const;

    const TransferRates& Rates() const { return m_rates; }
    // Replaces the clock (tests deliver texts at times of their own).
    void SetClock(TransferRates::Clock clock) { m_rates.SetClock(std::move(clock)); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void RepaintWhenStopped(int row) const;

    ListView& m_list;
    QWidget* m_viewport;  // the list's, which outlives this view
    TransferRates m_rates;
    // Repaints the list when its earliest running row stops counting as running, which no text marks.
    mutable QTimer m_stopped;
};
