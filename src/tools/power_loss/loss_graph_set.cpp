/*
 * Label and axis helpers shared by the picture and the entry file. FixedLabel cuts or blank-pads
 * to 15 characters; ShownLabel strips trailing blanks and zero bytes. RebuildAxisMax folds
 * RaiseAxisMax over the drawn curves, so a rebuilt maximum matches the one raised point by point
 * while drawing.
 */
#include "tools/power_loss/loss_graph_set.h"

#include <cmath>

namespace kelmora::power_loss {

QString FixedLabel(const QString& text) {
    return text.left(kLabelWidth).leftJustified(kLabelWidth, QLatin1Char(' '));
}

QString ShownLabel(const QString& label) {
    qsizetype end = label.size();
    while (end > 0 && (label[end - 1] == QLatin1Char(' ') || label[end - 1] == QChar(0)))
        --end;
    return label.left(end);
}

// The step is 10 below 100, then v's decade: 50 gives floor(5 + 1)·10 = 60, 345 gives 400 and 1000
// gives 2000, so the result always exceeds v.
double RoundUpAxisMax(double v) {
    if (v < 100)
        return std::floor(v / 10 + 1) * 10;
    // Powers of ten up to 10^22 are exact doubles.
    double decade = 100;
    for (int k = 2; k <= 21; ++k, decade *= 10)
        if (v < decade * 10)
            return std::floor(v / decade + 1) * decade;
    if (v <= kLossDensityCap)
        return std::floor(v / 1e22 + 1) * 1e22;
    return 0;
}

void RaiseAxisMax(double& axisMax, double point) {
    if (point > axisMax)
        axisMax = RoundUpAxisMax(point);
}

double RebuildAxisMax(const LossGraphSet& set) {
    double axisMax = 0;
    // A graphCount of 0 leaves the maximum at 0.
    for (int i = 0; i < set.graphCount && i < kGraphSlots; ++i)
        for (int j = 0; j < kComputedPoints; ++j)
            RaiseAxisMax(axisMax,
                         set.curves[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
    return axisMax;
}

} // namespace kelmora::power_loss
