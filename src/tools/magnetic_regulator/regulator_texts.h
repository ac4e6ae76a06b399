#pragma once
// The texts the regulator window writes into its boxes.
//
// A figure the window works out (a period from a frequency, td + tb, the
// smallest wire, a tool tip's bound) is written in its own format, and where
// that takes more than the kMostShownCharacters its box holds (a period of
// 1000000000 µs from a frequency of 0.000001 kHz, a wire of 1e-150 mm), in E
// notation with as many digits as the box holds, so that the box shows the
// figure whole and never a part of it that reads as another number. The
// design keeps the value itself, as it does for every rounded figure.
//
// A value the user typed comes back from an entry file as a text that reads
// as that very value through its box, so that what the file keeps is what
// the box shows.

#include <string>

namespace kelmora::regulator {

/// The most characters of a figure the window works out: "0.0000368" (the
/// wire of a 1 nA current), "123456789", "1.000E+09".
inline constexpr std::size_t kMostShownCharacters = 9;

/// A figure as its box shows it: `text` when it has at most
/// kMostShownCharacters, otherwise the number in E notation with as many
/// digits as fit ("1000000000" gives "1.000E+09", "0.000000005" gives
/// "5.000E-09").
std::string Shown(std::string text);

/// A value as the user typed it, read back from an entry file.
struct TypedFigure {
    std::string text;
    /// The significant digits the text needs (1 for 0): a typed value has
    /// few, a value worked out by a relation has up to 17.
    int digits = 0;
};

/// The text of a box whose number, times `scale` (its unit: 1000 for kHz,
/// 1e-6 for µs, 1 otherwise), is `value`: the box's "###0.0" figure where
/// that reads as the value and is not longer than the shortest such text by
/// more than its ".0" (20 gives "20.0", 0.04 "0.04", 1e300 "1E+300"); else
/// the shortest text of the general number format that reads as it
/// ("1234567", "1.5E-05"); else the shortest exact text (17 digits) of the
/// number that gives the value through the scale. A text that would read
/// beyond a double reads as no value ("2e+308" is not a text of 1.5e308), so
/// every finite value typed has a text that reads back ("1.5E+308",
/// "1.7976931348623157e+308"). Throws NumericError for a value that is not
/// finite, and for one that no number typed into the box gives (1e300 s in
/// a box of microseconds), which the box cannot show.
TypedFigure TypedText(double value, double scale);

} // namespace kelmora::regulator
