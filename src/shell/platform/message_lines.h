#pragma once
// The lines of a message box's text on the screen it comes up on. The
// program's messages carry their own line breaks and each line stays whole
// where it fits; a line wider than the box can be on that screen is broken at
// its blanks (a word longer than a line, a path say, wherever it must), so
// that no end of it is cut at the box's edge.

#include <QFontMetricsF>
#include <QString>

class QScreen;

namespace kelmora::platform {

/// The widest a message box may be on `screen`, frame included: no wider than
/// Qt lets a message box grow there (on screens wider than 1024 px the width
/// less 480 px, at most 1000 px; on smaller ones the width itself), and its
/// frame within the screen's available area.
int messageBoxWidthLimit(const QScreen* screen);

/// `text` (lines broken at '\n') with every line wider than `width` pixels in
/// `metrics` (measured in fractions of a pixel, as the label lays it out) broken at blanks, one
/// blank giving way to each break; a word wider than `width` is broken between its characters.
/// Lines that fit, and their blanks, stay exactly as they are.
QString brokenToWidth(const QString& text, const QFontMetricsF& metrics, qreal width);

} // namespace kelmora::platform
