#pragma once
// A number's text in the room a value label keeps for it. A fixed-point mask
// writes every digit of a value ("#0.0###" of 1e300 has 303 characters),
// and a label cut to its width shows another number ("146.4975" cut reads
// "46.4975"). A text longer than its label's room is shown in E notation
// instead, with as many significant digits as the room holds, so that what
// the label shows is always the value, whole. Only for what is shown: the
// value a design and its files keep is the text of its own format.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora {

/// The fewest characters of a number in E notation: one digit, "E", the
/// exponent's sign and three digits ("1E+300"); a negative number one more.
inline constexpr std::size_t kShortestENotation = 6;

/// `text` as a label `width` characters wide shows it: the text itself when
/// it ends in no number, or has at most `width` characters and reads back as
/// a double (IsNumberText); otherwise the number it ends with in E notation,
/// one digit before the point and a signed exponent of at least two digits
/// ("0.0E+00"), with as many significant digits as fit, rounded half away
/// from zero, its sign and what leads it (the blank of a blank-led text, the
/// "2*" of a split winding's layers) kept: 1e300 in "#0.0###" in 8
/// characters gives "1.0E+300", -4.56e302 in 9 gives "-4.6E+302", "2*" and
/// 1e20 layers in 8 give "2*1E+20". The digits are those of the text, of
/// whatever magnitude it writes; where rounding up would pass the largest
/// double they are cut instead, so that what is shown always reads back as a
/// finite number within one unit of its last digit of the value (the
/// largest double in 8 gives "1.7E+308", not the "1.8E+308" no double
/// holds). When not even one digit
/// fits, the text with one digit, longer than `width`; a label's room is at
/// least kShortestENotation (one more for a negative value) beside what
/// leads the number.
std::string NumberInWidth(std::string_view text, std::size_t width);

/// The widest texts NumberInWidth writes in E notation in `width`
/// characters after `lead`: for two- and three-digit exponents of either
/// sign, of a positive and of a negative value, the text with as many digits
/// as fit, each digit written "8" ("8.88E+88", "8.8E+888", "-8.8E+88", ...),
/// for a label to be sized for. None where not even one digit fits.
std::vector<std::string> WidestENotation(std::size_t width, std::string_view lead = {});

/// The room of a column of value labels that share one width, sized for the
/// `widest` texts of its values' formats.
struct ValueRoom {
    /// The characters each label holds: those of the longest widest text,
    /// at least kShortestENotation (one more where one of them is negative).
    std::size_t characters = 0;
    /// What the labels are sized for: the widest texts, a number of
    /// `characters` with one decimal ("8888888.8"), and the widest E
    /// notation in the room, also after what leads a number of the widest
    /// texts (WidestENotation(characters, "2*")).
    std::vector<std::string> texts;
};
ValueRoom RoomOfColumn(const std::vector<std::string>& widest);

} // namespace kelmora
