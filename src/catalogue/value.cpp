#include "catalogue/value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace kelmora::catalogue {

namespace {

// The leading number of a text: optional blanks, sign, digits, "." and an
// exponent; nothing numeric gives 0.
double leadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    std::size_t end = i;
    if (end < text.size() && (text[end] == '+' || text[end] == '-'))
        ++end;
    bool digits = false;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
        ++end;
        digits = true;
    }
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            ++end;
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exp = end + 1;
        if (exp < text.size() && (text[exp] == '+' || text[exp] == '-'))
            ++exp;
        if (exp < text.size() && text[exp] >= '0' && text[exp] <= '9') {
            while (exp < text.size() && text[exp] >= '0' && text[exp] <= '9')
                ++exp;
            end = exp;
        }
    }
    // from_chars reads "." as decimal point whatever the process locale is.
    const char* first = text.data() + i;
    if (*first == '+')
        ++first;
    double value = 0.0;
    std::from_chars(first, text.data() + end, value);
    return value;
}

} // namespace

double Value::textOrEmptyReal() const {
    if (const std::string* text = std::get_if<std::string>(&data_))
        return leadingNumber(*text);
    return 0.0;
}

std::int16_t Value::toInt16() const {
    const double rounded = std::nearbyint(toReal());
    if (!(rounded >= std::numeric_limits<std::int16_t>::min()))
        return std::numeric_limits<std::int16_t>::min();
    if (rounded > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(rounded);
}

std::string Value::toText() const {
    if (const std::string* text = std::get_if<std::string>(&data_))
        return *text;
    if (const double* number = std::get_if<double>(&data_)) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.15G", *number);
        return buffer;
    }
    return {};
}

std::string Value::toTrimmedText() const {
    return trimBlanks(toText());
}

std::string trimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

} // namespace kelmora::catalogue
