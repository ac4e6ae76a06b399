#pragma once
// The number boxes of the power loss windows show the text they hold whole.
// The user types a number in any form (0.000000001, 1e-9); a box narrower
// than its text shows a piece of it that reads as another number. So a box
// holds as many characters as the longest text that writes a double exactly
// ("-2.2250738585072014e-308", 24 characters: no value needs more) and is
// as wide as the widest such text of digits, sign, point and exponent.

class QLineEdit;

namespace kelmora::power_loss {

/// The characters a number box holds.
inline constexpr int kNumberBoxCharacters = 24;

/// Makes `box` hold kNumberBoxCharacters and show any number text of them whole.
void holdAnyNumber(QLineEdit* box);

} // namespace kelmora::power_loss
