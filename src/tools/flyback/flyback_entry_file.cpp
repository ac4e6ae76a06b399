// The wizard's entry file: the entries it stores, the refusal before step 7,
// and Open's apply step, which restores the entries and replays the
// calculations of the steps (Open's check is flyback_open_check.cpp).
#include "tools/flyback/flyback_texts.h"
#include "tools/flyback/flyback_wizard.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/number_text.h"
#include "common/numbers/numeric_error.h"
#include "common/numbers/whole_numbers.h"
#include "models/update_fit_exponents.h"
#include "models/wire_laws.h"

namespace kelmora::flyback {

namespace {

std::int16_t flag(bool on) {
    return on ? -1 : 0;
}

} // namespace

// Collects the entries the entry file keeps as the texts the boxes hold, not their numbers. Combos
// and the size list give their index, and option pairs give only the first option's state. The
// secondary turns come from the label the wizard writes (primaryWithTurns fills it), not from a
// box the user types in.
FBEntries FlybackWizard::entries() const {
    const form::FormState& f = form_;
    FBEntries e;
    for (int i = 0; i < 9; ++i)
        e.inputs[static_cast<std::size_t>(i)] = f.text(indexed("input_text", i));
    // The flag stores -1 for on and 0 for off. restore treats only -1 as on, so any other stored
    // value brings back the second option of the pair.
    e.standardCore = flag(f.checked("Existing_option"));
    e.fullyWound = flag(f.checked("Full_option"));
    e.wire = flag(f.checked("wire_option"));
    e.simple = flag(f.checked("Simple_option"));
    e.grade = static_cast<std::int16_t>(f.index("Ferite_combo"));
    e.family = static_cast<std::int16_t>(f.index("Corefamily_combo"));
    e.size = static_cast<std::int16_t>(f.index("Coretype_list"));
    for (int i = 0; i < 7; ++i)
        e.custom[static_cast<std::size_t>(i)] = f.text(indexed("CustomInput_text", i));
    e.flux = f.text("Flux_text");
    e.interleaving = f.text("Interleaving_text");
    e.screen = f.text("Screen_text");
    e.primTurns = f.text("PrimWindings_text");
    e.primLayers = f.text("PrimLayers_text");
    e.primStrands = f.text("PrimStrands_text");
    e.secTurns = f.text("secondaryWinding_label");
    e.secLayers = f.text("SecLayer_text");
    e.secStrands = f.text("SecStrands_text");
    e.supply = flag(f.checked("RequiredSupply_check"));
    e.supplyVoltage = f.text("Supply_text");
    e.supplyLayers = f.text("SupplyNrOfLayers_text");
    e.outputs = flag(f.checked("RequiredOutputs_check"));
    e.outputPosition = static_cast<std::int16_t>(f.index("NrOfOutputs_combo"));
    for (int i = 0; i < 3; ++i)
        e.outputVoltages[static_cast<std::size_t>(i)] = f.text(indexed("Output_text", i));
    e.outputLayers = f.text("OutputNrOfLayers_text");
    e.foil = f.text("foil_text");
    e.primWire = f.text("PrimaryWireDiameter_combo");
    for (int i = 0; i < 3; ++i)
        e.wires[static_cast<std::size_t>(i)] = f.text(indexed("WireDiameter_combo", i + 1));
    e.airgap = f.text("Airgap_text");
    return e;
}

// Gives no record before step 7, with a message. At step 7 it gives no record unless the last
// step's check passes again, so a saved record always holds entries that passed that check.
std::optional<QByteArray> FlybackWizard::FBSave(const QString& header) {
    if (step_ != 7) {
        show({QStringLiteral("Please enter all data before saving."),
              platform::Buttons::Ok,
              platform::Icon::Critical,
              {}});
        return std::nullopt;
    }
    if (!LastStepChecked())
        return std::nullopt;
    return EncodeFBLogRecord(entries(), header);
}

bool FlybackWizard::LastStepChecked() {
    if (step_ != 7)
        return false;
    // The air gap's check reads its box: a number beyond a double is the
    // calculation error here as at Continue.
    bool passed = false;
    // passed is set only when the check returns, so a throw inside the guarded run leaves it false
    // and the save is refused.
    guardedRun([&] { passed = CheckCurrentDataSet(); });
    return passed;
}

// Puts the form in its step-7 layout: the transformer data is disabled, the frames of the middle
// steps are shown but disabled, and only the air gap frame can be edited.
void FlybackWizard::restore(const FBEntries& e) {
    form::FormState& f = form_;
    f.setEnabled("Transformerdata_frame", false);
    for (const char* frame : {"Flux_frame", "PrimWindingdata_frame", "SecWindingdata_frame",
                              "Option_frame", "Wiredata_frame"}) {
        f.setVisible(frame, true);
        f.setEnabled(frame, false);
    }
    f.setVisible("Airgap_frame", true);
    f.setEnabled("Airgap_frame", true);

    for (int i = 0; i < 9; ++i)
        f.setText(indexed("input_text", i), e.inputs[static_cast<std::size_t>(i)]);
    // A stored -1 checks the first option of each pair; any other value checks the second.
    f.setChecked(e.standardCore == -1 ? "Existing_option" : "Custom_option", true);
    f.setChecked(e.wire == -1 ? "wire_option" : "foil_option", true);
    f.setChecked(e.fullyWound == -1 ? "Full_option" : "IEC_option", true);
    f.setChecked(e.simple == -1 ? "Simple_option" : "Split_option", true);
    // -1 means no choice was made, so the form keeps its current index for that list.
    if (e.grade != -1)
        f.setIndex("Ferite_combo", e.grade);
    if (e.family != -1)
        f.setIndex("Corefamily_combo", e.family);
    if (e.size != -1)
        f.setIndex("Coretype_list", e.size);
    // The custom core texts come back only when the custom option was restored above, that is,
    // when standardCore was not -1.
    if (f.checked("Custom_option"))
        for (int i = 0; i < 7; ++i)
            f.setText(indexed("CustomInput_text", i), e.custom[static_cast<std::size_t>(i)]);

    f.setText("Flux_text", e.flux);
    f.setText("Interleaving_text", e.interleaving);
    f.setText("Screen_text", e.screen);
    f.setText("PrimWindings_text", e.primTurns);
    f.setText("PrimStrands_text", e.primStrands);
    f.setText("PrimLayers_text", e.primLayers);
    f.setText("secondaryWinding_label", e.secTurns);
    f.setText("SecLayer_text", e.secLayers);
    f.setText("SecStrands_text", e.secStrands);
    f.setChecked("RequiredSupply_check", e.supply == -1);
    if (f.checked("RequiredSupply_check")) {
        f.setText("Supply_text", e.supplyVoltage);
        f.setText("SupplyNrOfLayers_text", e.supplyLayers);
    }
    f.setChecked("RequiredOutputs_check", e.outputs == -1);
    if (f.checked("RequiredOutputs_check")) {
        f.setIndex("NrOfOutputs_combo", e.outputPosition);
        // The combo's index is the output count minus one. For example, index 1 restores
        // Output_text_0 and Output_text_1, and index -1 restores none. The i < 3 bound keeps i
        // inside the three stored voltages.
        for (int i = 0; i <= f.index("NrOfOutputs_combo") && i < 3; ++i)
            f.setText(indexed("Output_text", i), e.outputVoltages[static_cast<std::size_t>(i)]);
        f.setText("OutputNrOfLayers_text", e.outputLayers);
    }
    // The primary wire, the foil and the three wire texts come back whatever winding type is
    // chosen.
    f.setText("PrimaryWireDiameter_combo", e.primWire);
    f.setText("foil_text", e.foil);
    for (int i = 0; i < 3; ++i)
        f.setText(indexed("WireDiameter_combo", i + 1), e.wires[static_cast<std::size_t>(i)]);
    f.setText("Airgap_text", e.airgap);
}

// Open computes what the steps would, in stages that stand where the
// wizard's own checks come between them (Open's check runs those checks
// there): the core of step 1, the wire limits of step 5, the air gap of
// step 6 with the labels the steps leave, and the losses of step 7. The
// restored entries do not depend on them (the handlers that compute from a
// changed text wait while Open restores).
void FlybackWizard::replayCore() {
    // A dry run leaves the catalogue untouched. Otherwise the grade's fit exponents are updated
    // for the typed frequency before refreshGrade and the core read that every later stage depends
    // on.
    if (!dryRun_)
        models::UpdateFitExponents(catalogue_, Val(form_.text("input_text_0")));
    refreshGrade();
    design_.ReadCoreParameters(inputs(), coreValues());
}

void FlybackWizard::replayWires() {
    form::FormState& f = form_;
    FlybackDesignState& s = design_.state();
    const FlybackInputs in = inputs();
    // One optimum diameter, from the frequency alone, serves both the supply caption and the
    // auxiliary caption. It is kept in auxOptdiam_.
    const double opt = models::CalcAuxOptdiam(in.fKHz);
    auxOptdiam_ = opt;
    // Stores the design flux from N1 as written, before the maximum diameters are computed.
    s.Bpeakused = design_.CalcB(in);
    if (in.outputs) {
        design_.CalcAuxMaxdiam(in);
        f.setText("auxoutputs_label", "Aux. outputs: (max.=" + CaptionLength(s.AuxMaxdiam) +
                                          ", opt.=" + CaptionLength(opt) + ")");
    } else {
        f.setText("auxoutputs_label", "Aux. outputs:");
    }
    if (in.supply) {
        design_.CalcSupplyMaxdiam(in);
        f.setText("supply_label", "Supply voltage: (max.=" + CaptionLength(s.SupplyMaxdiam) +
                                      ", opt.=" + CaptionLength(opt) + ")");
    } else {
        f.setText("supply_label", "Supply voltage:");
    }
    design_.CalcPrimDiameters(in);
    f.setText("PrimDiam_label", "Prim. winding: (max.=" + CaptionLength(s.PrimMaxdiam) +
                                    ", opt.=" + CaptionLength(s.PrimOptdiam) + ")");
    // A foil puts one value, the maximum and optimum thickness, in SecOptdiam. It shows the foil
    // box in place of the secondary wire combo. A wire secondary shows its occupation (kind 2) and
    // both diameters instead.
    if (in.foil) {
        design_.CalcFoilThickness(in);
        f.setText("SecFoilDiam_label", std::string("Foil thickness:") + kCR +
                                           " (max. and opt.=" + CaptionLength(s.SecOptdiam) + ")");
        f.setVisible("foil_text", true);
        f.setVisible("WireDiameter_combo_1", false);
    } else {
        design_.CalcSecDiameters(in);
        f.setText("SecOccupation_label",
                  occupationText("secondary",
                                 design_.CalcOccupation(in, in.secLayers, in.secStrands, 2)));
        f.setText("SecFoilDiam_label", "Sec. winding: (max.=" + CaptionLength(s.SecMaxdiam) +
                                           ", opt.=" + CaptionLength(s.SecOptdiam) + ")");
        f.setVisible("foil_text", false);
        f.setVisible("WireDiameter_combo_1", true);
    }
}

void FlybackWizard::replayAirgap() {
    form::FormState& f = form_;
    FlybackDesignState& s = design_.state();
    const FlybackInputs in = inputs();
    // CalcMaxAirgap also computes the resistances, the core loss at Tamb + dTmax and the allowable
    // loss. This is why it runs before the loss stage.
    s.AirgapMax = design_.CalcMaxAirgap(in);
    f.setText("Airgap_label", std::string("The airgap widht:") + kCR +
                                  "(max. and opt.=" + CaptionLength(s.AirgapMax) + ")");
    const auto band = design_.SelectLossBand(in);
    // Throwing ends the first guarded stage of FBLoad before opened is set, so the open fails
    // instead of using a missing band.
    if (!band)
        throw NumericError("The frequency lies outside the grade's loss fit");
    s.Bpeakopt = design_.CalcBpeakOpt(in, *band);
    f.setText("flux_label", std::string("Peak flux density:") + kCR +
                                "(max.=" + Format(design_.grade().bsatLimitMt(), "#0.0###") +
                                ", opt=" + Format(s.Bpeakopt, "#0.0###") + ")");
    f.setText(
        "PrimOccupation_label",
        occupationText("primary", design_.CalcOccupation(in, in.primLayers, in.primStrands, 1)));
}

void FlybackWizard::replayLosses() {
    const FlybackInputs in = inputs();
    // The step is set to 7 before the loss routines run. hasDesign_ becomes true only if both
    // routines return without throwing.
    step_ = 7;
    design_.CalcWindingLosses(in);
    design_.CalcTempRiseAndCoreLoss(in);
    hasDesign_ = true;
}

bool FlybackWizard::FBLoad(const FBEntries& e) {
    bool opened = false;
    guardedRun([&] {
        // While replaying_ is set, the input handlers return at once, so restoring the texts does
        // not trigger recalculation. Done's destructor clears it on a normal exit and on a throw.
        replaying_ = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{replaying_};
        restore(e);
        replayCore();
        replayWires();
        replayAirgap();
        // The wizard reaches step 7 only after the restore and all three stages have passed.
        step_ = 7;
        opened = true;
    });
    // A failure in the restore or in the core, wire or air gap stages opens nothing, and the loss
    // stage never runs.
    if (!opened)
        return false;
    // The last step as its Continue runs it: a calculation that fails there
    // says "Calculation error" and leaves the wizard at step 7 with the
    // entries, as the Continue leaves it, and without a sheet.
    bool designed = false;
    guardedRun([&] {
        replayLosses();
        designed = true;
    });
    // The shown step gets the focus whether or not the losses were computed. The result sheet
    // opens only after they were, and only when a hook has been set.
    focusShownStep();
    if (designed && hooks_.showResultSheet)
        hooks_.showResultSheet();
    return true;
}

} // namespace kelmora::flyback
