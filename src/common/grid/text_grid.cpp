#include "common/grid/text_grid.h"

#include <algorithm>
#include <stdexcept>

namespace kelmora::grid {

namespace {
const std::string kEmpty;
} // namespace

TextGrid::TextGrid(int rows, int columns) {
    setColumns(columns);
    setRows(rows);
}

void TextGrid::setRows(int n) {
    cells_.resize(static_cast<std::size_t>(std::max(0, n)),
                  std::vector<std::string>(static_cast<std::size_t>(columns_)));
}

void TextGrid::setColumns(int n) {
    columns_ = std::max(0, n);
    for (std::vector<std::string>& row : cells_)
        row.resize(static_cast<std::size_t>(columns_));
    formats_.resize(static_cast<std::size_t>(columns_));
}

const std::string& TextGrid::text(int row, int column) const {
    if (row < 0 || row >= rows() || column < 0 || column >= columns_)
        return kEmpty;
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void TextGrid::setText(int row, int column, std::string text) {
    if (row < 0 || row >= rows())
        throw std::out_of_range("grid row outside the grid");
    cells_[static_cast<std::size_t>(row)][checkedColumn(column)] = std::move(text);
}

void TextGrid::clearRow(int row) {
    if (row < 0 || row >= rows())
        throw std::out_of_range("grid row outside the grid");
    for (std::string& cell : cells_[static_cast<std::size_t>(row)])
        cell.clear();
}

int TextGrid::columnWidth(int column) const {
    if (column < 0 || column >= columns_)
        return 0;
    return formats_[static_cast<std::size_t>(column)].width;
}

void TextGrid::setColumnWidth(int column, int twips) {
    formats_[checkedColumn(column)].width = twips;
}

Alignment TextGrid::alignment(int column) const {
    if (column < 0 || column >= columns_)
        return Alignment::General;
    return formats_[static_cast<std::size_t>(column)].alignment;
}

void TextGrid::setAlignment(int column, Alignment alignment) {
    formats_[checkedColumn(column)].alignment = alignment;
}

std::size_t TextGrid::checkedColumn(int column) const {
    if (column < 0 || column >= columns_)
        throw std::out_of_range("grid column outside the grid");
    return static_cast<std::size_t>(column);
}

} // namespace kelmora::grid
