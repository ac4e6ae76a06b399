// The wizard's controls and defaults, its load step, the catalogue selection
// (grade, family, size, standard or custom core) and the reading of its entries.
#include "tools/flyback/flyback_wizard.h"
#include "tools/flyback/flyback_texts.h"

#include "catalogue/layout.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/numeric_error.h"
#include "models/fit_exponents.h"
#include "models/update_fit_exponents.h"

namespace kelmora::flyback {

using form::Kind;

// The controls and their defaults are built before the handlers are connected.
FlybackWizard::FlybackWizard(catalogue::Catalogue& catalogue) : catalogue_(catalogue) {
    buildControls();
    connectHandlers();
}

void FlybackWizard::setHooks(WizardHooks hooks) {
    hooks_ = std::move(hooks);
}

platform::Answer FlybackWizard::show(const platform::Message& m) const {
    // With no show hook set, the message goes straight to the platform message box; with one, the
    // hook's answer is returned instead.
    return hooks_.show ? hooks_.show(m) : platform::showMessage(m.text, m.buttons, m.icon, m.title);
}

void FlybackWizard::buildControls() {
    form::FormState& f = form_;
    // The seven frames of the seven steps, in step order; the controls added below name one of
    // them as their parent.
    const char* const frames[] = {"Transformerdata_frame", "Flux_frame",   "PrimWindingdata_frame",
                                  "SecWindingdata_frame",  "Option_frame", "Wiredata_frame",
                                  "Airgap_frame"};
    for (const char* frame : frames)
        f.add(frame, Kind::Frame).visible = frame == frames[0];

    const char* td = "Transformerdata_frame";
    // Defaults for input_text_0 to input_text_8, which inputs() reads as frequency, input voltage,
    // output voltage, output drop, input drop, duty, ambient temperature, temperature rise and
    // creepage. So duty starts at 0.4, ambient at 60 and rise at 40, while the first three start
    // empty.
    const char* const defaults[9] = {"", "", "", "0", "0", "0.4", "60", "40", "0"};
    for (int i = 0; i < 9; ++i)
        f.add(indexed("input_text", i), Kind::TextBox, td).text = defaults[i];
    f.add("Ferite_combo", Kind::ComboBox, td);
    form::Control& families = f.add("Corefamily_combo", Kind::ComboBox, td);
    families.sorted = true;
    for (const char* family : kFlybackFamilies)
        families.items.emplace_back(family);
    f.add("Coretype_list", Kind::ListBox, td);
    // Each row is a frame and its two options. The first option is checked by default, so Existing
    // core, fully wound, wire secondary and the simple configuration are the starting choices.
    const char* const optionFrames[4][3] = {
        {"Core_frame", "Existing_option", "Custom_option"},
        {"WindingType_frame", "Full_option", "IEC_option"},
        {"SecWinding_frame", "wire_option", "foil_option"},
        {"Configuration_frame", "Simple_option", "Split_option"}};
    for (const auto& group : optionFrames) {
        f.add(group[0], Kind::Frame, td);
        f.add(group[1], Kind::Option, group[0]).checked = true;
        f.add(group[2], Kind::Option, group[0]);
    }
    // The captions follow the order in which coreValues() reads the boxes. Box 3 (Bcf) is also the
    // one breadthLimit() reads for a custom core.
    const char* const customCaptions[7] = {"Ve:", "Ae:", "Acp:", "Bcf:", "hw:", "lav:", "bl:"};
    for (int i = 0; i < 7; ++i) {
        form::Control& caption = f.add(indexed("CustomInput_label", i), Kind::Label, td);
        caption.text = customCaptions[i];
        caption.visible = false;
        f.add(indexed("CustomInput_text", i), Kind::TextBox, td).visible = false;
    }

    f.add("Flux_text", Kind::TextBox, "Flux_frame");
    f.add("Interleaving_text", Kind::TextBox, "Flux_frame").text = "0";
    f.add("Screen_text", Kind::TextBox, "Flux_frame").text = "0";
    f.add("flux_label", Kind::Label, "Flux_frame").text = "(Max:)";

    const char* pf = "PrimWindingdata_frame";
    f.add("PrimWindings_text", Kind::TextBox, pf);
    f.add("PrimLayers_text", Kind::TextBox, pf).text = "1";
    f.add("PrimStrands_text", Kind::TextBox, pf).text = "1";
    f.add("secondaryWinding_label", Kind::Label, pf);
    f.add("PrimOccupation_label", Kind::Label, pf);

    const char* sf = "SecWindingdata_frame";
    f.add("SecondaryLayer_label", Kind::Label, sf).text = "Number of sec. layers:";
    f.add("SecLayer_text", Kind::TextBox, sf);
    f.add("SecStrands_text", Kind::TextBox, sf).text = "1";
    f.add("SecOccupation_label", Kind::Label, sf);

    const char* of = "Option_frame";
    f.add("RequiredSupply_check", Kind::CheckBox, of);
    f.add("RequiredOutputs_check", Kind::CheckBox, of);
    // The captions of the supply and output rows, hidden until their check box is ticked.
    const auto hiddenCaption = [&f, of](const std::string& name, const std::string& text) {
        form::Control& caption = f.add(name, Kind::Label, of);
        caption.text = text;
        caption.visible = false;
    };
    hiddenCaption("IntSup_label_0", "Minimum supply voltage:");
    f.add("Supply_text", Kind::TextBox, of).visible = false;
    hiddenCaption("IntsupUnit_label", "V");
    hiddenCaption("IntSup_label_1", "Number of supply layers:");
    form::Control& supplyLayers = f.add("SupplyNrOfLayers_text", Kind::TextBox, of);
    supplyLayers.text = "1";
    supplyLayers.visible = false;
    hiddenCaption("NrOfOutputs_label", "Number of outputs:");
    form::Control& count = f.add("NrOfOutputs_combo", Kind::ComboBox, of);
    count.editable = true;
    // The three items give index 0 to 2, which inputs() turns into an output count of 1 to 3 by
    // adding one.
    count.items = {"1", "2", "3"};
    count.visible = false;
    for (int i = 0; i < 3; ++i) {
        hiddenCaption(indexed("Output_label", i), "Output(" + std::to_string(i + 1) + "):");
        f.add(indexed("Output_text", i), Kind::TextBox, of).visible = false;
        hiddenCaption(indexed("OutputUnit_label", i), "V");
    }
    hiddenCaption("OutputNrOfLayers_label", "Number of output layers:");
    form::Control& outputLayers = f.add("OutputNrOfLayers_text", Kind::TextBox, of);
    outputLayers.text = "1";
    outputLayers.visible = false;

    const char* wf = "Wiredata_frame";
    f.add("PrimDiam_label", Kind::Label, wf).text = "Prim. windings:";
    form::Control& prim = f.add("PrimaryWireDiameter_combo", Kind::ComboBox, wf);
    prim.editable = true;
    prim.sorted = true;
    f.add("SecFoilDiam_label", Kind::Label, wf).text = "Sec. windings:";
    form::Control& foil = f.add("foil_text", Kind::TextBox, wf);
    foil.visible = false;
    foil.enabled = false;
    f.add("supply_label", Kind::Label, wf).text = "Supply voltage:";
    f.add("auxoutputs_label", Kind::Label, wf).text = "Aux. outputs:";
    // These combos are numbered 1 to 3, not from 0. Combo 1, the secondary wire, starts hidden;
    // combos 2 and 3, the supply and aux wires, start at 0.1 and disabled.
    for (int i = 1; i <= 3; ++i) {
        form::Control& combo = f.add(indexed("WireDiameter_combo", i), Kind::ComboBox, wf);
        combo.editable = true;
        combo.sorted = true;
        if (i == 1) {
            combo.visible = false;
        } else {
            combo.text = "0.1";
            combo.enabled = false;
        }
    }

    f.add("Airgap_label", Kind::Label, "Airgap_frame").text = "Airgap length:";
    f.add("Airgap_text", Kind::TextBox, "Airgap_frame");

    f.add("Continue_button", Kind::Button);
    f.add("Reenter_button", Kind::Button);
    f.add("Datasheet_button", Kind::Button);
}

// Only the outermost call takes a snapshot. A nested call runs its work directly, so a
// NumericError raised inside it reaches the outer catch, which rolls back to the state before the
// whole outer work.
void FlybackWizard::guardedRun(const std::function<void()>& work) {
    if (guardDepth_ > 0) {
        work();
        return;
    }
    // Snapshot of everything the work may change: the form's values, the design state and grade,
    // the step, auxOptdiam_ and whether a design exists.
    const auto values = form_.values();
    const FlybackDesignState state = design_.state();
    const GradeData grade = design_.grade();
    const int step = step_;
    const double auxOpt = auxOptdiam_;
    const bool had = hasDesign_;
    try {
        // Lowered again however the work ends: an error of another kind that
        // passes through must not leave every later handler unguarded.
        ++guardDepth_;
        struct Lower {
            int& depth;
            ~Lower() { --depth; }
        } lower{guardDepth_};
        work();
    } catch (const NumericError&) {
        form_.restore(values);
        design_.state() = state;
        design_.setGrade(grade);
        step_ = step;
        auxOptdiam_ = auxOpt;
        hasDesign_ = had;
        show({platform::kCalculationError, platform::Buttons::Ok, platform::Icon::Critical,
              platform::kCalculationErrorTitle});
    }
}

void FlybackWizard::load() {
    materials_ = catalogue_.openTable(catalogue::kMaterials);
    // Only records whose second field is "power" are listed as grades, under the name in their
    // first field.
    for (materials_->moveFirst(); !materials_->eof(); materials_->moveNext())
        if (materials_->field(1).toText() == "power")
            form_.addItem("Ferite_combo", materials_->field(0).toText());
    // The cursor is rewound once the grade list is filled.
    materials_->moveFirst();
    catalogue::RecordSet wires = catalogue_.openTable(catalogue::kWires);
    std::vector<std::string> diameters;
    for (wires.moveFirst(); !wires.eof(); wires.moveNext())
        diameters.push_back(wires.field("dcu").toText());
    for (const char* list : {"WireDiameter_combo_1", "WireDiameter_combo_2", "WireDiameter_combo_3",
                             "PrimaryWireDiameter_combo"})
        form_.addItems(list, diameters);
    // Step 1 begins only once the catalogue lists are filled.
    step_ = 1;
}

void FlybackWizard::chooseFamily() {
    const int i = form_.index("Corefamily_combo");
    form_.clearItems("Coretype_list");
    // A valid family index is 0 to 14, so an index of -1, from no selection or from chooseCustom,
    // clears the size table.
    if (i < 0 || i >= 15) {
        // No family: the custom core never reads the size list.
        sizes_.reset();
        sizeTable_.clear();
        return;
    }
    // The size table is named after the family, for example family "X" opens "X cores". Its second
    // field gives the entries of the size list.
    sizeTable_ = std::string(kFlybackFamilies[i]) + " cores";
    sizes_ = catalogue_.openTable(sizeTable_);
    std::vector<std::string> sizes;
    for (sizes_->moveFirst(); !sizes_->eof(); sizes_->moveNext())
        sizes.push_back(sizes_->field(1).toText());
    form_.addItems("Coretype_list", sizes);
}

void FlybackWizard::chooseSize() {
    // Without an open size table or a chosen size, the size cursor is left where it is.
    if (!sizes_ || form_.index("Coretype_list") < 0)
        return;
    sizes_->findFirst("Size", form_.text("Coretype_list"));
}

void FlybackWizard::chooseGrade() {
    // With no grade selected, the material cursor stays where it was.
    if (form_.index("Ferite_combo") < 0)
        return;
    materials_->moveFirst();
    materials_->findFirst("Matname", form_.text("Ferite_combo"));
}

void FlybackWizard::chooseStandard() {
    // Switching back to a standard core re-enables the catalogue lists and hides the custom boxes.
    // Their texts are kept until chooseCustom empties them.
    form_.setEnabled("Corefamily_combo", true);
    form_.setEnabled("Coretype_list", true);
    for (int i = 0; i < 7; ++i) {
        form_.setVisible(indexed("CustomInput_label", i), false);
        form_.setVisible(indexed("CustomInput_text", i), false);
    }
}

void FlybackWizard::chooseCustom() {
    // A custom core clears both catalogue selections. chooseFamily() then sees index -1 whenever
    // it runs, and standard-core readers see no current size.
    form_.setIndex("Corefamily_combo", -1);
    form_.setIndex("Coretype_list", -1);
    form_.setEnabled("Corefamily_combo", false);
    form_.setEnabled("Coretype_list", false);
    for (int i = 0; i < 7; ++i) {
        form_.setVisible(indexed("CustomInput_label", i), true);
        form_.setVisible(indexed("CustomInput_text", i), true);
        form_.setText(indexed("CustomInput_text", i), "");
    }
    form_.setFocus("CustomInput_text_0");
}

void FlybackWizard::openDatasheet() {
    // Needs an open size table, a chosen size and a current record. The datasheet reference comes
    // from field 14 of that record and goes only to the hook; without a hook nothing happens.
    if (!sizes_ || form_.index("Coretype_list") < 0 || !sizes_->hasCurrent())
        return;
    if (hooks_.openDatasheet)
        hooks_.openDatasheet(QString::fromStdString(sizes_->field(14).toText()));
}

void FlybackWizard::refreshGrade() {
    // Without a current material record, the grade in the design is left unchanged.
    if (!materials_ || !materials_->hasCurrent())
        return;
    const catalogue::MaterialRecord m = catalogue::readMaterial(*materials_);
    GradeData g{m.matname, m.muInitial, models::LossFitOf(m)};
    // Checking a record writes nothing: HK41 takes its pair for the
    // frequency in memory, as the rewrite would store it.
    if (dryRun_ && g.name == models::kFrequencyDependentGrade)
        models::ApplyFitExponents(g.fit, models::Hk41FitExponents(Val(form_.text("input_text_0"))));
    design_.setGrade(std::move(g));
}

CoreValues FlybackWizard::coreValues() const {
    // A custom core is read box by box in the order Ve, Ae, Acp, Bcf, hw, lav, bl. A box that Val
    // cannot read throws NumericError, as does a standard core with no current size. Under
    // guardedRun either one becomes the calculation error with the state rolled back.
    if (form_.checked("Custom_option")) {
        double v[7];
        for (int i = 0; i < 7; ++i)
            v[i] = Val(form_.text(indexed("CustomInput_text", i)));
        return {v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
    }
    if (!sizes_ || !sizes_->hasCurrent())
        throw NumericError("No core size is chosen");
    const catalogue::CoreSizeRecord r = catalogue::readCoreSize(*sizes_);
    return {r.veff, r.ae, r.amin, r.bcf, r.hw, r.lav, r.bl};
}

double FlybackWizard::breadthLimit() const {
    // Unlike coreValues(), this never throws for a missing standard size: it gives 0 instead.
    if (form_.checked("Custom_option"))
        return Val(form_.text("CustomInput_text_3"));
    return sizes_ && sizes_->hasCurrent() ? catalogue::readCoreSize(*sizes_).bcf : 0;
}

FlybackInputs FlybackWizard::inputs() const {
    // A box the steps reach later can still hold the text of a design before
    // "Re-enter data", a number beyond a double too, in a frame that is
    // hidden now. No work of the steps before reads it (each box is given the
    // first step whose work reads it; a step that needs a box of the next one
    // writes it first), and the check of its own step reads its text again
    // and stops there with the calculation error; here it reads 0, so that
    // it never stops the steps before it.
    const auto v = [this](const std::string& name, int step) {
        // The step rule works like this. On step 3 a bad PrimWindings_text (step 3) rethrows,
        // while a bad Airgap_text (step 7) reads as 0.
        try {
            return Val(form_.text(name));
        } catch (const NumericError&) {
            if (step <= step_)
                throw;
            return 0.0;
        }
    };
    FlybackInputs in;
    in.fKHz = v("input_text_0", 1);
    in.vi = v("input_text_1", 1);
    in.vo = v("input_text_2", 1);
    in.vodrop = v("input_text_3", 1);
    in.vidrop = v("input_text_4", 1);
    in.duty = v("input_text_5", 1);
    in.tAmb = v("input_text_6", 1);
    in.dTMax = v("input_text_7", 1);
    in.creepage = v("input_text_8", 1);
    // The option pairs become flags: fully wound or IEC, foil or wire, and one section for Simple
    // or two for Split.
    in.fullyWound = form_.checked("Full_option");
    in.foil = form_.checked("foil_option");
    in.sections = form_.checked("Simple_option") ? 1 : 2;
    in.flux = v("Flux_text", 2);
    in.interleave = v("Interleaving_text", 2);
    in.screen = v("Screen_text", 2);
    in.n1 = v("PrimWindings_text", 3);
    // Step 2 shows the primary's occupation with the layers and strands.
    in.primLayers = v("PrimLayers_text", 2);
    in.primStrands = v("PrimStrands_text", 2);
    // The secondary turns are read from the text of a label, not from an entry box.
    in.n2 = v("secondaryWinding_label", 3);
    in.secLayers = v("SecLayer_text", 4);
    in.secStrands = v("SecStrands_text", 4);
    in.supply = form_.checked("RequiredSupply_check");
    in.supplyV = v("Supply_text", 5);
    in.supplyLayers = v("SupplyNrOfLayers_text", 5);
    in.outputs = form_.checked("RequiredOutputs_check");
    // With no selection the index is -1, so the output count is 0.
    in.outputCount = form_.index("NrOfOutputs_combo") + 1;
    for (int i = 0; i < 3; ++i)
        in.outputV[static_cast<std::size_t>(i)] = v(indexed("Output_text", i), 5);
    in.outputLayers = v("OutputNrOfLayers_text", 5);
    in.primWire = v("PrimaryWireDiameter_combo", 6);
    in.secWire = v("WireDiameter_combo_1", 6);
    in.foilT = v("foil_text", 6);
    in.supplyWire = v("WireDiameter_combo_2", 6);
    in.auxWire = v("WireDiameter_combo_3", 6);
    in.airgap = v("Airgap_text", 7);
    return in;
}

// A standard core is captioned with the size of its current record. With no current size, only the
// heading remains.
std::string FlybackWizard::ResultCaption() const {
    const std::string head = "Flyback transformer winding design:  ";
    if (form_.checked("Custom_option"))
        return head + "Custom core";
    return head + (sizes_ && sizes_->hasCurrent() ? catalogue::readCoreSize(*sizes_).size : "");
}

} // namespace kelmora::flyback
