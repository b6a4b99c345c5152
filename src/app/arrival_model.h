// The files one address sends, as rows of a model for one view: the files of accepted batches arriving,
// with the figure of each one's bar, then the files that arrived. A batch of a thousand files is a
// thousand rows of plain data: adding, drawing and ending it costs the window's thread what the rows on
// screen cost, whatever the batch's size. GUI thread only.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "receiving/receiving_desk.h"

// What a file's bar shows: how far it is, per mille (a size goes far beyond a bar's int), and its text.
struct BarFigure {
    int perMille = 0;
    QString text;
};

class ArrivalModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { kName, kSize, kReceived, kColumns };
    // The bar's per mille for an arriving file's kReceived cell; no value for an arrived file.
    static constexpr int kPerMilleRole = Qt::UserRole;
    // The most arrived files shown: an address accepted until the end may send batch after batch, and
    // the oldest rows go (the counts below still count them).
    static constexpr std::size_t kArrivedShown = 1000;

    explicit ArrivalModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The files of accepted batch `notice`, arriving from now on, after those already arriving.
    void AddBatch(const OfferNotice& notice);
    // Whether batch `id` is arriving here.
    bool Holds(const std::string& id) const;
    // Sets the figures of the arriving files that `uploads` (the desk's Uploading()) name, each at most
    // once; `now` is when they were read, for the rates. Only rows whose figure changed are redrawn.
    void ShowProgress(const std::vector<UploadProgress>& uploads, std::chrono::steady_clock::time_point now);
    // Batch `report.id` ended: its rows go, and the files that arrived whole are added under their names.
    // A report of a batch not held here adds what arrived.
    void End(const BatchReport& report);

    // The figure of file `index` of arriving batch `id`; none when it is not arriving here.
    std::optional<BarFigure> Figure(const std::string& id, std::size_t index) const;
    std::size_t Arriving() const { return m_arriving; }
    // Every file that arrived, also those no longer shown, and their bytes as far as they are known.
    std::size_t ArrivedCount() const { return m_arrivedCount; }
    std::uint64_t ArrivedBytes() const { return m_arrivedBytes; }
    // The names of the arrived files shown, in their order.
    std::vector<std::string> Saved() const;
    // Whether a batch ended before every file of it came.
    bool EndedShort() const { return m_endedShort; }

private:
    struct Row {
        std::string id;  // "" once arrived
        std::size_t index = 0;
        QString name;  // as shown: control characters replaced
        std::string savedName;
        std::optional<std::uint64_t> size;
        std::uint64_t received = 0;
        bool drawn = false;  // `figure` shows `received`
        BarFigure figure;
        // The figure the rate is taken from, renewed once a second.
        std::chrono::steady_clock::time_point markAt{};
        std::uint64_t markReceived = 0;
        std::optional<double> rate;
    };
    struct Batch {
        std::string id;
        std::size_t rows = 0;
    };

    // Where the rows of arriving batch `id` are: the first and how many.
    struct Span {
        std::size_t first = 0;
        std::size_t rows = 0;
    };
    // The rows of arriving batch `id`, or none.
    std::optional<Span> RowsOf(const std::string& id) const;
    bool Draw(Row& row, std::uint64_t received, std::chrono::steady_clock::time_point now);
    void AddArrived(std::vector<Row> rows);

    std::vector<Row> m_rows;       // the arriving files, batch by batch, then the arrived ones
    std::vector<Batch> m_batches;  // the arriving batches, in the order of their rows
    std::size_t m_arriving = 0;
    std::size_t m_arrivedCount = 0;
    std::uint64_t m_arrivedBytes = 0;
    bool m_endedShort = false;
};

// Draws an arriving file's kReceived cell as a bar with its figure; other cells as usual.
class ArrivalBarDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // A text's height and the bar's frame around it: every row of the view is as tall (uniform rows).
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
