#include "number_text.h"

#include "decimal_digits.h"
#include "numeric_error.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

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
        out.append(d.digits, 1);
    }
    const int e = d.pointPos - 1;
    out += 'E';
    out += e < 0 ? '-' : '+';
    if (std::abs(e) < 10)
        out += '0';
    out += std::to_string(std::abs(e));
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
        out += '0';
    const int decimals = static_cast<int>(d.digits.size()) - d.pointPos;
    if (decimals > 0) {
        out += '.';
        out += d.fractionDigits(decimals);
    }
    return out;
}

// The sign is appended to an empty text and the digits after it, rather than
// inserted in front of a temporary: GCC 12 at -O2 sees a possible overlap in
// the insert that cannot happen and fails a -Werror build with -Wrestrict.
std::string signedText(std::string_view sign, const std::string& digits) {
    std::string out;
    out.reserve(sign.size() + digits.size());
    out.append(sign);
    out.append(digits);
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
    return signedText(d.negative ? "-" : " ", magnitude(d, false));
}

std::string PlainTrimmed(double x) {
    const DecimalDigits d = digitsOf(x);
    return signedText(d.negative ? "-" : "", magnitude(d, false));
}

std::string GeneralNumber(double x) {
    const DecimalDigits d = digitsOf(x);
    return signedText(d.negative ? "-" : "", magnitude(d, true));
}

} // namespace kelmora
