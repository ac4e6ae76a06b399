/*
 * Builds the texts and numbers that the result sheet and its print-out read from a forward design.
 * Box accessors format the box's current text through kMask, so the sheet shows each entry as it
 * was typed. Stored accessors pass design values through masked(), and several round them to a
 * fixed step first. The foil option, the supply and outputs check boxes, and the outputs list
 * decide which controls are read, or leave a text empty. The winding-loss split and the throughput
 * both come from secondaryCurrent, so a negative loss budget makes both throw the same
 * NumericError.
 */
#include "tools/forward/forward_accessors.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/number_text.h"
#include "common/numbers/numeric_error.h"
#include "common/numbers/whole_numbers.h"
#include "models/thermal.h"
#include "tools/forward/forward_laws.h"
#include "tools/forward/forward_texts.h"

#include <cmath>

namespace kelmora::forward {

namespace {

// Demag wire diameters keep at least two decimals, where kMask keeps at least one.
constexpr std::string_view kDemagMask = "#0.00##";
// E notation for the AC resistances, applied after rounding to 0.001 Ω (primary) or 0.0001 Ω
// (secondary).
constexpr std::string_view kRacMask = "0.0E+00";

} // namespace

// The form and design are held by reference and must outlive this object. The grade is taken by
// value and moved into the member.
ForwardAccessors::ForwardAccessors(const ForwardForm& form, const ForwardDesign& design,
                                   catalogue::MaterialRecord grade)
    : f_(form), d_(design), grade_(std::move(grade)) {}

// Reformats the box's text rather than a parsed number, so a box that has not been recalculated
// still shows what the user entered.
std::string ForwardAccessors::box(Ctl c) const {
    return Format(std::string_view(f_.text(c)), kMask);
}

std::string ForwardAccessors::GetFrequency() const {
    return box(Ctl::Input0);
}
std::string ForwardAccessors::GetVi() const {
    return box(Ctl::Input1);
}
std::string ForwardAccessors::GetVo() const {
    return box(Ctl::Input2);
}
std::string ForwardAccessors::GetVidrop() const {
    return box(Ctl::Input3);
}
std::string ForwardAccessors::GetVodrop() const {
    return box(Ctl::Input4);
}
std::string ForwardAccessors::GetDutyfactor() const {
    return box(Ctl::Input5);
}
std::string ForwardAccessors::GetTamb() const {
    return box(Ctl::Input6);
}
std::string ForwardAccessors::GetTrise() const {
    return box(Ctl::Input7);
}
std::string ForwardAccessors::GetScreen() const {
    return box(Ctl::ScreenText);
}
std::string ForwardAccessors::GetPrimLayers() const {
    return box(Ctl::PrimLayersText);
}
std::string ForwardAccessors::GetPrimStrands() const {
    return box(Ctl::PrimStrandsText);
}
std::string ForwardAccessors::GetSecLayers() const {
    return box(Ctl::SecLayerText);
}
std::string ForwardAccessors::GetPrimSeldiam() const {
    return box(Ctl::WireDiam1);
}

// For a foil secondary the selected "diameter" is the foil thickness box. Otherwise it is the
// secondary wire list's text.
std::string ForwardAccessors::GetSecSeldiam() const {
    return box(f_.checked(Ctl::FoilOption) ? Ctl::FoilText : Ctl::SecondaryWireDiamCombo);
}
std::string ForwardAccessors::GetSecStrands() const {
    return f_.checked(Ctl::FoilOption) ? std::string("foil") : box(Ctl::SecStrandsText);
}
// The supply accessors are empty while the supply winding is not required, which leaves those
// cells of the sheet blank.
std::string ForwardAccessors::GetVisup() const {
    return f_.checked(Ctl::RequiredSupplyCheck) ? box(Ctl::SupplyText) : std::string{};
}
std::string ForwardAccessors::GetSupplyLayers() const {
    return f_.checked(Ctl::RequiredSupplyCheck) ? box(Ctl::SupplyNrOfLayersText) : std::string{};
}
std::string ForwardAccessors::GetSupplySeldiam() const {
    return f_.checked(Ctl::RequiredSupplyCheck) ? box(Ctl::WireDiam2) : std::string{};
}
std::string ForwardAccessors::GetAuxSeldiam() const {
    return f_.checked(Ctl::RequiredOutputsCheck) ? box(Ctl::WireDiam3) : std::string{};
}
std::array<std::string, 3> ForwardAccessors::GetVoaux() const {
    std::array<std::string, 3> v;
    // k is the chosen entry of the outputs list: 0 for one output, -1 for no choice. For k = 1 the
    // first two texts are filled and the third stays empty. For -1 all three stay empty. The loop
    // stops at three whatever k is.
    const int k = f_.index(Ctl::NrOfOutputsCombo);
    for (int i = 0; i <= k && i < 3; ++i)
        v[static_cast<std::size_t>(i)] = box(Nth(Ctl::Output0, i));
    return v;
}

std::string ForwardAccessors::GetVe() const {
    return masked(d_.Ve);
}
std::string ForwardAccessors::GetAe() const {
    return masked(d_.Ae);
}
std::string ForwardAccessors::GetAcp() const {
    return masked(d_.Amin);
}
std::string ForwardAccessors::Getlav() const {
    return masked(d_.lav);
}
std::string ForwardAccessors::GetBl() const {
    return masked(d_.bl);
}
std::string ForwardAccessors::Getbw() const {
    return masked(d_.bw);
}
std::string ForwardAccessors::Getcl() const {
    return masked(d_.cl);
}
std::string ForwardAccessors::GetHw() const {
    return masked(d_.hw);
}
std::string ForwardAccessors::GetN1() const {
    return masked(d_.N1);
}
std::string ForwardAccessors::GetN2() const {
    return masked(d_.N2);
}
std::string ForwardAccessors::GetPrimOptdiam() const {
    return masked(d_.PrimOptdiam);
}
std::string ForwardAccessors::GetPrimMaxdiam() const {
    return masked(d_.PrimMaxdiam);
}
std::string ForwardAccessors::GetSecOptdiam() const {
    return masked(d_.SecOptdiam);
}
std::string ForwardAccessors::GetSecMaxdiam() const {
    return f_.checked(Ctl::FoilOption) ? std::string{} : masked(d_.SecMaxdiam);
}
std::string ForwardAccessors::GetDemagOptdiam() const {
    return masked(d_.DemagOptdiam, kDemagMask);
}
std::string ForwardAccessors::GetDemagMaxdiam() const {
    return masked(d_.DemagMaxdiam, kDemagMask);
}
std::string ForwardAccessors::GetDemagSelDiam() const {
    return Format(std::string_view(f_.text(Ctl::DemagWireDiamCombo)), kDemagMask);
}

// le is rounded to 0.1 before masking, so 45.26 shows as 45.3.
std::string ForwardAccessors::Getle() const {
    return masked(RoundToStep(d_.le, 0.1));
}
std::string ForwardAccessors::GetTotalAllowLoss() const {
    return masked(RoundToStep(d_.TotalAllowLoss, 0.01));
}
std::string ForwardAccessors::GetTotalCoreLoss() const {
    return masked(RoundToStep(d_.TotalCoreLoss, 0.01));
}
std::string ForwardAccessors::GetPrimRac() const {
    return masked(RoundToStep(d_.PrimRac, 0.001), kRacMask);
}
std::string ForwardAccessors::GetRacSec() const {
    return masked(RoundToStep(d_.RacSec, 0.0001), kRacMask);
}
// Two decimals come from the whole number CLng gives for 100·FR, so 1.234 becomes 123 and then
// 1.23.
std::string ForwardAccessors::GetPrimFR() const {
    return masked(CLng(100 * d_.PrimFR) / 100.0);
}
std::string ForwardAccessors::GetFrSec() const {
    return masked(CLng(100 * d_.FrSec) / 100.0);
}

std::string ForwardAccessors::GetBpeakopt() const {
    return BlankLed(d_.Bpeakopt);
}
// Int reduces the flux density used to a whole number before BlankLed formats it. Bpeakopt is
// passed to BlankLed as stored.
std::string ForwardAccessors::GetBpeak() const {
    return BlankLed(Int(d_.Bpeakused));
}
std::string ForwardAccessors::GetBpeakused() const {
    return GetBpeak();
}
std::string ForwardAccessors::GetDemagLayers() const {
    return f_.checked(Ctl::DemagOneOption) ? "1.0" : "2.0";
}
std::string ForwardAccessors::GetMaterial() const {
    return grade_.matname;
}

double ForwardAccessors::GetInterleaving() const {
    return f_.value(Ctl::InterleavingText);
}
double ForwardAccessors::GetAuxLayers() const {
    // With no entry chosen (index -1) there are no auxiliary layers to report.
    return f_.index(Ctl::NrOfOutputsCombo) < 0 ? 0 : f_.value(Ctl::OutputNrOfLayersText);
}
double ForwardAccessors::GetEddyLoss() const {
    return d_.EddyLoss;
}
double ForwardAccessors::GetHystResLoss() const {
    return d_.HystResLoss;
}
int ForwardAccessors::GetNrOfAuxOutputs() const {
    // The list index plus one, so no choice gives 0 outputs.
    return f_.index(Ctl::NrOfOutputsCombo) + 1;
}
int ForwardAccessors::GetDemagType() const {
    return f_.checked(Ctl::DemagOneOption) ? 1 : 2;
}
int ForwardAccessors::GetWindingType() const {
    return f_.checked(Ctl::FullOption) ? 1 : 2;
}
int ForwardAccessors::GetWireConfig() const {
    return f_.checked(Ctl::SimpleOption) ? 1 : 2;
}

std::string ForwardAccessors::GetThermalRes() const {
    const double rth =
        models::CalcThermalRes(d_.Ve, WindingTypeFactor(f_.checked(Ctl::FullOption)));
    // Truncated to one decimal, not rounded, so 3.79 shows as 3.7.
    return masked(TruncateDecimals(rth, 1));
}

double ForwardAccessors::RemainingBudget() const {
    // Unrounded, so it can differ from the difference of the two rounded loss texts on the sheet.
    return d_.TotalAllowLoss - d_.TotalCoreLoss;
}

double ForwardAccessors::secondaryCurrent() const {
    const double ratio = static_cast<double>(d_.N2) / d_.N1;
    // Solves budget = I2²·(ratio²·1.1·PrimRac + RacSec) for I2, with the primary resistance
    // referred to the secondary and weighted by 1.1. For example, budget 0.5 W, ratio 0.5, PrimRac
    // 0.1 Ω and RacSec 0.01 Ω give 0.0375 Ω and I2 ≈ 3.65 A.
    const double i2 = std::sqrt(RemainingBudget() / (ratio * ratio * 1.1 * d_.PrimRac + d_.RacSec));
    // A negative budget makes the square root NaN, and a zero denominator gives infinity. Either
    // stops the sheet as a NumericError.
    if (!std::isfinite(i2))
        throw NumericError("GetPrimSecLoss: the remaining loss budget is negative");
    return i2;
}

std::array<std::string, 2> ForwardAccessors::GetPrimSecLoss() const {
    const double i2 = secondaryCurrent();
    const double ratio = static_cast<double>(d_.N2) / d_.N1;
    // The two parts split the same remaining budget, so before rounding to 0.01 W they add up to
    // RemainingBudget().
    const double primary = i2 * i2 * 1.1 * d_.PrimRac * (ratio * ratio);
    const double secondary = i2 * i2 * d_.RacSec;
    return {masked(RoundToStep(primary, 0.01)), masked(RoundToStep(secondary, 0.01))};
}

std::array<std::string, 2> ForwardAccessors::GetPthrPout() const {
    // Output current is I2 divided by the square root of the duty-factor box. Throughput adds the
    // output drop (Input4) to Vo. For example, I2 = 4 A and duty 0.25 give 8 A; with Vo 5 V and a
    // 0.5 V drop, pthr = 44.0 W and pout = 40.0 W.
    const double iOut = secondaryCurrent() / std::sqrt(f_.value(Ctl::Input5));
    const double pthr = (f_.value(Ctl::Input4) + d_.Vo) * iOut;
    const double pout = d_.Vo * iOut;
    return {masked(RoundToStep(pthr, 0.1)), masked(RoundToStep(pout, 0.1))};
}

double ForwardAccessors::CalcB() const {
    // Uses the same law as the wizard's own CalcB, taking the drop and frequency from the boxes
    // and the rest from the stored design and grade.
    return FluxDensityUsed(d_.Vo, f_.value(Ctl::Input4), d_.N2, d_.Amin, f_.value(Ctl::Input0),
                           grade_.bsatLimit);
}

} // namespace kelmora::forward
