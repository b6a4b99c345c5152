#include "platform/gui_list_view.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <vector>

namespace {

// The cell's own bytes, kept beside the text shown, so that reading a cell gives back what was written.
constexpr int kBytesRole = Qt::UserRole + 1;

QString Displayed(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

}  // namespace

ListView::ListView(QWidget* parent) : QTreeWidget(parent) {
    // A person reads progress at a few changes a second; a download writes its row 16 times per MiB.
    m_repaint.setSingleShot(true);
    m_repaint.setInterval(50);
    connect(&m_repaint, &QTimer::timeout, viewport(), qOverload<>(&QWidget::update));
    setColumnCount(0);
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

int ListView::InsertColumn(int index, const std::string& header, int width) {
    const int count = columnCount();
    index = std::clamp(index, 0, count);
    QTreeWidgetItem* head = headerItem();
    QStringList labels;
    for (int i = 0; i < count; ++i) {
        labels << head->text(i);
    }
    labels.insert(index, Displayed(header));
    std::vector<int> widths;
    for (int column = 0; column < count; ++column) {
        widths.push_back(columnWidth(column));
    }
    widths.insert(widths.begin() + index, width);
    // QTreeWidget has no column insertion: the cells right of `index` move one column over.
    setColumnCount(count + 1);
    setHeaderLabels(labels);
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = topLevelItem(row);
        for (int column = count; column > index; --column) {
            item->setData(column, Qt::DisplayRole, item->data(column - 1, Qt::DisplayRole));
            item->setData(column, kBytesRole, item->data(column - 1, kBytesRole));
        }
        item->setData(index, Qt::DisplayRole, QString());
        item->setData(index, kBytesRole, QByteArray());
    }
    for (int column = 0; column <= count; ++column) {
        head->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (int column = 0; column <= count; ++column) {
        setColumnWidth(column, widths[std::size_t(column)]);
    }
    return index;
}

int ListView::InsertItem(int index, const std::string& text) {
    index = std::clamp(index, 0, topLevelItemCount());
    auto* item = new QTreeWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    insertTopLevelItem(index, item);
    SetItemText(index, 0, text);
    return index;
}

bool ListView::SetItemText(int row, int column, const std::string& text) {
    QTreeWidgetItem* item = topLevelItem(row);
    if (item == nullptr || column < 0 || column >= columnCount()) {
        return false;
    }
    const QByteArray bytes(text.data(), qsizetype(text.size()));
    if (item->data(column, kBytesRole).toByteArray() == bytes) {
        return true;
    }
    {
        // The view's own answer to a changed cell (the row's size hint, a repaint at once) costs more
        // than the change, and a download's worker waits for it every 64 KiB: the cell is written
        // quietly and the view repaints on the timer instead.
        const QSignalBlocker quiet(model());
        item->setData(column, kBytesRole, bytes);
        item->setData(column, Qt::DisplayRole, Displayed(text));
    }
    if (!m_repaint.isActive()) {
        m_repaint.start();
    }
    return true;
}

std::string ListView::GetItemText(int row, int column) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    if (item == nullptr || column < 0 || column >= columnCount()) {
        return {};
    }
    return item->data(column, kBytesRole).toByteArray().toStdString();
}

int ListView::GetItemCount() const {
    return topLevelItemCount();
}

int ListView::FindItem(int column, std::string_view bytes) const {
    if (column < 0 || column >= columnCount()) {
        return -1;
    }
    const QByteArray wanted = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (topLevelItem(row)->data(column, kBytesRole).toByteArray() == wanted) {
            return row;
        }
    }
    return -1;
}

int ListView::GetNextSelected(int start) const {
    for (int row = std::max(start + 1, 0); row < topLevelItemCount(); ++row) {
        if (topLevelItem(row)->isSelected()) {
            return row;
        }
    }
    return -1;
}

bool ListView::DeleteItem(int row) {
    if (row < 0 || row >= topLevelItemCount()) {
        return false;
    }
    delete takeTopLevelItem(row);
    return true;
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
    return QTreeWidget::event(e);
}

void ListView::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier) {
        e->accept();
        RightClickAtSelection();
        return;
    }
    QTreeWidget::keyPressEvent(e);
}

void ListView::RightClickAtSelection() {
    int row = currentIndex().isValid() && currentItem()->isSelected() ? currentIndex().row() : -1;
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
        return QTreeWidget::viewportEvent(e);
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
