#pragma once
// The texts the value boxes of the inductance factor windows show, and the
// most characters a box shows: a value whose text would be longer is a
// numeric error, as a turns count beyond its 16 bits is, so every box shows
// its value whole (the boxes are laid out for the longest text).

#include "tools/inductance_factor/al_core_data.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kelmora::inductance_factor {

/// The most characters a value box shows: twelve, which FormatSignificant
/// with three digits gives from 0.0000000100 up to 999999999999.
inline constexpr std::size_t kWidestValueText = 12;

/// N as a whole number, halves to the even neighbour, as plain digits.
std::string TurnsText(double N);
/// FormatSignificant(x, 3).
std::string Significant3(double x);
/// Bpeak in mT, or "Satur." above 400 mT.
std::string BpeakText(const ALCoreData& d);
/// Bbias in mT, or "Satur." above 0.4 T.
std::string BbiasText(const ALCoreData& d);

/// The texts the calculation and output frames and the µi box show for `d`
/// (the total gap in µm with `gapMask`, which a closed core leaves empty).
std::vector<std::string> ChainTexts(const ALCoreData& d, const char* gapMask);

/// Throws NumericError when one of `texts` is longer than a value box shows.
void RequireShowable(const std::vector<std::string>& texts);

struct BoxRule;
/// The typed number as its box takes it (Taken()), once its box is sure to
/// show it whole (with `mask`, the total gap's format, or else with three
/// digits): NumericError otherwise, before any step could say something
/// about a number the window cannot hold.
double TakenShowable(const BoxRule& rule, double typed, const char* mask = nullptr);

} // namespace kelmora::inductance_factor
