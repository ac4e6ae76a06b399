/*
 * Turns a RegulatorDesign into a TextGrid of texts. InitRegulatorGrid builds the heading row plus
 * four empty rows, and RegulatorGrid grows it to one row per N and fills each row through
 * ShowRegulatorRow. RowValues converts a row to the column units in one place, so
 * CheckRegulatorRows tests exactly the numbers the grid would format, and a design can be refused
 * before any grid is built.
 */
#include "tools/magnetic_regulator/regulator_grid.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/format_significant.h"
#include "common/numbers/numeric_error.h"

#include <array>
#include <cmath>

namespace kelmora::regulator {

namespace {

// Indexed by column: column 0 is the ring size, column 1 is N, and columns 2 to 8 follow the order
// of RowValues.
const char* const kHeadings[kGridColumns] = {"Toroid",          "N",
                                             "deltaB [mT]",     "dCumax [mm]",
                                             "Ireset [mA]",     "td [\u00B5s]",
                                             "tb [\u00B5s]",    "td + tb [\u00B5s]",
                                             "delta T[\u00B0C]"};

/// The values of a row in the units of its columns, from ΔB to ΔT.
std::array<double, 7> RowValues(const RegulatorRow& r) {
    // Converts m to mm, A to mA and s to µs; td + tb is summed from the row's own Td and Tb.
    return {r.DeltaB,   1000 * r.DcuMax,     1000 * r.Ireset, 1e6 * r.Td,
            1e6 * r.Tb, 1e6 * (r.Td + r.Tb), r.DeltaT};
}

} // namespace

grid::TextGrid InitRegulatorGrid() {
    grid::TextGrid g(5, kGridColumns);
    for (int c = 0; c < kGridColumns; ++c) {
        g.setColumnWidth(c, kGridColumnWidth);
        g.setAlignment(c, grid::Alignment::CenterTop);
        g.setText(0, c, kHeadings[c]);
    }
    return g;
}

void ShowRegulatorRow(grid::TextGrid& grid, int row, const RegulatorRow& r,
                      const std::string& toroidSize) {
    const std::array<double, 7> v = RowValues(r);
    grid.setText(row, 0, toroidSize);
    grid.setText(row, 1, Format(static_cast<double>(r.N), "###0"));
    grid.setText(row, 2, FormatSignificant(v[0], 3));
    grid.setText(row, 3, FormatSignificant(v[1], 3));
    grid.setText(row, 4, FormatSignificant(v[2], 2));
    grid.setText(row, 5, FormatSignificant(v[3], 3));
    grid.setText(row, 6, FormatSignificant(v[4], 3));
    grid.setText(row, 7, FormatSignificant(v[5], 3));
    grid.setText(row, 8, Format(v[6], "###0.0"));
}

void CheckRegulatorRows(const RegulatorDesign& design) {
    if (design.outcome != DesignOutcome::Designed)
        return;
    for (const RegulatorRow& r : design.rows)
        for (double v : RowValues(r))
            if (!std::isfinite(v))
                throw NumericError("Overflow");
}

grid::TextGrid RegulatorGrid(const RegulatorDesign& design, const std::string& toroidSize) {
    grid::TextGrid g = InitRegulatorGrid();
    if (design.outcome != DesignOutcome::Designed)
        return g;
    // Nmax − Nmin + 1 result rows plus the heading row; for example, Nmin 3 and Nmax 7 give 6
    // rows, with rows 1 to 5 filled.
    g.setRows(design.Nmax - design.Nmin + 2);
    for (std::size_t j = 0; j < design.rows.size(); ++j)
        ShowRegulatorRow(g, static_cast<int>(j) + 1, design.rows[j], toroidSize);
    return g;
}

} // namespace kelmora::regulator
