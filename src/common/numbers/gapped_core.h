#pragma once
// The natural logarithm, the quadratic solver and the laws of a core with an
// air gap. Each gap routine works in the length unit of its caller (mm in the
// inductance factor tool, m in the inductor design), as long as all lengths
// of one call share it and areas are in that unit squared.
//
// Status results: 0 success, -1 failure. An output is written only on
// success unless a routine says otherwise, and never with a non-finite value:
// a non-finite argument or intermediate gives -1.

#include <string>

namespace kelmora {

/// Natural logarithm of x > 0 (correctly rounded, as log(x) / log(e) in
/// doubles is). Throws NumericError("Invalid procedure call") for x <= 0 and
/// for a non-finite x.
double Ln(double x);

/// Real roots of a*x^2 + b*x + c = 0. D = b*b - 4*a*c is written whenever it
/// is finite, also when D < 0. D < 0: -1, x1 and x2 not written. Otherwise
/// x1 = (-b - sqrt D) / 2a, x2 = (-b + sqrt D) / 2a (equal for D = 0), 0.
/// a = 0 (no quadratic) gives -1 with x1 and x2 not written.
int SolveQuadratic(double a, double b, double c, double& D, double& x1, double& x2);

/// Fringing factor F of a total gap lg split into nGaps gaps, G the length
/// open to the stray field (the centre-pole leg length), Ae the core's cross
/// section. lg = 0, nFaces = 0 or nGaps = 0: F = 1. Otherwise l = lg / nGaps,
/// capped at G; a position of exactly "end" doubles l and G; then
/// F = 1 + (l / sqrt Ae) * ln(2G / l). G <= 0, l <= 0 or Ae <= 0: -1, F not
/// written.
int CalcFringeFactor(double lg, double Ae, double G, const std::string& position, int nGaps,
                     int nFaces, double& F);

/// Effective permeability mue = mui / (1 + (mui / F - 1) * lg / le).
/// le = 0, F = 0 or a zero denominator: -1, mue not written.
int CalcMuEff(double mui, double lg, double F, double le, double& mue);

/// The total gap lg for a wanted effective permeability, with its fringing
/// factor F. target >= mui: lg = 0, F = 1. target <= 1: lg = le, F = 1.
/// Otherwise a Newton iteration from lg = 0 with a slope from a step of 1e-9
/// in lg, until |mue - target| <= 0.001. Ends with -1 when a routine fails,
/// the slope is zero or not finite, or after kMaxGapSteps steps; then lg and F
/// hold their last finite values (F possibly that of the slope's step point).
int CalcGapLength(double targetMue, double mui, double le, double Ae, double G,
                  const std::string& position, int nGaps, int nFaces, double& lg, double& F);

/// The most Newton steps CalcGapLength takes. The iteration settles within a
/// few dozen steps for every real core; the bound only keeps an input for
/// which it does not settle from hanging the program.
inline constexpr int kMaxGapSteps = 500;

} // namespace kelmora
