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

ResultGrid::ResultGrid() : cells_(2, std::vector<std::string>(6)), tables_(2) {}

void ResultGrid::reset(ConverterType type) {
    columns_ = type == ConverterType::Flyback ? 8 : 6;
    results_ = 0;
    cells_.assign(2, std::vector<std::string>(static_cast<std::size_t>(columns_)));
    tables_.assign(2, std::string{});
    for (int c = 0; c < columns_; ++c)
        cells_[0][static_cast<std::size_t>(c)] = kHeaders[c];
}

void ResultGrid::append(const CoreCandidate& candidate, ConverterType type) {
    ++results_;
    std::vector<std::string>& row = cells_[static_cast<std::size_t>(results_)];
    row[ColNr] = std::to_string(results_);
    row[ColShape] = candidate.shapeCode;
    row[ColCore] = candidate.size;
    row[ColFerrite] = candidate.grade;
    row[ColPthr] = std::to_string(RoundToStep(candidate.pthrW));
    row[ColBmax] = std::to_string(RoundToStep(1000 * candidate.bacT));
    if (type == ConverterType::Flyback && columns_ == 8) {
        row[ColGap] = PlainNumber(1000 * candidate.gapMm);
        row[ColGmax] = PlainNumber(std::floor(candidate.gmaxM * 1000 * 100 + 0.5) * 1000 / 100);
    }
    tables_[static_cast<std::size_t>(results_)] = candidate.table;
    cells_.emplace_back(static_cast<std::size_t>(columns_));
    tables_.emplace_back();
}

const std::string& ResultGrid::sizeTable(int row) const {
    if (row < 0 || row >= rowCount())
        return kEmpty;
    return tables_[static_cast<std::size_t>(row)];
}

const std::string& ResultGrid::cell(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns_)
        return kEmpty;
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

std::vector<int> ResultGrid::columnWidthsTwips() const {
    std::vector<int> widths{400, 1000, 1000, 900, 1050, 700};
    if (columns_ == 8)
        widths.insert(widths.end(), {750, 950});
    return widths;
}

} // namespace kelmora::coresel
