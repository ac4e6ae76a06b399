/*
 * Implements the inductor tool's magnetic laws on a ChokeDesign. Risky intermediates pass through
 * Finite, so an overflow or a division by zero raises NumericError instead of yielding a
 * plausible-looking number. The laws read their inputs from the design, and CalcTurns and
 * CalcBbias also write their results back into it.
 */
#include "tools/inductor/choke_design.h"

#include "catalogue/layout.h"
#include "common/numbers/numeric_error.h"

#include <cmath>
#include <initializer_list>

namespace kelmora::inductor {

double ParGapFor(const std::string& matingFace) {
    return matingFace == "polished" ? kPolishedFaceGap : kOtherFaceGap;
}

double Finite(double x) {
    if (!std::isfinite(x))
        throw NumericError("Overflow");
    return x;
}

bool ChokeDesign::ring() const {
    return shapeName == catalogue::kRingShapeName;
}

double BsatAtTemp(const ChokeDesign& d, double t) {
    if (t <= 25)
        return d.bsat25;
    if (t <= 100)
        return ((100 - t) * d.bsat25 + (t - 25) * d.bsat100) / 75;
    if (t <= d.curieTemp)
        return (d.curieTemp - t) * d.bsat100 / (d.curieTemp - 100);
    return 0;
}

double CurrentFactor(int chokeType, double mui) {
    if (chokeType == kInductor)
        return 1;
    if (mui < 200)
        return 0.06;
    if (mui < 500)
        return 0.04;
    if (mui < 1000)
        return 0.03;
    if (mui < 2500)
        return 0.02;
    if (mui < 5000)
        return 0.015;
    return 0.01;
}

namespace {

double magnetisingCurrent(const ChokeDesign& d) {
    return CurrentFactor(d.chokeType, d.mui) * d.ratedCurrent;
}

} // namespace

double CalcRequiredVolume(const ChokeDesign& d, double mu, double bs) {
    const double kI = magnetisingCurrent(d);
    // (k·I)² and its product with L are checked separately, so an overflow is reported at the step
    // where it happens.
    return Finite(mu * kMu0 * Finite(Finite(kI * kI) * d.inductance) / (bs * bs));
}

double CalcMaxPermeability(const ChokeDesign& d, double bs) {
    const double kI = magnetisingCurrent(d);
    const double m = Finite(bs * bs * d.coreVe / Finite(kMu0 * Finite(kI * kI) * d.inductance));
    // m at or above µi gives µi; m at or below 1 gives 1.
    if (m >= d.mui)
        return d.mui;
    if (m > 1)
        return m;
    return 1;
}

double CalcAL(double mu, double ae, double le) {
    return Finite(mu * kMu0 * ae / le);
}

double CalcMinWireDiam(const ChokeDesign& d) {
    return std::sqrt(Finite(4 * d.ratedCurrent / (kPi * d.currentDensity)));
}

void CalcTurns(ChokeDesign& d) {
    if (d.alValue == 0)
        return;
    const double x = std::sqrt(Finite(d.inductance / d.alValue));
    // L of 1 mH and AL of 10 µH give x = 10, so 11 turns; an x of 32767 or more is capped.
    if (x >= kMostTurns)
        d.turns = kMostTurns;
    else
        d.turns = static_cast<std::int16_t>(std::floor(x) + 1);
}

int CalcBbias(ChokeDesign& d) {
    if (d.coreLe == 0)
        return -1;
    d.bbias = Finite(d.mue * kMu0 * d.turns * d.ratedCurrent / d.coreLe);
    return 0;
}

double HighestTmax(const ChokeDesign& d) {
    // A Curie temperature of 150 °C gives 120; 200 °C gives 170, which is capped to 130.
    return d.curieTemp - 30 < kTmaxCap ? d.curieTemp - 30 : kTmaxCap;
}

bool ResultsFinite(const ChokeDesign& d) {
    for (double v : {d.coreLe, d.coreAe, d.coreVe, d.reqVolume, d.totalGap, d.fringeFactor, d.mue,
                     d.alValue, d.minWireDiam, d.maxWireDiam, d.wireOuter, d.wireCopper,
                     d.wireLength, d.rdc, d.dissipation, d.tempOper, d.bbias})
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace kelmora::inductor
