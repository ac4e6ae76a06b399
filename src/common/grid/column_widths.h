#pragma once
// The room a grid's columns take on screen. A column's texts are measured as
// shapes, each digit written as the font's widest digit and each shape once,
// rather than text by text, so that a grid of tens of thousands of rows is
// measured in a few dozen texts. Qt Gui only: the margins around a cell's
// text or a heading are the view's to give.

#include "common/grid/text_grid.h"

#include <vector>

class QFont;

namespace kelmora::grid {

/// Pixels, rounded up, that the widest text of the cells of `column` (rows
/// 1..) takes in `font`; 0 for a column without texts. No text of the column
/// is wider.
int widestCellText(const TextGrid& grid, int column, const QFont& font);

/// Per column the width that shows its widest cell and its heading (row 0)
/// whole: the wider of the widest cell text plus `cellMargin` and the heading
/// in `headingFont` plus `headingMargin`, in pixels.
std::vector<int> fittedColumnWidths(const TextGrid& grid, const QFont& cellFont, int cellMargin,
                                    const QFont& headingFont, int headingMargin);

} // namespace kelmora::grid
