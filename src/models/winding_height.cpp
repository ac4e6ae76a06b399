/*
 * Computes the heights that wire and foil windings take in a core's window, and the total height
 * they use. Only the wire layer height, the foil height and the total are checked for finiteness.
 * The two wire row laws round to 0.01 mm.
 */
#include "models/winding_height.h"

#include "common/numbers/whole_numbers.h"
#include "models/law_result.h"

#include <cmath>

namespace kelmora::models {

using detail::finiteResult;

double WireLayerHeight(double dMm) {
    return finiteResult(1.09 * std::pow(dMm, 0.93), "WireLayerHeight");
}

double CalcRowHeight(double dMm, double layers, double interleaveMm, double sections) {
    // For d = 0.5, i = 0.05, L = 2, c = 1: the layer height is 0.5722 and (0.5722 + 0.05)·2·100 +
    // 0.5 = 124.94, which gives 1.24 mm.
    return Int((WireLayerHeight(dMm) + interleaveMm) * layers * sections * 100 + 0.5) / 100;
}

double FoilRowHeight(double tMm, double layers, double interleaveMm) {
    return finiteResult((interleaveMm + tMm) * layers, "FoilRowHeight");
}

double SharedRowHeight(double dMm, double totalLayers, double interleaveMm, double outputs) {
    // The whole stack of L layers is divided among the n outputs before rounding.
    return Int(100 * totalLayers * (interleaveMm + WireLayerHeight(dMm)) / outputs + 0.5) / 100;
}

double UsedWindingHeight(std::span<const double> rowHeights, double sections, double screenMm,
                         double interleaveMm) {
    double sum = 0;
    for (double h : rowHeights)
        sum += h;
    // For rows 1.24 and 0.8, c = 1, s = 0.1, i = 0.05: (2.04 + 0.4)·1.07 = 2.6108 mm.
    return finiteResult((sum + sections * (2 * screenMm + 4 * interleaveMm)) * 1.07,
                        "UsedWindingHeight");
}

} // namespace kelmora::models
