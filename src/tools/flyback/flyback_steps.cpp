// The wizard's steps: what "&Continue" checks, computes and shows at each
// DesignStep, and "&Re-enter data".
#include "tools/flyback/flyback_texts.h"
#include "tools/flyback/flyback_wizard.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/number_in_width.h"
#include "common/numbers/number_text.h"
#include "common/numbers/numeric_error.h"
#include "common/numbers/whole_numbers.h"
#include "models/update_fit_exponents.h"
#include "models/wire_laws.h"

namespace kelmora::flyback {

// Three decimals fitted into kCaptionNumberRoom, the same room the window reserves on the
// captions' second line, so a caption stays on its two lines.
std::string CaptionLength(double mm) {
    return NumberInWidth(Format(mm, "0.000"), kCaptionNumberRoom);
}

// Each step runs its own check; a step outside 1 to 7 passes unchecked.
bool FlybackWizard::CheckCurrentDataSet() {
    switch (step_) {
    case 1:
        return CheckDataSet1();
    case 2:
        return CheckDataSet2();
    case 3:
        return CheckDataSet3();
    case 4:
        return CheckDataSet4();
    case 5:
        return CheckDataSet5();
    case 6:
        return CheckDataSet6();
    case 7:
        return CheckDataSet7();
    default:
        return true;
    }
}

// The percent is Int of 100 × fraction, so 0.734 passes 73.4 to Int. It is blank-led and fitted to
// one more place than a caption number.
std::string FlybackWizard::occupationText(const char* winding, double fraction) const {
    return std::string("The optimum wire diameter for the complete ") + winding +
           " winding occupies " +
           NumberInWidth(BlankLed(Int(100 * fraction)), 1 + kCaptionNumberRoom) +
           " % of the available breadth.";
}

void FlybackWizard::onContinue() {
    if (!CheckCurrentDataSet())
        return;
    // The grade is refreshed before any step computes, so every step uses the grade currently
    // selected.
    refreshGrade();
    // Focus moves only when a step advanced. Step 7 leaves step_ at 7, and a step that throws
    // leaves step_ unchanged.
    const int before = step_;
    switch (step_) {
    case 1:
        step1();
        break;
    case 2:
        step2();
        break;
    case 3:
        step3();
        break;
    case 4:
        step4();
        break;
    case 5:
        step5();
        break;
    case 6:
        step6();
        break;
    case 7:
        step7();
        break;
    default:
        break;
    }
    if (step_ != before)
        focusShownStep();
}

void FlybackWizard::focusShownStep() {
    static const char* const frames[] = {
        "Transformerdata_frame", "Flux_frame",     "PrimWindingdata_frame", "SecWindingdata_frame",
        "Option_frame",          "Wiredata_frame", "Airgap_frame"};
    // frames[step_ - 1] is the frame of the step now shown: after step 1 sets step_ to 2, focus
    // goes to the first input of Flux_frame.
    if (step_ < 1 || step_ > 7)
        return;
    const std::string first = form_.firstInput(frames[step_ - 1]);
    if (!first.empty())
        form_.setFocus(first);
}

// The fit exponents follow the entered frequency unless this is a dry run. The grade is refreshed
// again so that the core parameters and the loss band use them.
void FlybackWizard::step1() {
    const double f = Val(form_.text("input_text_0"));
    if (!dryRun_)
        models::UpdateFitExponents(catalogue_, f);
    refreshGrade();
    design_.ReadCoreParameters(inputs(), coreValues());
    const auto band = design_.SelectLossBand(inputs());
    // A frequency outside the loss fit stops the step with step_ still at 1.
    if (!band)
        throw NumericError("The frequency lies outside the grade's loss fit");
    design_.state().Bpeakopt = design_.CalcBpeakOpt(inputs(), *band);
    form_.setText("flux_label", std::string("Max. peak flux density:") + kCR +
                                    "(max.:" + Format(design_.grade().bsatLimitMt(), "#0.0###") +
                                    ", opt.:" + Format(design_.state().Bpeakopt, "#0.0###") + ")");
    // Each step ends the same way: lock its own frame, show the next one, then advance step_.
    form_.setEnabled("Transformerdata_frame", false);
    form_.setVisible("Flux_frame", true);
    step_ = 2;
}

void FlybackWizard::step2() {
    const double n1 = design_.CalcPrimTurns(inputs());
    // The turns handler runs here, while the step is still 2.
    form_.setText("PrimWindings_text", PlainTrimmed(n1));
    const FlybackInputs in = inputs();
    form_.setText(
        "PrimOccupation_label",
        occupationText("primary", design_.CalcOccupation(in, in.primLayers, in.primStrands, 1)));
    form_.setEnabled("Flux_frame", false);
    form_.setVisible("PrimWindingdata_frame", true);
    step_ = 3;
}

// The secondary layers default to 0.5 for a split configuration and 1 otherwise; a foil secondary
// then overwrites this with its turns.
void FlybackWizard::step3() {
    design_.state().Bpeakused = design_.CalcB(inputs());
    form_.setText("Flux_text", Format(design_.state().Bpeakused, "#0.0#"));
    form_.setText("SecLayer_text", form_.checked("Split_option") ? "0.5" : "1");
    // The secondary turns use the primary turns as a whole count.
    const double n2 = design_.CalcSecTurns(inputs(), WholeCount(inputs().n1));
    form_.setText("secondaryWinding_label", PlainTrimmed(n2));
    // A foil secondary has no strands, so the box is emptied and disabled; onReenter enables it
    // again.
    if (form_.checked("foil_option")) {
        form_.setText("SecondaryLayer_label", "Foil layers:");
        form_.setText("SecLayer_text", PlainTrimmed(n2));
        form_.setText("SecStrands_text", "");
        form_.setEnabled("SecStrands_text", false);
    } else {
        form_.setText("SecondaryLayer_label", "Secondary layers:");
        form_.setText("SecStrands_text", "1");
        design_.CalcSecDiameters(inputs());
        const FlybackInputs in = inputs();
        form_.setText("SecOccupation_label",
                      occupationText("secondary",
                                     design_.CalcOccupation(in, in.secLayers, in.secStrands, 2)));
    }
    form_.setEnabled("PrimWindingdata_frame", false);
    form_.setVisible("SecWindingdata_frame", true);
    step_ = 4;
}

void FlybackWizard::step4() {
    // A wire secondary's diameters as the boxes stand: the change handlers
    // computed them already, unless a numeric error stopped them, which then
    // stops the step as well instead of passing on diameters of other texts.
    if (!form_.checked("foil_option")) {
        const FlybackInputs in = inputs();
        design_.CalcSecDiameters(in);
        form_.setText("SecOccupation_label",
                      occupationText("secondary",
                                     design_.CalcOccupation(in, in.secLayers, in.secStrands, 2)));
    }
    form_.setEnabled("SecWindingdata_frame", false);
    form_.setVisible("Option_frame", true);
    step_ = 5;
}

void FlybackWizard::step5() {
    FlybackDesignState& s = design_.state();
    // The flux actually used is worked out again from the inputs as they stand now, before the
    // diameters that depend on it.
    s.Bpeakused = design_.CalcB(inputs());
    const FlybackInputs in = inputs();
    design_.CalcPrimDiameters(in);
    // The supply and aux captions share this optimum, which depends only on the frequency.
    auxOptdiam_ = models::CalcAuxOptdiam(in.fKHz);
    form_.setText("PrimDiam_label", "Prim. windings: (max.=" + CaptionLength(s.PrimMaxdiam) +
                                        ", opt.=" + CaptionLength(s.PrimOptdiam) + ")");
    // The foil box takes the place of the secondary wire list, and one value serves as both
    // maximum and optimum thickness.
    if (in.foil) {
        form_.setVisible("foil_text", true);
        form_.setVisible("WireDiameter_combo_1", false);
        design_.CalcFoilThickness(in);
        form_.setText("SecFoilDiam_label", std::string("Foil thickness:") + kCR +
                                               " (max. and opt.=" + CaptionLength(s.SecOptdiam) +
                                               ")");
    } else {
        form_.setVisible("foil_text", false);
        form_.setVisible("WireDiameter_combo_1", true);
        form_.setText("SecFoilDiam_label", "Sec. windings: (max.=" + CaptionLength(s.SecMaxdiam) +
                                               ", opt.=" + CaptionLength(s.SecOptdiam) + ")");
    }
    // A supply or aux output that is not required keeps a caption without values, and its maximum
    // diameter is not computed.
    if (in.supply) {
        design_.CalcSupplyMaxdiam(in);
        form_.setText("supply_label", "Supply voltage: (max.=" + CaptionLength(s.SupplyMaxdiam) +
                                          ", opt.=" + CaptionLength(auxOptdiam_) + ")");
    } else {
        form_.setText("supply_label", "Supply voltage:");
    }
    if (in.outputs) {
        design_.CalcAuxMaxdiam(in);
        form_.setText("auxoutputs_label", "Aux. outputs: (max.=" + CaptionLength(s.AuxMaxdiam) +
                                              ", opt.=" + CaptionLength(auxOptdiam_) + ")");
    } else {
        form_.setText("auxoutputs_label", "Aux. outputs:");
    }
    form_.setEnabled("Option_frame", false);
    form_.setVisible("Wiredata_frame", true);
    step_ = 6;
}

void FlybackWizard::step6() {
    // The maximum gap is stored in the state and shown as the caption's maximum and optimum value.
    const double gap = design_.CalcMaxAirgap(inputs());
    design_.state().AirgapMax = gap;
    form_.setText("Airgap_label", std::string("The airgap widht:") + kCR +
                                      "(max. and opt. =" + CaptionLength(gap) + ")");
    form_.setEnabled("Wiredata_frame", false);
    form_.setVisible("Airgap_frame", true);
    step_ = 7;
}

void FlybackWizard::step7() {
    const FlybackInputs in = inputs();
    // Winding losses are computed before the temperature rise and core loss. step_ stays at 7, so
    // each later Continue recomputes and refills the sheet.
    design_.CalcWindingLosses(in);
    design_.CalcTempRiseAndCoreLoss(in);
    // Set before the sheet is shown. Print checks this flag, together with step 7, before it will
    // make a sheet.
    hasDesign_ = true;
    if (!dryRun_ && hooks_.showResultSheet)
        hooks_.showResultSheet();
}

// Steps 2 to 4 stay visible for editing, while steps 5 to 7 are hidden until Continue reaches them
// again. Every frame is unlocked and the entered texts are kept.
void FlybackWizard::onReenter() {
    form_.setEnabled("SecStrands_text", true);
    for (const char* hidden : {"Wiredata_frame", "Option_frame", "Airgap_frame"})
        form_.setVisible(hidden, false);
    for (const char* shown : {"PrimWindingdata_frame", "SecWindingdata_frame", "Flux_frame"})
        form_.setVisible(shown, true);
    for (const char* frame :
         {"Transformerdata_frame", "Flux_frame", "PrimWindingdata_frame", "SecWindingdata_frame",
          "Option_frame", "Wiredata_frame", "Airgap_frame"})
        form_.setEnabled(frame, true);
    step_ = 1;
}

} // namespace kelmora::flyback
