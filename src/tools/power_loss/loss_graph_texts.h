#pragma once
// The loss density graph's drawing and its legend write their numbers (the
// axes' values, the legend's entries) as the program's blank-led texts.

#include "common/numbers/number_text.h"

#include <QString>

namespace kelmora::power_loss {

/// x as BlankLed writes it (" 12.5", "-3.25", " .5"), as a QString.
inline QString blankLed(double x) {
    return QString::fromStdString(BlankLed(x));
}

} // namespace kelmora::power_loss
