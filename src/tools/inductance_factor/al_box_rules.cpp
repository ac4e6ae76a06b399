#include "tools/inductance_factor/al_box_rules.h"

#include "common/numbers/check_range.h"

#include <cmath>

namespace kelmora::inductance_factor {

BoxRule RuleOf(ALBox box, double rodLength) {
    switch (box) {
    case ALBox::Mui:
        return {0, 1};
    case ALBox::GapTot: // typed in µm, held in mm
        return {1, 0, 0, 1000};
    case ALBox::L: // typed in µH, held in nH
        return {0, 0, 0, 1e-3};
    case ALBox::N:
        // 0 is taken (its flux then cannot be computed, which the calculation says).
        return {2, 0, kMostTurns + 1, 1, true};
    case ALBox::Bbias: // typed in mT, held in T
        return {1, 0, 0, 1000};
    case ALBox::AL:
    case ALBox::Freq:
    case ALBox::Bpeak:
    case ALBox::WindowHeight:
    case ALBox::LRod:
        return {0, 0};
    case ALBox::CoilLength:
        return {3, 0, rodLength};
    case ALBox::NRod:
        return {3, 0, kMostTurns, 1, true};
    case ALBox::Vrms:
    case ALBox::Idc:
    case ALBox::Hbias:
    case ALBox::LeIn: // 0 stands for "not filled in yet"
    case ALBox::AeIn:
    default:
        return {1, 0};
    }
}

double Taken(const BoxRule& rule, double typed) {
    return rule.whole ? std::nearbyint(typed) : typed;
}

bool Passes(const BoxRule& rule, double typed) {
    const double v = Taken(rule, typed);
    if (!std::isfinite(v))
        return false;
    switch (rule.mode) {
    case 0:
        return v > rule.low;
    case 1:
        return v >= rule.low;
    case 2:
        return rule.low <= v && v < rule.high;
    case 3:
        return rule.low < v && v <= rule.high;
    default:
        return true;
    }
}

bool Refuses(const BoxRule& rule, double typed) {
    return CheckRange("", rule.mode, Taken(rule, typed), rule.low, rule.high);
}

std::optional<double> StoredAsTyped(ALBox box, double stored, double rodLength) {
    const BoxRule rule = RuleOf(box, rodLength);
    const double typed = stored * rule.perUnit;
    if (!Passes(rule, typed))
        return std::nullopt;
    // Only a rounding changes the stored value; the others stay as stored,
    // so that a file opens to the very design it was saved from.
    return rule.whole ? Taken(rule, typed) / rule.perUnit : stored;
}

bool SolvedTurnsTaken(double turns) {
    return turns >= 1 && turns <= kMostTurns;
}

} // namespace kelmora::inductance_factor
