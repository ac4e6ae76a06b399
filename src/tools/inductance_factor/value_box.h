#pragma once
// The inductance factor windows use the tool windows' shared value box.

#include "common/numbers/leading_number.h"
#include "shell/widgets/value_box.h"
#include "shell/widgets/value_width.h"
#include "tools/inductance_factor/al_box_rules.h"
#include "tools/inductance_factor/al_display.h"

#include <QStringList>

namespace kelmora::inductance_factor {

using widgets::focusLossIgnored;
using widgets::kResultGrey;
using widgets::ValueBox;
using widgets::valueBoxWidth;

/// What Enter in `box`, or leaving it, gives the box's handler: the number
/// of the text the user typed, or, in a box that still shows what the
/// window wrote, the value `held` in the design's unit, which the handler
/// keeps bit for bit whatever the box shows of it (1234.56 nH shows
/// "1.23" µH, 0.123456 mm "123" µm). Both windows read every box so.
inline BoxEntry EntryOf(const ValueBox& box, BoxUnit unit, double held) {
    return box.changedByUser() ? TypedEntry(unit, Val(box.text())) : HeldEntry(unit, held);
}

/// The width a value box needs for the widest text any value of the tool
/// shows in it (WidestBoxTexts: twelve characters, E notation included).
inline int widestValueWidth(const ValueBox* box) {
    QStringList texts;
    for (const std::string& t : WidestBoxTexts())
        texts << QString::fromStdString(t);
    return widgets::widthForTexts(box, texts);
}

/// Makes a value box at least as wide as widestValueWidth().
inline void holdWidestValue(ValueBox* box) {
    box->setMinimumWidth(widestValueWidth(box));
}

} // namespace kelmora::inductance_factor
