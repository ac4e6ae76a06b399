/*
 * Builds the flyback result sheet as a FormState of labels, the Output_combo selector and a close
 * button, and fills it from the wizard's design. fill() writes the input and core labels first,
 * then fillTable() builds the six-by-eight winding table from those label texts. After that, the
 * used height, the losses, the ratio and the primary inductance are worked out from the texts as
 * shown, so the sheet and its print-out agree with what the user reads. showRow() copies one table
 * row into the row labels, and the selector's click handler calls it. Both warning labels blink
 * while either one holds text.
 */
#include "tools/flyback/flyback_sheet.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/gapped_core.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/numeric_error.h"
#include "common/numbers/whole_numbers.h"
#include "models/winding_height.h"
#include "tools/flyback/flyback_texts.h"
#include "tools/flyback/flyback_wizard.h"

#include <cmath>
#include <functional>

namespace kelmora::flyback {

using form::Kind;

namespace {

/// A value of the sheet; one that cannot be computed shows as an empty text.
std::string attempt(const std::function<std::string()>& value) {
    // Only NumericError is turned into an empty text; any other exception leaves fill(), and
    // showResultSheet then deletes a sheet it has just created and rethrows.
    try {
        return value();
    } catch (const NumericError&) {
        return {};
    }
}

/// µ0 of the sheet's inductance law, H/m.
constexpr double kMu0 = 1e-7 * 12.5663708;

// Every label of the sheet, each added as Kind::Label by buildControls; fill, fillTable and
// showRow write their texts by these names.
const char* const kLabels[] = {"Vi_label",
                               "Vo_label",
                               "Dutyfactor_label",
                               "Frequency_label",
                               "Visup_label",
                               "Voaux0_label",
                               "Voaux1_label",
                               "Voaux2_label",
                               "Vidrop_label",
                               "Vodrop_label",
                               "Bopt_label",
                               "Bused_label",
                               "Interleaving_label",
                               "Screen_label",
                               "Voltage_label",
                               "Turns_label",
                               "Layers_label",
                               "Optdiam_label",
                               "Maxdiam_label",
                               "Seldiam_label",
                               "Strands_label",
                               "Height_label",
                               "SecWinding_label",
                               "Config_label",
                               "WindingType_label",
                               "Ve_label",
                               "le_label",
                               "Ae_label",
                               "Acp_label",
                               "lav_label",
                               "lcl_label",
                               "bw_label",
                               "cl_label",
                               "HeightAvail_label",
                               "HeightUsed_label",
                               "Message_label",
                               "AirgapLength_label",
                               "MaxAirgap_label",
                               "Material_label",
                               "Bpeak_label",
                               "Tamb_label",
                               "Trise_label",
                               "AllowLoss_label",
                               "Thermres_label",
                               "HystResloss_label",
                               "Eddyloss_label",
                               "TotalCoreLoss_label",
                               "Ratio_label",
                               "PrimaryLoss_label",
                               "PrimaryRac_label",
                               "PrimaryFR_label",
                               "PrimL_label",
                               "Pthrough_label",
                               "SecondaryLoss_label",
                               "SecRac_label",
                               "SecFR_label",
                               "Pout_label",
                               "Power_label",
                               "VeUnit_label",
                               "AeUnit_label",
                               "AcpUnit_label",
                               "TambUnit_label",
                               "TriseUnit_label"};

} // namespace

// blink_ gets form_, which the header declares before it, so form_ is already built when blink_
// binds to the two warning labels.
FlybackSheet::FlybackSheet() : blink_(form_, {"Message_label", "Power_label"}, 1000) {
    buildControls();
}

void FlybackSheet::buildControls() {
    for (const char* label : kLabels)
        form_.add(label, Kind::Label);
    form::Control& output = form_.add("Output_combo", Kind::ComboBox);
    output.items = {"Primary",      "Secondary main", "Internal supply",
                    "Aux. output1", "Aux. output2",   "Aux. output3"};
    form_.add("CloseFBResult_button", Kind::Button);
    // The six combo items match the six table rows in order (0 primary, 1 secondary main, 2
    // internal supply, 3 to 5 the aux outputs); an index of -1, for no selection, shows nothing.
    form_.onClick("Output_combo", [this] {
        if (form_.index("Output_combo") >= 0)
            showRow(form_.index("Output_combo"));
    });
}

void FlybackSheet::fill(const FlybackWizard& w) {
    form::FormState& f = form_;
    // Each value goes through attempt, so one failing accessor empties only its own label and the
    // rest of the sheet still fills.
    const auto set = [&f](const char* label, const std::function<std::string()>& value) {
        f.setText(label, attempt(value));
    };
    // Kept for report() and showRow, which read these two members rather than the wizard.
    caption_ = w.ResultCaption();
    wireConfig_ = w.GetWireConfig();
    // Both warnings are made visible and the message is cleared before the checks below decide
    // what they say.
    f.setVisible("Message_label", true);
    f.setVisible("Power_label", true);
    f.setText("Message_label", "");
    f.setText("VeUnit_label", "mm\u00B3");
    f.setText("AeUnit_label", "mm\u00B2");
    f.setText("AcpUnit_label", "mm\u00B2");
    f.setText("TambUnit_label", "\u00B0C");
    f.setText("TriseUnit_label", "\u00B0C");
    // Resets the selector to the primary, matching the showRow(0) at the end of fill.
    f.setIndex("Output_combo", 0);

    set("Vi_label", [&] { return w.GetVi(); });
    set("Vo_label", [&] { return w.GetVo(); });
    set("Dutyfactor_label", [&] { return w.GetDutyfactor(); });
    set("Frequency_label", [&] { return w.GetFrequency(); });
    set("Visup_label", [&] { return w.GetVisup(); });
    // The three aux voltages are taken as given, without attempt; fillTable treats an empty one as
    // an output that is not present.
    std::string aux[3];
    w.GetVoaux(aux[0], aux[1], aux[2]);
    f.setText("Voaux0_label", aux[0]);
    f.setText("Voaux1_label", aux[1]);
    f.setText("Voaux2_label", aux[2]);
    set("Vidrop_label", [&] { return w.GetVidrop(); });
    set("Vodrop_label", [&] { return w.GetVodrop(); });
    set("Bopt_label", [&] { return w.GetBpeakopt(); });
    set("Bused_label", [&] { return w.GetBpeakused(); });

    set("Ve_label", [&] { return w.GetVe(); });
    set("Ae_label", [&] { return w.GetAe(); });
    set("Acp_label", [&] { return w.GetAcp(); });
    set("le_label", [&] { return w.Getle(); });
    set("lav_label", [&] { return w.Getlav(); });
    set("lcl_label", [&] { return w.GetBl(); });
    set("bw_label", [&] { return w.Getbw(); });
    set("cl_label", [&] { return w.Getcl(); });

    // Must come after the input and core labels above, whose texts fillTable reads, and before
    // HeightUsed, which reads the table's height column 7.
    fillTable(w);

    // A wire config of 1 shows "Simple" and any other value shows "Split sandwiched", while
    // showRow counts only 2 as split.
    const int c = wireConfig_;
    f.setText("Config_label", c == 1 ? "Simple" : "Split sandwiched");
    f.setText("WindingType_label", w.GetWindingType() == 1 ? "Fully wound" : "IEC2");
    set("Interleaving_label", [&] { return f4(w.GetInterleaving()); });
    set("Screen_label", [&] { return w.GetScreen(); });

    set("HeightAvail_label", [&] { return w.GetHw(); });
    set("HeightUsed_label", [&] {
        // Heights come from the six rows' shown texts in column 7, and the screen thickness from
        // its label text, so the used height repeats the rounding the sheet displays.
        std::array<double, 6> heights{};
        for (std::size_t r = 0; r < 6; ++r)
            heights[r] = Val(table_[r][7]);
        return f4(models::UsedWindingHeight(heights, c, Val(f.text("Screen_label")),
                                            w.GetInterleaving()));
    });
    // The verdict of the texts as shown, the same as the print-out's.
    if (HeightTooLarge(f.text("HeightAvail_label"), f.text("HeightUsed_label")))
        f.setText("Message_label", kHeightWarning);

    // Both air gap texts are shown exactly as the wizard returns them; PrimL below reads the
    // chosen gap back from its label.
    std::string maxGap, chosenGap;
    w.GetAirgapdata(maxGap, chosenGap);
    f.setText("MaxAirgap_label", maxGap);
    f.setText("AirgapLength_label", chosenGap);
    set("Material_label", [&] { return w.GetMaterial(); });
    set("Bpeak_label", [&] { return w.GetBpeak(); });
    set("Tamb_label", [&] { return w.GetTamb(); });
    set("Trise_label", [&] { return w.GetTrise(); });
    set("AllowLoss_label", [&] { return w.GetTotalAllowLoss(); });

    // The losses stay unrounded for the core sum; only the labels round them. For example, hyst
    // 0.1234 shows as 0.12 and eddy 0.01256 as 0.013, while core is 0.13596.
    const double hyst = w.GetHystResLoss();
    const double eddy = w.GetEddyLoss();
    set("HystResloss_label", [&] { return f4(RoundHalfUp(hyst, 2)); });
    set("Thermres_label", [&] { return w.GetThermalRes(); });
    set("Eddyloss_label", [&] { return f4(RoundHalfUp(eddy, 3)); });
    const double core = hyst + eddy;

    const char* const windingLabels[] = {
        "PrimaryLoss_label", "SecondaryLoss_label", "PrimaryFR_label", "PrimaryRac_label",
        "SecFR_label",       "SecRac_label",        "Pthrough_label",  "Pout_label"};
    // A design whose core loss left nothing for the windings has no throughput,
    // whatever the final-temperature losses read.
    if (w.HasThroughput() && Val(f.text("AllowLoss_label")) >= core) {
        // A design with throughput shows no power warning.
        f.setText("Power_label", "");
        std::string prim, sec, pthr, pout;
        w.GetPrimSecLoss(prim, sec);
        f.setText("PrimaryLoss_label", Format(prim, kF4));
        f.setText("SecondaryLoss_label", Format(sec, kF4));
        set("PrimaryFR_label", [&] { return w.GetPrimFR(); });
        set("PrimaryRac_label", [&] { return w.GetPrimRac(); });
        set("SecFR_label", [&] { return w.GetFrSec(); });
        set("SecRac_label", [&] { return w.GetRacSec(); });
        // If either power fails, both texts are cleared, even one already set, so neither label
        // shows a half result.
        try {
            w.GetPthrPout(pthr, pout);
        } catch (const NumericError&) {
            pthr.clear();
            pout.clear();
        }
        f.setText("Pthrough_label", Format(pthr, kF4));
        f.setText("Pout_label", Format(pout, kF4));
    } else {
        // Without throughput, all eight winding labels in windingLabels are blanked so that no
        // values from an earlier fill remain.
        f.setText("Power_label", kPowerWarning);
        for (const char* label : windingLabels)
            f.setText(label, "");
    }
    set("TotalCoreLoss_label", [&] { return w.GetTotalCoreLoss(); });
    set("Ratio_label", [&] {
        // Core loss over allowed loss, rounded to a whole percent and shown as a fraction: core
        // 0.5 and allowed 1.2 give 41.67, which rounds to 42 and shows as 0.42.
        const double q = std::nearbyint(100 * core / Val(f.text("AllowLoss_label")));
        return f4(q * 0.01);
    });
    set("PrimL_label", [&] {
        // Every input is the text as shown: the gap, the used height, Ae and le from their labels,
        // and the primary turns from table cell (0,1).
        const double lg = Val(f.text("AirgapLength_label"));
        const double g = Val(f.text("HeightUsed_label"));
        const double ae = Val(f.text("Ae_label"));
        const double le = Val(f.text("le_label"));
        const double n1 = Val(table_[0][1]);
        // The fringe factor grows with the gap relative to √Ae and with the log of 2g/lg. The
        // inductance is N1²·µ0·(Ae/le) divided by the gap's reluctance share, lg/(fringe·le), plus
        // 1/µi.
        const double fringe = 1 + (lg / std::sqrt(ae)) * Ln(2 * g / lg);
        return f4(n1 * n1 * kMu0 * (ae / le) / (lg / (fringe * le) + 1 / w.GetMui()));
    });
    // Blinking runs only while the height warning or the power warning holds text.
    blink_.setEnabled(!f.text("Message_label").empty() || !f.text("Power_label").empty());
    showRow(0);
}

// The table is reset first, so cells for windings this design lacks, such as unused aux rows, stay
// empty instead of keeping values from an earlier fill.
void FlybackSheet::fillTable(const FlybackWizard& w) {
    form::FormState& f = form_;
    WindingTable& t = table_;
    t = WindingTable{};
    const auto cell = [&t](int r, int c) -> std::string& {
        return t[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    };
    const char* const auxLabels[3] = {"Voaux0_label", "Voaux1_label", "Voaux2_label"};

    // Voltages.
    cell(0, 0) =
        attempt([&] { return f4(Val(f.text("Vi_label")) * Val(f.text("Dutyfactor_label"))); });
    // Column 0 holds voltages. The primary's entry is Vi times the duty factor; the others are
    // copied from the shown labels.
    cell(1, 0) = f.text("Vo_label");
    cell(2, 0) = f.text("Visup_label");
    for (int j = 0; j < 3; ++j)
        cell(3 + j, 0) = f.text(auxLabels[j]);

    // Turns: the small windings at the design's turns per volt.
    cell(0, 1) = attempt([&] { return w.GetN1(); });
    // Primary and secondary turns come from the wizard; the supply and aux turns are worked out
    // from the shown texts below.
    cell(1, 1) = attempt([&] { return w.GetN2(); });
    // k is turns per volt, 1e6/(Acp·f·B), and turns are (|V| + Vodrop)·k rounded to a whole
    // number. With Acp 100, f 100 and B 200, k is 0.5, so 12 V with a 0.7 V drop gives 6.35, which
    // rounds to 6. An empty voltage, meaning no such winding, gives an empty cell.
    const auto turns = [&](const std::string& voltage) {
        if (voltage.empty())
            return std::string();
        return attempt([&] {
            const double k =
                1e6 / (Val(f.text("Acp_label")) * Val(f.text("Frequency_label")) * w.CalcB());
            const double n =
                std::nearbyint((std::abs(Val(voltage)) + Val(f.text("Vodrop_label"))) * k);
            return f4(n);
        });
    };
    cell(2, 1) = turns(f.text("Visup_label"));
    for (int j = 0; j < 3; ++j)
        cell(3 + j, 1) = turns(f.text(auxLabels[j]));

    // Strands and selected diameters.
    cell(0, 6) = w.GetPrimStrands();
    // The text "foil" in the secondary's strands cell marks a foil secondary, which the height
    // below and showRow both test.
    cell(1, 6) = w.GetSecStrands();
    cell(0, 5) = w.GetPrimSeldiam();
    cell(1, 5) = w.GetSecSeldiam();
    cell(2, 5) = w.GetSupplySeldiam();
    // Every present aux output shows the same selected diameter; an absent one stays empty.
    for (int j = 0; j < 3; ++j)
        cell(3 + j, 5) = f.text(auxLabels[j]).empty() ? std::string() : w.GetAuxSeldiam();

    // Layers.
    const double primLayers = w.GetPrimLayers();
    const double secLayers = w.GetSecLayers();
    cell(0, 2) = attempt([&] { return f4(primLayers); });
    cell(1, 2) = attempt([&] { return f4(secLayers); });
    cell(2, 2) = w.GetSupplyLayers();
    // The aux layers are split evenly over the n outputs, so 3 layers over 2 outputs show as 1.5
    // each. Rows from n upward stay empty, and when n is 0 the division never runs.
    const int n = w.GetNrOfAuxOutputs();
    for (int j = 0; j < 3; ++j)
        cell(3 + j, 2) =
            j < n ? attempt([&] { return Format(w.GetAuxLayers() / n, "#0.0##"); }) : "";

    // Heights.
    const double i = w.GetInterleaving();
    const int c = w.GetWireConfig();
    cell(0, 7) =
        attempt([&] { return f4(models::CalcRowHeight(Val(cell(0, 5)), primLayers, i, c)); });
    // A foil secondary gets its height from the foil law, using the unrounded secondary layers,
    // and shows "Foil"; a wire secondary uses the shown layers text.
    if (cell(1, 6) != "foil") {
        cell(1, 7) = attempt(
            [&] { return f4(models::CalcRowHeight(Val(cell(1, 5)), Val(cell(1, 2)), i, c)); });
        f.setText("SecWinding_label", "Wire");
    } else {
        cell(1, 7) =
            attempt([&] { return f4(models::FoilRowHeight(Val(cell(1, 5)), secLayers, i)); });
        f.setText("SecWinding_label", "Foil");
    }
    // Supply height is (interleaving + wire layer height) × layers, so 0.05 + 0.3 over 2 layers
    // gives 0.7. A zero height, for example with no supply layers, leaves the cell empty.
    cell(2, 7) = attempt([&] {
        const double m = (i + models::WireLayerHeight(Val(cell(2, 5)))) * Val(cell(2, 2));
        return m == 0 ? std::string() : f4(RoundHalfUp(m, 2));
    });
    // One shared height is computed for all aux outputs and copied into each present row; j < 3
    // keeps the writes within rows 3 to 5.
    if (n > 0) {
        const std::string h = attempt(
            [&] { return f4(models::SharedRowHeight(Val(cell(3, 5)), w.GetAuxLayers(), i, n)); });
        for (int j = 0; j < n && j < 3; ++j)
            cell(3 + j, 7) = h;
    }

    // Optimum and maximum diameters.
    cell(0, 3) = w.GetPrimOptdiam();
    // Only the primary and secondary have optimum and maximum diameters; those cells of the other
    // rows stay empty.
    cell(1, 3) = w.GetSecOptdiam();
    cell(0, 4) = w.GetPrimMaxdiam();
    cell(1, 4) = w.GetSecMaxdiam();
}

// Any row outside 0 to 5 is ignored, which also covers the combo's -1 for no selection.
void FlybackSheet::showRow(int r) {
    if (r < 0 || r > 5)
        return;
    const auto& row = table_[static_cast<std::size_t>(r)];
    // In a split configuration the primary and a wire secondary show their layers doubled, so
    // "1.5" reads "2*1.5"; a foil secondary never gets the prefix.
    const bool split = wireConfig_ == 2;
    const bool twice = split && (r == 0 || (r == 1 && row[6] != "foil"));
    form_.setText("Voltage_label", row[0]);
    form_.setText("Turns_label", row[1]);
    form_.setText("Layers_label", twice ? "2*" + row[2] : row[2]);
    form_.setText("Optdiam_label", row[3]);
    form_.setText("Maxdiam_label", row[4]);
    form_.setText("Seldiam_label", row[5]);
    form_.setText("Strands_label", row[6]);
    form_.setText("Height_label", row[7]);
}

} // namespace kelmora::flyback
