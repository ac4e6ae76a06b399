#pragma once
// The ring list of the regulator from the catalogue's ring-core table.

#include "catalogue/record_set.h"
#include "tools/magnetic_regulator/regulator_state.h"

#include <vector>

namespace kelmora::regulator {

/// The grade the regulator designs for; a ring is listed when its grade list
/// holds this text (case-sensitive).
inline constexpr const char* kRegulatorGrade = "SK61";

/// The entries of the size list: every row of `rows`, in table order, whose
/// `GradeList` holds "SK61", by its trimmed `Size`, with the data of the
/// first row of that size (the row the window looks the size up by). A size
/// whose data would make the laws divide by zero (a zero `le`, area, volume,
/// diameter or height) is left out; a size that the look-up does not find
/// (its stored name has blanks around it) is listed without data.
std::vector<RingEntry> ReadRegulatorRings(catalogue::RecordSet& rows);

} // namespace kelmora::regulator
