#pragma once
// The built-in material tables as the text they are kept in, and its reader.
// Internal to kelmora_numbers (and its tests).
//
// Format: a run of entries, each ended by ","; an entry is a grade part and a
// segment part separated by "/"; grade names are separated by "&" (blanks
// around a name are not part of it); segments are separated by "|", the
// numbers of a segment by ";". A number reads as the leading number of its
// field with blanks ignored ("-  0.009333" is -0.009333); a blank field reads
// 0. What follows the last "," is not looked at.

#include <string>
#include <string_view>
#include <vector>

namespace kelmora::numbers {

struct MaterialEntry {
    std::vector<std::string> grades;
    std::vector<std::vector<double>> segments;
};

std::vector<MaterialEntry> ParseMaterialTable(std::string_view text);

/// Each segment: upper bound mT; slope per mT; value at 0 mT.
extern const std::string_view kMuAmplitudeTable;

/// Each segment: upper bound kHz; a (ohm m per degree C); b (ohm m); c (ohm m
/// above 100 degrees C, when hot).
extern const std::string_view kResistivityTable;

} // namespace kelmora::numbers
