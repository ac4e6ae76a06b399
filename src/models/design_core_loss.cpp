/*
 * Computes the two parts of a design's core loss from frequency, flux and temperature. Both parts
 * are checked to be finite numbers.
 */
#include "models/design_core_loss.h"

#include "models/law_result.h"
#include "models/winding_resistance.h"

#include <algorithm>
#include <cmath>

namespace kelmora::models {

using detail::finiteResult;

double LossResistivity(double rhoOhmM) {
    // std::max would pass a NaN through; a NaN resistivity takes the floor too.
    return rhoOhmM > kMinLossResistivity ? rhoOhmM : kMinLossResistivity;
}

CoreLossParts DesignCoreLoss(const LossBand& band, double fKHz, double bacMt, double tC,
                             double rhoOhmM, double aeMm2, double veMm3) {
    // kHz to Hz and mT to T, the units both laws take.
    const double fHz = 1000 * fKHz;
    const double rho = LossResistivity(rhoOhmM);
    const double b = bacMt / 1000;
    CoreLossParts p;
    // The eddy part uses the floored resistivity, so a grade whose line has crossed zero still
    // gives a positive finite loss.
    p.eddyW = finiteResult(1e-15 * (fHz * fHz) * (kWindingPi / (4 * rho)) * (b * b) * aeMm2 * veMm3,
                           "DesignCoreLoss");
    // The same law as CoreLossDensity, times Ve with 1e-9 turning mm³ into m³.
    p.hystW = finiteResult(1e-9 * band.cm * std::pow(fHz, band.x) * std::pow(b, band.y) *
                               TemperatureFactor(band, tC) * veMm3,
                           "DesignCoreLoss");
    return p;
}

} // namespace kelmora::models
