#pragma once
// The entry rules of a search, tested in a fixed order; the first that fails
// gives its message and no search runs.

#include "tools/core_selection/core_selection_inputs.h"

#include <optional>
#include <string>

namespace kelmora::coresel {

/// Which of the boxes that must not be empty hold any text.
struct FilledBoxes {
    bool minPower = false;
    bool frequency = false;
    bool copperFill = false;
};

/// The message of the first rule the entries break, or nothing when all pass.
std::optional<std::string> CheckTrafoInput(const CoreSelectionInputs& in,
                                           const FilledBoxes& filled);

} // namespace kelmora::coresel
