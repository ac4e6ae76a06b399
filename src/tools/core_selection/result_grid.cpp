/*
 * Keeps the texts of the result list. reset sizes the grid for a converter type and writes the
 * headers. append fills the empty trailing row with one candidate and adds a new empty row.
 * sizeTable maps a row back to its size table through an index into a short list of distinct table
 * names. Power and flux are written as step-rounded whole numbers, and the gaps as plain decimals
 * in µm.
 */
#include "tools/core_selection/result_grid.h"

#include "common/numbers/whole_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kelmora::coresel {

// For example, v = 23.7 falls in the 2 band: 23.7·0.5 + 0.5 = 12.35, which floors to 12 and times
// 2 gives 24. Above 2000 the step stays at 100.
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
    // to_chars with a precision writes exactly what printf's "%.15g" writes
    // in the C locale, without the locale and format parsing.
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15).ptr;
    return std::string(buffer, end);
}

namespace {
const std::string kEmpty;
const char* const kHeaders[] = {"Nr.",      "Shape",     "Core type",  "Ferrite",
                                "Pthr (W)", "Bmax (mT)", "G(\u00B5m)", "Gmax(\u00B5m)"};
} // namespace

// The state before the first search: two rows of six columns, neither row belonging to any table.
ResultGrid::ResultGrid() : cells_(2, 6), tableOf_(2, -1) {}

void ResultGrid::reset(ConverterType type) {
    const int columns = type == ConverterType::Flyback ? 8 : 6;
    results_ = 0;
    // The cells keep their room from one search to the next.
    cells_.setRows(0);
    cells_.setColumns(columns);
    cells_.setRows(2);
    // Only the header row and the empty row remain, and neither has a table.
    tableOf_.assign(2, -1);
    tableNames_.clear();
    for (int c = 0; c < columns; ++c)
        cells_.setText(0, c, kHeaders[c]);
}

void ResultGrid::append(const CoreCandidate& candidate, ConverterType type) {
    append(candidate.table, candidate.shapeCode, candidate.size, candidate.grade,
           {candidate.pthrW, candidate.bacT, candidate.gapMm, candidate.gmaxM}, type);
}

void ResultGrid::append(std::string_view table, std::string_view shapeCode, std::string_view size,
                        std::string_view grade, const CoreResult& result, ConverterType type) {
    // The candidate goes into the row that was empty: with n results already listed, it lands in
    // row n+1, and that row number is also its displayed number.
    const int row = ++results_;
    char digits[24];
    const auto number = [&](std::int64_t v) {
        return std::string_view(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
    };
    cells_.setText(row, ColNr, number(row));
    cells_.setText(row, ColShape, shapeCode);
    cells_.setText(row, ColCore, size);
    cells_.setText(row, ColFerrite, grade);
    cells_.setText(row, ColPthr, number(RoundToStep(result.pthrW)));
    // Bmax is shown in mT, so the swing in T is scaled by 1000 before rounding.
    cells_.setText(row, ColBmax, number(RoundToStep(1000 * result.bacT)));
    // The gap cells are written only when the grid was reset for flyback. A flyback append into a
    // six-column grid leaves them out.
    if (type == ConverterType::Flyback && columnCount() == 8) {
        cells_.setText(row, ColGap, PlainNumber(1000 * result.gapMm));
        // The required gap in m becomes µm, rounded half up to 0.01 mm. For example, 0.000123456 m
        // gives floor(12.3456 + 0.5) = 12, and 12·1000/100 = 120 µm.
        cells_.setText(row, ColGmax,
                       PlainNumber(std::floor(result.gmaxM * 1000 * 100 + 0.5) * 1000 / 100));
    }
    // Rows come family by family: the last table is nearly always the one.
    int t = static_cast<int>(tableNames_.size()) - 1;
    while (t >= 0 && tableNames_[static_cast<std::size_t>(t)] != table)
        --t;
    // A table not seen before is added once, so tableNames_ holds each distinct table a single
    // time.
    if (t < 0) {
        tableNames_.emplace_back(table);
        t = static_cast<int>(tableNames_.size()) - 1;
    }
    tableOf_[static_cast<std::size_t>(row)] = t;
    // One new empty row is added, and tableOf_ stays one entry per row, with -1 for that row.
    cells_.setRows(cells_.rows() + 1);
    tableOf_.push_back(-1);
}

const std::string& ResultGrid::sizeTable(int row) const {
    // Out-of-range rows, the header and the empty row return the shared static empty string, so
    // the reference stays valid after the call.
    if (row < 0 || row >= rowCount() || tableOf_[static_cast<std::size_t>(row)] < 0)
        return kEmpty;
    return tableNames_[static_cast<std::size_t>(tableOf_[static_cast<std::size_t>(row)])];
}

std::vector<int> ResultGrid::columnWidthsTwips() const {
    // These are the twips of the six common columns; the two flyback gap columns add 750 and 950.
    std::vector<int> widths{400, 1000, 1000, 900, 1050, 700};
    if (columnCount() == 8)
        widths.insert(widths.end(), {750, 950});
    return widths;
}

} // namespace kelmora::coresel
