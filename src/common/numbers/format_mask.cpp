/*
 * Formats a double, or a text that reads as a number, through a mask. parse turns the mask into
 * tokens, count tallies its places, and both are kept in a per-thread cache. Format rounds the
 * value's decimal digits once, pads and groups the integer digits, and lays them into the integer
 * tokens with fillInteger. It then walks the remaining tokens to emit the point, the fraction
 * digits with trailing "#" zeros dropped, the exponent and any literals. The text overloads pass a
 * text on unchanged unless IsNumberText accepts it, and only then read it with Val.
 */
#include "format_mask.h"

#include "decimal_digits.h"
#include "leading_number.h"
#include "number_text.h"
#include "numeric_error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace kelmora {

namespace {

using numbers::DecimalDigits;

enum class Kind { Zero, Hash, Point, Comma, Percent, Exponent, Literal };

struct Token {
    Kind kind;
    std::string text; ///< the characters shown for a literal, "E"/"e" for the exponent
    bool alwaysSign = false;
};

bool isPlace(const Token& t) {
    return t.kind == Kind::Zero || t.kind == Kind::Hash;
}

struct Mask {
    std::vector<Token> tokens;
    std::size_t point = std::string::npos;    ///< index of the decimal point token
    std::size_t exponent = std::string::npos; ///< index of the exponent token
    // The count of '%' characters anywhere in the mask; each one moves the decimal point two
    // places to the right in Format.
    int percent = 0;

    std::size_t integerEnd() const { return std::min(point, std::min(exponent, tokens.size())); }
    // Fraction tokens run from integerEnd up to here, the point token first; without a point both
    // ends meet and the fraction section is empty.
    std::size_t fractionEnd() const { return std::min(exponent, tokens.size()); }
};

void addLiteral(std::vector<Token>& tokens, std::string_view text) {
    if (!tokens.empty() && tokens.back().kind == Kind::Literal)
        tokens.back().text += text;
    else
        tokens.push_back({Kind::Literal, std::string(text)});
}

bool placeFollows(std::string_view mask, std::size_t i) {
    return i < mask.size() && (mask[i] == '0' || mask[i] == '#');
}

// A second '.', a ',' before any place or after the point, and an 'E' not followed by a sign and a
// place all fall through to literals. The exponent's sign character is consumed with its letter, a
// '\' at the very end of the mask is copied as itself, and an unclosed quote takes the rest of the
// mask.
Mask parse(std::string_view mask) {
    Mask m;
    bool placeSeen = false;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const char c = mask[i];
        const bool inNumber = m.exponent == std::string::npos;
        if (c == '0' || c == '#') {
            m.tokens.push_back({c == '0' ? Kind::Zero : Kind::Hash, {}});
            placeSeen = true;
        } else if (c == '.' && inNumber && m.point == std::string::npos) {
            m.point = m.tokens.size();
            m.tokens.push_back({Kind::Point, "."});
        } else if (c == ',' && inNumber && m.point == std::string::npos && placeSeen) {
            m.tokens.push_back({Kind::Comma, {}});
        } else if (c == '%') {
            ++m.percent;
            m.tokens.push_back({Kind::Percent, "%"});
        } else if ((c == 'E' || c == 'e') && inNumber && placeSeen && i + 1 < mask.size() &&
                   (mask[i + 1] == '+' || mask[i + 1] == '-') && placeFollows(mask, i + 2)) {
            m.exponent = m.tokens.size();
            m.tokens.push_back({Kind::Exponent, std::string(1, c), mask[i + 1] == '+'});
            ++i;
        } else if (c == '\\' && i + 1 < mask.size()) {
            addLiteral(m.tokens, mask.substr(++i, 1));
        } else if (c == '"') {
            const std::size_t close = mask.find('"', i + 1);
            const std::size_t end = close == std::string::npos ? mask.size() : close;
            addLiteral(m.tokens, mask.substr(i + 1, end - i - 1));
            i = end;
        } else {
            addLiteral(m.tokens, mask.substr(i, 1));
        }
    }
    return m;
}

// A comma goes before each digit that has a multiple of three digits to its right: "1234567"
// becomes "1,234,567".
std::string grouped(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

/// The integer section, filled from the right: each place takes one character,
/// the leftmost place takes all that is left; a literal between places shows
/// only while characters are left to its left, one outside them always.
std::string fillInteger(const Mask& m, std::string integer) {
    const std::size_t end = m.integerEnd();
    // Without a literal or a percent sign among the places (as in "###0"),
    // the places show the digits as they are.
    if (std::none_of(m.tokens.begin(), m.tokens.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const Token& t) {
                         return t.kind == Kind::Literal || t.kind == Kind::Percent;
                     }))
        return integer;
    // leftmost and rightmost bound the span of places, and literals outside it always show.
    // Example: "##-##" with "12345" gives "12-345", while with "5" it gives just "5", since the
    // dash has nothing left of it.
    std::size_t leftmost = end;
    std::size_t rightmost = 0;
    for (std::size_t i = 0; i < end; ++i)
        if (isPlace(m.tokens[i])) {
            leftmost = std::min(leftmost, i);
            rightmost = i;
        }
    std::vector<std::string> pieces;
    if (leftmost == end)
        pieces.push_back(integer); // no integer place: the digits stand before the point
    for (std::size_t i = end; i-- > 0;) {
        // Comma tokens match no branch below and add nothing; the group separators are already in
        // the digits from grouped.
        const Token& t = m.tokens[i];
        if (isPlace(t)) {
            if (i == leftmost) {
                pieces.push_back(integer);
                integer.clear();
            } else if (!integer.empty()) {
                pieces.push_back(integer.substr(integer.size() - 1));
                integer.pop_back();
            }
        } else if (t.kind == Kind::Literal) {
            if (i < leftmost || i > rightmost || !integer.empty())
                pieces.push_back(t.text);
        } else if (t.kind == Kind::Percent) {
            pieces.push_back(t.text);
        }
    }
    std::string out;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
        out += *it;
    return out;
}

struct Counts {
    int integerPlaces = 0;
    int minIntegerDigits = 0; ///< places from the leftmost "0" to the point
    int fractionPlaces = 0;
    int minExponentDigits = 0;
    bool grouping = false;
};

Counts count(const Mask& m) {
    Counts c;
    bool zeroSeen = false;
    for (std::size_t i = 0; i < m.tokens.size(); ++i) {
        const Token& t = m.tokens[i];
        if (i < m.integerEnd()) {
            if (isPlace(t)) {
                ++c.integerPlaces;
                zeroSeen = zeroSeen || t.kind == Kind::Zero;
                c.minIntegerDigits += zeroSeen ? 1 : 0;
            }
            c.grouping = c.grouping || t.kind == Kind::Comma;
        } else if (i < m.fractionEnd()) {
            c.fractionPlaces += isPlace(t) ? 1 : 0;
        } else if (t.kind == Kind::Zero) {
            ++c.minExponentDigits;
        }
    }
    return c;
}

// Example: e = -2 with two minimum digits gives "E-02"; e = 5 gives "E+05" when alwaysSign is set
// and "E05" when it is not.
std::string exponentText(const Token& t, int e, int minDigits) {
    std::string digits = std::to_string(std::abs(e));
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    const char* sign = e < 0 ? "-" : (t.alwaysSign ? "+" : "");
    return t.text + sign + digits;
}

/// A mask read once: the tokens, their counts and which fraction places are "#".
struct ParsedMask {
    std::string text;
    Mask m;
    Counts c;
    // One entry per fraction place in mask order, true for "#"; Format drops a trailing zero only
    // while its entry is true.
    std::vector<bool> fractionHash;
};

/// The tools show their results through a handful of masks, a grid through
/// the same few for thousands of cells, so each is read once and kept; the
/// cache is per thread and bounded, since a mask could come from anywhere.
const ParsedMask& parsedMask(std::string_view mask) {
    constexpr std::size_t kKept = 32;
    // unique_ptr keeps each parsed mask at a fixed address while the vector grows or shifts, so
    // the returned reference stays usable until that entry is evicted.
    thread_local std::vector<std::unique_ptr<ParsedMask>> cache;
    for (const auto& p : cache)
        if (p->text == mask)
            return *p;
    // A hit does not move its entry, so eviction drops the entry inserted earliest, not the one
    // used least recently.
    if (cache.size() >= kKept)
        cache.erase(cache.begin());
    auto p = std::make_unique<ParsedMask>();
    p->text = std::string(mask);
    p->m = parse(mask);
    p->c = count(p->m);
    for (std::size_t i = p->m.integerEnd(); i < p->m.fractionEnd(); ++i)
        if (isPlace(p->m.tokens[i]))
            p->fractionHash.push_back(p->m.tokens[i].kind == Kind::Hash);
    cache.push_back(std::move(p));
    return *cache.back();
}

} // namespace

std::string Format(double x, std::string_view mask) {
    if (!std::isfinite(x))
        throw NumericError("Overflow");
    if (mask.empty())
        return GeneralNumber(x);
    const ParsedMask& parsed = parsedMask(mask);
    const Mask& m = parsed.m;
    const Counts& c = parsed.c;
    DecimalDigits d = numbers::ToDecimalDigits(x);
    // Each '%' multiplies by 100 by shifting the point of the decimal digits two places, with no
    // binary multiplication; zero has no digits to shift.
    if (!d.isZero())
        d.pointPos += 2 * m.percent;

    const bool scientific = m.exponent != std::string::npos;
    int exponent = 0;
    if (scientific) {
        const int mantissaDigits = std::max(c.integerPlaces, 1);
        if (!d.isZero()) {
            // Exponent and point are set after rounding, so a carry that adds a digit (9.96 to two
            // digits gives 10) lands in the exponent. Example: 0.012 with "0.0E+00" has digits
            // "12" and pointPos -1; two significant digits keep "12", the exponent is -1 - 1 = -2
            // and pointPos becomes 1, giving 1.2E-02.
            d.roundToSignificant(mantissaDigits + c.fractionPlaces);
            exponent = d.pointPos - mantissaDigits;
            d.pointPos = mantissaDigits;
        }
    } else {
        // Rounding may add a digit before the point (9.996 with "0.00" gives 10.00), which the
        // padding and fillInteger then treat as any other integer digit.
        d.roundToDecimals(c.fractionPlaces);
    }

    std::string integer = d.integerDigits();
    if (static_cast<int>(integer.size()) < c.minIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(c.minIntegerDigits) - integer.size(), '0');
    if (c.grouping)
        integer = grouped(integer);

    // Trailing zeros in "#" places after the point are dropped.
    const std::string fraction = d.fractionDigits(c.fractionPlaces);
    const std::vector<bool>& fractionHash = parsed.fractionHash;
    std::size_t shown = fraction.size();
    // Only the trailing run of "#" places holding '0' is cut; a "0" place or a nonzero digit stops
    // it. "#0.0###" with 12 gives fraction "0000" and flags false, true, true, true, so one digit
    // stays.
    while (shown > 0 && fractionHash[shown - 1] && fraction[shown - 1] == '0')
        --shown;

    // The sign is tested after rounding, so -0.001 with "0.00" shows "0.00"; the sign also stands
    // before any leading literal of the mask.
    std::string out = (d.negative && !d.isZero()) ? "-" : "";
    out += fillInteger(m, integer);
    std::size_t place = 0;
    bool exponentShown = false;
    for (std::size_t i = m.integerEnd(); i < m.tokens.size(); ++i) {
        const Token& t = m.tokens[i];
        // The whole exponent text is emitted at the first place after the exponent token and later
        // places add nothing; the exponent token itself shows nothing where it stands.
        if (i >= m.fractionEnd() && isPlace(t)) {
            if (!exponentShown)
                out += exponentText(m.tokens[m.exponent], exponent, c.minExponentDigits);
            exponentShown = true;
        } else if (isPlace(t)) {
            if (place < shown)
                out += fraction[place];
            ++place;
        } else if (t.kind != Kind::Exponent && t.kind != Kind::Comma) {
            out += t.text;
        }
    }
    return out;
}

// Only blanks and tabs are trimmed, and only at the ends; unlike Val, an inner blank or an
// exponent letter without digits rejects the text.
bool IsNumberText(std::string_view text) {
    const auto isBlank = [](char ch) { return ch == ' ' || ch == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    // The text in the form std::from_chars reads, to tell whether a double holds it.
    std::string number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digits)
        number += text[i];
    if (i < text.size() && text[i] == '.')
        for (number += text[i++]; i < text.size() && isDigit(text[i]); ++i, ++digits)
            number += text[i];
    if (digits == 0)
        return false;
    if (i < text.size() && std::string_view("EeDd").find(text[i]) != std::string_view::npos) {
        number += 'e';
        if (++i < text.size() && (text[i] == '+' || text[i] == '-'))
            number += text[i++];
        std::size_t exponentDigits = 0;
        for (; i < text.size() && isDigit(text[i]); ++i, ++exponentDigits)
            number += text[i];
        if (exponentDigits == 0)
            return false;
    }
    double value = 0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    // A value too large or too small for a double gives result_out_of_range and is rejected, so
    // the Val call that follows never meets an overflowing number.
    return i == text.size() && res.ec == std::errc();
}

std::string Format(std::string_view text, std::string_view mask) {
    return IsNumberText(text) ? Format(Val(text), mask) : std::string(text);
}

QString Format(const QString& text, std::string_view mask) {
    const QByteArray utf8 = text.toUtf8();
    const std::string_view view(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    return IsNumberText(view) ? QString::fromStdString(Format(Val(view), mask)) : text;
}

} // namespace kelmora
