#pragma once
// The font of every text report: DejaVu Sans Mono, a fixed-pitch font (Debian
// package fonts-dejavu-core), so that Tab columns and print zones line up
// exactly, at 10 points like the printer's usual default font.

#include <QFont>

namespace kelmora::report {

inline constexpr double kReportFontPoints = 10;

QFont reportFont();

} // namespace kelmora::report
