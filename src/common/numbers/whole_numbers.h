#pragma once
// Whole-number conversions and the roundings the tools write out in their
// formulas. Every routine throws NumericError for a non-finite argument or
// result, the run-time error of the classic runtime, so that a NaN or an
// infinity never travels on into a display, a file or the catalogue.

#include <cstdint>

namespace kelmora {

/// Nearest 16-bit integer, a half going to the even neighbour (2.5 gives 2,
/// 3.5 gives 4, -2.5 gives -2). Throws NumericError("Overflow") when the
/// rounded value lies outside -32768..32767.
std::int16_t CInt(double x);

/// Nearest 32-bit integer, halves to even; throws NumericError("Overflow")
/// outside -2147483648..2147483647.
std::int32_t CLng(double x);

/// The largest magnitude SaturatedWhole gives: every whole number up to it is
/// a double, and it fits an int64 with room to spare.
inline constexpr double kSaturatedWholeLimit = 9.0e18;

/// Nearest whole number (halves to even) as a 64-bit integer, held within
/// ±kSaturatedWholeLimit: a value beyond it or an infinity gives the bound of
/// its sign, NaN the upper bound. For counts and scales computed from
/// catalogue data, where a converted double that does not fit is undefined.
std::int64_t SaturatedWhole(double x);

/// The largest whole number not above x (-1.5 gives -2).
double Int(double x);

/// x with its fraction cut off towards zero (-1.5 gives -1).
double Fix(double x);

/// Half up to n decimals: Int(x * 10^n + 0.5) / 10^n, computed in doubles
/// exactly as written, so the last digits are those of the formula.
double RoundHalfUp(double x, int n);

/// Half up to a step s: Int(x / s + 0.5) * s. Throws for s = 0.
double RoundToStep(double x, double s);

/// Cut to n decimals: Int(x * 10^n) / 10^n.
double TruncateDecimals(double x, int n);

} // namespace kelmora
