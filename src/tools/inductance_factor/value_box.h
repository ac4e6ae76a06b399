#pragma once
// The inductance factor windows use the tool windows' shared value box.

#include "shell/widgets/value_box.h"

namespace kelmora::inductance_factor {

using widgets::focusLossIgnored;
using widgets::kResultGrey;
using widgets::ValueBox;
using widgets::valueBoxWidth;

} // namespace kelmora::inductance_factor
