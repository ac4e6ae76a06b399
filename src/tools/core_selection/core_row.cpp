#include "tools/core_selection/core_row.h"

namespace kelmora::coresel {

namespace {
// Three quarters of π/4 and of π, as the core selection writes them.
constexpr double kThreeQuarterHoleArea = 0.589048125;
constexpr double kThreeQuarterCircumference = 2.3561925;
} // namespace

double WindingAreaM2(const CoreRow& core, double creepageMm) {
    if (core.isRing())
        return 1e-6 * kThreeQuarterHoleArea * (core.innerDiameterMm * core.innerDiameterMm);
    return 1e-6 * (core.bcfMm - creepageMm) * core.hwMm;
}

double MeanTurnLengthMm(const CoreRow& core) {
    return core.isRing() ? core.outerDiameterMm + 2 * core.heightMm : core.lavMm;
}

double WindingBreadthMm(const CoreRow& core) {
    return core.isRing() ? kThreeQuarterCircumference * core.innerDiameterMm : core.bcfMm;
}

} // namespace kelmora::coresel
