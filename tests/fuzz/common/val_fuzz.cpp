// Val on any text never gives NaN or infinity (a number beyond a double is
// the numeric error), and a number shown as the runtime writes it (15
// significant digits) reads back as the shown number.

#include "common/numbers/leading_number.h"
#include "common/numbers/number_text.h"
#include "common/numbers/numeric_error.h"
#include "support/fuzz_support.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

using namespace kelmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const double x = in.ConsumeFloatingPoint<double>();
    const std::string text = in.ConsumeRemainingBytesAsString();

    try {
        fuzz::check(std::isfinite(Val(text)), "Val gave a non-finite number");
    } catch (const NumericError&) {
        // a number too large for a double: the program's numeric error
    }

    if (std::isfinite(x)) {
        const std::string shown = GeneralNumber(x);
        // Rounded to 15 digits, the largest doubles overflow (the numeric
        // error) and the subnormal ones read as their nearest value. The
        // shown text read in a wider type tells which.
        long double wide = 0;
        std::from_chars(shown.data(), shown.data() + shown.size(), wide);
        const bool overflows = std::fabs(wide) > static_cast<long double>(DBL_MAX);
        if (overflows) {
            bool refused = false;
            try {
                Val(shown);
            } catch (const NumericError&) {
                refused = true;
            }
            fuzz::check(refused, "Val of a shown number beyond a double did not refuse it");
        } else {
            const double back = Val(shown);
            fuzz::check(GeneralNumber(back) == shown, "Val of a shown number reads another number");
        }
    }
    return 0;
}
