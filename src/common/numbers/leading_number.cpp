#include "leading_number.h"

#include "common/numbers/decimal_digits.h"
#include "common/numbers/numeric_error.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>

namespace kelmora {

namespace {

/// The text without the characters the reader ignores.
std::string withoutBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            out += c;
    return out;
}

double readRadix(const std::string& s, std::size_t pos, unsigned base) {
    std::uint64_t value = 0;
    std::size_t count = 0;
    for (; pos < s.size(); ++pos, ++count) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[pos])));
        unsigned digit = 0;
        if (numbers::isDigit(c))
            digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else
            break;
        if (digit >= base)
            break;
        value = value * base + digit;
        if (value > 0xFFFFFFFFu)
            return 0; // overflow: read as no number
    }
    if (count == 0)
        return 0;
    if (value <= 0xFFFFu)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

/// Whether a number from_chars found out of range is too large (rather than
/// too small) for a double: the decimal place of its first significant digit
/// plus its exponent. Out of range means that sum lies beyond about +-308, so
/// its sign decides.
bool beyondADouble(std::string_view mantissa, std::string_view exponent) {
    long place = 0; // the power of ten of the first significant digit, plus one
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::size_t firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) {
        place = static_cast<long>(whole.size() - firstWhole);
    } else if (point != std::string_view::npos) {
        const std::string_view fraction = mantissa.substr(point + 1);
        const std::size_t first = fraction.find_first_not_of('0');
        if (first == std::string_view::npos)
            return false; // all zeros: never out of range
        place = -static_cast<long>(first);
    }
    long power = 0;
    bool negativePower = false;
    for (char c : exponent.substr(exponent.empty() ? 0 : 1)) {
        if (c == '-')
            negativePower = true;
        else if (numbers::isDigit(c) && power < 100000)
            power = power * 10 + (c - '0');
    }
    return place + (negativePower ? -power : power) > 0;
}

} // namespace

double Val(std::string_view text) {
    const std::string s = withoutBlanks(text);
    std::size_t pos = 0;
    if (s.size() >= 2 && s[0] == '&') {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
        if (kind == 'H')
            return readRadix(s, 2, 16);
        if (kind == 'O')
            return readRadix(s, 2, 8);
        return 0;
    }
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        negative = s[pos] == '-';
        ++pos;
    }
    // Gather the number in the form std::from_chars reads: digits, ".", "e".
    std::string number;
    bool anyDigit = false;
    for (; pos < s.size() && numbers::isDigit(s[pos]); ++pos, anyDigit = true)
        number += s[pos];
    if (pos < s.size() && s[pos] == '.') {
        number += '.';
        for (++pos; pos < s.size() && numbers::isDigit(s[pos]); ++pos, anyDigit = true)
            number += s[pos];
    }
    if (!anyDigit)
        return 0;
    const std::size_t mantissaLength = number.size();
    if (pos < s.size() && std::string_view("EeDd").find(s[pos]) != std::string_view::npos) {
        std::size_t p = pos + 1;
        std::string exponent = "e";
        if (p < s.size() && (s[p] == '+' || s[p] == '-'))
            exponent += s[p++];
        const std::size_t firstDigit = p;
        for (; p < s.size() && numbers::isDigit(s[p]); ++p)
            exponent += s[p];
        if (p > firstDigit)
            number += exponent;
    }
    double value = 0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value,
                                     std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        if (beyondADouble(std::string_view(number).substr(0, mantissaLength),
                          std::string_view(number).substr(mantissaLength)))
            throw NumericError("Overflow: " + s + " is beyond the range of a double");
        return 0; // nearer to 0 than the smallest double
    }
    if (res.ec != std::errc() || value == 0)
        return 0; // never -0
    return negative ? -value : value;
}

double Val(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Val(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace kelmora
