#pragma once
// The texts the value boxes of the inductance factor windows show. A box
// holds twelve characters; a value whose text is longer shows in E notation
// with as many digits as the box holds (NumberInWidth), so that what a box
// shows is always the value, whole. Only the screen: the print-outs keep the
// values' own formats.

#include "tools/inductance_factor/al_core_data.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora::inductance_factor {

/// The characters a value box holds: those FormatSignificant with three
/// digits gives from 0.0000000100 up to 999999999999.
inline constexpr std::size_t kValueBoxCharacters = 12;

/// `text` as a value box shows it: whole when it fits, else in E notation.
std::string InBox(std::string_view text);

/// N as a whole number, halves to the even neighbour, as plain digits.
std::string TurnsText(double N);
/// FormatSignificant(x, 3).
std::string Significant3(double x);
/// Bpeak in mT, or "Satur." above 400 mT.
std::string BpeakText(const ALCoreData& d);
/// Bbias in mT, or "Satur." above 0.4 T.
std::string BbiasText(const ALCoreData& d);
/// The total gap in µm with `mask`.
std::string GapText(const ALCoreData& d, const char* mask);
/// The parasitic gap per face in µm with "###0.0".
std::string ParasiticGapText(const ALCoreData& d);

/// The texts the calculation and output frames and the µi box show for `d`,
/// as the boxes show them (the total gap in µm with `gapMask`, which a
/// closed core leaves empty). Throws NumericError for a quantity that is not
/// finite.
std::vector<std::string> ChainTexts(const ALCoreData& d, const char* gapMask);

/// The widest texts a value box shows (twelve digits, a negative value of
/// eleven, a small fraction, and the widest E notation in twelve
/// characters), for the boxes to be sized by.
std::vector<std::string> WidestBoxTexts();

} // namespace kelmora::inductance_factor
