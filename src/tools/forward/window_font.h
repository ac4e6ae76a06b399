#pragma once
// The font of the forward windows: their controls keep their designed places,
// and the texts take the largest font, up to the window's own, in which every
// one-line caption (labels, buttons, options, check boxes, each line of a
// two-line caption) fits its control.

class QWidget;

namespace kelmora::forward {

void FitCaptionFont(QWidget& window);

} // namespace kelmora::forward
