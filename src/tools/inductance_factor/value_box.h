#pragma once
// The inductance factor windows use the tool windows' shared value box.

#include "shell/widgets/value_box.h"
#include "shell/widgets/value_width.h"
#include "tools/inductance_factor/al_display.h"

#include <QStringList>

namespace kelmora::inductance_factor {

using widgets::focusLossIgnored;
using widgets::kResultGrey;
using widgets::ValueBox;
using widgets::valueBoxWidth;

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
