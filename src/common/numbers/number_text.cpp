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
    if (d.digits.size() > 1) {
        out += '.';
        out += d.digits.substr(1);
    }
    const int e = d.pointPos - 1;
    std::string exponent = std::to_string(std::abs(e));
    if (exponent.size() < 2)
        exponent.insert(0, 1, '0');
    out += 'E';
    out += e < 0 ? '-' : '+';
    out += exponent;
    return out;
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
        out.push_back('0');
    const int decimals = static_cast<int>(d.digits.size()) - d.pointPos;
    if (decimals > 0) {
        out += '.';
        out += d.fractionDigits(decimals);
    }
    return out;
}

DecimalDigits digitsOf(double x) {
    if (!std::isfinite(x))
        throw NumericError("Overflow");
    return numbers::ToDecimalDigits(x);
}

} // namespace

namespace {

// Appended rather than joined with "-" + text: gcc 12 at -O2 and above warns
// (-Wrestrict) about its own inlined operator+ of a literal and a string.
std::string withSign(const DecimalDigits& d, const char* positive, bool leadingZero) {
    std::string out = d.negative ? "-" : positive;
    out += magnitude(d, leadingZero);
    return out;
}

} // namespace

std::string BlankLed(double x) {
    return withSign(digitsOf(x), " ", false);
}

std::string PlainTrimmed(double x) {
    return withSign(digitsOf(x), "", false);
}

std::string GeneralNumber(double x) {
    return withSign(digitsOf(x), "", true);
}

} // namespace kelmora
