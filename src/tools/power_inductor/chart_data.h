#pragma once
// The four charts of the power inductor window as data: the tab captions and
// axis titles, the points each chart draws (the current curve and, once one is
// stored, the stored curve), the stored comparison curve and the read-out of a
// selected point.

#include "tools/power_inductor/gapped_curves.h"

#include <QString>

#include <vector>

namespace kelmora::power_inductor {

enum class Tab { Loop = 0, Permeability = 1, InductanceFactor = 2, EnergyFigure = 3 };
inline constexpr int kTabCount = 4;

/// The caption of tab n ("B = f (H)", "µ(incr) = f (H)", "AL = f (NI)", "I²L = f (NI)").
QString tabCaption(int tab);
/// Where an axis title stands along its axis.
enum class TitlePlace { Centre, RightEnd };

/// The titles of the chart on tab n, and where its X title stands.
QString xAxisTitle(int tab);
TitlePlace xAxisTitlePlace(int tab);
QString yAxisTitle(int tab);

struct ChartPoint {
    double x = 0;
    double y = 0;
    bool operator==(const ChartPoint&) const = default;
};

/// What one chart draws: series 0 the current curve, series 1 the stored one
/// (empty when none is stored). The current series is empty while there is
/// no current curve.
struct ChartTable {
    std::vector<ChartPoint> current;
    std::vector<ChartPoint> stored;
    const std::vector<ChartPoint>& series(int s) const { return s == 0 ? current : stored; }
};

/// The comparison curve that "store graph" keeps.
struct StoredCurve {
    bool stored = false; ///< CurveStored
    LoopArray loopH{}, loopB{};
    CurveArray curveH{}, curveMu{}, curveAL{}, curveI2L{}, curveNI{};
    bool operator==(const StoredCurve&) const = default;
};

/// The copy of the current curves that "store graph" makes.
StoredCurve storeCurves(const GappedCurves& curves);

/// The table of tab n: loop points 1..1002 on tab 0, curve points 1..249 on
/// the others; `curves` null when there is no current curve.
ChartTable chartTable(int tab, const GappedCurves* curves, const StoredCurve& stored);

/// "Selected point: [x,y]", each number with the mask "#.##".
QString selectedPointText(double x, double y);

} // namespace kelmora::power_inductor
