/*
 * Turns the design's values into the texts of the result sheet. FillFwdSheet reads everything
 * through ForwardAccessors and copies inputs and core data into named fields. It then fills a
 * winding table of seven rows by eight columns, one column at a time. Heights, the used height and
 * both warnings are judged on the texts as shown, by parsing cells back with Val. showRow copies
 * one table row into the panel fields, and FieldName and WindingRowName give the label object
 * names and row captions by index.
 */
#include "tools/forward/forward_sheet.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/numeric_error.h"
#include "common/numbers/whole_numbers.h"
#include "models/winding_height.h"
#include "tools/forward/forward_accessors.h"
#include "tools/forward/forward_texts.h"

#include <cmath>

namespace kelmora::forward {

namespace {

// clang-format off
constexpr std::string_view kFieldNames[kFieldCount] = {
    "Vi_label", "Vo_label", "Dutyfactor_label", "Frequency_label", "Visup_label",
    "Voaux0_label", "Voaux1_label", "Voaux2_label", "Vidrop_label", "Vodrop_label",
    "Bopt_label", "Bused_label",
    "Ve_label", "le_label", "Ae_label", "Acp_label", "lav_label", "lcl_label", "bw_label",
    "cl_label",
    "SecWinding_label", "Windingtype_label", "Config_label",
    "Interleaving_label", "Screen_label",
    "Voltage_label", "Turns_label", "Layers_label", "Optdiam_label", "Maxdiam_label",
    "Seldiam_label", "Strands_label", "Height_label",
    "HeightAvail_label", "HeightUsed_label", "Message_label", "Material_label", "Bpeak_label",
    "Tamb_label", "Trise_label", "AllowLoss_label", "Thermres_label", "HystResloss_label",
    "Eddyloss_label", "TotalCoreLoss_label", "Ratio_label", "PrimaryLoss_label",
    "PrimaryRac_label", "PrimaryFR_label", "SecondaryLoss_label", "SecRac_label", "SecFR_label",
    "Pthrough_label", "Pout_label", "Power_label",
};
// Ordered as the Row enum: primary 0, demagnetising 1, secondary 2, supply 3, then the aux outputs
// 4 to 6.
constexpr std::string_view kRowNames[kWindingRows] = {
    "Primary", "Demagnetizing", "Secondary main", "Internal supply",
    "Aux. output1", "Aux. output2", "Aux. output3"};
// clang-format on

enum Column { kVoltage, kTurns, kLayers, kOpt, kMax, kSel, kStrands, kHeight };
// Only the first aux row has a name here; aux output k is row kAux1 + k, up to kWindingRows − 1.
enum Row { kPrimary, kDemag, kSecondary, kSupply, kAux1 };

/// The turns of a supply or auxiliary row, or "" when they cannot be held
/// in 16 bits (or the formula has no finite value).
std::string smallTurns(double volts, double drop, double amin, double fKHz, double bMT) {
    // The voltage counts by its magnitude. Example: 12 V, drop 0.7, Amin 100, f 100 and B 200 give
    // 12.7e6/2e6 = 6.35 turns, shown as 6.
    const double turns = (std::abs(volts) + drop) * 1e6 / (amin * fKHz * bMT);
    if (!std::isfinite(turns))
        return {};
    // Under the default rounding mode halves go to the even neighbour, so 6.5 turns show as 6.
    const double rounded = std::nearbyint(turns);
    if (rounded < -32768 || rounded > 32767)
        return {};
    return std::to_string(static_cast<int>(rounded));
}

} // namespace

// f must lie below kFieldCount; the index is not range-checked.
std::string_view FieldName(Field f) {
    return kFieldNames[static_cast<std::size_t>(f)];
}

std::string_view WindingRowName(int row) {
    return kRowNames[static_cast<std::size_t>(row)];
}

// Only the panel fields change and the table keeps its cells, so the "2*" prefix below never
// enters the table.
void FwdSheet::showRow(int row) {
    panelRow = row;
    const auto& cells = table[static_cast<std::size_t>(row)];
    const Field panel[kWindingColumns] = {Field::Voltage, Field::Turns,   Field::Layers,
                                          Field::Optdiam, Field::Maxdiam, Field::Seldiam,
                                          Field::Strands, Field::Height};
    for (int c = 0; c < kWindingColumns; ++c)
        (*this)[panel[c]] = cells[static_cast<std::size_t>(c)];
    // A foil secondary is marked by "foil" in its strands cell and keeps its plain layer count.
    const bool prefixed =
        row == kPrimary || row == kDemag || (row == kSecondary && cells[kStrands] != "foil");
    // With wireConfig 2, which the sheet shows as "Split window", the layers of the primary,
    // demagnetising and wire secondary rows read like "2*3".
    if (wireConfig == 2 && prefixed)
        (*this)[Field::Layers] = "2*" + cells[kLayers];
}

FwdSheet FillFwdSheet(const ForwardAccessors& a, const std::string& caption) {
    FwdSheet s;
    s.caption = caption;
    // Set first, because showRow and the height laws below read it.
    s.wireConfig = a.GetWireConfig();

    // User input and core parameters
    s[Field::Vi] = a.GetVi();
    s[Field::Vo] = a.GetVo();
    s[Field::Dutyfactor] = a.GetDutyfactor();
    s[Field::Frequency] = a.GetFrequency();
    s[Field::Visup] = a.GetVisup();
    const auto aux = a.GetVoaux();
    s[Field::Voaux0] = aux[0];
    s[Field::Voaux1] = aux[1];
    s[Field::Voaux2] = aux[2];
    s[Field::Vidrop] = a.GetVidrop();
    s[Field::Vodrop] = a.GetVodrop();
    s[Field::Bopt] = a.GetBpeakopt();
    s[Field::Bused] = a.GetBpeakused();
    s[Field::Ve] = a.GetVe();
    s[Field::le] = a.Getle();
    s[Field::Ae] = a.GetAe();
    s[Field::Acp] = a.GetAcp();
    s[Field::lav] = a.Getlav();
    s[Field::lcl] = a.GetBl();
    s[Field::bw] = a.Getbw();
    s[Field::cl] = a.Getcl();

    // The winding table, column by column.
    WindingTable& t = s.table;
    // The primary and demagnetising rows take Vi·D parsed back from the shown texts, so Vi 48 and
    // D 0.4 give 19.2.
    const std::string viD = masked(Val(s[Field::Vi]) * Val(s[Field::Dutyfactor]));
    t[kPrimary][kVoltage] = viD;
    t[kDemag][kVoltage] = viD;
    t[kSecondary][kVoltage] = s[Field::Vo];
    t[kSupply][kVoltage] = s[Field::Visup];
    for (int i = 0; i < 3; ++i)
        t[kAux1 + i][kVoltage] = aux[static_cast<std::size_t>(i)];

    t[kPrimary][kTurns] = a.GetN1();
    t[kDemag][kTurns] = a.GetN1();
    t[kSecondary][kTurns] = a.GetN2();
    // The small windings use the unrounded CalcB flux and the Acp area, with Vodrop as the drop of
    // every row.
    const double bUsed = a.CalcB();
    // A row whose voltage cell is empty keeps empty turns.
    for (int row = kSupply; row < kWindingRows; ++row)
        if (!t[row][kVoltage].empty())
            t[row][kTurns] = smallTurns(Val(t[row][kVoltage]), Val(s[Field::Vodrop]),
                                        Val(s[Field::Acp]), Val(s[Field::Frequency]), bUsed);

    t[kPrimary][kStrands] = a.GetPrimStrands();
    t[kSecondary][kStrands] = a.GetSecStrands();

    t[kPrimary][kSel] = a.GetPrimSeldiam();
    t[kDemag][kSel] = a.GetDemagSelDiam();
    t[kSecondary][kSel] = a.GetSecSeldiam();
    t[kSupply][kSel] = a.GetSupplySeldiam();
    // Every aux output present shares one selected diameter.
    for (int row = kAux1; row < kWindingRows; ++row)
        if (!t[row][kVoltage].empty())
            t[row][kSel] = a.GetAuxSeldiam();

    const int outputs = a.GetNrOfAuxOutputs();
    const double auxLayers = a.GetAuxLayers();
    t[kPrimary][kLayers] = a.GetPrimLayers();
    t[kDemag][kLayers] = a.GetDemagLayers();
    t[kSecondary][kLayers] = a.GetSecLayers();
    t[kSupply][kLayers] = a.GetSupplyLayers();
    // The aux layers are split evenly, so 3 layers over 2 outputs show "1.5"; with no outputs the
    // loop never divides.
    for (int i = 0; i < outputs; ++i)
        t[kAux1 + i][kLayers] = Format(auxLayers / outputs, "#0.0##");

    // Heights
    const double i = a.GetInterleaving();
    const int c = s.wireConfig;
    const auto cell = [&t](int row, int column) { return Val(t[row][column]); };
    double primaryDiam = cell(kPrimary, kSel);
    // With demag type 2 the primary row's height uses the larger of the two selected diameters.
    if (a.GetDemagType() == 2 && cell(kDemag, kSel) >= primaryDiam)
        primaryDiam = cell(kDemag, kSel);
    t[kPrimary][kHeight] =
        masked(models::CalcRowHeight(primaryDiam, cell(kPrimary, kLayers), i, c));
    // Only demag type 1 gets a single-layer height of its own; any other type gets a height of 0.
    t[kDemag][kHeight] =
        masked(a.GetDemagType() == 1 ? models::CalcRowHeight(cell(kDemag, kSel), 1, i, c) : 0);
    // The "foil" marker in the strands cell picks the foil height law, which takes no wire
    // configuration.
    if (t[kSecondary][kStrands] == "foil") {
        t[kSecondary][kHeight] =
            masked(models::FoilRowHeight(cell(kSecondary, kSel), cell(kSecondary, kLayers), i));
        s[Field::SecWinding] = "Foil";
    } else {
        t[kSecondary][kHeight] =
            masked(models::CalcRowHeight(cell(kSecondary, kSel), cell(kSecondary, kLayers), i, c));
        s[Field::SecWinding] = "Wire";
    }
    const double supplyHeight =
        models::CalcRowHeight(cell(kSupply, kSel), cell(kSupply, kLayers), i, 1);
    if (supplyHeight != 0)
        t[kSupply][kHeight] = masked(supplyHeight);
    // Every aux row gets the same height, from the first aux row's diameter and the total aux
    // layers shared over the outputs.
    for (int k = 0; k < outputs; ++k)
        t[kAux1 + k][kHeight] =
            masked(models::SharedRowHeight(cell(kAux1, kSel), auxLayers, i, outputs));

    t[kPrimary][kOpt] = a.GetPrimOptdiam();
    t[kDemag][kOpt] = a.GetDemagOptdiam();
    t[kSecondary][kOpt] = a.GetSecOptdiam();
    t[kPrimary][kMax] = a.GetPrimMaxdiam();
    t[kDemag][kMax] = a.GetDemagMaxdiam();
    t[kSecondary][kMax] = a.GetSecMaxdiam();

    s[Field::Config] = c == 1 ? "Simple" : "Split window";
    s[Field::Windingtype] = a.GetWindingType() == 1 ? "Fully wound" : "IEC2";
    s[Field::Interleaving] = masked(i);
    s[Field::Screen] = a.GetScreen();
    s[Field::HeightAvail] = a.GetHw();

    // Height used. The warning compares the two heights as the sheet shows
    // them, so that it agrees with the print-out's verdict.
    std::array<double, kWindingRows> heights{};
    for (int row = 0; row < kWindingRows; ++row)
        heights[static_cast<std::size_t>(row)] = cell(row, kHeight);
    // The heights are parsed back from the masked cells, so the sum matches the figures shown.
    const double used = models::UsedWindingHeight(heights, c, Val(s[Field::Screen]), i);
    s[Field::HeightUsed] = masked(used);
    if (Val(s[Field::HeightAvail]) < Val(s[Field::HeightUsed]))
        s[Field::Message] = kHeightWarning;

    s[Field::Material] = a.GetMaterial();
    s[Field::Bpeak] = a.GetBpeak();
    s[Field::Tamb] = a.GetTamb();
    s[Field::Trise] = a.GetTrise();
    s[Field::AllowLoss] = a.GetTotalAllowLoss();
    // Rounded to steps of 0.01 and 0.001 before masking, the two losses show at their own
    // precisions.
    s[Field::HystResloss] = masked(RoundToStep(a.GetHystResLoss(), 0.01));
    s[Field::Thermres] = a.GetThermalRes();
    s[Field::Eddyloss] = masked(RoundToStep(a.GetEddyLoss(), 0.001));
    s[Field::TotalCoreLoss] = a.GetTotalCoreLoss();

    // The loss budget, compared as shown; a budget that is negative unrounded
    // (equal as shown) leaves nothing for the windings either.
    const double allowShown = Val(s[Field::AllowLoss]);
    // The shown allowance must cover the shown core loss, and the unrounded remaining budget must
    // not be negative. Otherwise only the power warning is set and the winding loss fields stay
    // empty.
    if (allowShown >= Val(s[Field::TotalCoreLoss]) && a.RemainingBudget() >= 0) {
        const auto losses = a.GetPrimSecLoss();
        const auto powers = a.GetPthrPout();
        s[Field::PrimaryLoss] = Format(losses[0], kMask);
        s[Field::SecondaryLoss] = Format(losses[1], kMask);
        s[Field::PrimaryRac] = a.GetPrimRac();
        s[Field::PrimaryFR] = a.GetPrimFR();
        s[Field::SecRac] = a.GetRacSec();
        s[Field::SecFR] = a.GetFrSec();
        s[Field::Pthrough] = Format(powers[0], kMask);
        s[Field::Pout] = Format(powers[1], kMask);
    } else {
        s[Field::Power] = kLossWarning;
    }

    // The ratio as a 16-bit count of hundredths; empty when there is none
    // (an allowable loss shown as 0) or it does not fit.
    const double ratio = (a.GetHystResLoss() + a.GetEddyLoss()) * 100 / allowShown;
    // The bound keeps the value within CInt's 16-bit range after rounding.
    if (std::isfinite(ratio) && std::abs(ratio) < 32767.5)
        s[Field::Ratio] = Format(CInt(ratio) * 0.01, "#0.00##");

    // The panel opens on the primary row, and the sheet blinks when either warning is set.
    s.showRow(kPrimary);
    s.blinking = !s[Field::Message].empty() || !s[Field::Power].empty();
    return s;
}

} // namespace kelmora::forward
