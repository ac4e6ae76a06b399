// Between two presses of "&Continue": the Enter chains, the recomputing of
// turns, diameters and occupations while the primary and secondary frames
// are edited, the supply and auxiliary-output inputs, and the foil box.
#include "tools/flyback/flyback_texts.h"
#include "tools/flyback/flyback_wizard.h"

#include "common/numbers/leading_number.h"
#include "common/numbers/number_text.h"

namespace kelmora::flyback {

void FlybackWizard::connectHandlers() {
    form::FormState& f = form_;
    // Wraps a handler in guardedRun, so a throw inside it ends in that run's handling instead of
    // leaving the handler. The click handlers for the choosers are not wrapped.
    const auto guardedHandler = [this](std::function<void()> work) {
        return [this, work] { guardedRun(work); };
    };
    f.onClick("Continue_button", guardedHandler([this] { onContinue(); }));
    f.onClick("Reenter_button", [this] { onReenter(); });
    f.onClick("Datasheet_button", [this] { openDatasheet(); });
    f.onClick("Corefamily_combo", [this] { chooseFamily(); });
    f.onClick("Coretype_list", [this] { chooseSize(); });
    f.onClick("Ferite_combo", [this] { chooseGrade(); });
    f.onClick("Existing_option", [this] { chooseStandard(); });
    f.onClick("Custom_option", [this] { chooseCustom(); });
    // Choosing wire clears the foil box and disables it, so no foil thickness is left behind for a
    // wire design.
    f.onClick("foil_option", [this] { form_.setEnabled("foil_text", true); });
    f.onClick("wire_option", [this] {
        form_.setText("foil_text", "");
        form_.setEnabled("foil_text", false);
    });
    f.onClick("RequiredSupply_check", [this] { supplyTicked(); });
    f.onClick("RequiredOutputs_check", [this] { outputsTicked(); });
    f.onClick("NrOfOutputs_combo", [this] {
        const int i = form_.index("NrOfOutputs_combo");
        // Index -1 means no choice, and then nothing is shown. Otherwise index i shows i + 1
        // outputs.
        if (i >= 0)
            showOutputs(i + 1);
    });
    f.onChange("NrOfOutputs_combo", guardedHandler([this] { outputsTyped(); }));

    // The turns box recomputes as it is typed into and again on Enter. Only the Enter version
    // moves the focus.
    f.onChange("PrimWindings_text", guardedHandler([this] { primaryWithTurns(false); }));
    f.onEnter("PrimWindings_text", guardedHandler([this] { primaryWithTurns(true); }));
    for (const char* box : {"PrimLayers_text", "PrimStrands_text"}) {
        f.onChange(box, guardedHandler([this, box] { primaryWithoutTurns(box, false); }));
        f.onEnter(box, guardedHandler([this, box] { primaryWithoutTurns(box, true); }));
    }
    for (const char* box : {"SecLayer_text", "SecStrands_text"})
        f.onChange(box, guardedHandler([this, box] { secondaryChanged(box); }));

    // Every input control gets the Enter chain except the three primary boxes, whose Enter
    // handlers move the focus themselves. The secondary boxes get both their change handler and
    // the chain.
    for (const std::string& name : f.names()) {
        const form::Kind kind = f.control(name).kind;
        const bool input = kind == form::Kind::TextBox || kind == form::Kind::ComboBox ||
                           kind == form::Kind::ListBox || kind == form::Kind::Option ||
                           kind == form::Kind::CheckBox;
        if (input && name != "PrimWindings_text" && name != "PrimLayers_text" &&
            name != "PrimStrands_text")
            f.onEnter(name, [this, name] { enterNext(name); });
    }
}

void FlybackWizard::enterNext(const std::string& from) {
    const form::FormState& f = form_;
    const bool custom = f.checked("Custom_option");
    const bool supply = f.checked("RequiredSupply_check");
    const bool outputs = f.checked("RequiredOutputs_check");
    std::string next;
    if (from.rfind("input_text_", 0) == 0) {
        // 11 is the length of the "input_text_" prefix. input_text_0 to input_text_7 pass to the
        // next box, and input_text_8 passes to the grade combo.
        const int i = std::stoi(from.substr(11));
        next = i < 8 ? indexed("input_text", i + 1) : "Ferite_combo";
    } else if (from == "Ferite_combo") {
        // With a custom core there is no family to choose, so the focus stays on the grade.
        next = custom ? "" : "Corefamily_combo";
    } else if (from == "Corefamily_combo") {
        next = "Coretype_list";
    } else if (from == "Coretype_list") {
        next = "Existing_option";
    } else if (from == "Existing_option" || from == "Custom_option") {
        // Enter on an option goes to whichever option of the next pair is checked.
        next = f.checked("IEC_option") ? "IEC_option" : "Full_option";
    } else if (from == "Full_option" || from == "IEC_option") {
        next = f.checked("wire_option") ? "wire_option" : "foil_option";
    } else if (from == "wire_option" || from == "foil_option") {
        next = f.checked("Simple_option") ? "Simple_option" : "Split_option";
    } else if (from == "Simple_option" || from == "Split_option") {
        next = custom ? "CustomInput_text_0" : "Continue_button";
    } else if (from.rfind("CustomInput_text_", 0) == 0) {
        // 17 is the length of the "CustomInput_text_" prefix. The seventh box (index 6) goes to
        // Continue.
        const int i = std::stoi(from.substr(17));
        next = i < 6 ? indexed("CustomInput_text", i + 1) : "Continue_button";
    } else if (from == "Flux_text") {
        next = "Interleaving_text";
    } else if (from == "Interleaving_text") {
        next = "Screen_text";
    } else if (from == "Screen_text" || from == "SecStrands_text" ||
               from == "OutputNrOfLayers_text" || from == "WireDiameter_combo_3" ||
               from == "Airgap_text") {
        next = "Continue_button";
    } else if (from == "SecLayer_text") {
        // When the strands box is disabled, the focus stays where it is.
        next = f.enabled("SecStrands_text") ? "SecStrands_text" : "";
    } else if (from == "RequiredSupply_check") {
        next = "RequiredOutputs_check";
    } else if (from == "RequiredOutputs_check") {
        next = supply ? "Supply_text" : outputs ? "Output_text_0" : "Continue_button";
    } else if (from == "Supply_text") {
        next = "SupplyNrOfLayers_text";
    } else if (from == "SupplyNrOfLayers_text") {
        next = outputs ? "NrOfOutputs_combo" : "Continue_button";
    } else if (from == "NrOfOutputs_combo") {
        next = "Output_text_0";
    } else if (from.rfind("Output_text_", 0) == 0) {
        // 12 is the length of the "Output_text_" prefix. With combo index 1 (two outputs),
        // Output_text_0 leads to Output_text_1, and Output_text_1 leads to the layers box.
        const int i = std::stoi(from.substr(12));
        next = i < f.index("NrOfOutputs_combo") ? indexed("Output_text", i + 1)
                                                : "OutputNrOfLayers_text";
    } else if (from == "PrimaryWireDiameter_combo") {
        next = f.checked("foil_option") ? "foil_text" : "WireDiameter_combo_1";
    } else if (from == "foil_text" || from == "WireDiameter_combo_1") {
        next = supply    ? "WireDiameter_combo_2"
               : outputs ? "WireDiameter_combo_3"
                         : "Continue_button";
    } else if (from == "WireDiameter_combo_2") {
        next = outputs ? "WireDiameter_combo_3" : "Continue_button";
    }
    // An empty target leaves the focus unchanged.
    if (!next.empty())
        form_.setFocus(next);
}

void FlybackWizard::primaryWithTurns(bool enter) {
    if (replaying_)
        return;
    // While typing, the handler reacts only to a positive number of turns, so clearing the box or
    // typing 0 does not start the check. Enter always checks.
    if (!enter && !(Val(form_.text("PrimWindings_text")) > 0))
        return;
    // If the check fails, Enter keeps the focus in the turns box so it can be corrected.
    if (!CheckCurrentDataSet()) {
        if (enter)
            form_.setFocus("PrimWindings_text");
        return;
    }
    // N2 is computed from N1 rounded to the nearest whole number (halves to even). It is written
    // to the label that entries() later stores as the secondary turns.
    const double n2 = design_.CalcSecTurns(inputs(), WholeCount(inputs().n1));
    form_.setText("secondaryWinding_label", PlainTrimmed(n2));
    const FlybackInputs in = inputs();
    design_.CalcPrimDiameters(in);
    form_.setText(
        "PrimOccupation_label",
        occupationText("primary", design_.CalcOccupation(in, in.primLayers, in.primStrands, 1)));
    if (enter)
        form_.setFocus("PrimLayers_text");
}

void FlybackWizard::primaryWithoutTurns(const std::string& box, bool enter) {
    // Recomputes only at step 3, where the primary frame can be edited, and never during a replay.
    if (replaying_ || step_ != 3)
        return;
    if (!enter && !(Val(form_.text(box)) > 0))
        return;
    const bool layers = box == "PrimLayers_text";
    if (!CheckCurrentDataSet()) {
        if (enter)
            form_.setFocus(box);
        return;
    }
    // Enter on layers moves on to strands before the diameters are computed. Enter on strands goes
    // to Continue only after the occupation is shown.
    if (enter && layers)
        form_.setFocus("PrimStrands_text");
    const FlybackInputs in = inputs();
    design_.CalcPrimDiameters(in);
    form_.setText(
        "PrimOccupation_label",
        occupationText("primary", design_.CalcOccupation(in, in.primLayers, in.primStrands, 1)));
    if (enter && !layers)
        form_.setFocus("Continue_button");
}

void FlybackWizard::secondaryChanged(const std::string& box) {
    // Recomputes only at step 4, for a wire secondary, and only when the changed box holds a
    // positive number.
    if (replaying_ || step_ != 4 || form_.checked("foil_option") || !(Val(form_.text(box)) > 0))
        return;
    if (!CheckCurrentDataSet())
        return;
    const FlybackInputs in = inputs();
    design_.CalcSecDiameters(in);
    form_.setText(
        "SecOccupation_label",
        occupationText("secondary", design_.CalcOccupation(in, in.secLayers, in.secStrands, 2)));
}

// count runs from 1 to 3, and the first output is always shown. Output k is shown when k < count.
// For example, count 2 shows outputs 0 and 1, then hides and clears output 2 so that no stale
// voltage remains.
void FlybackWizard::showOutputs(int count) {
    form_.setVisible("Output_text_0", true);
    for (int k = 1; k <= 2; ++k) {
        const bool shown = k < count;
        form_.setVisible(indexed("Output_text", k), shown);
        if (!shown)
            form_.setText(indexed("Output_text", k), "");
        form_.setVisible(indexed("Output_label", k), shown);
        form_.setVisible(indexed("OutputUnit_label", k), shown);
    }
}

void FlybackWizard::outputsTyped() {
    // Val reads the leading number of the typed text. Above 3 is refused with a message. Only
    // exactly 1, 2 or 3 takes effect, so values such as 0 or 2.5 are ignored.
    const double n = Val(form_.text("NrOfOutputs_combo"));
    if (n > 3) {
        show({QStringLiteral("Number of outputs cannot exceed 3."),
              platform::Buttons::Ok,
              platform::Icon::Critical,
              {}});
        return;
    }
    if (n == 1 || n == 2 || n == 3) {
        showOutputs(static_cast<int>(n));
        // The count typed is the count chosen: the check, the accessors and
        // the auxiliary maximum all count the outputs by the list's choice.
        // Choosing it keeps what was typed ("02" stays "02", not the entry "2").
        const std::string typed = form_.text("NrOfOutputs_combo");
        // Choosing the index replaces the box text with the list entry. Writing the typed text
        // back keeps exactly what was typed.
        form_.setIndex("NrOfOutputs_combo", static_cast<int>(n) - 1);
        form_.setText("NrOfOutputs_combo", typed);
    }
}

void FlybackWizard::supplyTicked() {
    const bool on = form_.checked("RequiredSupply_check");
    form_.setEnabled("WireDiameter_combo_2", on);
    // Unticking clears the supply voltage and layers, so no supply values are left behind.
    if (!on) {
        form_.setText("Supply_text", "");
        form_.setText("SupplyNrOfLayers_text", "");
    }
    for (const char* c : {"Supply_text", "SupplyNrOfLayers_text", "IntSup_label_0",
                          "IntSup_label_1", "IntsupUnit_label"})
        form_.setVisible(c, on);
}

void FlybackWizard::outputsTicked() {
    if (form_.checked("RequiredOutputs_check")) {
        // Ticking starts at the first entry, one output. Unticking sets index -1 and clears all
        // three voltages and the layers.
        form_.setIndex("NrOfOutputs_combo", 0);
        form_.setEnabled("WireDiameter_combo_3", true);
        for (const char* c :
             {"NrOfOutputs_combo", "NrOfOutputs_label", "Output_text_0", "Output_label_0",
              "OutputUnit_label_0", "OutputNrOfLayers_text", "OutputNrOfLayers_label"})
            form_.setVisible(c, true);
        return;
    }
    form_.setIndex("NrOfOutputs_combo", -1);
    for (int k = 0; k < 3; ++k) {
        form_.setVisible(indexed("Output_text", k), false);
        form_.setText(indexed("Output_text", k), "");
        form_.setVisible(indexed("Output_label", k), false);
        form_.setVisible(indexed("OutputUnit_label", k), false);
    }
    form_.setVisible("NrOfOutputs_combo", false);
    form_.setVisible("NrOfOutputs_label", false);
    form_.setText("OutputNrOfLayers_text", "");
    form_.setVisible("OutputNrOfLayers_text", false);
    form_.setVisible("OutputNrOfLayers_label", false);
    form_.setEnabled("WireDiameter_combo_3", false);
}

} // namespace kelmora::flyback
