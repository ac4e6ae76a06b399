#pragma once
// The decimal value of a double as the runtime sees it: rounded to 15
// significant digits, kept as a digit string so that later roundings work on
// decimal digits, never on a binary scaled value. Internal to kelmora_numbers.

#include <string>

namespace kelmora::numbers {

/// One of the characters '0'..'9' of a number's text.
inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The number of significant digits the runtime shows of a double.
inline constexpr int kShownDigits = 15;

/// |value| = 0.d1d2d3... x 10^pointPos; digits empty for zero.
struct DecimalDigits {
    bool negative = false;
    std::string digits; ///< significant digits, no leading or trailing zeros
    int pointPos = 0;   ///< how many digits stand before the decimal point

    bool isZero() const { return digits.empty(); }
    /// Rounds half away from zero to `decimals` places after the point
    /// (negative: to tens, hundreds...).
    void roundToDecimals(int decimals);
    /// Rounds half away from zero to `count` significant digits (count >= 1).
    void roundToSignificant(int count);
    /// The digits before the point ("" for a value below 1).
    std::string integerDigits() const;
    /// Exactly `count` digits after the point, padded with zeros.
    std::string fractionDigits(int count) const;
};

/// x (finite) rounded to `significant` digits.
DecimalDigits ToDecimalDigits(double x, int significant = kShownDigits);

} // namespace kelmora::numbers
