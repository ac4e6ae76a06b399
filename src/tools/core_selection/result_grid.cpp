#include "tools/core_selection/result_grid.h"

#include <charconv>
#include <cmath>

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
    const double r = std::floor(v * (1 / s) + 0.5) * s;
    // Throughputs above 32767 W are reachable from the default maximum; a
    // 64-bit result keeps any finite power the laws can give without overflow.
    constexpr double kLimit = 9.0e18;
    if (!(r > -kLimit && r < kLimit))
        return r < 0 ? -static_cast<std::int64_t>(kLimit) : static_cast<std::int64_t>(kLimit);
    return static_cast<std::int64_t>(std::nearbyint(r));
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

void assignNumber(std::string& to, std::int64_t v) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    to.assign(buffer, end);
}
} // namespace

ResultGrid::ResultGrid() : cells_(12), tableOf_(2, -1) {}

void ResultGrid::reset(ConverterType type) {
    columns_ = type == ConverterType::Flyback ? 8 : 6;
    results_ = 0;
    cells_.clear();
    cells_.resize(static_cast<std::size_t>(2 * columns_));
    tableOf_.assign(2, -1);
    tableNames_.clear();
    for (int c = 0; c < columns_; ++c)
        at(0, c) = kHeaders[c];
}

void ResultGrid::reserve(std::size_t results) {
    cells_.reserve((results + 2) * static_cast<std::size_t>(columns_));
    tableOf_.reserve(results + 2);
}

void ResultGrid::append(const CoreCandidate& candidate, ConverterType type) {
    append(candidate.table, candidate.shapeCode, candidate.size, candidate.grade,
           {candidate.pthrW, candidate.bacT, candidate.gapMm, candidate.gmaxM}, type);
}

void ResultGrid::append(std::string_view table, std::string_view shapeCode, std::string_view size,
                        std::string_view grade, const CoreResult& result, ConverterType type) {
    const int row = ++results_;
    assignNumber(at(row, ColNr), row);
    at(row, ColShape).assign(shapeCode);
    at(row, ColCore).assign(size);
    at(row, ColFerrite).assign(grade);
    assignNumber(at(row, ColPthr), RoundToStep(result.pthrW));
    assignNumber(at(row, ColBmax), RoundToStep(1000 * result.bacT));
    if (type == ConverterType::Flyback && columns_ == 8) {
        at(row, ColGap) = PlainNumber(1000 * result.gapMm);
        at(row, ColGmax) = PlainNumber(std::floor(result.gmaxM * 1000 * 100 + 0.5) * 1000 / 100);
    }
    // Rows come family by family: the last table is nearly always the one.
    int t = static_cast<int>(tableNames_.size()) - 1;
    while (t >= 0 && tableNames_[static_cast<std::size_t>(t)] != table)
        --t;
    if (t < 0) {
        tableNames_.emplace_back(table);
        t = static_cast<int>(tableNames_.size()) - 1;
    }
    tableOf_[static_cast<std::size_t>(row)] = t;
    cells_.resize(cells_.size() + static_cast<std::size_t>(columns_));
    tableOf_.push_back(-1);
}

const std::string& ResultGrid::sizeTable(int row) const {
    if (row < 0 || row >= rowCount() || tableOf_[static_cast<std::size_t>(row)] < 0)
        return kEmpty;
    return tableNames_[static_cast<std::size_t>(tableOf_[static_cast<std::size_t>(row)])];
}

const std::string& ResultGrid::cell(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns_)
        return kEmpty;
    return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

std::vector<int> ResultGrid::columnWidthsTwips() const {
    std::vector<int> widths{400, 1000, 1000, 900, 1050, 700};
    if (columns_ == 8)
        widths.insert(widths.end(), {750, 950});
    return widths;
}

} // namespace kelmora::coresel
