#include "tools/inductor/choke_box_rules.h"

#include "common/numbers/check_range.h"

#include <cmath>

namespace kelmora::inductor {

BoxRule RuleOf(Box box, const ChokeDesign& d) {
    // The window's ranges: beyond them a box would show a number of hundreds
    // of digits, and the design would overflow or underflow on the way (the
    // square of a current of 1e300 A, a permeability limit over an
    // inductance of 1e-320 H). The lowest fill factor and spacing are the
    // least the boxes' formats show as more than 0.
    switch (box) {
    case Box::L:
        return {"Inductance", 0, 0, 0, 1e3, false, true, 1e-6, 1e8};
    case Box::Current:
        return {"Current", 0, 0, 0, 1, false, true, 1e-6, 1e4};
    case Box::TempAmb:
        return {"", 2, -20, d.tmax, 1, true};
    case Box::Tmax:
        return {"Tmax", 3, d.tamb, HighestTmax(d), 1, true};
    case Box::WindFactor:
        return {"", 0, 0, 0, 100, true, true, 0.5, 100};
    case Box::InsSpacing:
        return {"", 0, 0, 0, 1e3, true, true, 0.05, 100};
    case Box::Mui:
        return {"", 0, 1, 0, 1, true, true, 1, 1e5};
    case Box::RdcMax:
    default:
        // Up to the value that stands for no limit.
        return {"", 0, 0, 0, 1, true, true, 1e-6, kNoResistanceLimit};
    }
}

bool Passes(const BoxRule& rule, double value) {
    if (!std::isfinite(value))
        return false;
    if (rule.bounded && !(rule.lowest < value && value <= rule.highest))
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
    return CheckRange(rule.name, rule.mode, value, rule.low, rule.high) ||
           (rule.bounded && CheckRange(rule.name, 3, value, rule.lowest, rule.highest));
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
