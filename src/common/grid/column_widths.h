#pragma once
// The room a grid's columns take in a table view. A column's texts are
// measured as shapes, each digit written as the font's widest digit and each
// shape once, rather than text by text, so that a grid of tens of thousands
// of rows is measured in a few dozen texts.

#include "common/grid/text_grid.h"

#include <vector>

class QFont;
class QTableView;

namespace kelmora::grid {

/// Pixels, rounded up, that the widest text of the cells of `column` (rows
/// 1..) takes on one line in `font`; 0 for a column without texts. No text
/// of the column needs more.
int widestCellText(const TextGrid& grid, int column, const QFont& font);

/// Per column of `grid` the width that shows its widest cell and its heading
/// (row 0) whole in `view`: in the view's font, inside the margins its style
/// keeps around a cell's text with the grid line that closes the cell, and
/// in the header's font inside the header's margins.
std::vector<int> fittedColumnWidths(const TextGrid& grid, const QTableView& view);

} // namespace kelmora::grid
