#include "format_significant.h"

#include "format_mask.h"
#include "gapped_core.h"
#include "numeric_error.h"

#include <algorithm>
#include <cmath>

namespace kelmora {

namespace {

// More decimals than any double has digits for: 5e-324 with 15 significant
// digits needs 338. Keeps an absurd digit count from building a huge mask.
constexpr long long kMostDecimals = 340;

} // namespace

std::string FormatSignificant(double x, int digits) {
    if (!std::isfinite(x))
        throw NumericError("Overflow");
    if (x == 0)
        return "0";
    const double a = std::fabs(x);
    const double q = Ln(a) / Ln(10);
    long long n = static_cast<long long>(digits) - static_cast<long long>(std::trunc(q));
    if (a >= 1)
        n -= 1;
    n = std::clamp(n, 0LL, kMostDecimals);
    const std::string mask =
        n == 0 ? "###0" : "###0." + std::string(static_cast<std::size_t>(n), '0');
    return Format(x, mask);
}

} // namespace kelmora
