#pragma once
// Internal to kelmora_models: the check that a law's result is a number.

#include "common/numbers/numeric_error.h"

#include <cmath>
#include <string>

namespace kelmora::models::detail {

/// x when it is finite; NumericError naming the law otherwise.
inline double finiteResult(double x, const char* law) {
    if (!std::isfinite(x))
        throw NumericError(std::string(law) + ": the result is not a finite number");
    return x;
}

/// n/d when the dividend, the divisor and the quotient are all finite: a
/// divisor that overflowed would leave a quotient of 0 that looks like a result.
inline double finiteQuotient(double n, double d, const char* law) {
    return finiteResult(finiteResult(n, law) / finiteResult(d, law), law);
}

} // namespace kelmora::models::detail
