#include "tools/power_inductor/saved_permeability.h"

#include "common/numbers/numeric_error.h"
#include "tools/power_inductor/value_boxes.h"

#include <algorithm>
#include <cmath>

namespace kelmora::power_inductor {

namespace {

double shownValue(Box box, const QString& text) {
    return readBox(box, text).value;
}

/// Where µe lies against the saved texts: below them (-1), above them (1), or
/// giving all three (0). A text of AL or µe, rising with µe, or of the gap,
/// falling with it, that reads another number tells the side.
int side(const PermeabilityTexts& shown, const PermeabilityTexts& saved) {
    const double gap = shownValue(Box::Lg, shown.gap) - shownValue(Box::Lg, saved.gap);
    if (gap != 0)
        return gap > 0 ? -1 : 1;
    const double al = shownValue(Box::Al, shown.al) - shownValue(Box::Al, saved.al);
    if (al != 0)
        return al < 0 ? -1 : 1;
    const double mue = shownValue(Box::Mue, shown.mue) - shownValue(Box::Mue, saved.mue);
    if (mue != 0)
        return mue < 0 ? -1 : 1;
    return shown == saved ? 0 : 1;
}

} // namespace

std::optional<PermeabilityTexts> textsOfPermeability(float mue, float initialPerm,
                                                     const CoreDimensions& core) {
    try {
        double gap = 0;
        if (SolveFringedGap(gap, IdealGap(mue, initialPerm, core), core) == GapSolve::LimitedByLeg)
            return std::nullopt;
        return PermeabilityTexts{boxText(Box::Mue, mue),
                                 boxText(Box::Al, ALFromPermeability(mue, core)),
                                 boxText(Box::Lg, gap)};
    } catch (const NumericError&) {
        return std::nullopt;
    }
}

std::optional<float> permeabilityOfTexts(const PermeabilityTexts& saved, float initialPerm,
                                         const CoreDimensions& core) {
    // µe within half a unit of its text, and within 0.05 nH of AL's.
    const double mue = shownValue(Box::Mue, saved.mue);
    const double al = shownValue(Box::Al, saved.al);
    const double halfStep = 0.05 * boxScale(Box::Al);
    float lo = std::max(static_cast<float>(mue - 0.5),
                        PermeabilityFromAL(static_cast<float>(al - halfStep), core));
    float hi = std::min(static_cast<float>(mue + 0.5),
                        PermeabilityFromAL(static_cast<float>(al + halfStep), core));
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(lo > 0))
        return std::nullopt;
    // Bisection over the 32-bit reals between the bounds: at most about 32 halvings.
    for (int i = 0; i < 64 && lo <= hi; ++i) {
        const float mid = lo + 0.5f * (hi - lo);
        const std::optional<PermeabilityTexts> shown = textsOfPermeability(mid, initialPerm, core);
        if (!shown)
            return std::nullopt;
        const int s = side(*shown, saved);
        if (s == 0)
            return mid;
        if (s < 0)
            lo = std::nextafter(mid, hi + 1);
        else
            hi = std::nextafter(mid, lo - 1);
    }
    return std::nullopt;
}

} // namespace kelmora::power_inductor
