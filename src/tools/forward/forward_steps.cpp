// Continue and Re-enter: the seven steps of the wizard. Each step runs its
// check first; a failed check changes nothing. A passing step computes, fills
// the next frame, disables the frame it finished and shows the next one.
#include "tools/forward/forward_wizard.h"

#include "catalogue/catalogue.h"
#include "common/numbers/format_mask.h"
#include "common/numbers/number_in_width.h"
#include "common/numbers/number_text.h"
#include "common/numbers/whole_numbers.h"
#include "common/platform/services.h"
#include "tools/forward/forward_accessors.h"
#include "tools/forward/forward_texts.h"

namespace kelmora::forward {

namespace {

/// A step that finds, after computing, that it cannot go on: the action
/// shows the message and the window keeps what it held before the click.
[[noreturn]] void refuse(const std::string& message) {
    throw StepRefused(message);
}

} // namespace

std::string CaptionNumber(double x) {
    return NumberInWidth(Format(x, kMask), kCaptionNumberRoom);
}

void ForwardWizard::continueStep() {
    switch (s_.step) {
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
    default:
        step7();
        break;
    }
}

void ForwardWizard::focusShownStep() {
    static const Ctl frames[] = {Ctl::TransformerFrame, Ctl::FluxFrame,    Ctl::Winding1Frame,
                                 Ctl::Winding2Frame,    Ctl::OptionsFrame, Ctl::WiredataFrame,
                                 Ctl::DemagFrame};
    if (s_.step < 1 || s_.step > 7)
        return;
    form::FormState& f = form_.state();
    const std::string first = f.firstInput(ForwardForm::name(frames[s_.step - 1]));
    // Open leaves every frame disabled: what the keyboard can do next is
    // going back to step 1.
    f.setFocus(first.empty() ? ForwardForm::name(Ctl::ReenterButton) : first);
}

void ForwardWizard::step1() {
    if (!CheckDataSet1())
        return;
    ForwardDesign& d = s_.design;
    UpdateFitExponents(num(Ctl::Input0));
    d.Vi = num(Ctl::Input1);
    d.Vo = num(Ctl::Input2);
    ReadCoreParameters();
    d.StepResults[0] = CalcBpeakOpt(SelectLossBand());
    d.Bpeakopt = d.StepResults[0];
    setText(Ctl::FluxLabel, "Max. peak flux density:" + kCR +
                                "(max.:" + CaptionNumber(1000 * grade().bsatLimit) +
                                ", opt:" + CaptionNumber(d.StepResults[0]) + ")");
    enable(Ctl::TransformerFrame, false);
    show(Ctl::FluxFrame, true);
    s_.step = 2;
}

void ForwardWizard::step2() {
    if (!CheckDataSet2())
        return;
    ForwardDesign& d = s_.design;
    const bool stepUp = d.Vo > d.Vi;
    if (stepUp) {
        CalcPrimTurns();
        CalcSecTurns();
    } else {
        CalcSecTurnsFromFlux();
        CalcPrimTurnsFromSec();
    }
    // The secondary sizes of this step divide by the secondary turns; a count
    // from the flux below one turn also leaves nothing to wind.
    const std::int32_t fromFlux = stepUp ? d.N1 : d.N2;
    if (fromFlux < 1 || d.N2 < 1) {
        refuse("The " + std::string(stepUp && fromFlux < 1 ? "primary" : "secondary") +
               " winding gets " + PlainTrimmed(stepUp && fromFlux < 1 ? d.N1 : d.N2) +
               " turns at this flux density. Please enter a lower maximum flux.");
    }
    ForwardForm& f = form_;
    setText(Ctl::Winding1Label, stepUp ? "Primary winding turns:" : "Secondary winding turns:");
    setText(Ctl::Winding2CaptionLabel,
            stepUp ? "Secondary winding turns:" : "Primary winding turns:");
    setText(Ctl::Winding1Text, PlainTrimmed(stepUp ? d.N1 : d.N2));
    setText(Ctl::Winding2Label, PlainTrimmed(stepUp ? d.N2 : d.N1));
    setText(Ctl::Winding1Frame, stepUp ? "Primary winding data" : "Secondary winding data");
    setText(Ctl::Winding2Frame, stepUp ? "Secondary winding data" : "Primary winding data");
    setText(Ctl::SecLayerText, f.checked(Ctl::SplitOption) ? "0.5" : "1");
    if (f.checked(Ctl::FoilOption)) {
        setText(Ctl::SecondaryLayerLabel, "Foil layers:");
        setText(Ctl::SecLayerText, PlainTrimmed(d.N2));
        enable(Ctl::SecStrandsText, false);
        setText(Ctl::SecStrandsText, "");
    } else {
        setText(Ctl::SecondaryLayerLabel, "Secondary layers:");
        setText(Ctl::SecStrandsText, "1");
        CalcSecDiameters();
        showSecondaryOccupation();
    }
    enable(Ctl::FluxFrame, false);
    show(Ctl::Winding1Frame, true);
    s_.step = 3;
}

void ForwardWizard::step3() {
    if (!CheckDataSet3())
        return;
    ForwardDesign& d = s_.design;
    // The design goes on with the turns the box shows: a change its handler
    // could not take (a count beyond 32 bits, while another box failed its
    // check) would leave the turns typed before, which the file would not
    // give back.
    const bool stepUp = d.Vo > d.Vi;
    if (CLng(num(Ctl::Winding1Text)) != (stepUp ? d.N1 : d.N2))
        turnsFromBox();
    // The turns box may have left a winding without turns (a small ratio
    // rounds the other winding to 0); every later law divides by both.
    if (d.N1 < 1 || d.N2 < 1) {
        refuse("The " + std::string(d.N1 < 1 ? "primary" : "secondary") + " winding has " +
               PlainTrimmed(d.N1 < 1 ? d.N1 : d.N2) + " turns. Please enter more winding turns.");
    }
    d.Bpeakused = CalcB();
    CalcPrimDiameters();
    setText(Ctl::FluxText, Format(d.Bpeakused, "#0.0#"));
    showPrimaryOccupation();
    show(Ctl::Winding2Frame, true);
    enable(Ctl::Winding1Frame, false);
    s_.step = 4;
}

void ForwardWizard::step4() {
    if (!CheckDataSet4())
        return;
    // The primary's sizes of the layers and strands the boxes show, also
    // where their change handlers could not take the last change.
    CalcPrimDiameters();
    showPrimaryOccupation();
    show(Ctl::OptionsFrame, true);
    enable(Ctl::Winding2Frame, false);
    s_.step = 5;
}

void ForwardWizard::step5() {
    if (!CheckDataSet5())
        return;
    ForwardDesign& d = s_.design;
    ForwardForm& f = form_;
    d.StepResults[2] = CalcAuxOptdiam();
    const bool foil = f.checked(Ctl::FoilOption);
    if (foil)
        CalcFoilThickness();
    const bool supply = f.checked(Ctl::RequiredSupplyCheck);
    const bool outputs = f.checked(Ctl::RequiredOutputsCheck);
    if (supply)
        CalcSupplyMaxdiam();
    if (outputs)
        CalcAuxMaxdiam();
    setText(Ctl::PrimDiamLabel, "Prim. windings: (max=" + CaptionNumber(d.PrimMaxdiam) +
                                    ", opt.=" + CaptionNumber(d.PrimOptdiam) + ")");
    show(Ctl::FoilText, foil);
    show(Ctl::SecondaryWireDiamCombo, !foil);
    setText(Ctl::SecFoilDiamLabel,
            foil ? "Foil thickness:" + kCR + " (opt =" + CaptionNumber(d.SecOptdiam) + ")"
                 : "Sec. windings: (max=" + CaptionNumber(d.SecMaxdiam) +
                       ", opt.=" + CaptionNumber(d.SecOptdiam) + ")");
    setText(Ctl::SupplyLabel, supply ? "Supply voltage: (max=" + CaptionNumber(d.SupplyMaxdiam) +
                                           ", opt.=" + CaptionNumber(d.StepResults[2]) + ")"
                                     : std::string("Supply voltage:"));
    setText(Ctl::AuxOutputsLabel, outputs ? "Aux. outputs: (max=" + CaptionNumber(d.AuxMaxdiam) +
                                                ", opt.=" + CaptionNumber(d.StepResults[2]) + ")"
                                          : std::string("Aux outputs:"));
    enable(Ctl::OptionsFrame, false);
    show(Ctl::WiredataFrame, true);
    s_.step = 6;
}

void ForwardWizard::step6() {
    if (!CheckDataSet6())
        return;
    if (demagPitch() <= 0) {
        refuse("The primary wire leaves no room for the demagnetization winding on the primary "
               "layers. Please choose a thinner primary wire.");
    }
    CalcDemagMaxdiam();
    const ForwardDesign& d = s_.design;
    setText(Ctl::DemagWireDiamLabel,
            "Demag. wire:" + kCR + " (max=" + CaptionNumber(RoundHalfUp(d.DemagMaxdiam, 3)) +
                ", opt=" + CaptionNumber(RoundHalfUp(d.StepResults[2], 3)) + ")");
    show(Ctl::DemagFrame, true);
    enable(Ctl::WiredataFrame, false);
    s_.step = 7;
}

void ForwardWizard::step7() {
    if (!CheckDataSet7())
        return;
    CalcPrimRac();
    CalcSecRac();
    CalcCoreLossDesign();
    CalcAllowedPower();
    s_.sheetCaption =
        "Forward transformer winding design:  " +
        (form_.checked(Ctl::CustomOption) ? std::string("Custom core")
                                          : catalogue::readCoreSize(*s_.coreSizeSet).size);
    showResultSheet();
}

void ForwardWizard::showResultSheet() {
    s_.sheet = FillFwdSheet(accessors(), s_.sheetCaption);
    s_.hasDesign = true;
    s_.showSheet = true;
}

void ForwardWizard::reenter() {
    setText(Ctl::SecOccupationLabel, "");
    enable(Ctl::SecStrandsText, true);
    for (Ctl frame : {Ctl::DemagFrame, Ctl::WiredataFrame, Ctl::OptionsFrame})
        show(frame, false);
    for (Ctl frame : {Ctl::Winding1Frame, Ctl::Winding2Frame, Ctl::FluxFrame})
        show(frame, true);
    for (Ctl frame : {Ctl::TransformerFrame, Ctl::FluxFrame, Ctl::Winding1Frame, Ctl::Winding2Frame,
                      Ctl::OptionsFrame, Ctl::WiredataFrame, Ctl::DemagFrame})
        enable(frame, true);
    s_.step = 1;
}

} // namespace kelmora::forward
