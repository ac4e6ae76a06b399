// Val on any text never gives NaN or infinity, and a number shown as the
// runtime writes it (15 significant digits) reads back as the shown number.

#include "common/numbers/leading_number.h"
#include "common/numbers/number_text.h"
#include "support/fuzz_support.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <cmath>
#include <string>

using namespace kelmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const double x = in.ConsumeFloatingPoint<double>();
    const std::string text = in.ConsumeRemainingBytesAsString();

    fuzz::check(std::isfinite(Val(text)), "Val gave a non-finite number");

    if (std::isfinite(x)) {
        const std::string shown = GeneralNumber(x);
        const double back = Val(shown);
        // Rounded to 15 digits, the largest doubles overflow and the
        // subnormal ones underflow: both read 0.
        const bool edge = std::fabs(x) < DBL_MIN || std::fabs(x) > 1.7976931348623e308;
        if (!edge)
            fuzz::check(GeneralNumber(back) == shown, "Val of a shown number reads another number");
        else
            fuzz::check(back == 0 || GeneralNumber(back) == shown, "Val of an edge number");
    }
    return 0;
}
