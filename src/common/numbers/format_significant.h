#pragma once
// Results shown with a given count of significant digits.

#include <string>

namespace kelmora {

/// x as text with `digits` significant digits (the callers pass 1 to 3):
/// "0" for 0; otherwise q = Ln|x| / Ln 10, n = digits - trunc(q), one less
/// when |x| >= 1, at least 0, and x formatted with "###0" (n = 0) or "###0."
/// and n zeros, the last decimal rounded half away from zero.
/// 0.012345 with 3 digits gives "0.0123", 12.345 gives "12.3", 12345 gives
/// "12345", 0.1 gives "0.100" (q lies just above -1 in doubles), 9.996 gives
/// "10.00". Throws NumericError for a non-finite x.
std::string FormatSignificant(double x, int digits);

} // namespace kelmora
