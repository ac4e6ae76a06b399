#pragma once
// The "Graphs" page of the power inductor export as one printed page: the
// core block and the four charts, each with its current curve and, when one
// is stored, the stored curve. Drawn on the shared canvas in twips, so the
// printer, a PDF and the tests' recording canvas get the same drawing.

#include "common/report/canvas.h"
#include "tools/power_inductor/graph_sheet.h"

#include <QColor>
#include <QRectF>

namespace kelmora::power_inductor {

/// The page is drawn within this many twips from the printable top-left corner.
inline constexpr double kPageWidthTwips = 10500;
inline constexpr double kPageHeightTwips = 13800;

/// Where the chart of tab n stands on the page, in twips.
QRectF pageChartPlace(int tab);
/// The rectangle inside that chart where the curves are drawn.
QRectF pagePlotArea(int tab);

QColor pageCurrentColor();
QColor pageStoredColor();

void drawGraphsPage(report::Canvas& canvas, const GraphSheet& sheet);

} // namespace kelmora::power_inductor
