// The format masks and FormatSignificant on any value: a finite value never
// throws and never shows as NaN or infinity; FormatSignificant shows the value
// rounded at its last shown decimal, so Val of the text lies within half a
// unit of that place; the masks' text overload passes a non-number unchanged.
#include "common/numbers/format_mask.h"
#include "common/numbers/format_significant.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/numeric_error.h"
#include "support/fuzz_support.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <string>

using namespace kelmora;

namespace {

bool showsNonFinite(const std::string& text) {
    for (const char* word : {"nan", "NaN", "NAN", "inf", "Inf", "INF"})
        if (text.find(word) != std::string::npos)
            return true;
    return false;
}

void checkSignificant(double x, int digits) {
    std::string shown;
    try {
        shown = FormatSignificant(x, digits);
    } catch (const NumericError&) {
        fuzz::check(!std::isfinite(x), "FormatSignificant threw for a finite value");
        return;
    }
    fuzz::check(std::isfinite(x), "FormatSignificant showed a non-finite value");
    fuzz::check(!showsNonFinite(shown), "FormatSignificant shows NaN or infinity");
    // Rounded to 15 digits the largest doubles are past the range: Val reads 0.
    if (std::fabs(x) > 1.7976931348623e308)
        return;
    const auto point = shown.find('.');
    const long decimals = point == std::string::npos ? 0 : long(shown.size() - point - 1);
    // The text carries the value's 15 significant digits rounded at `decimals`.
    const long double back = Val(shown);
    const long double error = std::fabs(back - static_cast<long double>(x));
    const long double allowed =
        0.5L * std::pow(10.0L, -decimals) + std::fabs(static_cast<long double>(x)) * 1e-14L;
    fuzz::check(error <= allowed, "FormatSignificant's text is not the value rounded");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const double x = in.ConsumeFloatingPoint<double>();
    const int digits = in.ConsumeIntegralInRange(1, 3);
    const std::string mask = in.ConsumeRandomLengthString(24);
    const std::string text = in.ConsumeRemainingBytesAsString();

    checkSignificant(x, digits);
    try {
        const std::string shown = Format(x, mask);
        fuzz::check(std::isfinite(x), "Format showed a non-finite value");
        if (mask.find_first_of("aAfFiInN") == std::string::npos)
            fuzz::check(!showsNonFinite(shown), "Format shows NaN or infinity");
    } catch (const NumericError&) {
        fuzz::check(!std::isfinite(x), "Format threw for a finite value");
    }
    try {
        const std::string shown = Format(std::string_view(text), mask);
        if (!IsNumberText(text))
            fuzz::check(shown == text, "Format changed a text that is no number");
    } catch (const NumericError&) {
        fuzz::fail("Format of a text threw");
    }
    return 0;
}
