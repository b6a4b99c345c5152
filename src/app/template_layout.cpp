/*
 * Places controls from template rectangles that Place turns into pixels as it records them. Growth
 * measures the size hints and derives one figure by which the whole dialog widens; sizeHint adds
 * it to the template's width, and setGeometry has Growth work out the rectangles by the same sums.
 * No result is kept between those calls, so a changed text counts the next time Qt asks. The
 * vectors inside Growth run parallel to m_entries, index by index.
 */
#include "app/template_layout.h"

#include <QStyle>
#include <QWidget>
#include <QWidgetItem>

#include <algorithm>

TemplateLayout::TemplateLayout(QWidget* dialog, QSize templateSize)
    : QLayout(dialog),
      m_du(DialogUnits::Of(dialog->font())),
      m_template(m_du.X(templateSize.width()), m_du.Y(templateSize.height())) {
    setContentsMargins(0, 0, 0, 0);
    // Qt then holds the dialog at sizeHint(), which is how the growth reaches the window.
    setSizeConstraint(QLayout::SetFixedSize);
}

TemplateLayout::~TemplateLayout() = default;

void TemplateLayout::Place(QWidget* widget, QRect rect, Anchor anchor, QWidget* follows) {
    Entry entry;
    entry.item = std::make_unique<QWidgetItem>(widget);
    entry.rect = m_du.Rect(rect.x(), rect.y(), rect.width(), rect.height());
    entry.anchor = anchor;
    // The leader is looked up among the entries already recorded, so it has to be placed before
    // its follower; otherwise follows stays -1 and no leader pushes the control.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (follows != nullptr && m_entries[i].item->widget() == follows) {
            entry.follows = static_cast<int>(i);
        }
    }
    addChildWidget(widget);
    m_entries.push_back(std::move(entry));
    invalidate();
}

int TemplateLayout::RightNeighbourExtra(std::size_t stretch, const std::vector<int>& extra) const {
    // A kRight control beside a stretching one widens to its left: the stretching one leaves it room.
    const QRect& s = m_entries[stretch].rect;
    int most = 0;
    for (std::size_t j = 0; j < m_entries.size(); ++j) {
        const QRect& r = m_entries[j].rect;
        // QRect's right() and bottom() are the last pixels inside it, so two controls that share
        // even one pixel row count as side by side.
        if (m_entries[j].anchor == Anchor::kRight && r.left() > s.right() && r.top() <= s.bottom() &&
            s.top() <= r.bottom()) {
            most = std::max(most, extra[j]);
        }
    }
    return most;
}

int TemplateLayout::Growth(std::vector<QRect>* placed) const {
    // What each control's text asks for beyond its rectangle, and how far a follower is pushed.
    const int gap = m_du.X(3);
    int grow = 0;
    std::vector<int> extra(m_entries.size(), 0), shift(m_entries.size(), 0);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& e = m_entries[i];
        if (e.anchor == Anchor::kText || e.anchor == Anchor::kRight) {
            extra[i] = std::max(0, e.item->widget()->sizeHint().width() - e.rect.width());
            grow = std::max(grow, extra[i]);
        }
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& e = m_entries[i];
        if (e.anchor == Anchor::kFollow && e.follows >= 0) {
            const Entry& leader = m_entries[static_cast<std::size_t>(e.follows)];
            const int leaderRight =
                leader.rect.x() + leader.rect.width() + extra[static_cast<std::size_t>(e.follows)];
            // The template's own gap where it is narrower than the usual one.
            const int room = std::min(gap, e.rect.x() - (leader.rect.x() + leader.rect.width()));
            // A leader at x 10, 50 wide and 20 short of its text, ends at 80; a follower at 64 has
            // room 4, so it moves 80 + 4 - 64 = 20. One at 120 already stands clear and gets 0.
            shift[i] = std::max(0, leaderRight + room - e.rect.x());
            grow = std::max(grow, shift[i]);
        }
    }
    // Followers in one column (the same template x) move together, so that the column stays one.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        // This raises a shift to one that grow has already counted, so grow needs no update.
        for (std::size_t j = 0; j < m_entries.size(); ++j) {
            if (m_entries[i].anchor == Anchor::kFollow && m_entries[j].anchor == Anchor::kFollow &&
                m_entries[i].rect.x() == m_entries[j].rect.x()) {
                shift[i] = std::max(shift[i], shift[j]);
            }
        }
    }
    if (placed != nullptr) {
        placed->clear();
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            QRect r = m_entries[i].rect;
            switch (m_entries[i].anchor) {
                case Anchor::kText:
                    r.setWidth(r.width() + extra[i]);
                    break;
                case Anchor::kFixed:
                    break;
                case Anchor::kFollow:
                    r.translate(shift[i], 0);
                    break;
                case Anchor::kStretch:
                    // With grow 30 and a right neighbour that needs 10 more, this widens by 20:
                    // the neighbour's left edge moves 20, its right edge 30.
                    r.setWidth(r.width() + grow - RightNeighbourExtra(i, extra));
                    break;
                case Anchor::kEdge:
                    r.translate(grow, 0);
                    break;
                case Anchor::kRight:
                    r.translate(grow, 0);
                    // setLeft keeps the right edge, so the extra width goes to the left.
                    r.setLeft(r.left() - extra[i]);
                    break;
            }
            placed->push_back(r);
        }
    }
    return grow;
}

QSize TemplateLayout::sizeHint() const {
    return m_template + QSize(Growth(nullptr), 0);
}

QSize TemplateLayout::minimumSize() const {
    return sizeHint();
}

void TemplateLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    std::vector<QRect> placed;
    Growth(&placed);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        // The widget itself, not its item: an item would fit a button to its size hint's height.
        m_entries[i].item->widget()->setGeometry(
            QStyle::visualRect(parentWidget()->layoutDirection(), rect, placed[i]));
    }
}

void TemplateLayout::addItem(QLayoutItem* item) {
    // Only Place puts a control here: it knows the rectangle.
    Entry entry;
    // The layout owns the item from here. Its rectangle stays empty, and kFixed keeps Growth from
    // asking it for a size hint.
    entry.item.reset(item);
    entry.anchor = Anchor::kFixed;
    m_entries.push_back(std::move(entry));
}

QLayoutItem* TemplateLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? m_entries[static_cast<std::size_t>(index)].item.get() : nullptr;
}

QLayoutItem* TemplateLayout::takeAt(int index) {
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    // Ownership passes to the caller; without the release, erase would delete the item.
    QLayoutItem* item = m_entries[static_cast<std::size_t>(index)].item.release();
    m_entries.erase(m_entries.begin() + index);
    for (Entry& e : m_entries) {
        // Indices close up after the erase: with 2 taken, a follower of 2 loses its leader, 5
        // becomes 4 and 1 stays.
        e.follows = e.follows == index ? -1 : e.follows > index ? e.follows - 1 : e.follows;
    }
    return item;
}

int TemplateLayout::count() const {
    return static_cast<int>(m_entries.size());
}
