// The entries the entry file keeps, and putting a design back: every value
// into its control, then the recomputation of the last step, then the sheet.
#include "tools/forward/forward_wizard.h"

#include "catalogue/catalogue.h"
#include "catalogue/layout.h"
#include "common/numbers/format_mask.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/number_text.h"
#include "common/numbers/numeric_error.h"
#include "common/numbers/whole_numbers.h"
#include "common/platform/guard.h"
#include "common/platform/services.h"
#include "tools/forward/forward_laws.h"
#include "tools/forward/forward_texts.h"

namespace kelmora::forward {

FwdEntries ForwardWizard::entries() const {
    const ForwardForm& f = form_;
    FwdEntries e;
    for (int i = 0; i < 9; ++i)
        e.inputs[static_cast<std::size_t>(i)] = f.text(Nth(Ctl::Input0, i));
    e.standard = f.checked(Ctl::ExistingOption);
    e.fullyWound = f.checked(Ctl::FullOption);
    e.wire = f.checked(Ctl::WireOption);
    e.simple = f.checked(Ctl::SimpleOption);
    e.feriteIndex = f.index(Ctl::FeriteCombo);
    e.familyIndex = f.index(Ctl::CorefamilyCombo);
    e.sizeIndex = f.index(Ctl::CoretypeList);
    for (int i = 0; i < 7; ++i)
        e.custom[static_cast<std::size_t>(i)] = f.text(Nth(Ctl::Custom0, i));
    e.flux = f.text(Ctl::FluxText);
    e.interleaving = f.text(Ctl::InterleavingText);
    e.screen = f.text(Ctl::ScreenText);
    e.winding1Text = f.text(Ctl::Winding1Text);
    e.winding1Label = f.text(Ctl::Winding1Label);
    e.secLayers = f.text(Ctl::SecLayerText);
    e.secStrands = f.text(Ctl::SecStrandsText);
    e.winding2Label = f.text(Ctl::Winding2Label);
    e.winding2Caption = f.text(Ctl::Winding2CaptionLabel);
    e.primLayers = f.text(Ctl::PrimLayersText);
    e.primStrands = f.text(Ctl::PrimStrandsText);
    e.demagOne = f.checked(Ctl::DemagOneOption);
    e.supply = f.checked(Ctl::RequiredSupplyCheck);
    e.supplyVoltage = f.text(Ctl::SupplyText);
    e.supplyLayers = f.text(Ctl::SupplyNrOfLayersText);
    e.outputs = f.checked(Ctl::RequiredOutputsCheck);
    e.outputsIndex = f.index(Ctl::NrOfOutputsCombo);
    for (int i = 0; i < 3; ++i)
        e.outputVoltages[static_cast<std::size_t>(i)] = f.text(Nth(Ctl::Output0, i));
    e.outputLayers = f.text(Ctl::OutputNrOfLayersText);
    e.secondary = f.text(f.checked(Ctl::FoilOption) ? Ctl::FoilText : Ctl::SecondaryWireDiamCombo);
    for (int i = 0; i < 3; ++i)
        e.wireDiams[static_cast<std::size_t>(i)] = f.text(Nth(Ctl::WireDiam1, i));
    e.demagDiam = f.text(Ctl::DemagWireDiamCombo);
    return AsStored(e);
}

bool ForwardWizard::readyToSave() {
    if (s_.step != 7) {
        platform::showCritical(QStringLiteral("Please enter all data before saving."));
        return false;
    }
    return CheckCurrentDataSet();
}

void ForwardWizard::CheckEntries(const FwdEntries& entries) {
    // The whole restore on a wizard of its own: its pending HK41 pair is never
    // stored and its sheet never shown.
    ForwardWizard scratch;
    scratch.load();
    scratch.replay(entries);
    // A numeric error of the last step is what its Continue gives for the
    // same entries (over a size or grade row that gives no values, say):
    // the wizard stays at step 7 and saves them, so the file is sound.
    try {
        scratch.replayLastStep(entries);
    } catch (const NumericError&) {
    }
}

bool ForwardWizard::restore(const FwdEntries& entries) {
    const State before = s_;
    const auto controls = form_.state().values();
    ++depth_;
    try {
        replay(entries);
    } catch (const std::exception&) {
        --depth_;
        s_ = before;
        form_.state().restore(controls);
        restoring_ = silent_ = false;
        platform::showCritical(platform::kCalculationError, platform::kCalculationErrorTitle);
        return false;
    }
    // The last step as its Continue runs it: a calculation that fails there
    // says "Calculation error" and leaves the wizard at step 7 with the
    // entries, as the Continue leaves it.
    const State entered = s_;
    const auto enteredControls = form_.state().values();
    bool designed = true;
    try {
        replayLastStep(entries);
    } catch (const std::exception&) {
        s_ = entered;
        form_.state().restore(enteredControls);
        s_.step = 7;
        enable(Ctl::DemagFrame, true);
        designed = false;
    }
    --depth_;
    focusShownStep();
    commit();
    if (!designed)
        platform::showCritical(platform::kCalculationError, platform::kCalculationErrorTitle);
    return true;
}

void ForwardWizard::checkRestored(const FwdEntries& e) {
    const ForwardForm& f = form_;
    if (e.feriteIndex >= static_cast<int>(f.items(Ctl::FeriteCombo).size()))
        throw RestoreRefused("the ferrite is not in the list");
    if (e.standard) {
        const std::string table =
            f.items(Ctl::CorefamilyCombo)[static_cast<std::size_t>(e.familyIndex)] + " cores";
        if (e.sizeIndex >= catalogue::shared().openTable(table).recordCount())
            throw RestoreRefused("the core size is not in the list");
    }
}

void ForwardWizard::checkTurnLaws(bool stepUp) {
    // Step 2 computes the turns from the flux and step 3 the other winding's
    // from the turns box: turns those laws cannot compute for these entries
    // are refused as the same entries typed are. The flux is the one the
    // stored turns give, which gives those turns back.
    const ForwardDesign& d = s_.design;
    const double f = num(Ctl::Input0);
    const double r = TurnsRatio(d.Vi, num(Ctl::Input3), num(Ctl::Input5), num(Ctl::Input4), d.Vo);
    // Typed into the turns box, the stored turns give the other winding its
    // turns by the ratio: where that leaves it none, step 3 refuses them.
    if (stepUp) {
        PrimTurnsFromFlux(d.Vi, num(Ctl::Input3), num(Ctl::Input5), d.Bpeakused, d.Amin, f);
        if (SecTurnsFromRatio(d.N1, r) < 1)
            throw RestoreRefused("the turns leave the secondary without turns");
    } else {
        SecTurnsFromFlux(d.Vo, num(Ctl::Input4), d.Bpeakused, d.Amin, f);
        if (PrimTurnsFromRatio(d.N2, r) < 1)
            throw RestoreRefused("the turns leave the primary without turns");
    }
}

void ForwardWizard::checkTypedMaximumFlux(bool stepUp) {
    // A flux box that does not show the flux of the turns holds the maximum
    // typed at step 2, which gives the turns there: step 2 refuses a
    // maximum whose turns it cannot count, or that leaves a winding none.
    checkMaximumFlux();
    const ForwardDesign& d = s_.design;
    const double flux = num(Ctl::FluxText);
    const double f = num(Ctl::Input0);
    if (stepUp) {
        const std::int32_t n1 =
            PrimTurnsFromFlux(d.Vi, num(Ctl::Input3), num(Ctl::Input5), flux, d.Amin, f);
        const double r =
            TurnsRatio(d.Vi, num(Ctl::Input3), num(Ctl::Input5), num(Ctl::Input4), d.Vo);
        if (n1 < 1 || SecTurnsFromRatio(n1, r) < 1)
            throw RestoreRefused("the maximum flux leaves a winding without turns");
    } else if (SecTurnsFromFlux(d.Vo, num(Ctl::Input4), flux, d.Amin, f) < 1) {
        throw RestoreRefused("the maximum flux leaves the secondary without turns");
    }
}

void ForwardWizard::replay(const FwdEntries& e) {
    checkRestored(e);
    ForwardForm& f = form_;
    ForwardDesign& d = s_.design;
    restoring_ = true;
    // 2: every frame shown, all disabled
    enable(Ctl::TransformerFrame, false);
    for (Ctl frame : {Ctl::FluxFrame, Ctl::Winding1Frame, Ctl::Winding2Frame, Ctl::OptionsFrame,
                      Ctl::WiredataFrame, Ctl::DemagFrame}) {
        show(frame, true);
        enable(frame, false);
    }
    // 3: transformer data; the choices have the effects of the user's choices
    for (int i = 0; i < 9; ++i)
        setText(Nth(Ctl::Input0, i), e.inputs[static_cast<std::size_t>(i)]);
    setOption(e.standard ? Ctl::ExistingOption : Ctl::CustomOption);
    setOption(e.wire ? Ctl::WireOption : Ctl::FoilOption);
    setOption(e.fullyWound ? Ctl::FullOption : Ctl::IecOption);
    setOption(e.simple ? Ctl::SimpleOption : Ctl::SplitOption);
    setEntry(Ctl::FeriteCombo, e.feriteIndex);
    setEntry(Ctl::CorefamilyCombo, e.familyIndex);
    setEntry(Ctl::CoretypeList, e.sizeIndex);
    // A standard core's file keeps the texts of the hidden custom boxes too;
    // they go back into their boxes, so that saving again loses nothing.
    for (int i = 0; i < 7; ++i)
        setText(Nth(Ctl::Custom0, i), e.custom[static_cast<std::size_t>(i)]);
    // 6, 7: flux and turns data
    setText(Ctl::FluxText, e.flux);
    setText(Ctl::InterleavingText, e.interleaving);
    setText(Ctl::ScreenText, e.screen);
    setText(Ctl::Winding2Label, e.winding2Label);
    setText(Ctl::Winding2CaptionLabel, e.winding2Caption);
    setText(Ctl::Winding1Text, e.winding1Text);
    setText(Ctl::Winding1Label, e.winding1Label);
    setText(Ctl::SecLayerText, e.secLayers);
    setText(Ctl::SecStrandsText, e.secStrands);
    // 9 to 12: primary, options, wires
    setText(Ctl::PrimLayersText, e.primLayers);
    setText(Ctl::PrimStrandsText, e.primStrands);
    setOption(e.demagOne ? Ctl::DemagOneOption : Ctl::DemagPrimaryOption);
    setChecked(Ctl::RequiredSupplyCheck, e.supply);
    if (e.supply) {
        setText(Ctl::SupplyText, e.supplyVoltage);
        setText(Ctl::SupplyNrOfLayersText, e.supplyLayers);
    }
    setChecked(Ctl::RequiredOutputsCheck, e.outputs);
    if (e.outputs) {
        setEntry(Ctl::NrOfOutputsCombo, e.outputsIndex);
        for (int i = 0; i <= e.outputsIndex; ++i)
            setText(Nth(Ctl::Output0, i), e.outputVoltages[static_cast<std::size_t>(i)]);
        setText(Ctl::OutputNrOfLayersText, e.outputLayers);
    }
    const bool foil = !e.wire;
    setText(foil ? Ctl::FoilText : Ctl::SecondaryWireDiamCombo, e.secondary);
    for (int i = 0; i < 3; ++i)
        setText(Nth(Ctl::WireDiam1, i), e.wireDiams[static_cast<std::size_t>(i)]);
    setText(Ctl::DemagWireDiamCombo, e.demagDiam);
    restoring_ = false;

    // Everything passes the checks the same entries get when typed, each
    // where the wizard makes it: the frequency first, before the HK41 pair
    // is computed for it; the flux once the turns are known; the wires once
    // their largest diameters are.
    silent_ = true;
    CheckDataSet1();
    CheckDataSet3();
    CheckDataSet4();
    CheckDataSet5();

    // 4, 5, 8: fit exponents, core data, turns and the captions of step 2
    UpdateFitExponents(num(Ctl::Input0));
    ReadCoreParameters();
    d.Vi = num(Ctl::Input1);
    d.Vo = num(Ctl::Input2);
    const bool stepUp = d.Vo > d.Vi;
    setText(Ctl::Winding1Label, stepUp ? "Primary winding turns:" : "Secondary winding turns:");
    setText(Ctl::Winding2CaptionLabel,
            stepUp ? "Secondary winding turns:" : "Primary winding turns:");
    setText(Ctl::Winding1Frame, stepUp ? "Primary winding data" : "Secondary winding data");
    setText(Ctl::Winding2Frame, stepUp ? "Secondary winding data" : "Primary winding data");
    const std::int32_t boxTurns = CLng(num(Ctl::Winding1Text));
    const std::int32_t labelTurns = CLng(Val(f.text(Ctl::Winding2Label)));
    d.N1 = stepUp ? boxTurns : labelTurns;
    d.N2 = stepUp ? labelTurns : boxTurns;
    // Step 3 refuses a winding without turns.
    if (d.N1 < 1 || d.N2 < 1)
        throw RestoreRefused("a winding without turns");
    d.Bpeakused = CalcB();
    checkTurnLaws(stepUp);
    // The flux box shows the flux the turns give, as step 3 wrote it; turns
    // edited at step 3 may have taken it above the maximum step 2 allows.
    if (f.text(Ctl::FluxText) != Format(d.Bpeakused, "#0.0#"))
        checkTypedMaximumFlux(stepUp);
    checkInsulation();
    // The secondary's captions and strands as step 2 leaves them.
    setText(Ctl::SecondaryLayerLabel, foil ? "Foil layers:" : "Secondary layers:");
    enable(Ctl::SecStrandsText, !foil);

    // 13: flux
    d.Bpeakopt = CalcBpeakOpt(SelectLossBand());
    d.StepResults[0] = d.Bpeakopt;
    setText(Ctl::FluxLabel, "Peak flux density:" + kCR +
                                "(max.:" + CaptionNumber(1000 * grade().bsatLimit) +
                                ", opt:" + CaptionNumber(d.Bpeakopt) + ")");
    // 14 to 16: primary and secondary sizes
    CalcPrimDiameters();
    showPrimaryOccupation();
    show(Ctl::FoilText, foil);
    show(Ctl::SecondaryWireDiamCombo, !foil);
    if (foil) {
        CalcFoilThickness();
        setText(Ctl::SecFoilDiamLabel,
                "Foil thickness:" + kCR + " (opt =" + CaptionNumber(d.SecOptdiam) + ")");
    } else {
        CalcSecDiameters();
        setText(Ctl::SecFoilDiamLabel, "Sec. windings: (max=" + CaptionNumber(d.SecMaxdiam) +
                                           ", opt.=" + CaptionNumber(d.SecOptdiam) + ")");
        showSecondaryOccupation();
    }
    setText(Ctl::PrimDiamLabel, "Prim. windings: (max=" + CaptionNumber(d.PrimMaxdiam) +
                                    ", opt.=" + CaptionNumber(d.PrimOptdiam) + ")");
    // 17 to 20: the small windings and the demagnetising winding
    const double small = CalcAuxOptdiam();
    d.StepResults[2] = small;
    if (e.supply) {
        CalcSupplyMaxdiam();
        setText(Ctl::SupplyLabel, "Supply voltage: (max=" + CaptionNumber(d.SupplyMaxdiam) +
                                      ", opt.=" + CaptionNumber(small) + ")");
    } else {
        setText(Ctl::SupplyLabel, "Supply voltage:");
    }
    if (e.outputs) {
        CalcAuxMaxdiam();
        setText(Ctl::AuxOutputsLabel, "Aux. outputs: (max=" + CaptionNumber(d.AuxMaxdiam) +
                                          ", opt.=" + CaptionNumber(small) + ")");
    } else {
        setText(Ctl::AuxOutputsLabel, "Aux. outputs:");
    }
    CheckDataSet6();
    // Step 6 refuses a primary wire that leaves the demagnetising wire no room.
    if (demagPitch() <= 0)
        throw RestoreRefused("no room for the demagnetization winding");
    CalcDemagMaxdiam();
    setText(Ctl::DemagWireDiamLabel, "Demag. wire:" + kCR +
                                         " (max=" + CaptionNumber(RoundHalfUp(d.DemagMaxdiam, 3)) +
                                         ", opt=" + CaptionNumber(RoundHalfUp(small, 3)) + ")");
    CheckDataSet7();
    silent_ = false;
}

void ForwardWizard::replayLastStep(const FwdEntries& e) {
    ForwardDesign& d = s_.design;
    // 21 to 23: resistances and losses, the last step, the sheet
    CalcPrimRac();
    CalcSecRac();
    CalcAllowedPower();
    CalcCoreLossDesign();
    s_.step = 7;
    s_.sheetCaption =
        "Forward transformer winding design:  " +
        (e.standard ? catalogue::readCoreSize(*s_.coreSizeSet).size : std::string("Custom Core"));
    showResultSheet();
    if (!IsFinite(d))
        throw NumericError("a design value is not a finite number");
}

} // namespace kelmora::forward
