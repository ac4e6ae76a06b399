#include "tools/core_selection/result_grid.h"

#include "common/numbers/whole_numbers.h"

#include <cmath>
#include <cstdio>

namespace kelmora::coresel {

std::int64_t RoundToStep(double v) {
    double s = 100;
    if (v <= 5)
        s = 0.5;
    else if (v <= 16)
        s = 1;
    else if (v <= 40)
        s = 2;
    else if (v <= 200)
        s = 5;
    else if (v <= 400)
        s = 10;
    else if (v <= 1000)
        s = 20;
    else if (v <= 2000)
        s = 50;
    // Throughputs above 32767 W are reachable from the default maximum; a
    // 64-bit result keeps any finite power the laws can give without overflow.
    return SaturatedWhole(std::floor(v * (1 / s) + 0.5) * s);
}

std::string PlainNumber(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

namespace {
const std::string kEmpty;
const char* const kHeaders[] = {"Nr.",      "Shape",     "Core type",  "Ferrite",
                                "Pthr (W)", "Bmax (mT)", "G(\u00B5m)", "Gmax(\u00B5m)"};
} // namespace

ResultGrid::ResultGrid() : cells_(2, 6), tables_(2) {}

void ResultGrid::reset(ConverterType type) {
    const int columns = type == ConverterType::Flyback ? 8 : 6;
    results_ = 0;
    cells_ = grid::TextGrid(2, columns);
    tables_.assign(2, std::string{});
    for (int c = 0; c < columns; ++c)
        cells_.setText(0, c, kHeaders[c]);
}

void ResultGrid::append(const CoreCandidate& candidate, ConverterType type) {
    ++results_;
    const int row = results_;
    cells_.setText(row, ColNr, std::to_string(results_));
    cells_.setText(row, ColShape, candidate.shapeCode);
    cells_.setText(row, ColCore, candidate.size);
    cells_.setText(row, ColFerrite, candidate.grade);
    cells_.setText(row, ColPthr, std::to_string(RoundToStep(candidate.pthrW)));
    cells_.setText(row, ColBmax, std::to_string(RoundToStep(1000 * candidate.bacT)));
    if (type == ConverterType::Flyback && columnCount() == 8) {
        cells_.setText(row, ColGap, PlainNumber(1000 * candidate.gapMm));
        cells_.setText(row, ColGmax,
                       PlainNumber(std::floor(candidate.gmaxM * 1000 * 100 + 0.5) * 1000 / 100));
    }
    tables_[static_cast<std::size_t>(results_)] = candidate.table;
    cells_.setRows(cells_.rows() + 1);
    tables_.emplace_back();
}

const std::string& ResultGrid::sizeTable(int row) const {
    if (row < 0 || row >= rowCount())
        return kEmpty;
    return tables_[static_cast<std::size_t>(row)];
}

std::vector<int> ResultGrid::columnWidthsTwips() const {
    std::vector<int> widths{400, 1000, 1000, 900, 1050, 700};
    if (columnCount() == 8)
        widths.insert(widths.end(), {750, 950});
    return widths;
}

} // namespace kelmora::coresel
