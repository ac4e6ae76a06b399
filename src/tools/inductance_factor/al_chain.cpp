#include "tools/inductance_factor/al_chain.h"

#include "common/numbers/format_significant.h"
#include "common/numbers/gapped_core.h"
#include "common/numbers/numeric_error.h"
#include "common/platform/guard.h"
#include "tools/inductance_factor/al_box_rules.h"

#include <cmath>

namespace kelmora::inductance_factor {
namespace {

void raiseToMinimumGap(ALCoreData& d) {
    if (d.lg < d.minimumGap())
        d.lg = d.minimumGap();
}

int fringe(ALCoreData& d) {
    return CalcFringeFactor(d.lg, d.Ae, d.G, d.gapPosition, d.gapCount, d.faceCount, d.F);
}

int muEff(ALCoreData& d) {
    return CalcMuEff(d.mui, d.lg, d.F, d.le, d.mue);
}

int solveGap(ALCoreData& d) {
    return CalcGapLength(d.mue, d.mui, d.le, d.Ae, d.G, d.gapPosition, d.gapCount, d.faceCount,
                         d.lg, d.F);
}

// µe for L from N and N from L: at the raised gap for a gapped core, µi otherwise.
int effectivePermeability(ALCoreData& d) {
    if (!d.gapped) {
        d.mue = d.mui;
        return 0;
    }
    raiseToMinimumGap(d);
    if (int s = fringe(d); s != 0)
        return s;
    return muEff(d);
}

// Refuses a target µe above µi with the message of both gap solves.
bool targetImpossible(const ALCoreData& d) {
    if (!(d.mue > d.mui))
        return false;
    const std::string text = "µe > µi = " + FormatSignificant(d.mui, 3) + "\r" + "impossible ! ";
    platform::showCritical(QString::fromStdString(text), QStringLiteral("Error"));
    return true;
}

double alFactor(const ALCoreData& d) {
    return kMegaFactor * kMu0 * d.mue;
}

// A product a law divides by: past the largest double it would leave a
// quotient of 0 that reads as a result, not the overflow it is.
double finiteDivisor(double x) {
    if (!std::isfinite(x))
        throw NumericError("a divisor of the chain is not finite");
    return x;
}

} // namespace

int CalcCoreFactor(ALCoreData& d, Variant v) {
    if (d.Ae == 0)
        return -1;
    d.C1 = d.le / d.Ae;
    if (v == Variant::UserDefined)
        d.Ve = d.Ae * d.le;
    return 0;
}

int CalcALFromGap(ALCoreData& d, Variant v) {
    // The fringing factor is taken at the gap µe then uses, the raised one:
    // taken before the raise, AL would not be the AL of the µe shown, and
    // would change once the design is opened again with its raised gap.
    ALCoreData raised = d;
    if (raised.gapped)
        raiseToMinimumGap(raised);
    const int s = fringe(raised);
    if (v == Variant::UserDefined) {
        if (s != 0)
            return s;
        d.lg = raised.lg;
        d.F = raised.F;
        int status = 0;
        if (d.gapped)
            status = muEff(d);
        else
            d.mue = d.mui;
        if (d.C1 == 0)
            return -1;
        d.AL = alFactor(d) / d.C1;
        return status;
    }
    d.lg = raised.lg;
    if (s == 0)
        d.F = raised.F;
    if (d.gapped) {
        if (s == 0)
            muEff(d);
    } else {
        d.mue = d.mui;
    }
    if (d.C1 != 0)
        d.AL = alFactor(d) / d.C1;
    // Always success: a fringing factor that cannot be computed is reported by
    // the next step of the chain, which needs it again.
    return 0;
}

int CalcLFromN(ALCoreData& d) {
    if (int s = effectivePermeability(d); s != 0)
        return s;
    if (d.C1 == 0)
        return -1;
    d.L = d.N * (kMegaFactor * kMu0 * d.mue * d.N) / d.C1;
    return 0;
}

int CalcNFromL(ALCoreData& d) {
    if (int s = effectivePermeability(d); s != 0)
        return s;
    if (d.mue == 0)
        return -1;
    const double square = d.C1 * d.L / finiteDivisor(kMegaFactor * kMu0 * d.mue);
    // The root of a negative number (a negative le or Ae typed) is the
    // classic runtime's error, not a failed step.
    if (!(square >= 0) || !std::isfinite(square))
        throw NumericError("the turns of this inductance are not a real number");
    // The turns are the root itself; the N box shows them rounded.
    const double turns = std::sqrt(square);
    if (!TurnsFitTheirBox(turns))
        throw NumericError("the inductance needs turns the N box does not show");
    d.N = turns;
    return 0;
}

int CalcGapFromAL(ALCoreData& d, Variant v) {
    if (v == Variant::UserDefined)
        fringe(d); // overwritten by the solver; only seen when the target is refused
    d.mue = d.C1 * d.AL / (kMegaFactor * kMu0);
    if (targetImpossible(d))
        return -1;
    const int s = solveGap(d);
    raiseToMinimumGap(d);
    if (s != 0)
        return s;
    if (v == Variant::Standard) {
        if (int f = fringe(d); f != 0)
            return f;
    }
    return muEff(d);
}

int CalcGapFromLN(ALCoreData& d) {
    if (d.N == 0)
        return -1;
    d.mue = d.C1 * d.L / finiteDivisor(d.N * (kMegaFactor * kMu0 * d.N));
    if (targetImpossible(d))
        return -1;
    const int s = solveGap(d);
    if (d.minimumGap() > d.lg) {
        d.lg = d.minimumGap();
        if (int f = fringe(d); f != 0)
            return f;
        return muEff(d);
    }
    return s;
}

int CalcBpeak(ALCoreData& d) {
    if (d.N == 0 || d.freq == 0 || d.Ae == 0)
        return -1;
    d.Bpeak = kMegaFactor * d.Vrms / finiteDivisor(d.N * kPiSqrt2 * d.freq * d.Ae);
    return 0;
}

int CalcVrmsFromBpeak(ALCoreData& d) {
    d.Vrms = d.N * kPiSqrt2 * d.freq * d.Bpeak * d.Ae / kMegaFactor;
    return 0;
}

int CalcHbias(ALCoreData& d) {
    if (d.le == 0)
        return -1;
    d.Hbias = d.Idc * d.N / (d.le * kMmToM);
    return 0;
}

int CalcBiasFluxDensity(ALCoreData& d) {
    d.Bbias = d.mue * kMu0 * d.Hbias;
    return 0;
}

int CalcIdcFromHbias(ALCoreData& d) {
    if (d.N == 0)
        return -1;
    d.Idc = d.Hbias * kMmToM * d.le / d.N;
    return 0;
}

int CalcIdcFromBbias(ALCoreData& d) {
    if (d.N == 0 || d.mue == 0)
        return -1;
    d.Idc = d.Bbias * kMmToM * d.le / finiteDivisor(d.N * kMu0 * d.mue);
    return 0;
}

void ShowCalculationError() {
    platform::showCritical(platform::kCalculationError, platform::kCalculationErrorTitle);
}

int ALSteps(ALCoreData& d, Variant v) {
    const ALCoreData before = d;
    int status = CalcCoreFactor(d, v);
    if (status == 0)
        status = CalcALFromGap(d, v);
    if (status == 0)
        status = CalcLFromN(d);
    if (status == 0)
        status = CalcBpeak(d);
    if (status == 0)
        status = CalcHbias(d);
    if (status == 0)
        status = CalcBiasFluxDensity(d);
    if (!d.allFinite()) {
        d = before;
        throw NumericError("a quantity of the chain is not finite");
    }
    return status;
}

int RunALSteps(ALCoreData& d, Variant v) {
    const int status = ALSteps(d, v);
    if (status != 0)
        ShowCalculationError();
    return status;
}

} // namespace kelmora::inductance_factor
