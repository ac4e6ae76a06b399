#pragma once
// The entry rules of a search, tested in a fixed order; the first that fails
// gives its message and no search runs.

#include "tools/core_selection/trafo_log_record.h"

#include <optional>
#include <string>

namespace kelmora::coresel {

/// The message of the first rule the entries break, or nothing when all pass.
/// Each box is read as its rule is reached (the two temperatures first, as
/// the first three rules need both), so a number beyond a double throws
/// NumericError only where every rule before its box has passed: a box
/// further on never hides the message of a rule before it. The air gap
/// reads "MAX" as no preferred gap, as the search does.
std::optional<std::string> CheckTrafoInput(const TrafoEntries& entries);

} // namespace kelmora::coresel
