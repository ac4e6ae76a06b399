#include "number_text.h"

#include "decimal_digits.h"
#include "numeric_error.h"

#include <cmath>
#include <cstdlib>

namespace kelmora {

namespace {

using numbers::DecimalDigits;

// Plain notation for decimal exponents from -4 to 14, E notation outside.
constexpr int kLowestPlainExponent = -4;
constexpr int kHighestPlainExponent = 14;

std::string exponentForm(const DecimalDigits& d) {
    std::string out(1, d.digits[0]);
    if (d.digits.size() > 1)
        out += '.' + d.digits.substr(1);
    const int e = d.pointPos - 1;
    std::string exponent = std::to_string(std::abs(e));
    if (exponent.size() < 2)
        exponent.insert(0, 1, '0');
    return out + 'E' + (e < 0 ? '-' : '+') + exponent;
}

/// The magnitude of x; a value below 1 gets "0" before the point only when
/// leadingZero is set.
std::string magnitude(const DecimalDigits& d, bool leadingZero) {
    if (d.isZero())
        return "0";
    const int e = d.pointPos - 1;
    if (e < kLowestPlainExponent || e > kHighestPlainExponent)
        return exponentForm(d);
    std::string out = d.integerDigits();
    if (out.empty() && leadingZero)
        out = "0";
    const int decimals = static_cast<int>(d.digits.size()) - d.pointPos;
    if (decimals > 0)
        out += '.' + d.fractionDigits(decimals);
    return out;
}

DecimalDigits digitsOf(double x) {
    if (!std::isfinite(x))
        throw NumericError("Overflow");
    return numbers::ToDecimalDigits(x);
}

} // namespace

std::string BlankLed(double x) {
    const DecimalDigits d = digitsOf(x);
    return (d.negative ? "-" : " ") + magnitude(d, false);
}

std::string PlainTrimmed(double x) {
    const DecimalDigits d = digitsOf(x);
    return (d.negative ? "-" : "") + magnitude(d, false);
}

std::string GeneralNumber(double x) {
    const DecimalDigits d = digitsOf(x);
    return (d.negative ? "-" : "") + magnitude(d, true);
}

} // namespace kelmora
