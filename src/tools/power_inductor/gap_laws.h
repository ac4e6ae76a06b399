#pragma once
// The laws that tie the effective permeability, the inductance factor and the
// gap of a gapped core together, in SI units (m, m², H). The core's dimensions
// and the permeabilities are held as 32-bit reals, the gap as a 64-bit real;
// the formulas form their 32-bit intermediates where noted, so the last digits
// are those of the tool's own arithmetic.

#include <string>

namespace kelmora::power_inductor {

/// µ0 in H/m as this tool writes it.
inline constexpr double kMu0 = 1.25663706e-6;

/// The smallest gap of a two-part core, as the messages show it (µm).
inline constexpr const char* kMinGapText = "6.3";
/// The same as a 32-bit real in m: 10^-6 × 6.3.
float minGap();

/// Effective dimensions of the core, as 32-bit reals.
struct CoreDimensions {
    float effLength = 0; ///< le, m
    float effArea = 0;   ///< Ae, m²
    float minArea = 0;   ///< Amin, m²
    float legLength = 0; ///< G, the total leg length (window height of the fringing law), m

    bool operator==(const CoreDimensions&) const = default;
};

/// Int(x·10^n + 0.5)·10^-n, Int the largest whole number not above its argument.
double RoundTo(double x, int n);

/// A value compared with a limit as the tool compares them: both as 32-bit
/// reals, only a value strictly beyond the limit failing. So a typed 6.3 µm,
/// whose 64-bit value lies just below the 32-bit 6.3e-6, passes the minimum gap.
bool belowLimit(double value, float limit);
bool aboveLimit(double value, float limit);

/// F = 1 + (g/√Ae)·ln(2G/|g|): the logarithm takes the magnitude, the factor in
/// front keeps the sign of g, so a negative gap gives F below 1. F(0) is not
/// defined: NaN.
double FringeFactor(double g, const CoreDimensions& core);

/// µe of the core with gap g: 1 / (1/µi + Ae·g / (F(g)·Amin·le)), 1/µi and
/// Amin·le formed as 32-bit reals. Throws NumericError when F or µe is not finite.
double PermeabilityOfGap(double g, float initialPerm, const CoreDimensions& core);

/// The gap without fringing for µe: (1/µe − 1/µi)·Amin·le/Ae, as a 32-bit real
/// (negative when µe exceeds µi).
float IdealGap(float effPerm, float initialPerm, const CoreDimensions& core);

enum class GapSolve {
    Solved,       ///< g/F(g) ≤ g0 < (g + le/5^14)/F(g + le/5^14), or F turned negative first
    LimitedByLeg, ///< even a gap of the whole leg length fringes to less than g0: g = G
};

/// The gap g whose fringed gap g/F(g) equals the ideal gap g0, by a stepped
/// search from g0: 14 passes with steps le/5^i, each adding steps until F < 0
/// or g/F(g) > g0 and ending one step back. g0 = 0 gives g = 0. A gap cannot
/// be longer than the leg it is cut into: when G/F(G) < g0 the result is G.
/// Throws NumericError when F is not finite on the way (a zero area).
GapSolve SolveFringedGap(double& gap, float idealGap, const CoreDimensions& core);

/// AL = µe·µ0·Ae/le, H, as a 32-bit real.
float ALFromPermeability(float effPerm, const CoreDimensions& core);
/// µe = AL·le/(Ae·µ0), as a 32-bit real.
float PermeabilityFromAL(float indFactor, const CoreDimensions& core);

/// decimal logarithm ln(x)/ln(10); throws NumericError for x ≤ 0 or a non-finite x.
double Log10(double x);

} // namespace kelmora::power_inductor
