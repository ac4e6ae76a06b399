/*
 * Sizing laws for enamelled wire and copper foil. The optimum laws multiply a power law by a
 * factor from one of two small tables, so a layer count or a turns-per-section count outside those
 * tables yields 0. The Calc variants round the unrounded laws to 0.001 mm with RoundHalfUp.
 * Divisions go through finiteQuotient, so a zero denominator throws instead of returning an
 * infinity.
 */
#include "models/wire_laws.h"

#include "common/numbers/whole_numbers.h"
#include "models/law_result.h"

#include <cmath>

namespace kelmora::models {

using detail::finiteQuotient;
using detail::finiteResult;

namespace {

/// The factors of the five exact counts, then the two ranges; 0 for the rest.
double tableFactor(double x, const double (&exact)[5]) {
    // These are exact double comparisons. 1.2 or 2.9 fails every test and gives 0, while 3.2
    // reaches the range test and gives 1.01.
    if (x == 0.5)
        return exact[0];
    if (x == 1)
        return exact[1];
    if (x == 1.5)
        return exact[2];
    if (x == 2)
        return exact[3];
    if (x == 2.5)
        return exact[4];
    if (x >= 3 && x <= 4.5)
        return 1.01;
    if (x > 4.5)
        return 1.0;
    return 0;
}

constexpr double kLayerFactors[5] = {1.1, 1.1, 1.06, 1.03, 1.02};
constexpr double kFoilFactors[5] = {1.69, 1.19, 1.06, 1.03, 1.02};

} // namespace

double WireOuterDiameter(double dMm) {
    return finiteResult(1.14 * std::pow(dMm, 0.921), "WireOuterDiameter");
}

double MaxWireDiam(double pitchMm) {
    return RoundHalfUp(finiteResult(std::pow(pitchMm / 1.14, 1 / 0.921), "MaxWireDiam"), 3);
}

double WindingPitch(double layers, double bwMm, double turns, double sections, double strands) {
    return finiteQuotient(layers * bwMm, (turns / sections + layers) * strands, "WindingPitch");
}

double SmallWindingPitch(double layers, double bwMm, double turns) {
    return finiteQuotient(layers * bwMm, turns + layers, "SmallWindingPitch");
}

double LayerFactor(double layers) {
    return tableFactor(layers, kLayerFactors);
}

double FoilFactor(double turnsPerSection) {
    return tableFactor(turnsPerSection, kFoilFactors);
}

double OptWireDiam(double turns, double sections, double layers, double strands, double fKHz,
                   double blMm) {
    const double base =
        finiteQuotient(17.1 * blMm, (turns / sections) * strands * fKHz, "OptWireDiam");
    return finiteResult(LayerFactor(layers) * std::pow(base, 0.333), "OptWireDiam");
}

double CalcOptWireDiam(double turns, double sections, double layers, double strands, double fKHz,
                       double blMm) {
    return RoundHalfUp(OptWireDiam(turns, sections, layers, strands, fKHz, blMm), 3);
}

double OptFoilThickness(double turns, double sections, double fKHz, double blMm, double bwMm) {
    // p is turns per section: 12 turns in 2 sections gives 6, so FoilFactor(6) = 1.0.
    const double p = turns / sections;
    return finiteResult(
        FoilFactor(p) * std::sqrt(finiteQuotient(9.74 * blMm, p * fKHz * bwMm, "OptFoilThickness")),
        "OptFoilThickness");
}

double CalcAuxOptdiam(double fKHz) {
    return RoundHalfUp(finiteResult(std::sqrt(5.62 / fKHz), "CalcAuxOptdiam"), 3);
}

double CalcOccupation(double optDiamMm, double turns, double sections, double layers,
                      double strands, double bwMm) {
    // Example: with d_opt = 1 mm the outer diameter is 1.14. For N/c = 20, 2 layers, 1 strand and
    // bw = 20, the fraction is 1.14·22/40 = 0.627.
    return finiteQuotient(WireOuterDiameter(optDiamMm) * strands * (turns / sections + layers),
                          layers * bwMm, "CalcOccupation");
}

} // namespace kelmora::models
