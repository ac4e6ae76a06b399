#pragma once
// Draws the throughput power graph on a canvas in its own coordinates: the
// plot area is 5500 × 4500 units from (left, 1000), left 1500 for flyback
// (three scales) and 1000 otherwise. The screen and the printer share it.

#include "common/report/canvas.h"
#include "tools/core_selection/trafo_graph.h"

#include <QString>

namespace kelmora::coresel {

/// What the title names.
struct GraphTitle {
    QString core;
    QString grade;
    std::int64_t gapUm = 0; ///< flyback only
};

/// The plot area's left edge for a converter type.
int GraphLeft(ConverterType type);
inline constexpr int kGraphTop = 1000;

/// Grid, frequency axis and title, value scales, curve segments and legend.
void DrawTrafoGraph(report::Canvas& canvas, const GraphData& data, ConverterType type,
                    const GraphTitle& title);

/// The screen's user scale: one unit is 0.9716522 twips across and
/// 0.8942179 twips down, so the whole drawing fits a 9375 × 5775 twip box.
void SetScreenGraphScale(report::Canvas& canvas);

/// The extent of the whole drawing in its units, from (0, 0): what the
/// screen's picture box shows (plot area, scales, titles, legend texts).
QSizeF TrafoGraphExtent();

} // namespace kelmora::coresel
