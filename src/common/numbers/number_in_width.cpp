#include "number_in_width.h"

#include "decimal_digits.h"
#include "format_mask.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>

namespace kelmora {

namespace {

using numbers::DecimalDigits;

/// The digits of a double's decimal text (as the masks round it).
constexpr std::size_t kMostDigits = 15;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

/// The decimal digits of a number's text: blanks around it, an optional
/// sign, digits with at most one ".", an optional exponent ("E", "e", "D" or
/// "d", an optional sign, digits), as IsNumberText reads it, but of any
/// magnitude: a mask of few digits rounds a double's largest values up to
/// a number no double holds ("0.0E+00" writes 1.8E+308).
std::optional<DecimalDigits> decimalOf(std::string_view text) {
    std::size_t i = 0;
    const auto blanks = [&] {
        while (i < text.size() && isBlank(text[i]))
            ++i;
    };
    blanks();
    DecimalDigits d;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        d.negative = text[i++] == '-';
    std::size_t mantissaDigits = 0;
    long pointPos = 0;
    for (; i < text.size() && numbers::isDigit(text[i]); ++i, ++mantissaDigits, ++pointPos)
        d.digits += text[i];
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && numbers::isDigit(text[i]); ++i, ++mantissaDigits)
            d.digits += text[i];
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < text.size() && std::string_view("EeDd").find(text[i]) != std::string_view::npos) {
        ++i;
        bool negativePower = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativePower = text[i++] == '-';
        long power = 0;
        std::size_t powerDigits = 0;
        for (; i < text.size() && numbers::isDigit(text[i]); ++i, ++powerDigits)
            power = std::min(power * 10 + (text[i] - '0'), 100000L);
        if (powerDigits == 0)
            return std::nullopt;
        pointPos += negativePower ? -power : power;
    }
    blanks();
    if (i != text.size())
        return std::nullopt;
    const std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return DecimalDigits{}; // zero, without its sign
    d.digits.erase(0, first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    d.pointPos = static_cast<int>(pointPos - static_cast<long>(first));
    return d;
}

/// d in E notation with exactly `digits` significant digits (d has no more).
std::string eNotation(const DecimalDigits& d, std::size_t digits) {
    std::string mantissa = d.digits;
    mantissa.resize(digits, '0');
    std::string out = d.negative && !d.isZero() ? "-" : "";
    out += mantissa[0];
    if (digits > 1)
        out.append(".").append(mantissa, 1);
    const int exponent = d.isZero() ? 0 : d.pointPos - 1;
    const std::string power = std::to_string(std::abs(exponent));
    out.append(exponent < 0 ? "E-" : "E+");
    if (power.size() < 2)
        out += '0';
    return out + power;
}

/// The E notation of d with `digits` digits that reads back as a double:
/// rounded half away from zero, or cut where rounding up would pass the
/// largest double (1.8E+308 would not read back, 1.7E+308 does); none when
/// neither reads back.
std::optional<std::string> readableENotation(const DecimalDigits& d, std::size_t digits) {
    DecimalDigits rounded = d;
    rounded.roundToSignificant(static_cast<int>(digits));
    if (std::string text = eNotation(rounded, digits); IsNumberText(text))
        return text;
    DecimalDigits cut = d;
    if (cut.digits.size() > digits) {
        cut.digits.resize(digits);
        cut.digits.erase(cut.digits.find_last_not_of('0') + 1);
    }
    if (std::string text = eNotation(cut, digits); IsNumberText(text))
        return text;
    return std::nullopt;
}

/// Where the number that `text` ends with starts (its first character that
/// is not a blank), or npos when the text ends in no number.
std::size_t numberStart(std::string_view text) {
    for (std::size_t p = 0; p < text.size(); ++p) {
        if (!decimalOf(text.substr(p)))
            continue;
        while (isBlank(text[p]))
            ++p;
        return p;
    }
    return std::string_view::npos;
}

} // namespace

std::string NumberInWidth(std::string_view text, std::size_t width) {
    const std::size_t start = numberStart(text);
    if (start == std::string_view::npos)
        return std::string(text);
    // A text that fits stays as its format wrote it, unless it does not read
    // back as a double (the 15 digits of the largest ones round beyond it).
    if (text.size() <= width && IsNumberText(text.substr(start)))
        return std::string(text);
    const std::string lead(text.substr(0, start));
    const DecimalDigits value = *decimalOf(text.substr(start));
    // More digits may round to a shorter exponent (9.96e99 with two digits
    // is "1.0E+100", with three "9.96E+99"), so every count is tried.
    std::optional<std::string> shown;
    for (std::size_t digits = 1; digits <= kMostDigits; ++digits) {
        std::optional<std::string> longer = readableENotation(value, digits);
        if (longer && (!shown || lead.size() + longer->size() <= width))
            shown = std::move(longer);
    }
    return shown ? lead + *shown : std::string(text);
}

std::vector<std::string> WidestENotation(std::size_t width, std::string_view lead) {
    std::vector<std::string> texts;
    for (const std::string sign : {"", "-"})
        for (const char exponentSign : {'+', '-'})
            for (const std::size_t exponentDigits : {2U, 3U}) {
                const std::string exponent =
                    std::string("E") + exponentSign + std::string(exponentDigits, '8');
                // The sign, the first digit and the exponent; the point and
                // further digits in what is left.
                const std::size_t fixed = lead.size() + sign.size() + 1 + exponent.size();
                if (fixed > width)
                    continue;
                std::string mantissa = "8";
                if (width - fixed >= 2) {
                    mantissa += '.';
                    mantissa.append(std::min(width - fixed - 1, kMostDigits - 1), '8');
                }
                texts.push_back(std::string(lead) + sign + mantissa + exponent);
            }
    return texts;
}

ValueRoom RoomOfColumn(const std::vector<std::string>& widest) {
    ValueRoom room;
    bool negative = false;
    std::set<std::string> leads = {""};
    for (const std::string& text : widest) {
        room.characters = std::max(room.characters, text.size());
        if (const std::size_t start = numberStart(text); start != std::string_view::npos) {
            leads.insert(text.substr(0, start));
            negative = negative || text[start] == '-';
        }
    }
    room.characters = std::max(room.characters, kShortestENotation + (negative ? 1 : 0));
    room.texts = widest;
    room.texts.push_back(std::string(room.characters - 2, '8') + ".8");
    for (const std::string& lead : leads)
        for (std::string& text : WidestENotation(room.characters, lead))
            room.texts.push_back(std::move(text));
    return room;
}

} // namespace kelmora
