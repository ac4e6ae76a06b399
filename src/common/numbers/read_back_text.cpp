#include "read_back_text.h"

#include "format_mask.h"
#include "leading_number.h"
#include "numeric_error.h"

#include <charconv>
#include <cmath>

namespace kelmora {

std::string ReadBackText(double x, std::string_view mask) {
    if (!std::isfinite(x))
        throw NumericError("Overflow");
    std::string masked = Format(x, mask);
    // The mask rounds to 15 digits, which near the largest double is a
    // number beyond it: that text reads as no value.
    try {
        if (Val(masked) == x)
            return masked;
    } catch (const NumericError&) {
    }
    // The shortest text from which the double reads back exactly.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, result.ptr);
}

} // namespace kelmora
