/*
 * Converts text between UTF-8 and code page 1252 by hand. decodeByte and appendUtf8 turn each byte
 * into one code point and then its UTF-8 form, while nextCodePoint and encodeCodePoint go the
 * other way, from one code point to one byte. Only bytes 0x80 to 0x9F need the kHighControls
 * table; every other byte equals its code point, which lets both directions share the one table.
 */
#include "common/codec/cp1252.h"

#include <array>
#include <cstdint>

namespace kelmora::codec {

namespace {

// Code points of bytes 0x80 to 0x9F; the unassigned bytes keep their own number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t decodeByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F)
        return kHighControls[b - 0x80];
    return b;
}

char encodeCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    // Linear search over the 32 entries. A code point absent from the table, including U+FFFD from
    // a bad sequence and any unlisted U+0080..U+009F, falls through to '?'.
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // For example, 0xE9 gives 0xC0|3 = C3 and 0x80|0x29 = A9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Reads one code point at text[i] and advances i; a malformed sequence yields
// U+FFFD and consumes one byte, so that every bad byte becomes one "?".
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    // The lead needs continuation bytes at i+1..i+extra, so i+extra must be below the size; a
    // cut-off sequence costs one byte.
    if (i + extra >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
            // Only the lead byte is consumed; each leftover continuation byte then fails as a lead
            // of its own and adds its own '?'.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Rejects overlong forms (C0 80 builds 0, below the minimum 0x80), values past U+10FFFF and
    // surrogates.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += extra + 1;
    return cp;
}

} // namespace

std::string toCp1252(std::string_view utf8) {
    std::string out;
    // Each code point uses at least one input byte and gives exactly one output byte, so the
    // output is never longer than the input.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        out += encodeCodePoint(nextCodePoint(utf8, i));
    return out;
}

std::string toCp1252(const QString& text) {
    return toCp1252(text.toStdString());
}

std::string fromCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char b : bytes)
        appendUtf8(out, decodeByte(static_cast<unsigned char>(b)));
    return out;
}

QString fromCp1252ToQString(std::string_view bytes) {
    return QString::fromStdString(fromCp1252(bytes));
}

} // namespace kelmora::codec
