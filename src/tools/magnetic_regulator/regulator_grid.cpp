#include "tools/magnetic_regulator/regulator_grid.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/format_significant.h"

namespace kelmora::regulator {

namespace {

const char* const kHeadings[kGridColumns] = {"Toroid",          "N",
                                             "deltaB [mT]",     "dCumax [mm]",
                                             "Ireset [mA]",     "td [\u00B5s]",
                                             "tb [\u00B5s]",    "td + tb [\u00B5s]",
                                             "delta T[\u00B0C]"};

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
    grid.setText(row, 0, toroidSize);
    grid.setText(row, 1, Format(static_cast<double>(r.N), "###0"));
    grid.setText(row, 2, FormatSignificant(r.DeltaB, 3));
    grid.setText(row, 3, FormatSignificant(1000 * r.DcuMax, 3));
    grid.setText(row, 4, FormatSignificant(1000 * r.Ireset, 2));
    grid.setText(row, 5, FormatSignificant(1e6 * r.Td, 3));
    grid.setText(row, 6, FormatSignificant(1e6 * r.Tb, 3));
    grid.setText(row, 7, FormatSignificant(1e6 * (r.Td + r.Tb), 3));
    grid.setText(row, 8, Format(r.DeltaT, "###0.0"));
}

grid::TextGrid RegulatorGrid(const RegulatorDesign& design, const std::string& toroidSize) {
    grid::TextGrid g = InitRegulatorGrid();
    if (design.outcome != DesignOutcome::Designed)
        return g;
    g.setRows(design.Nmax - design.Nmin + 2);
    for (std::size_t j = 0; j < design.rows.size(); ++j)
        ShowRegulatorRow(g, static_cast<int>(j) + 1, design.rows[j], toroidSize);
    return g;
}

} // namespace kelmora::regulator
