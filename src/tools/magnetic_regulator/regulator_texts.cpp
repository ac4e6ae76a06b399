#include "tools/magnetic_regulator/regulator_texts.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/number_in_width.h"
#include "common/numbers/number_text.h"
#include "common/numbers/numeric_error.h"

#include <cfloat>
#include <charconv>
#include <cmath>

namespace kelmora::regulator {

namespace {

// The most significant digits a double needs to read back exactly.
constexpr int kExactDigits = 17;
// The general number format writes at most this many.
constexpr int kGeneralDigits = 15;
// How far from the value through the scale a typed number is looked for.
constexpr int kNeighbourSteps = 4;

std::string chars(double x, std::chars_format format, int precision) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, format, precision);
    return std::string(buffer, result.ptr);
}

/// A text of std::chars_format::scientific with the exponent letter of the
/// general number format ("5e-324" as "5E-324").
std::string generalExponent(std::string text) {
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

std::string shortest(double x) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string Shown(std::string text) {
    if (text.size() <= kMostShownCharacters)
        return text;
    return NumberInWidth(text, kMostShownCharacters);
}

TypedFigure TypedText(double value, double scale) {
    const double x = value / scale;
    if (!std::isfinite(value) || !std::isfinite(x))
        throw NumericError("Overflow");
    // A text of too many digits can round beyond a double ("2e+308" of
    // 1.5e308, the 15 digits of the largest double): it reads as no value.
    const auto readsAsValue = [&](const std::string& text) {
        try {
            return Val(text) * scale == value;
        } catch (const NumericError&) {
            return false;
        }
    };
    for (int digits = 1; digits <= kExactDigits; ++digits) {
        const std::string rounded = chars(x, std::chars_format::scientific, digits - 1);
        if (!readsAsValue(rounded))
            continue;
        // The nearest double to a decimal of at most 15 digits shows as that
        // decimal in the general format, which is how the window writes
        // numbers; a subnormal number has fewer digits than that (the
        // smallest shows as "5E-324", not with 15 digits).
        const double near = Val(rounded);
        std::string text = digits <= kGeneralDigits ? GeneralNumber(near) : shortest(near);
        if (!readsAsValue(text) || std::fabs(near) < DBL_MIN)
            text = generalExponent(rounded);
        const std::string masked = Format(x, "###0.0");
        if (readsAsValue(masked) && masked.size() <= text.size() + 2)
            text = masked;
        return {text, digits};
    }
    // The number typed was rounded when the box scaled it, and x again when
    // it was scaled back: the number typed may lie a few steps from x.
    double below = x;
    double above = x;
    for (int step = 0; step < kNeighbourSteps; ++step) {
        below = std::nextafter(below, -HUGE_VAL);
        above = std::nextafter(above, HUGE_VAL);
        for (const double near : {below, above})
            if (const std::string text = shortest(near); std::isfinite(near) && readsAsValue(text))
                return {text, kExactDigits};
    }
    // No number typed into the box gives this value (1e300 s is no number of
    // microseconds times 1e-6): the box cannot show what it would hold.
    throw NumericError("no text of its box reads as " + shortest(value));
}

} // namespace kelmora::regulator
