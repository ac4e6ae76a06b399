/*
 * Implements the runtime's whole-number conversions and roundings over double. Each one passes its
 * inputs or results through finite(), which throws NumericError("Overflow") for NaN or infinity.
 * toWhole rounds to even and checks the integer range before it casts. SaturatedWhole clamps
 * instead of throwing.
 */
#include "whole_numbers.h"

#include "numeric_error.h"

#include <cmath>
#include <limits>

namespace kelmora {

namespace {

double finite(double value) {
    if (!std::isfinite(value))
        throw NumericError("Overflow");
    return value;
}

template <typename Int> Int toWhole(double x) {
    // nearbyint rounds in the current mode, which the program never changes
    // from round-to-nearest-even.
    const double r = std::nearbyint(finite(x));
    // The range is checked before the cast because converting an out-of-range double to an integer
    // is undefined. The int16 and int32 limits are exact in a double.
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max()))
        throw NumericError("Overflow");
    return static_cast<Int>(r);
}

double powerOfTen(int n) {
    return std::pow(10.0, n);
}

} // namespace

std::int16_t CInt(double x) {
    return toWhole<std::int16_t>(x);
}

std::int32_t CLng(double x) {
    return toWhole<std::int32_t>(x);
}

std::int64_t SaturatedWhole(double x) {
    const double r = std::nearbyint(x);
    // Written as a negated conjunction, so NaN, which fails both comparisons, is clamped. Because
    // r < 0 is false for NaN, it gets the upper bound.
    if (!(r > -kSaturatedWholeLimit && r < kSaturatedWholeLimit))
        return static_cast<std::int64_t>(r < 0 ? -kSaturatedWholeLimit : kSaturatedWholeLimit);
    return static_cast<std::int64_t>(r);
}

double Int(double x) {
    return std::floor(finite(x));
}

double Fix(double x) {
    return std::trunc(finite(x));
}

double RoundHalfUp(double x, int n) {
    const double scale = powerOfTen(n);
    // Int checks x * scale for finiteness, and finite checks the quotient as well.
    return finite(Int(x * scale + 0.5) / scale);
}

double RoundToStep(double x, double s) {
    if (s == 0)
        throw NumericError("Division by zero");
    // s is checked for finiteness before the division, and 0 is rejected above.
    return finite(Int(x / finite(s) + 0.5) * s);
}

double TruncateDecimals(double x, int n) {
    const double scale = powerOfTen(n);
    return finite(Int(x * scale) / scale);
}

} // namespace kelmora
