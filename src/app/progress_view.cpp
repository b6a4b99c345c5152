/*
 * Paints each cell of the Sent column that holds a count as a bar with its figure, and answers
 * tooltip events over the list's rows. Both take the counts from the list's cells, and the
 * movement and rate from m_rates, which OnSent feeds and the model's row signals keep in step with
 * the row numbers. Painting a running row also arms a single-shot timer, since a row that stops
 * moving sends nothing that would repaint it. ProgressTip works from plain values alone, so the
 * wording does not depend on a list.
 */
#include "app/progress_view.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

#include "app/file_list.h"
#include "app/units.h"
#include "platform/gui_list_view.h"

namespace {

// No number and the number 0 differ: paint leaves the first to the ordinary delegate and draws a
// bar for the second.
std::optional<std::int64_t> CountIn(const QModelIndex& cell) {
    const QVariant number = cell.data(ListView::kNumberRole);
    return number.isValid() ? std::optional<std::int64_t>(number.toLongLong()) : std::nullopt;
}

// Light fills, so that the figure in the text colour reads over them.
const QColor kRunningFill(0x9c, 0xc8, 0xf4);
const QColor kCompleteFill(0xa8, 0xdc, 0xa8);
const QColor kStoppedFill(0xd4, 0xd4, 0xd4);

}  // namespace

// The list must have its model by now, because the row signals are connected to that model once,
// here.
TransferProgressView::TransferProgressView(ListView& list, TransferRates::Clock clock)
    : QStyledItemDelegate(&list), m_list(list), m_viewport(list.viewport()), m_rates(std::move(clock)) {
    m_stopped.setSingleShot(true);
    // The whole viewport is repainted, not one row, so the other running rows in view arm the
    // timer again for themselves.
    connect(&m_stopped, &QTimer::timeout, m_viewport, qOverload<>(&QWidget::update));
    // A view does not own its delegates; being a child of the list is what gets this object
    // deleted.
    list.setItemDelegateForColumn(FILE_COL_SENT, this);
    // Ahead of the list's own tooltip, which shows only cut-short texts.
    m_viewport->installEventFilter(this);
    QAbstractItemModel* model = list.model();
    // m_rates is addressed by row number, so it has to hear of each shift. The signal's last row
    // is inclusive: rows 3 to 5 are a count of 3.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        m_rates.RowsInserted(first, last - first + 1);
    });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        m_rates.RowsRemoved(first, last - first + 1);
    });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { m_rates.Clear(); });
}

std::string ProgressTip(std::int64_t sent, std::optional<std::int64_t> size, std::string_view remote,
                        bool running, std::optional<double> rate) {
    const ProgressFigure figure = FigureOf(sent, size);
    const QString sentText = Units::Bytes(sent);
    const QString to = QString::fromUtf8(remote.data(), static_cast<qsizetype>(remote.size()));
    // One sentence per case, each taking its arguments in one pass (a client's name may hold a '%').
    QString tip;
    // The percentage is given for a complete figure or a count below the size. A count at or past
    // the size that FigureOf does not call complete falls to the next case, without a percentage.
    if (size && (figure.complete || sent < *size)) {
        const QString sizeText = Units::Bytes(*size);
        const QString brief = Units::BriefFigure(sent, figure);
        tip = to.isEmpty()
                  ? TransferProgressView::tr("Sent %1 of %2 (%3)").arg(sentText, sizeText, brief)
                  : TransferProgressView::tr("Sent %1 of %2 (%3) to %4").arg(sentText, sizeText, brief, to);
    } else if (size) {
        const QString sizeText = Units::Bytes(*size);
        tip = to.isEmpty() ? TransferProgressView::tr("Sent %1 of %2").arg(sentText, sizeText)
                           : TransferProgressView::tr("Sent %1 of %2 to %3").arg(sentText, sizeText, to);
    } else {
        tip = to.isEmpty() ? TransferProgressView::tr("Sent %1").arg(sentText)
                           : TransferProgressView::tr("Sent %1 to %2").arg(sentText, to);
    }
    tip += u'\n';
    if (figure.complete) {
        tip += TransferProgressView::tr("Complete.");
    } else if (running && rate) {
        const QString rateText = Units::Bytes(static_cast<std::int64_t>(*rate));
        // A rate below 1 would print as 0 and give a huge or infinite time, so the time left is
        // dropped. With 400 of 1000 bytes sent at 250 a second, 600 / 250 = 2.4 is rounded up to 3
        // seconds.
        if (size && sent < *size && *rate >= 1) {
            const double left = static_cast<double>(*size - sent) / *rate;
            tip += TransferProgressView::tr("Running: %1/s, about %2 left.")
                       .arg(rateText, Units::Duration(static_cast<std::int64_t>(std::ceil(left))));
        } else {
            tip += TransferProgressView::tr("Running: %1/s.").arg(rateText);
        }
    } else if (running) {
        tip += TransferProgressView::tr("Running.");
    } else {
        // The 2 s is part of the translated text, while m_rates decides when a row stops running;
        // a change to one needs a change to the other.
        tip += TransferProgressView::tr("Not moving: nothing sent for 2 s.");
    }
    if (size && sent < *size) {
        tip += u'\n' + TransferProgressView::tr(
                           "A resumed download counts from the point where it resumed: the bar "
                           "shows the part sent on this connection.");
    }
    return tip.toStdString();
}

// An empty result is the sign by which eventFilter leaves the event to the list.
std::string TransferProgressView::ToolTipFor(int row) const {
    const std::optional<std::int64_t> sent = m_list.GetItemNumber(row, FILE_COL_SENT);
    if (!sent) {
        return {};
    }
    return ProgressTip(*sent, m_list.GetItemNumber(row, FILE_COL_SIZE),
                       m_list.GetItemText(row, FILE_COL_REMOTE), m_rates.IsRunning(row), m_rates.Rate(row));
}

void TransferProgressView::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const std::optional<std::int64_t> sent = CountIn(index);
    if (!sent) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const ProgressFigure figure = FigureOf(*sent, CountIn(index.siblingAtColumn(FILE_COL_SIZE)));
    const bool running = m_rates.IsRunning(index.row());
    if (running) {
        RepaintWhenStopped(index.row());
    }

    // The cell's background, selection and focus as any other cell, without its text.
    QStyleOptionViewItem cell = option;
    // This fills in the cell's text from the model, so the text can be cleared only afterwards.
    // The base class's paint would fill it in again, which is why the style is called directly
    // below.
    initStyleOption(&cell, index);
    cell.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle at the right and
    // bottom. In a cell 80 wide the bar is 75 wide and its outline covers pixels 2 to 77, leaving
    // two free on each side.
    const QRect bar = option.rect.adjusted(2, 2, -3, -3);
    // The view uses the same painter for the next cells, so pen, brush and layout direction must
    // be put back.
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->setBrush(option.palette.base());
    painter->drawRect(bar);
    // The inside of the outline: 74 pixels for a bar of 75, of which a fraction of 0.73 fills 54.
    // The fraction must lie between 0 and 1 for the fill to stay within the outline.
    QRect filled = bar.adjusted(1, 1, 0, 0);
    filled.setWidth(static_cast<int>(filled.width() * figure.fraction + 0.5));
    // Complete is asked first, so a finished row that still counts as running is already green.
    painter->fillRect(filled, figure.complete ? kCompleteFill : running ? kRunningFill : kStoppedFill);
    painter->setPen(option.palette.color(QPalette::Text));
    // The column is 80 pixels unless the operator widens it: the percentage alone where the figure
    // does not fit; the tooltip has the rest.
    QString text = Units::Figure(*sent, figure);
    if (option.fontMetrics.horizontalAdvance(text) > bar.width() - 4) {
        text = option.fontMetrics.elidedText(Units::BriefFigure(*sent, figure), Qt::ElideRight, bar.width());
    }
    // A byte count with its unit and percentage reads left to right, also in a right-to-left window.
    painter->setLayoutDirection(Qt::LeftToRight);
    painter->drawText(bar, Qt::AlignCenter, text);
    painter->restore();
}

// One timer serves all rows by keeping the earliest end: with 800 ms left on it, a row with 1500
// ms to go changes nothing, and the repaint at 800 ms arms it for that row.
void TransferProgressView::RepaintWhenStopped(int row) const {
    const auto until = m_rates.RunningUntil(row);
    if (!until) {
        return;
    }
    // Rounded up with a millisecond more, so that the repaint aims past the end and finds the row
    // stopped. A timeout that comes early costs one repaint, which arms the timer again.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(*until - m_rates.Now()) + std::chrono::milliseconds(1);
    if (!m_stopped.isActive() || m_stopped.remainingTimeAsDuration() > left) {
        m_stopped.start(left);
    }
}

bool TransferProgressView::eventFilter(QObject* watched, QEvent* e) {
    // Compared with the pointer kept, not asked of the list: the viewport sends events while the list
    // is being destroyed around it.
    if (watched != m_viewport || e->type() != QEvent::ToolTip) {
        return QStyledItemDelegate::eventFilter(watched, e);
    }
    const auto* help = static_cast<QHelpEvent*>(e);
    // The event's position is in the viewport's coordinates, which indexAt expects.
    const QModelIndex index = m_list.indexAt(help->pos());
    const std::string tip = index.isValid() ? ToolTipFor(index.row()) : std::string();
    // Returning false passes the event on, so the list can still show its own tooltip.
    if (tip.empty()) {
        return false;
    }
    // The tip is the same in every column, so its area is widened to the whole row; otherwise it
    // would vanish as the mouse crossed into the next cell.
    QRect rowRect = m_list.visualRect(index);
    rowRect.setLeft(0);
    rowRect.setRight(m_viewport->width());
    QToolTip::showText(help->globalPos(), QString::fromStdString(tip), m_viewport, rowRect);
    return true;
}
