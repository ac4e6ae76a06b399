/*
 * Answers per-grade lookups from the two parsed tables. Each lookup scans every entry for an exact
 * name match and takes the first segment whose first field (its upper bound) is at least the
 * argument. It then evaluates that segment as a straight line or as a fixed value. Missing grades,
 * arguments past the last bound and non-finite values map to fixed fallback numbers. The tables
 * are parsed once, into function-local statics.
 */
#include "material_tables.h"

#include "material_table_text.h"

#include <cmath>
#include <optional>

namespace kelmora {

namespace {

using numbers::MaterialEntry;

// Read once, on first use: the tables never change while the program runs.
const std::vector<MaterialEntry>& muAmplitudeEntries() {
    // C++ initializes a function-local static once, even when several threads make the first call
    // together.
    static const std::vector<MaterialEntry> entries =
        numbers::ParseMaterialTable(numbers::kMuAmplitudeTable);
    return entries;
}

const std::vector<MaterialEntry>& resistivityEntries() {
    static const std::vector<MaterialEntry> entries =
        numbers::ParseMaterialTable(numbers::kResistivityTable);
    return entries;
}

// A missing index reads 0, just as a blank field does.
double field(const std::vector<double>& segment, std::size_t i) {
    return i < segment.size() ? segment[i] : 0;
}

/// The first segment whose upper bound is >= x; nullptr above every bound.
const std::vector<double>* segmentFor(const MaterialEntry& entry, double x) {
    // Segments are tried in table order, so the bounds must ascend. A value equal to a bound takes
    // that segment: x = 250 with bounds 150, 250 and 499.9 picks the second.
    for (const auto& segment : entry.segments)
        if (field(segment, 0) >= x)
            return &segment;
    return nullptr;
}

} // namespace

double GetMuAmplitude(const std::string& grade, double bTesla) {
    // Tesla to millitesla: 0.2 T gives x = 200.
    const double x = 1000 * bTesla;
    double result = 0;
    // The loops do not stop at a match, so a grade listed twice takes its last entry. No match
    // leaves result at 0.
    for (const MaterialEntry& entry : muAmplitudeEntries())
        for (const std::string& name : entry.grades)
            if (name == grade) {
                // A flux density no number can hold lies beyond every segment.
                const auto* segment = std::isfinite(x) ? segmentFor(entry, x) : nullptr;
                // MK21 at 0.2 T: x = 200 falls in the segment bounded by 250, giving -2 * 200 +
                // 6400 = 6000.
                result = segment ? field(*segment, 1) * x + field(*segment, 2) : 1;
            }
    return std::isfinite(result) ? result : 1;
}

double GetResistivity(double fKHz, double tCelsius, const std::string& grade, bool hot) {
    // 2 marks every "no value" case of this function.
    constexpr double kNoValue = 2;
    if (!std::isfinite(fKHz) || !std::isfinite(tCelsius))
        return kNoValue;
    // The optional separates "no entry matched" from a computed value that happens to be 0.
    std::optional<double> result;
    for (const MaterialEntry& entry : resistivityEntries())
        for (const std::string& name : entry.grades)
            if (name == grade) {
                const auto* segment = segmentFor(entry, fKHz);
                if (!segment)
                    result = 1;
                else if (hot && tCelsius > 100)
                    result = field(*segment, 3);
                else
                    result = field(*segment, 1) * tCelsius + field(*segment, 2);
            }
    // A result of 0 comes from a segment whose fields are all blank, so it counts as no value.
    if (!result || *result == 0 || !std::isfinite(*result))
        return kNoValue;
    return *result;
}

} // namespace kelmora
