#pragma once
// The one check that a value the window's laws give is a number: an overflow
// or a division by zero is the numeric error it is, never a value that seems
// to fit. The calculation chain, the curves and the input limits share it.

#include "common/numbers/numeric_error.h"

#include <cmath>

namespace kelmora::power_inductor {

/// Throws NumericError("Overflow") when x is infinite or NaN.
inline void requireFinite(double x) {
    if (!std::isfinite(x))
        throw NumericError("Overflow");
}

} // namespace kelmora::power_inductor
