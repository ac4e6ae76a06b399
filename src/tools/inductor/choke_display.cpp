#include "tools/inductor/choke_display.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/format_significant.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/numeric_error.h"

#include <cmath>

namespace kelmora::inductor {

namespace {

/// x in E notation with `digits` significant digits, as a text that reads
/// back: where rounding would read beyond the largest double (1.8E+308), the
/// digits are cut instead (1.7E+308).
std::string eNotation(double x, int digits) {
    const std::string mask =
        (digits > 1 ? "0." + std::string(static_cast<std::size_t>(digits - 1), '0') : "0") + "E+00";
    std::string text = Format(x, mask);
    try {
        Val(text);
    } catch (const NumericError&) {
        const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(x))) - (digits - 1));
        text = Format(x - std::copysign(unit / 2, x), mask);
    }
    return text;
}

/// A number's text in a box: a text of its format longer than a box holds
/// shows in E notation with `digits` significant digits instead, or with as
/// many as the box holds (a three-digit exponent leaves room for two).
std::string inBox(std::string text, double x, int digits) {
    if (text.size() <= kBoxCharacters)
        return text;
    for (; digits > 1; --digits)
        if (std::string e = eNotation(x, digits); e.size() <= kBoxCharacters)
            return e;
    return eNotation(x, 1);
}

std::string fs(double x, int digits) {
    return SignificantInBox(x, digits);
}

std::string wholeInBox(double x, int digits) {
    return inBox(Format(x, "###0"), x, digits);
}

const char* gapTypeText(int gapMode) {
    if (gapMode == 0)
        return "No airgaps";
    if (gapMode == 1)
        return "Single airgap in center leg";
    return "Spacer airgap in both legs";
}

} // namespace

std::string SignificantInBox(double x, int digits) {
    return inBox(FormatSignificant(x, digits), x, digits);
}

std::string MaskedInBox(double x, const char* mask) {
    return inBox(Format(x, mask), x, 3);
}

const char* boxName(Box box) {
    static const char* const names[kBoxCount] = {
        "txtL",          "txtCurrent",   "txtTempAmb",      "txtTmax", "txtRdcMax", "txtWindFactor",
        "txtInsSpacing", "txtMui",       "txtle",           "txtAe",   "txtVe",     "txtGapType",
        "txtGapTot",     "txtParGap",    "txtMue",          "txtAL",   "txtN",      "txtRdc",
        "txtDiamCopper", "txtTempChoke", "txtDissipCopper", "txtB"};
    return names[static_cast<int>(box)];
}

GapText TotalGapText(const ChokeDesign& d) {
    if (d.parasiticGap() >= d.totalGap || !d.gappable)
        return {"", "\u00B5m"};
    if (d.totalGap < 1e-3)
        return {fs(1e6 * d.totalGap, 2), "\u00B5m"};
    return {fs(1e3 * d.totalGap, 2), "mm"};
}

std::string RdcMaxText(const ChokeDesign& d) {
    // Only the value that stands for "no limit" shows as an empty box, so that
    // leaving the box never removes a limit the user typed.
    return d.rdcMax == kNoResistanceLimit ? std::string() : fs(d.rdcMax, 3);
}

ResultTexts ShowTexts(const ChokeDesign& d, bool fillEnabled) {
    ResultTexts r;
    const auto set = [&r](Box b, std::string text) {
        r.texts[static_cast<std::size_t>(b)] = std::move(text);
    };
    set(Box::L, fs(1e3 * d.inductance, 3));
    set(Box::Current, fs(d.ratedCurrent, 3));
    set(Box::Mui, fs(d.mui, 3));
    set(Box::TempAmb, MaskedInBox(d.tamb, "####0"));
    set(Box::Tmax, MaskedInBox(d.tmax, "####0"));
    set(Box::InsSpacing,
        d.chokeType < 1 ? std::string() : MaskedInBox(1e3 * d.insulSpacing, "####0.0"));
    set(Box::RdcMax, RdcMaxText(d));
    set(Box::WindFactor, fillEnabled ? MaskedInBox(100 * d.fillFactor, "####0") : std::string());
    set(Box::GapType, gapTypeText(d.gapMode));
    set(Box::AL, wholeInBox(1e9 * d.alValue, 3));
    r.keepParGap = !d.gappable;
    if (d.gappable)
        set(Box::ParGap, Format(1e6 * d.parGap, "####0.0"));
    set(Box::Le, fs(1e3 * d.coreLe, 3));
    set(Box::Ae, fs(1e6 * d.coreAe, 3));
    set(Box::Ve, fs(1e9 * d.coreVe, 3));
    set(Box::Mue, d.gappable ? wholeInBox(d.mue, 3) : std::string());
    GapText gap = TotalGapText(d);
    r.gapUnit = gap.unit;
    set(Box::GapTot, std::move(gap.text));
    set(Box::N, Format(d.turns, "###0"));
    set(Box::DiamCopper, Format(1e3 * d.wireCopper, "###0.000"));
    r.rdcRed = d.rdc > d.rdcMax;
    set(Box::Rdc, fs(d.rdc, 2));
    set(Box::DissipCopper, fs(d.dissipation, 2));
    r.tempRed = d.tempOper > d.tmax;
    // A fixed size close to thermal runaway can settle at any temperature.
    set(Box::TempChoke, wholeInBox(d.tempOper, 2));
    set(Box::B, d.bbias > 0.4 ? std::string("Satur.") : fs(1e3 * d.bbias, 3));
    return r;
}

} // namespace kelmora::inductor
