/*
 * Computes the AC resistance of a round-wire or a foil winding and its factor over the DC
 * resistance. Both paths scale the copper resistance by CopperFactorKT and take the unrounded
 * optimum diameter or thickness from the wire laws. Each divides by 45 times the conductor
 * cross-section, and its results pass finiteResult or finiteQuotient, so a non-finite value
 * throws.
 */
#include "models/winding_resistance.h"

#include "models/law_result.h"
#include "models/thermal.h"
#include "models/wire_laws.h"

#include <cmath>

namespace kelmora::models {

using detail::finiteQuotient;
using detail::finiteResult;

double CopperFactorKT(double tC) {
    // At 20 °C the numerator is 1, so kT = 1/1.29868 ≈ 0.770.
    return finiteResult((1 + kCopperTempCoefficient * (tC - 20)) /
                            (1 + kCopperTempCoefficient * 76),
                        "CopperFactorKT");
}

WindingResistance WireWindingRac(const WireWinding& w) {
    const double kT = CopperFactorKT(w.tC);
    const double x = std::sqrt(
        finiteQuotient(w.turns * w.strands * w.fKHz, w.blMm * w.sections * kT, "WireWindingRac"));
    const double p = 0.35 * std::pow(w.dMm, 1.5) * x;
    double fr = 0;
    // The multi-layer factor compares d with the optimum u. A layer count that LayerFactor does
    // not list gives u = 0, so FR is not finite and the result throws.
    if (w.layers > 1) {
        const double u = OptWireDiam(w.turns, w.sections, w.layers, w.strands, w.fKHz, w.blMm);
        fr = 1 + 0.5 * std::pow(w.dMm / u, 6) / (kT * kT);
    } else {
        const double v = w.layers * p;
        fr = v < 2 ? 1 + 0.076 * std::pow(v, 4) : v;
    }
    const double rac =
        finiteQuotient(0.001 * (w.turns * w.lavMm + 1.5 * w.bwMm) * kT * fr * 4,
                       45 * kWindingPi * w.strands * (w.dMm * w.dMm), "WireWindingRac");
    return {rac, finiteResult(fr, "WireWindingRac")};
}

WindingResistance FoilWindingRac(const FoilWinding& w) {
    const double kT = CopperFactorKT(w.tC);
    const double tOpt = OptFoilThickness(w.turns, w.sections, w.fKHz, w.blMm, w.bwMm);
    const double fr = 1 + 0.333 * std::pow(w.tMm / tOpt, 4) / (kT * kT);
    const double rac = finiteQuotient(0.001 * (w.turns * w.lavMm + 1.5 * w.bwMm) * kT * fr,
                                      45 * w.bwMm * w.tMm, "FoilWindingRac");
    return {rac, finiteResult(fr, "FoilWindingRac")};
}

} // namespace kelmora::models
