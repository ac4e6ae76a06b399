#pragma once
// The inductance factor windows use the tool windows' shared value box.

#include "shell/widgets/value_box.h"
#include "tools/inductance_factor/al_display.h"

namespace kelmora::inductance_factor {

using widgets::focusLossIgnored;
using widgets::kResultGrey;
using widgets::ValueBox;
using widgets::valueBoxWidth;

/// The width a value box needs for the longest text any value of the tool
/// shows (a longer one is refused as the numeric error).
inline int widestValueWidth(const ValueBox* box) {
    return valueBoxWidth(box, static_cast<int>(kWidestValueText));
}

} // namespace kelmora::inductance_factor
