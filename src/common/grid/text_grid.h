#pragma once
// A result grid as plain texts, the few things the tools ask of a grid
// control: a number of rows and columns, the text of each cell, and per
// column a width in twips and an alignment. Row 0 holds the column headings
// by convention of the tools that use it; the grid itself does not care.
//
// Windows show a grid through TextGridModel; reports and tests read it here.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora::grid {

/// Where a cell's text sits, numbered as the grid control numbers them.
enum class Alignment : int {
    LeftTop = 0,
    LeftCenter = 1,
    LeftBottom = 2,
    CenterTop = 3,
    CenterCenter = 4,
    CenterBottom = 5,
    RightTop = 6,
    RightCenter = 7,
    RightBottom = 8,
    General = 9, ///< texts left, numbers right, centred vertically
};

class TextGrid {
public:
    TextGrid() = default;
    TextGrid(int rows, int columns);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    /// Rows = n: rows beyond n are dropped, new rows are empty. The room of
    /// dropped rows is kept, so a grid filled again allocates no more rows.
    void setRows(int n);
    /// Cols = n: cells beyond n are dropped, new columns are empty with
    /// width 0 and the general alignment. A grid without rows keeps the room
    /// of its cells.
    void setColumns(int n);

    /// The text of a cell; "" outside the grid. The view holds until the
    /// grid is next changed.
    std::string_view text(int row, int column) const;
    /// Writes a cell. Outside the grid is a programming fault (std::out_of_range).
    void setText(int row, int column, std::string_view text);
    void setText(int row, int column, const char* text) {
        setText(row, column, std::string_view(text));
    }
    /// Empties every cell of a row (a row outside the grid: std::out_of_range).
    void clearRow(int row);

    /// Column width in twips; 0 outside the grid.
    int columnWidth(int column) const;
    void setColumnWidth(int column, int twips);
    Alignment alignment(int column) const;
    void setAlignment(int column, Alignment alignment);

    bool operator==(const TextGrid& other) const;

private:
    struct ColumnFormat {
        int width = 0;
        Alignment alignment = Alignment::General;
        bool operator==(const ColumnFormat&) const = default;
    };
    // A cell is a piece of text_. A grid of tens of thousands of result rows
    // then takes a few bytes per cell in two blocks, where a string per cell
    // took 32 bytes each and a block of its own for every longer number.
    struct Cell {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };
    std::size_t checkedColumn(int column) const;
    std::size_t checkedCell(int row, int column) const;
    std::size_t at(int row, int column, int columns) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
               static_cast<std::size_t>(column);
    }
    std::size_t usedCells() const {
        return static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_);
    }
    void dropText(Cell& cell);
    void compact();

    int rows_ = 0;
    int columns_ = 0;
    /// Row by row; may hold more than rows_ · columns_, and those beyond are empty.
    std::vector<Cell> cells_;
    std::string text_;       ///< the cells' texts one after another
    std::size_t unused_ = 0; ///< bytes of text_ that no cell holds any more
    std::vector<ColumnFormat> formats_;
};

} // namespace kelmora::grid
