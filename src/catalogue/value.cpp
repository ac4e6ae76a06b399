#include "catalogue/value.h"

#include <charconv>
#include <cmath>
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
        // printf's "%.15G", with "." whatever the locale: Qt sets the C
        // library's locale from the environment, and a comma here would give
        // texts that read back as other numbers.
        char buffer[40];
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, *number, std::chars_format::general, 15)
                .ptr;
        std::string text(buffer, end);
        for (char& c : text)
            if (c == 'e')
                c = 'E';
        return text;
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
