#include "tools/power_inductor/saved_permeability.h"

#include "common/numbers/numeric_error.h"
#include "tools/power_inductor/value_boxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelmora::power_inductor {

namespace {

double shownValue(Box box, const QString& text) {
    return readBox(box, text).value;
}

/// Where µe lies against the saved texts: below them (-1), above them (1), or
/// giving all three (0). A text of AL or µe, rising with µe, or of the gap,
/// falling with it, that reads another number tells the side; a µe whose gap
/// would be longer than the leg lies below them.
int side(const std::optional<PermeabilityTexts>& shown, const PermeabilityTexts& saved) {
    if (!shown)
        return -1;
    const double gap = shownValue(Box::Lg, shown->gap) - shownValue(Box::Lg, saved.gap);
    if (gap != 0)
        return gap > 0 ? -1 : 1;
    const double al = shownValue(Box::Al, shown->al) - shownValue(Box::Al, saved.al);
    if (al != 0)
        return al < 0 ? -1 : 1;
    const double mue = shownValue(Box::Mue, shown->mue) - shownValue(Box::Mue, saved.mue);
    if (mue != 0)
        return mue < 0 ? -1 : 1;
    return *shown == saved ? 0 : 1;
}

} // namespace

std::optional<PermeabilityTexts> textsOfPermeability(float mue, float initialPerm,
                                                     const CoreDimensions& core) {
    double gap = 0;
    if (SolveFringedGap(gap, IdealGap(mue, initialPerm, core), core) == GapSolve::LimitedByLeg)
        return std::nullopt;
    return PermeabilityTexts{boxText(Box::Mue, mue),
                             boxText(Box::Al, ALFromPermeability(mue, core)),
                             boxText(Box::Lg, gap)};
}

std::optional<float> permeabilityOfTexts(const PermeabilityTexts& saved, float initialPerm,
                                         const CoreDimensions& core) {
    // Every 32-bit µe its box shows as the saved text: RoundTo(µe, 0) = m for
    // m − 0.5 ≤ µe < m + 0.5. AL and the gap, which follow µe one way each,
    // narrow it down.
    const double m = shownValue(Box::Mue, saved.mue);
    auto lo = static_cast<float>(m - 0.5);
    if (lo < m - 0.5)
        lo = std::nextafter(lo, std::numeric_limits<float>::infinity());
    auto hi = static_cast<float>(m + 0.5);
    if (hi >= m + 0.5)
        hi = std::nextafter(hi, 0.0f);
    lo = std::max(lo, std::numeric_limits<float>::denorm_min());
    if (!std::isfinite(lo) || !std::isfinite(hi))
        return std::nullopt;
    try {
        // Bisection over the 32-bit reals between the bounds: at most about 32 halvings.
        for (int i = 0; i < 64 && lo <= hi; ++i) {
            const float mid = lo + 0.5f * (hi - lo);
            const int s = side(textsOfPermeability(mid, initialPerm, core), saved);
            if (s == 0)
                return mid;
            if (s < 0)
                lo = std::nextafter(mid, std::numeric_limits<float>::infinity());
            else
                hi = std::nextafter(mid, 0.0f);
        }
    } catch (const NumericError&) {
    }
    return std::nullopt;
}

} // namespace kelmora::power_inductor
