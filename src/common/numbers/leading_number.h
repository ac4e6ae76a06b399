#pragma once
// The leading-number reader of typed texts (the classic BASIC Val), with "."
// as the decimal point whatever the system's regional settings.

#include <QString>
#include <string_view>

namespace kelmora {

/// The number at the start of `text`; 0 when the text does not start with one.
///
/// - Blanks, tabs and line feeds are ignored everywhere in the text, so
///   "  1 2.5" reads 12.5 and "- 5" reads -5.
/// - A decimal number is an optional sign ("+" or "-", one only), digits with
///   at most one ".", and an optional exponent: "E", "e", "D" or "d", an
///   optional sign and digits ("1e3", "1E-3" and "1D3" read 1000, 0.001,
///   1000). An exponent letter without digits after it is not part of the
///   number ("1e" and "1e+" read 1). Reading stops at the first character that
///   does not fit (",", "$", a unit), so "1,5" reads 1 and "1.2.3" reads 1.2.
/// - "&H" or "&h" followed by hexadecimal digits, "&O" or "&o" followed by
///   octal digits, read as a whole number; as in the classic reader a value up
///   to &HFFFF is a 16-bit two's-complement number ("&HFFFF" reads -1) and one
///   up to &HFFFFFFFF a 32-bit one. No sign may stand before "&".
/// - Never NaN or infinity. A decimal number too large for a double ("1e309",
///   "-1e309") throws NumericError, the classic reader's "Overflow": read as
///   0 it would pass for a typed zero. A number too small for a double reads
///   as its nearest value ("1e-320" as a subnormal, "1e-400" as 0). A radix
///   number above 32 bits and the texts "inf" and "nan" read 0, the same as a
///   text without a number.
double Val(std::string_view text);

/// The same for a text from a box.
double Val(const QString& text);

/// Keeps Val("12") from choosing between the two overloads above.
inline double Val(const char* text) {
    return Val(std::string_view(text));
}

} // namespace kelmora
