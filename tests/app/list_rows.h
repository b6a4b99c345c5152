// What a person does to a list with the mouse, for tests: selects rows, reads a header.
#pragma once

#include <QItemSelectionModel>

#include <string>

#include "platform/gui_list_view.h"

inline void SelectRow(ListView& list, int row) {
    list.selectionModel()->select(list.model()->index(row, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

inline std::string HeaderText(const ListView& list, int column) {
    return list.model()->headerData(column, Qt::Horizontal).toString().toStdString();
}
