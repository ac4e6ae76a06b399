#include "tools/inductor/choke_box_rules.h"

#include "common/numbers/check_range.h"

#include <cmath>
#include <limits>

namespace kelmora::inductor {

BoxRule RuleOf(Box box, const ChokeDesign& d) {
    // Lower bounds only, but for the ranges of the temperatures. The fill
    // factor and the spacing must be more than their boxes' formats show as
    // 0 ("####0" %, "####0.0" mm): a box showing "0" would refuse its own
    // text at the next Enter, and keep the focus for ever.
    switch (box) {
    case Box::L:
        return {"Inductance", 0, 0, 0, 1e3, false};
    case Box::Current:
        return {"Current", 0, 0, 0, 1, false};
    case Box::TempAmb:
        return {"", 2, -20, d.tmax, 1, true};
    case Box::Tmax:
        return {"Tmax", 3, d.tamb, HighestTmax(d), 1, true};
    case Box::WindFactor:
        return {"", 0, 0.5, 0, 100, true};
    case Box::InsSpacing:
        return {"", 0, 0.05, 0, 1e3, true};
    case Box::Mui:
        return {"", 0, 1, 0, 1, true};
    case Box::RdcMax:
    default:
        return {"", 0, 0, 0, 1, true};
    }
}

bool Passes(const BoxRule& rule, double value) {
    if (!std::isfinite(value))
        return false;
    switch (rule.mode) {
    case 0:
        return value > rule.low;
    case 2:
        return rule.low <= value && value < rule.high;
    case 3:
        return rule.low < value && value <= rule.high;
    default:
        return true;
    }
}

bool Refuses(const BoxRule& rule, double value) {
    return CheckRange(rule.name, rule.mode, value, rule.low, rule.high);
}

bool Typeable(const BoxRule& rule, double stored) {
    if (Passes(rule, stored * rule.perUnit))
        return true;
    const double least = std::numeric_limits<double>::denorm_min();
    return stored == 0 && Passes(rule, least) && least / rule.perUnit == 0;
}

double& DesignValue(Box box, ChokeDesign& d) {
    switch (box) {
    case Box::L:
        return d.inductance;
    case Box::Current:
        return d.ratedCurrent;
    case Box::TempAmb:
        return d.tamb;
    case Box::Tmax:
        return d.tmax;
    case Box::RdcMax:
        return d.rdcMax;
    case Box::WindFactor:
        return d.fillFactor;
    case Box::InsSpacing:
        return d.insulSpacing;
    default:
        return d.mui;
    }
}

} // namespace kelmora::inductor
