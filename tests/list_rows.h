// What a person does to a list with the mouse, for tests: selects rows, reads a header; and what the
// list's observers heard.
#pragma once

#include <QItemSelectionModel>
#include <QList>
#include <QVariant>

#include <string>

#include "platform/gui_list_view.h"

inline void SelectRow(ListView& list, int row) {
    list.selectionModel()->select(list.model()->index(row, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

inline std::string HeaderText(const ListView& list, int column) {
    return list.model()->headerData(column, Qt::Horizontal).toString().toStdString();
}

// Whether one of the dataChanged signals a QSignalSpy caught names the cell.
inline bool Announced(const QList<QList<QVariant>>& spy, int row, int column) {
    for (const QList<QVariant>& signal : spy) {
        const auto topLeft = signal[0].value<QModelIndex>();
        const auto bottomRight = signal[1].value<QModelIndex>();
        if (topLeft.row() <= row && row <= bottomRight.row() && topLeft.column() <= column &&
            column <= bottomRight.column()) {
            return true;
        }
    }
    return false;
}
