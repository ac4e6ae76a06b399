/*
 * Applies each input box's limits to a typed value, and clamps the µe that a passing gap yields.
 */
#include "tools/power_inductor/box_limits.h"

#include "common/numbers/numeric_error.h"

#include <algorithm>
#include <cmath>

namespace kelmora::power_inductor {

// Area boxes get 10^-6 (1 mm² in m²), length boxes 10^-3 (1 mm in m).
float lowLimit(Box box) {
    const bool area = box == Box::Aeff || box == Box::Amin;
    return static_cast<float>(std::pow(10.0, area ? -6 : -3));
}

bool dimensionPasses(Box box, double value, float effArea) {
    return !belowLimit(value, lowLimit(box)) && (box != Box::Amin || !aboveLimit(value, effArea));
}

bool permeabilityPasses(double value, float effPermMax) {
    return !belowLimit(value, 5.0f) && permeabilityWithin(value, effPermMax);
}

// Rounding to 0 places makes the limit a whole number, so with µe max 250.6 the limit is 251.
bool permeabilityWithin(double value, float effPermMax) {
    return !aboveLimit(value, static_cast<float>(RoundTo(effPermMax, 0)));
}

bool inductancePasses(double value, float effPermMax, const CoreDimensions& dims) {
    return aboveLimit(value, 0.0f) &&
           !(PermeabilityFromAL(static_cast<float>(value), dims) > effPermMax);
}

bool gapPasses(double value, float legLength) {
    return !belowLimit(value, minGap()) && !aboveLimit(value, legLength);
}

// A non-finite µe from the gap law throws; a finite one is capped at effPermMax.
float gapPermeability(double gap, float initialPerm, float effPermMax, const CoreDimensions& dims) {
    const auto mue = static_cast<float>(PermeabilityOfGap(gap, initialPerm, dims));
    if (!std::isfinite(mue))
        throw NumericError("Overflow");
    return std::min(mue, effPermMax);
}

} // namespace kelmora::power_inductor
