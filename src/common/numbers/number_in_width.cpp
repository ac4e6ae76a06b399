#include "number_in_width.h"

#include "format_mask.h"
#include "leading_number.h"

#include <algorithm>
#include <set>

namespace kelmora {

namespace {

/// The digits of a double's decimal text (as the masks round it).
constexpr std::size_t kMostDigits = 15;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

/// x in E notation with `digits` significant digits.
std::string eNotation(double x, std::size_t digits) {
    std::string mask = "0";
    if (digits > 1) {
        mask += '.';
        mask.append(digits - 1, '0');
    }
    return Format(x, mask + "E+00");
}

/// Where the number that `text` ends with starts (its first character that
/// is not a blank), or npos when the text ends in no number.
std::size_t numberStart(std::string_view text) {
    for (std::size_t p = 0; p < text.size(); ++p) {
        if (!IsNumberText(text.substr(p)))
            continue;
        while (isBlank(text[p]))
            ++p;
        return p;
    }
    return std::string_view::npos;
}

} // namespace

std::string NumberInWidth(std::string_view text, std::size_t width) {
    if (text.size() <= width)
        return std::string(text);
    const std::size_t start = numberStart(text);
    if (start == std::string_view::npos)
        return std::string(text);
    const std::string lead(text.substr(0, start));
    const double x = Val(text.substr(start));
    // More digits may round to a shorter exponent (9.96e99 with two digits
    // is "1.0E+100", with three "9.96E+99"), so every count is tried.
    std::string shown = eNotation(x, 1);
    for (std::size_t digits = 2; digits <= kMostDigits; ++digits)
        if (std::string longer = eNotation(x, digits); lead.size() + longer.size() <= width)
            shown = std::move(longer);
    return lead + shown;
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
