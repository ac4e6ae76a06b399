/*
 * Keeps every cell's text in one shared string, each cell being an offset and a size into it, with
 * the cells laid out row by row in cells_. setText writes a text in place when it fits and
 * otherwise appends it, while unused_ counts the bytes no cell points at any more; compact
 * rebuilds the string once those outweigh the rest. setRows and setColumns empty the cells they
 * drop so that the count stays right, and formats_ holds one format per column, resized with the
 * columns.
 */
#include "common/grid/text_grid.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace kelmora::grid {

// Columns come first: with rows_ still 0, setColumns only sizes formats_, and setRows then
// allocates all rows·columns cells in one resize.
TextGrid::TextGrid(int rows, int columns) {
    setColumns(columns);
    setRows(rows);
}

void TextGrid::setRows(int n) {
    const int rows = std::max(0, n);
    // Clearing text_ is only sound because each used cell is reset to offset 0 and size 0 first,
    // so no offset is left pointing into the old text.
    if (rows == 0) {
        // Everything goes: the texts start again from the front, in the same room.
        for (std::size_t i = 0; i < usedCells(); ++i)
            cells_[i] = {};
        text_.clear();
        unused_ = 0;
        rows_ = 0;
        return;
    }
    // Dropped rows are emptied now, so rows that come back later are empty.
    for (std::size_t i = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns_);
         i < usedCells(); ++i)
        dropText(cells_[i]);
    // cells_ grows but never shrinks here: with 3 columns, going from 10 rows to 4 empties cells
    // 12..29 and keeps all 30, so going back to 10 rows needs no resize.
    rows_ = rows;
    if (cells_.size() < usedCells())
        cells_.resize(usedCells());
}

void TextGrid::setColumns(int n) {
    const int columns = std::max(0, n);
    // Cells are copied as offsets and sizes, so no text moves in text_. For example, with 3
    // columns going to 2, cell (1,0) moves from index 3 to index 2, and the texts of column 2
    // become unused bytes.
    if (columns != columns_ && rows_ > 0) {
        std::vector<Cell> cells(static_cast<std::size_t>(rows_) *
                                static_cast<std::size_t>(columns));
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < columns_; ++c) {
                Cell& from = cells_[at(r, c, columns_)];
                if (c < columns)
                    cells[at(r, c, columns)] = from;
                else
                    dropText(from);
            }
        // After this, cells_ holds exactly rows_·columns cells, and any spare room kept by setRows
        // is gone.
        cells_ = std::move(cells);
    }
    // Without rows every cell is empty and keeps its room.
    columns_ = columns;
    // Added columns get a default ColumnFormat; the formats of dropped columns are lost.
    formats_.resize(static_cast<std::size_t>(columns_));
}

std::string_view TextGrid::text(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
        return {};
    const Cell& cell = cells_[at(row, column, columns_)];
    // The view points into text_, so a later setText that appends or compacts can move the bytes
    // under it.
    return {text_.data() + cell.offset, cell.size};
}

void TextGrid::setText(int row, int column, std::string_view text) {
    Cell& cell = cells_[checkedCell(row, column)];
    // For example, rewriting an 8-byte cell with 5 bytes keeps its offset and adds 3 to unused_.
    if (text.size() <= cell.size) {
        // In its own place; memmove, as the text may be a piece of text_ itself.
        if (!text.empty())
            std::memmove(text_.data() + cell.offset, text.data(), text.size());
        unused_ += cell.size - text.size();
        cell.size = static_cast<std::uint32_t>(text.size());
        return;
    }
    // Offsets and sizes are 32-bit, so the whole text_ must stay within their range before
    // anything is appended.
    if (text_.size() + text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("grid texts beyond 4 GB");
    const char* const begin = text_.data();
    // The recursive call is given a private copy, which lies outside text_, so it takes one of the
    // other paths and recurses no further.
    if (text.data() >= begin && text.data() < begin + text_.size()) {
        // A piece of text_ would move with it when text_ grows.
        const std::string copy(text);
        setText(row, column, std::string_view(copy));
        return;
    }
    // The old text is counted as unused before the cell is pointed at the end of text_.
    dropText(cell);
    cell.offset = static_cast<std::uint32_t>(text_.size());
    cell.size = static_cast<std::uint32_t>(text.size());
    // For example, with text_ at 10000 bytes and 5200 of them unused, both tests hold and compact
    // runs; with 4096 unused bytes or fewer it never runs, whatever their share.
    text_.append(text);
    // Cells written over and over leave their old texts behind; they are
    // squeezed out once they are the larger part.
    if (unused_ > 4096 && unused_ > text_.size() / 2)
        compact();
}

// The row's texts stay in text_ as unused bytes until a later compact.
void TextGrid::clearRow(int row) {
    if (row < 0 || row >= rows_)
        throw std::out_of_range("grid row outside the grid");
    for (int c = 0; c < columns_; ++c)
        dropText(cells_[at(row, c, columns_)]);
}

// Texts are compared cell by cell, so two grids whose text_ holds the same texts in a different
// order, or with different unused bytes, are still equal.
bool TextGrid::operator==(const TextGrid& other) const {
    if (rows_ != other.rows_ || columns_ != other.columns_ || formats_ != other.formats_)
        return false;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            if (text(r, c) != other.text(r, c))
                return false;
    return true;
}

void TextGrid::dropText(Cell& cell) {
    // Each path that forgets a cell's text through this keeps unused_ in step with the stale bytes
    // that compact relies on.
    unused_ += cell.size;
    cell = {};
}

// Copies the texts of the used cells in row order into a fresh string of exactly the live size,
// leaving no gaps; every view handed out by text() is invalidated.
void TextGrid::compact() {
    std::string text;
    text.reserve(text_.size() - unused_);
    for (std::size_t i = 0; i < usedCells(); ++i) {
        Cell& cell = cells_[i];
        const auto offset = static_cast<std::uint32_t>(text.size());
        text.append(text_, cell.offset, cell.size);
        // Empty cells get offset 0, matching a default Cell.
        cell.offset = cell.size == 0 ? 0 : offset;
    }
    text_ = std::move(text);
    unused_ = 0;
}

// Reading outside the grid gives defaults (width 0, General), while the setters throw through
// checkedColumn.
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

// The row is checked here and the column by checkedColumn; either one throws std::out_of_range
// before cells_ is indexed.
std::size_t TextGrid::checkedCell(int row, int column) const {
    if (row < 0 || row >= rows_)
        throw std::out_of_range("grid row outside the grid");
    return at(row, static_cast<int>(checkedColumn(column)), columns_);
}

std::size_t TextGrid::checkedColumn(int column) const {
    if (column < 0 || column >= columns_)
        throw std::out_of_range("grid column outside the grid");
    return static_cast<std::size_t>(column);
}

} // namespace kelmora::grid
