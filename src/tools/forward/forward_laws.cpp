/*
 * Evaluates each forward law as plain arithmetic. finite() checks operands, divisors and results,
 * so a NaN or infinity becomes a NumericError that carries the law's name (CalcPrimTurns, CalcB,
 * CalcDemagMaxdiam). The flux laws round turns up through roundedUpTurns, the ratio laws round
 * with CLng, and the thermal parts come from models::ThermalOptimumPeak and
 * models::CalcThermalRes.
 */
#include "tools/forward/forward_laws.h"

#include "common/numbers/numeric_error.h"
#include "common/numbers/whole_numbers.h"
#include "models/thermal.h"

#include <cmath>
#include <string>

namespace kelmora::forward {

namespace {

double finite(double x, const char* law) {
    if (!std::isfinite(x))
        throw NumericError(std::string(law) + ": the result is not a finite number");
    return x;
}

/// n/d, each of them finite: a divisor that overflowed would leave a quotient
/// of 0 that looks like a number.
double quotient(double n, double d, const char* law) {
    // A finite divisor of zero still makes the result infinite or NaN, and the outer check catches
    // that.
    return finite(finite(n, law) / finite(d, law), law);
}

/// Int(q + 0.999): a quotient less than 0.001 above a whole number keeps it.
std::int32_t roundedUpTurns(double quotient, const char* law) {
    // Example: q = 12.0005 gives Int(12.9995) = 12, while q = 12.002 gives Int(13.001) = 13.
    return CLng(Int(finite(quotient, law) + 0.999));
}

} // namespace

double WindingTypeFactor(bool fullyWound) {
    return fullyWound ? kFullyWoundFactor : kIec2Factor;
}

// Example: Vi = 48, Vd1 = 1, D = 0.4, Vd2 = 0.5 and Vo = 5 give 18.8/5.5 ≈ 3.418.
double TurnsRatio(double vi, double vd1, double duty, double vd2, double vo) {
    return quotient((vi - vd1) * duty, vd2 + vo, "TurnsRatio");
}

std::int32_t PrimTurnsFromFlux(double vi, double vd1, double duty, double bmaxMT, double aminMm2,
                               double fKHz) {
    return roundedUpTurns(
        quotient(1e6 * (vi - vd1) * duty, bmaxMT * aminMm2 * fKHz, "CalcPrimTurns"),
        "CalcPrimTurns");
}

std::int32_t SecTurnsFromFlux(double vo, double vd2, double bmaxMT, double aminMm2, double fKHz) {
    return roundedUpTurns(
        quotient(1e6 * (vd2 + vo), bmaxMT * aminMm2 * fKHz, "CalcSecTurnsFromFlux"),
        "CalcSecTurnsFromFlux");
}

// Example: N1 = 20 with r ≈ 3.418 gives 5.85, so N2 = 6; r = 0 gives infinity and throws.
std::int32_t SecTurnsFromRatio(std::int32_t n1, double r) {
    return CLng(finite(n1 / r, "CalcSecTurns"));
}

std::int32_t PrimTurnsFromRatio(std::int32_t n2, double r) {
    return CLng(finite(n2 * r, "CalcPrimTurnsFromSec"));
}

double FluxDensityUsed(double vo, double vd2, std::int32_t n2, double aminMm2, double fKHz,
                       double bsatLimitT) {
    const double b = quotient(1e6 * (vd2 + vo), n2 * aminMm2 * fKHz, "CalcB");
    // 1000·bsatLimitT turns the tesla limit into mT, so a limit of 0.32 caps b at 320.
    return b > 1000 * bsatLimitT ? 1000 * bsatLimitT : b;
}

double OptimumFluxDensity(const models::LossBand& band, double veMm3, double fKHz, double tAmbC,
                          double dTK, double a, double bsatLimitT) {
    // The thermal model gets the frequency in Hz, 1000 times the kHz value.
    const models::ThermalOptimumInputs in{veMm3, 1000 * fKHz, tAmbC, dTK, a};
    double b = 2000 * finite(models::ThermalOptimumPeak(band, in), "CalcBpeakOpt");
    if (b > 1000 * bsatLimitT)
        b = 1000 * bsatLimitT;
    // The cap applies before rounding, so a value of 187.25 rounds to 187.3 and a capped 320 stays
    // 320.
    return RoundHalfUp(b, 1);
}

double DemagPitchOnPrimary(double primLayers, double bwMm, double n1, double sections,
                           double primDiamMm, double primStrands) {
    const double m = finite(primLayers + n1 / sections, "CalcDemagMaxdiam");
    const double room = finite(primLayers * bwMm, "CalcDemagMaxdiam");
    const double taken =
        finite(1.14 * std::pow(primDiamMm, 0.92) * m * primStrands, "CalcDemagMaxdiam");
    // Example: Lp = 2, bw = 20, N1 = 30, c = 1, dp = 0.5 and Sp = 1 give m = 32, room 40, taken ≈
    // 19.28 and a pitch of ≈ 0.648 mm.
    return quotient(room - taken, m, "CalcDemagMaxdiam");
}

double CoreLossFluxAc(double vi, double vd1, double duty, std::int32_t n1, double aminMm2,
                      double aeMm2, double fKHz, double bsatLimitT) {
    double b = quotient(1e6 * (vi - vd1) * duty, n1 * aminMm2 * fKHz, "CalcCoreLossDesign");
    if (b > 1000 * bsatLimitT)
        b = 1000 * bsatLimitT;
    // The cap applies to the full B before halving, so Bac never exceeds half the cap scaled by
    // Amin/Ae.
    return finite(quotient(aminMm2, aeMm2, "CalcCoreLossDesign") * (b * 0.5), "CalcCoreLossDesign");
}

double AllowedLoss(double veMm3, double dTK, double a) {
    // A thermal resistance of zero makes the quotient infinite, so the call throws.
    return quotient(dTK, models::CalcThermalRes(veMm3, a), "CalcAllowedPower");
}

} // namespace kelmora::forward
