#include "format_significant.h"

#include "format_mask.h"
#include "gapped_core.h"
#include "numeric_error.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kelmora {

namespace {

// More decimals than any double has digits for: 5e-324 with 15 significant
// digits needs 338. Keeps an absurd digit count from building a huge mask.
constexpr long long kMostDecimals = 340;

/// "###0" with `n` decimal places ("###0.000"), made once for each count: a
/// grid formats thousands of cells through a few of them.
const std::string& MaskOfDecimals(int n) {
    static const std::vector<std::string> masks = [] {
        std::vector<std::string> all;
        all.reserve(kMostDecimals + 1);
        all.emplace_back("###0");
        for (long long i = 1; i <= kMostDecimals; ++i)
            all.push_back("###0." + std::string(static_cast<std::size_t>(i), '0'));
        return all;
    }();
    return masks[static_cast<std::size_t>(n)];
}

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
    return Format(x, MaskOfDecimals(static_cast<int>(n)));
}

} // namespace kelmora
