#pragma once
// The result grid of the regulator: nine columns, the headings in row 0 and
// one row per admissible N, as texts.

#include "common/grid/text_grid.h"
#include "tools/magnetic_regulator/regulator_design.h"

#include <string>

namespace kelmora::regulator {

inline constexpr int kGridColumns = 9;
/// Width of every grid column, twips.
inline constexpr int kGridColumnWidth = 1200;

/// The empty grid: five rows (the headings and four empty rows), every column
/// 1200 twips wide and centred at the top.
grid::TextGrid InitRegulatorGrid();

/// Writes grid row `row` (1..) from a result row: the ring size, N, ΔB (mT),
/// dCumax (mm), Ireset (mA, 2 digits), td, tb and td + tb (µs), each with 3
/// significant digits unless said, and ΔT with one decimal. Throws
/// NumericError when a value is not finite.
void ShowRegulatorRow(grid::TextGrid& grid, int row, const RegulatorRow& r,
                      const std::string& toroidSize);

/// The grid of a design: empty unless designed, then one row per N.
grid::TextGrid RegulatorGrid(const RegulatorDesign& design, const std::string& toroidSize);

/// Throws NumericError where RegulatorGrid() would: a value of a row that is
/// not a finite number, so that a design can be refused before its grid is
/// written.
void CheckRegulatorRows(const RegulatorDesign& design);

} // namespace kelmora::regulator
