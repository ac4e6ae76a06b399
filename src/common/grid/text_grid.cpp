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
    const int old = rows_;
    rows_ = std::max(0, n);
    const auto used = static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_);
    if (cells_.size() < used)
        cells_.resize(used);
    // Rows that come back are empty, whatever they held before.
    for (std::size_t i = static_cast<std::size_t>(std::min(old, rows_) * columns_); i < used; ++i)
        cells_[i].clear();
}

void TextGrid::setColumns(int n) {
    const int columns = std::max(0, n);
    if (columns != columns_ && rows_ > 0) {
        std::vector<std::string> cells(static_cast<std::size_t>(rows_) *
                                       static_cast<std::size_t>(columns));
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < std::min(columns, columns_); ++c)
                cells[static_cast<std::size_t>(r * columns + c)] =
                    std::move(cells_[static_cast<std::size_t>(r * columns_ + c)]);
        cells_ = std::move(cells);
    }
    // Without rows the cells keep their room: setRows empties what comes back.
    columns_ = columns;
    formats_.resize(static_cast<std::size_t>(columns_));
}

const std::string& TextGrid::text(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
        return kEmpty;
    return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

void TextGrid::setText(int row, int column, std::string text) {
    cells_[checkedCell(row, column)] = std::move(text);
}

void TextGrid::setText(int row, int column, std::string_view text) {
    cells_[checkedCell(row, column)].assign(text);
}

void TextGrid::clearRow(int row) {
    if (row < 0 || row >= rows_)
        throw std::out_of_range("grid row outside the grid");
    for (int c = 0; c < columns_; ++c)
        cells_[static_cast<std::size_t>(row * columns_ + c)].clear();
}

bool TextGrid::operator==(const TextGrid& other) const {
    if (rows_ != other.rows_ || columns_ != other.columns_ || formats_ != other.formats_)
        return false;
    const auto used = static_cast<std::ptrdiff_t>(rows_) * columns_;
    return std::equal(cells_.begin(), cells_.begin() + used, other.cells_.begin());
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

std::size_t TextGrid::checkedCell(int row, int column) const {
    if (row < 0 || row >= rows_)
        throw std::out_of_range("grid row outside the grid");
    return static_cast<std::size_t>(row * columns_) + checkedColumn(column);
}

std::size_t TextGrid::checkedColumn(int column) const {
    if (column < 0 || column >= columns_)
        throw std::out_of_range("grid column outside the grid");
    return static_cast<std::size_t>(column);
}

} // namespace kelmora::grid
