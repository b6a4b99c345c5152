/*
 * Public calls that clamp or check their arguments and convert text, then leave the cells, the
 * column indexes and the signals to views to the private helpers in the header.
 */
#include "platform/list_model.h"

#include <charconv>
#include <iterator>

int ListModel::InsertColumn(int index, const std::string& header) {
    index = std::clamp(index, 0, columnCount());
    InsertColumn(index, QString::fromUtf8(header.data(), static_cast<qsizetype>(header.size())));
    return index;
}

int ListModel::InsertItem(int index, const std::string& text) {
    index = std::clamp(index, 0, rowCount());
    InsertRow(index, text);
    return index;
}

bool ListModel::SetItemText(int row, int column, std::string_view text) {
    return Write(row, column, text, std::nullopt);
}

bool ListModel::SetItemNumber(int row, int column, std::int64_t number) {
    char digits[24];
    // The longest value, -9223372036854775808, takes 20 characters, so 24 are enough and the error
    // needs no check. to_chars writes no NUL; the view carries the length.
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), number);
    return Write(row, column, std::string_view(digits, static_cast<std::size_t>(end - digits)), number);
}

std::string ListModel::GetItemText(int row, int column) const {
    const Cell* cell = At(row, column);
    return cell != nullptr ? cell->bytes : std::string();
}

std::optional<std::int64_t> ListModel::GetItemNumber(int row, int column) const {
    const Cell* cell = At(row, column);
    return cell != nullptr ? cell->number : std::nullopt;
}

bool ListModel::DeleteItem(int row) {
    // RemoveRow erases without a check of its own, so a bad row must stop here.
    if (row < 0 || row >= rowCount()) {
        return false;
    }
    RemoveRow(row);
    return true;
}
