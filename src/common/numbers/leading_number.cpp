#include "leading_number.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>

namespace kelmora {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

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
        if (isDigit(c))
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
    for (; pos < s.size() && isDigit(s[pos]); ++pos, anyDigit = true)
        number += s[pos];
    if (pos < s.size() && s[pos] == '.') {
        number += '.';
        for (++pos; pos < s.size() && isDigit(s[pos]); ++pos, anyDigit = true)
            number += s[pos];
    }
    if (!anyDigit)
        return 0;
    if (pos < s.size() && std::string_view("EeDd").find(s[pos]) != std::string_view::npos) {
        std::size_t p = pos + 1;
        std::string exponent = "e";
        if (p < s.size() && (s[p] == '+' || s[p] == '-'))
            exponent += s[p++];
        const std::size_t firstDigit = p;
        for (; p < s.size() && isDigit(s[p]); ++p)
            exponent += s[p];
        if (p > firstDigit)
            number += exponent;
    }
    double value = 0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value,
                                     std::chars_format::general);
    if (res.ec != std::errc())
        return 0; // too large or too small for a double
    if (value == 0)
        return 0; // never -0
    return negative ? -value : value;
}

double Val(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Val(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace kelmora
