#pragma once
// The result list of the core selection as a small grid of texts: row 0 the
// headers, one row per candidate, one empty row after the last. The window
// shows it, the accessors, the report and the graph read it.

#include "common/grid/text_grid.h"
#include "tools/core_selection/core_search.h"
#include "tools/core_selection/core_selection_inputs.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora::coresel {

/// A result rounded to the step of its decade band (0.5 up to 5, 1 up to 16,
/// 2 up to 40, 5 up to 200, 10 up to 400, 20 up to 1000, 50 up to 2000, then
/// 100), half up, then made whole with halves to even.
std::int64_t RoundToStep(double v);

/// A number as plain decimal text, up to 15 significant digits, no trailing zeros.
std::string PlainNumber(double v);

/// Column positions of the grid.
enum Column : int { ColNr = 0, ColShape, ColCore, ColFerrite, ColPthr, ColBmax, ColGap, ColGmax };

class ResultGrid {
public:
    /// Before the first search: two rows of six empty cells.
    ResultGrid();

    /// Cuts the grid back to the header row and one empty row, with the
    /// columns of the converter type (6, or 8 for flyback). The grid keeps
    /// the room of its rows, so a search into it again allocates no rows up
    /// to its largest list before.
    void reset(ConverterType type);
    /// Appends a candidate in the row that was empty, and a new empty row.
    void append(const CoreCandidate& candidate, ConverterType type);
    /// The same from the search's own pieces (the texts are copied into the grid).
    void append(std::string_view table, std::string_view shapeCode, std::string_view size,
                std::string_view grade, const CoreResult& result, ConverterType type);

    int rowCount() const { return cells_.rows(); }
    int columnCount() const { return cells_.columns(); }
    /// The text of a cell; "" outside the grid. The view holds until the grid changes.
    std::string_view cell(int row, int column) const { return cells_.text(row, column); }
    /// The cells as a text grid, the headings in row 0.
    const grid::TextGrid& cells() const { return cells_; }
    /// Number of listed candidates (rows between the header and the empty row).
    int resultCount() const { return results_; }
    /// True when row is a listed result (not the header, not the trailing empty row).
    bool isResultRow(int row) const { return row >= 1 && row <= results_; }

    /// The size table a result row came from; "" for other rows.
    const std::string& sizeTable(int row) const;

    /// Column widths and the whole grid's width in twips.
    std::vector<int> columnWidthsTwips() const;
    int widthTwips() const { return columnCount() == 8 ? 7052 : 5470; }

private:
    int results_ = 0;
    grid::TextGrid cells_;
    std::vector<std::string> tableNames_; ///< the distinct size tables of the rows
    /// Per row an index into tableNames_; -1 for the header and the empty row.
    std::vector<int> tableOf_;
};

} // namespace kelmora::coresel
