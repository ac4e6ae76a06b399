#pragma once
// Number format masks as the tools write them ("#0.0###", "0.000", "0.0E+00",
// "####0.0 mH", "####0 %", "#,##0", "#.##"). "." is the decimal point on
// every system, so that what is shown reads back the same.
//
// Mask characters:
// - "0" a digit that is always shown, "#" a digit shown only when needed:
//   before the point "#" drops leading zeros ("#.##" shows 0.5 as ".5" and 0
//   as "."), after the point a "#" drops a trailing zero ("#0.0###" shows 12
//   as "12.0" and 1.23456 as "1.2346"). Integer digits beyond the mask's
//   places are all shown.
// - "." the decimal point (shown even when no decimal follows); "," between
//   integer digits groups them by thousands with ",".
// - "E+", "E-", "e+", "e-" after a digit start the exponent: the mantissa
//   keeps as many integer digits as the mask has before the point (at least
//   one); "+" always shows the exponent's sign, "-" only a minus; the "0"s
//   after it give the least number of exponent digits (0.012 with "0.0E+00"
//   gives "1.2E-02").
// - "%" multiplies the value by 100 (on its decimal digits) and is shown.
// - "\" shows the next character, a text between double quotes shows as it
//   stands, any other character is copied where it stands.
//
// Rounding: the value's decimal digits (to 15 significant digits, as the
// runtime sees a double) are rounded half away from zero at the last shown
// place, so 2.675 with "0.00" gives "2.68" and 0.125 with "0.00" gives "0.13";
// never the binary value scaled by a power of ten. A value that rounds to
// zero shows without a minus sign. The minus sign of a negative value leads
// the whole text ("-12.3 mH").
//
// An empty mask gives the general number format (GeneralNumber); a mask
// without any digit place shows only its other characters. A non-finite value
// throws NumericError.

#include <QString>
#include <string>
#include <string_view>

namespace kelmora {

/// x formatted by the mask.
std::string Format(double x, std::string_view mask);

/// A text formatted by the mask when it is a number, unchanged otherwise (an
/// empty text stays empty, "12 mm" stays "12 mm"). A number here is the
/// whole text apart from blanks and tabs around it: an optional sign, digits
/// with at most one ".", an optional exponent ("E", "e", "D" or "d", an
/// optional sign, digits), and a value a double can hold.
std::string Format(std::string_view text, std::string_view mask);

/// Keeps Format("12", mask) from choosing between the two text overloads.
inline std::string Format(const char* text, std::string_view mask) {
    return Format(std::string_view(text), mask);
}

/// The same for a text from a box.
QString Format(const QString& text, std::string_view mask);

/// Whether Format(text, mask) formats the text rather than passing it on.
bool IsNumberText(std::string_view text);

} // namespace kelmora
