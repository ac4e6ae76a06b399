#include "tools/inductor/choke_box_rules.h"

#include <cmath>

namespace kelmora::inductor {

BoxRule RuleOf(Box box, const ChokeDesign& d) {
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
        return {"", 0, 0, 0, 100, true};
    case Box::InsSpacing:
        return {"", 0, 0, 0, 1e3, true};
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
