#include "platform/gui_list_view.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <charconv>
#include <functional>
#include <unordered_map>
#include <vector>

namespace {

// Cells hold paths, addresses and what clients typed, each read in its own direction: in a right-to-left
// window "/home/ana/a.jpg" would show its first slash at the far end. The isolate takes the direction of
// the text's first letter, so that an Arabic name stays as it is; the cells keep their bytes.
class CellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override {
        const QString text = QStyledItemDelegate::displayText(value, locale);
        const auto* view = qobject_cast<const QWidget*>(parent());
        if (view != nullptr && view->isRightToLeft() && !text.isEmpty()) {
            return QChar(0x2068) + text + QChar(0x2069);
        }
        return text;
    }
};

}  // namespace

ListView::ListView(QWidget* parent, ListModel* model)
    : QTreeView(parent), m_model(model != nullptr ? model : new ListModel(this)) {
    setModel(m_model);
    setItemDelegate(new CellDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(false);
    // No single-selection style: several rows can be selected at once.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTextElideMode(Qt::ElideRight);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Right clicks are the list's own (its popup menu), not the window's background menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex index = indexAt(pos);
        emit rightClicked(index.isValid() ? index.row() : -1, viewport()->mapToGlobal(pos));
    });
}

ListView::~ListView() = default;

int ListView::InsertColumn(int index, const std::string& header, int width) {
    index = m_model->InsertColumn(index, header);
    setColumnWidth(index, width);
    return index;
}

int ListView::InsertItem(int index, const std::string& text) {
    return m_model->InsertItem(index, text);
}

bool ListView::SetItemText(int row, int column, std::string_view text) {
    return m_model->SetItemText(row, column, text);
}

bool ListView::SetItemNumber(int row, int column, std::int64_t number) {
    return m_model->SetItemNumber(row, column, number);
}

std::string ListView::GetItemText(int row, int column) const {
    return m_model->GetItemText(row, column);
}

std::optional<std::int64_t> ListView::GetItemNumber(int row, int column) const {
    return m_model->GetItemNumber(row, column);
}

int ListView::GetItemCount() const {
    return m_model->rowCount();
}

int ListView::GetColumnCount() const {
    return m_model->columnCount();
}

int ListView::FindItem(int column, std::string_view bytes) const {
    return m_model->FindItem(column, bytes);
}

int ListView::GetNextSelected(int start) const {
    const QItemSelectionModel* selection = selectionModel();
    for (int row = std::max(start + 1, 0); row < m_model->rowCount(); ++row) {
        if (selection->isSelected(m_model->index(row, 0))) {
            return row;
        }
    }
    return -1;
}

bool ListView::DeleteItem(int row) {
    return m_model->DeleteItem(row);
}

void ListView::SetExtendedStyle(bool fullRowSelect, bool headerDragDrop, bool infoTip) {
    setSelectionBehavior(fullRowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setAllColumnsShowFocus(fullRowSelect);
    header()->setSectionsMovable(headerDragDrop);
    m_bInfoTip = infoTip;
}

bool ListView::event(QEvent* e) {
    // The menu key reaches the focused list as a context menu event from the keyboard (the platform
    // sends it ahead of the key itself), whose position is no help: the menu belongs at the row.
    if (e->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard) {
        e->accept();
        RightClickAtSelection();
        return true;
    }
    return QTreeView::event(e);
}

void ListView::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier) {
        e->accept();
        RightClickAtSelection();
        return;
    }
    QTreeView::keyPressEvent(e);
}

void ListView::RightClickAtSelection() {
    const QModelIndex current = currentIndex();
    int row =
        current.isValid() && selectionModel()->isSelected(current.siblingAtColumn(0)) ? current.row() : -1;
    if (row < 0) {
        row = GetNextSelected(-1);
    }
    QPoint at(0, 0);
    if (row >= 0) {
        const QModelIndex index = model()->index(row, 0);
        scrollTo(index);
        const QRect cell = visualRect(index);
        at = QPoint(cell.left() + cell.height(), cell.center().y());
    }
    emit rightClicked(row, viewport()->mapToGlobal(at));
}

bool ListView::viewportEvent(QEvent* e) {
    if (e->type() != QEvent::ToolTip) {
        return QTreeView::viewportEvent(e);
    }
    // Only a cell whose text its column cuts short shows a tooltip, with the whole text.
    const auto* help = static_cast<QHelpEvent*>(e);
    const QModelIndex index = indexAt(help->pos());
    if (m_bInfoTip && index.isValid()) {
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect cell = visualRect(index);
        const int needed = fontMetrics().horizontalAdvance(text) +
                           2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 2;
        if (needed > cell.width()) {
            // A cell holds what a client typed: shown as the text it is, never as markup.
            QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal),
                               viewport(), cell);
            return true;
        }
    }
    QToolTip::hideText();
    e->ignore();
    return true;
}
