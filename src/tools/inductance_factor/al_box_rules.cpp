#include "tools/inductance_factor/al_box_rules.h"

#include "common/numbers/check_range.h"

#include <cmath>
#include <limits>

namespace kelmora::inductance_factor {
namespace {

// The number the check reads: the count a turns box shows.
double checked(const BoxRule& rule, double typed) {
    return rule.turns ? std::nearbyint(typed) : typed;
}

} // namespace

BoxRule RuleOf(ALBox box, double rodLength) {
    switch (box) {
    case ALBox::Mui:
        return {0, 1};
    case ALBox::GapTot:
        return {1, 0, 0, BoxUnit::MicrometreOfMillimetre};
    case ALBox::L:
        return {0, 0, 0, BoxUnit::MicrohenryOfNanohenry};
    case ALBox::N:
        // Any count the box shows, 0 and negative ones too (0 leaves the
        // flux without a value, which the calculation says).
        return {2, kFewestTurns, kMostTurns + 1, BoxUnit::Same, true};
    case ALBox::Bbias:
        return {1, 0, 0, BoxUnit::MilliteslaOfTesla};
    case ALBox::AL:
    case ALBox::Freq:
    case ALBox::Bpeak:
    case ALBox::WindowHeight:
    case ALBox::LRod:
        return {0, 0};
    case ALBox::CoilLength:
        return {3, 0, rodLength};
    case ALBox::NRod:
        return {3, 0, kMostTurns, BoxUnit::Same, true};
    case ALBox::LeIn: // any number; 0 stands for "not filled in yet"
    case ALBox::AeIn:
        return {kNoCheck};
    case ALBox::Vrms:
    case ALBox::Idc:
    case ALBox::Hbias:
    default:
        return {1, 0};
    }
}

bool Passes(const BoxRule& rule, double typed) {
    const double v = checked(rule, typed);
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
    return rule.mode != kNoCheck &&
           CheckRange("", rule.mode, checked(rule, typed), rule.low, rule.high);
}

double WholeTurns(double turns) {
    return std::nearbyint(turns);
}

bool TurnsFitTheirBox(double N) {
    const double shown = std::nearbyint(N);
    return shown >= kFewestTurns && shown <= kMostTurns;
}

BoxEntry TypedEntry(BoxUnit unit, double typed) {
    return {true, typed, ToDesign(unit, typed)};
}

BoxEntry HeldEntry(BoxUnit unit, double held) {
    double number = ToBox(unit, held);
    // A held value that the scaling takes past the largest double (a Bbias
    // beyond 1.8e305 T, which shows "Satur.") is checked as the largest
    // double of its sign, which the boxes' finite bounds judge as they would
    // the number itself: the check is of the value held, not of an overflow
    // of its unit. An L of a few subnormal nH is 0 µH to a double, as its
    // box shows, and refused as 0.
    if (std::isinf(number) && std::isfinite(held))
        number = std::copysign(std::numeric_limits<double>::max(), held);
    return {false, number, held};
}

double HeldValue(const ALCoreData& d, ALBox box) {
    switch (box) {
    case ALBox::Mui:
        return d.mui;
    case ALBox::AL:
        return d.AL;
    case ALBox::GapTot:
        return d.lg;
    case ALBox::L:
        return d.L;
    case ALBox::N:
        return d.N;
    case ALBox::Vrms:
        return d.Vrms;
    case ALBox::Freq:
        return d.freq;
    case ALBox::Bpeak:
        return d.Bpeak;
    case ALBox::Idc:
        return d.Idc;
    case ALBox::Hbias:
        return d.Hbias;
    case ALBox::Bbias:
        return d.Bbias;
    default:
        return 0;
    }
}

bool StoredTaken(ALBox box, double stored, double rodLength) {
    const BoxRule rule = RuleOf(box, rodLength);
    if (Passes(rule, ToBox(rule.unit, stored)))
        return true;
    switch (box) {
    case ALBox::NRod: // solved from L: more than none
        return stored > 0 && TurnsFitTheirBox(stored);
    case ALBox::Vrms:
    case ALBox::Idc:
        return std::isfinite(stored);
    default:
        return false;
    }
}

} // namespace kelmora::inductance_factor
