#pragma once
// The texts the regulator window writes into its boxes.
//
// A figure the window works out (a period from a frequency, td + tb, the
// smallest wire, a tool tip's bound) takes at most kMostShownCharacters: the
// window's boxes are made wide enough for that many digits, so every figure
// shows whole, and a figure beyond it (a 28-digit duty factor from a
// frequency of 1e30 kHz, a wire of 1e-150 mm) is no design the window can
// show: it is the numeric error, and the edit that made it is taken back.
//
// A value the user typed comes back from an entry file as a text that reads
// as that very value through its box, so that what the file keeps is what
// the box shows.

#include <string>

namespace kelmora::regulator {

/// The most characters of a figure the window works out: "0.0000368" (the
/// wire of a 1 nA current), "123456789".
inline constexpr std::size_t kMostShownCharacters = 9;

/// `text` when it has at most kMostShownCharacters; NumericError otherwise.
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
/// ("1234567", "1.5E-05"); else the shortest exact text (17 digits). When no
/// text reads as the value through the scale, the one nearest to it. Throws
/// NumericError for a value that is not finite.
TypedFigure TypedText(double value, double scale);

} // namespace kelmora::regulator
