#pragma once
// What the inductor window's boxes show of a design: every text of the
// result display, the unit of the total gap and the red marks of the values
// over their limits.

#include "tools/inductor/choke_design.h"

#include <array>
#include <string>

namespace kelmora::inductor {

/// The text boxes of the window: the eight inputs, then the results.
enum class Box {
    L,
    Current,
    TempAmb,
    Tmax,
    RdcMax,
    WindFactor,
    InsSpacing,
    Mui,
    Le,
    Ae,
    Ve,
    GapType,
    GapTot,
    ParGap,
    Mue,
    AL,
    N,
    Rdc,
    DiamCopper,
    TempChoke,
    DissipCopper,
    B,
};
inline constexpr int kBoxCount = static_cast<int>(Box::B) + 1;

/// The most characters a box shows of a number. FormatSignificant writes
/// every leading zero of a tiny value and every digit of a huge one (a
/// dissipation of 8.6e-16 W, an operating temperature near thermal runaway):
/// a longer text shows in E notation with as many significant digits
/// ("8.6E-16"), or as many as eight characters hold ("1.0E+300"), and
/// reads back as a double.
inline constexpr std::size_t kBoxCharacters = 8;

/// FormatSignificant(x, digits) as a box shows it: in E notation with
/// `digits` significant digits when longer than kBoxCharacters.
std::string SignificantInBox(double x, int digits);

/// x formatted by `mask` as a box shows it: in E notation with three
/// significant digits when longer than kBoxCharacters.
std::string MaskedInBox(double x, const char* mask);

/// The object name of a box ("txtL", "txtCurrent", ...).
const char* boxName(Box box);

/// The total gap as the window shows it: its number and the unit of that
/// number. µm below 1 mm, mm from there; empty (unit µm) when the core has no
/// gap beyond its mating faces.
struct GapText {
    std::string text;
    std::string unit;
};
GapText TotalGapText(const ChokeDesign& d);

/// The resistance limit as its box shows it: empty for no limit.
std::string RdcMaxText(const ChokeDesign& d);

/// The texts of the result display, one per box. The parasitic-gap box of a
/// core without mating faces keeps what it shows (`keepParGap`).
struct ResultTexts {
    std::array<std::string, kBoxCount> texts{};
    bool keepParGap = false;
    std::string gapUnit;
    bool rdcRed = false;  ///< Rdc above RdcMax
    bool tempRed = false; ///< operating temperature above Tmax
    const std::string& operator[](Box b) const { return texts[static_cast<std::size_t>(b)]; }
};
/// `fillEnabled`: whether the fill-factor box is enabled (it is empty otherwise).
ResultTexts ShowTexts(const ChokeDesign& d, bool fillEnabled);

} // namespace kelmora::inductor
