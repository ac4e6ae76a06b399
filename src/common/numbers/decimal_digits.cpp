#include "decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kelmora::numbers {

namespace {

void stripTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}

bool readsBeyondADouble(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc::result_out_of_range;
}

} // namespace

DecimalDigits ToDecimalDigits(double x, int significant) {
    DecimalDigits d;
    d.negative = std::signbit(x) && x != 0;
    if (x == 0)
        return d;
    // Scientific with significant - 1 decimals: correctly rounded from the
    // exact binary value, "d.ddd...e+XX".
    const int decimals = std::max(significant, 1) - 1;
    char buf[64];
    auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, decimals);
    std::string text(buf, res.ptr);
    // Only the top of the range can round past the largest double.
    if (std::fabs(x) >= 1e308 && readsBeyondADouble(text)) {
        // The largest doubles round up to a decimal no double holds
        // (1.79769313486232e308): their digits are cut instead, so that the
        // text of a finite value always reads back.
        res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific,
                            decimals + 3);
        text.assign(buf, res.ptr);
        const auto e = text.find('e');
        text.erase(e - 3, 3);
    }
    const auto e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            d.digits += text[i];
    d.pointPos = std::atoi(text.c_str() + e + 1) + 1;
    stripTrailingZeros(d.digits);
    return d;
}

void DecimalDigits::roundToSignificant(int count) {
    if (isZero() || static_cast<int>(digits.size()) <= count)
        return;
    const bool up = digits[static_cast<std::size_t>(count)] >= '5';
    digits.resize(static_cast<std::size_t>(count));
    if (up) {
        int i = count - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++pointPos;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    stripTrailingZeros(digits);
}

void DecimalDigits::roundToDecimals(int decimals) {
    if (isZero())
        return;
    const long keep = static_cast<long>(pointPos) + decimals;
    if (keep < 0) {
        digits.clear(); // even the first digit lies beyond the first dropped place
        pointPos = 0;
        return;
    }
    if (keep == 0) {
        // Only the first digit decides: 0.5 rounds to 1, 0.4 to 0.
        if (digits[0] >= '5') {
            digits = "1";
            ++pointPos;
        } else {
            digits.clear();
            pointPos = 0;
        }
        return;
    }
    roundToSignificant(static_cast<int>(keep));
}

std::string DecimalDigits::integerDigits() const {
    if (pointPos <= 0 || isZero())
        return {};
    const auto n = static_cast<std::size_t>(pointPos);
    std::string out = digits.substr(0, std::min(n, digits.size()));
    out.append(n - out.size(), '0');
    return out;
}

std::string DecimalDigits::fractionDigits(int count) const {
    std::string out;
    out.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const long index = static_cast<long>(pointPos) + i;
        out += (index >= 0 && index < static_cast<long>(digits.size()))
                   ? digits[static_cast<std::size_t>(index)]
                   : '0';
    }
    return out;
}

} // namespace kelmora::numbers
