#include "tools/power_inductor/gap_laws.h"

#include "common/numbers/numeric_error.h"
#include "common/numbers/whole_numbers.h"

#include <cmath>

namespace kelmora::power_inductor {

namespace {

// Far more steps than any pass of a real core takes (the first pass from g0
// to 2G in steps of le/5, the others at most five): a bound that keeps a core
// whose fringing never turns from running for ever.
constexpr long kMaxSolverSteps = 1'000'000;

} // namespace

float minGap() {
    return static_cast<float>(std::pow(10.0, -6) * 6.3);
}

double RoundTo(double x, int n) {
    return Int(x * std::pow(10.0, n) + 0.5) * std::pow(10.0, -n);
}

bool belowLimit(double value, float limit) {
    return static_cast<float>(value) < limit;
}

bool aboveLimit(double value, float limit) {
    return static_cast<float>(value) > limit;
}

double FringeFactor(double g, const CoreDimensions& core) {
    const double x = (g < 0 || core.legLength < 0) ? -g : g;
    return 1 + (g / std::pow(static_cast<double>(core.effArea), 0.5)) *
                   std::log(2 * static_cast<double>(core.legLength) / x);
}

double PermeabilityOfGap(double g, float initialPerm, const CoreDimensions& core) {
    const float inverse = 1.0f / initialPerm;
    const float areaLength = core.minArea * core.effLength;
    // An infinite fringing factor (a zero area, an infinite leg) would pass
    // as µe = µi, as if the core had no gap.
    const double F = FringeFactor(g, core);
    const double mue = 1 / (static_cast<double>(inverse) +
                            (static_cast<double>(core.effArea) * g) / (F * areaLength));
    if (!std::isfinite(F) || !std::isfinite(mue))
        throw NumericError("Overflow");
    return mue;
}

float IdealGap(float effPerm, float initialPerm, const CoreDimensions& core) {
    const double inverseDifference =
        1.0 / static_cast<double>(effPerm) - 1.0 / static_cast<double>(initialPerm);
    return static_cast<float>(inverseDifference *
                              (static_cast<double>(core.minArea) * core.effLength / core.effArea));
}

GapSolve SolveFringedGap(double& gap, float idealGap, const CoreDimensions& core) {
    const double g0 = idealGap;
    if (g0 == 0) {
        gap = 0;
        return GapSolve::Solved;
    }
    const double leg = core.legLength;
    const double fLeg = FringeFactor(leg, core);
    if (!std::isfinite(fLeg))
        throw NumericError("Overflow");
    if (leg > 0 && fLeg > 0 && leg / fLeg < g0) {
        gap = leg;
        return GapSolve::LimitedByLeg;
    }
    double g = g0;
    long steps = 0;
    for (int i = 1; i <= 14; ++i) {
        const double step = core.effLength / std::pow(5.0, i);
        for (;;) {
            g += step;
            const double f = FringeFactor(g, core);
            // F(0) is the one point where the law has no value; the search
            // passes over it when it starts from a negative ideal gap.
            if (!std::isfinite(f) && g != 0)
                throw NumericError("Overflow");
            if (++steps > kMaxSolverSteps)
                throw NumericError("Overflow");
            if (f < 0 || g / f > g0)
                break;
        }
        g -= step;
    }
    gap = g;
    return GapSolve::Solved;
}

float ALFromPermeability(float effPerm, const CoreDimensions& core) {
    return static_cast<float>(static_cast<double>(effPerm) * kMu0 * core.effArea / core.effLength);
}

float PermeabilityFromAL(float indFactor, const CoreDimensions& core) {
    return static_cast<float>(static_cast<double>(indFactor) * core.effLength /
                              (static_cast<double>(core.effArea) * kMu0));
}

double Log10(double x) {
    if (!(x > 0) || !std::isfinite(x))
        throw NumericError("Invalid procedure call");
    return std::log(x) / std::log(10.0);
}

} // namespace kelmora::power_inductor
