#pragma once
// Numbers joined into texts without a format mask, as the classic runtime
// writes them: at most 15 significant digits, the shortest text that shows
// them (trailing zeros dropped), "." as the decimal point.
//
// A value whose decimal exponent lies from -5 down or from 15 up is written
// in E notation with a signed exponent of at least two digits: 1E+16,
// 1.5E-05, -2.5E+20 (0.0001 and 123456789012345 stay plain). A non-finite
// value throws NumericError: it must never reach a text.

#include <string>

namespace kelmora {

/// The blank-led text: one leading blank when x is not negative, the minus
/// sign otherwise, no zero before the point of a value below 1:
/// 12.5 gives " 12.5", -3.25 gives "-3.25", 0.5 gives " .5", 0 gives " 0".
std::string BlankLed(double x);

/// The blank-led text without its leading blank: "12.5", "-3.25", ".5".
std::string PlainTrimmed(double x);

/// The general number format: no leading blank, a zero before the point of a
/// value below 1 ("0.5", "-0.5", "-20", "1E+16").
std::string GeneralNumber(double x);

/// plain(x) of the tools' formulas: the blank-led text.
inline std::string plain(double x) {
    return BlankLed(x);
}

} // namespace kelmora
