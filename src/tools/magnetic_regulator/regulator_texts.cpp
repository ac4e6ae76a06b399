#include "tools/magnetic_regulator/regulator_texts.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/number_text.h"
#include "common/numbers/numeric_error.h"

#include <charconv>
#include <cmath>

namespace kelmora::regulator {

namespace {

// The most significant digits a double needs to read back exactly.
constexpr int kExactDigits = 17;
// The general number format writes at most this many.
constexpr int kGeneralDigits = 15;

std::string chars(double x, std::chars_format format, int precision) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, format, precision);
    return std::string(buffer, result.ptr);
}

std::string shortest(double x) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string Shown(std::string text) {
    if (text.size() > kMostShownCharacters)
        throw NumericError("a figure too long for its box: " + text);
    return text;
}

TypedFigure TypedText(double value, double scale) {
    const double x = value / scale;
    if (!std::isfinite(value) || !std::isfinite(x))
        throw NumericError("Overflow");
    const auto readsAsValue = [&](const std::string& text) { return Val(text) * scale == value; };
    for (int digits = 1; digits <= kExactDigits; ++digits) {
        const std::string rounded = chars(x, std::chars_format::scientific, digits - 1);
        if (!readsAsValue(rounded))
            continue;
        // The nearest double to a decimal of at most 15 digits shows as that
        // decimal in the general format, which is how the window writes numbers.
        const double near = Val(rounded);
        std::string text = digits <= kGeneralDigits ? GeneralNumber(near) : shortest(near);
        if (!readsAsValue(text))
            text = rounded;
        const std::string masked = Format(x, "###0.0");
        if (readsAsValue(masked) && masked.size() <= text.size() + 2)
            text = masked;
        return {text, digits};
    }
    return {shortest(x), kExactDigits};
}

} // namespace kelmora::regulator
