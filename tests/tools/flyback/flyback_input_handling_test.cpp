// Guards the wizard's input handling: the Enter chain through every frame
// with its choices, the recomputing while typing (and its check's message on
// the keystroke that breaks a rule), the supply and output rows, the foil box,
// and a numeric error inside a handler, which leaves the window as it was.
#include "common/numbers/number_text.h"
#include "wizard_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace kelmora::flyback::test {
namespace {

// Each row gets a fresh fixture and its setup, then the fixture focuses `from` and presses Enter.
// The focus must move to `next`, or stay on `from` when `next` is empty.
TEST(FlybackInput, EnterChain) {
    struct Row {
        const char* from;
        std::function<void(WizardFixture&)> setup;
        const char* next; ///< "" when the focus stays
    };
    // Builds a setup that clicks one named control; the name pointer is captured by value and
    // points at a string literal.
    const auto click = [](const char* name) {
        return [name](WizardFixture& x) { x.form().click(name); };
    };
    const auto none = [](WizardFixture&) {};
    // Ticks the outputs box, then sets the count combo's index. Index 0 shows one output row and
    // index 2 shows three, as SupplyAndOutputRows checks.
    const auto outputs = [](int position) {
        return [position](WizardFixture& x) {
            x.form().click("RequiredOutputs_check");
            x.form().setIndex("NrOfOutputs_combo", position);
        };
    };
    // When one `from` appears on several rows, its next control depends on the options chosen.
    // RequiredOutputs_check leads to Continue_button with nothing ticked, to Supply_text once
    // supply is ticked, and to Output_text_0 once outputs are ticked. Output_text_0 leads to
    // OutputNrOfLayers_text with one output and to Output_text_1 with three.
    const Row rows[] = {
        {"input_text_0", none, "input_text_1"},
        {"input_text_7", none, "input_text_8"},
        {"input_text_8", none, "Ferite_combo"},
        {"Ferite_combo", none, "Corefamily_combo"},
        {"Ferite_combo", click("Custom_option"), ""},
        {"Corefamily_combo", none, "Coretype_list"},
        {"Coretype_list", none, "Existing_option"},
        {"Custom_option", none, "Full_option"},
        {"Existing_option", click("IEC_option"), "IEC_option"},
        {"IEC_option", none, "wire_option"},
        {"Full_option", click("foil_option"), "foil_option"},
        {"foil_option", none, "Simple_option"},
        {"wire_option", click("Split_option"), "Split_option"},
        {"Simple_option", none, "Continue_button"},
        {"Split_option", click("Custom_option"), "CustomInput_text_0"},
        {"CustomInput_text_5", none, "CustomInput_text_6"},
        {"CustomInput_text_6", none, "Continue_button"},
        {"Flux_text", none, "Interleaving_text"},
        {"Interleaving_text", none, "Screen_text"},
        {"Screen_text", none, "Continue_button"},
        {"SecLayer_text", none, "SecStrands_text"},
        {"SecLayer_text", [](WizardFixture& x) { x.form().setEnabled("SecStrands_text", false); },
         ""},
        {"SecStrands_text", none, "Continue_button"},
        {"RequiredSupply_check", none, "RequiredOutputs_check"},
        {"RequiredOutputs_check", none, "Continue_button"},
        {"RequiredOutputs_check", click("RequiredSupply_check"), "Supply_text"},
        {"RequiredOutputs_check", click("RequiredOutputs_check"), "Output_text_0"},
        {"Supply_text", none, "SupplyNrOfLayers_text"},
        {"SupplyNrOfLayers_text", none, "Continue_button"},
        {"SupplyNrOfLayers_text", outputs(0), "NrOfOutputs_combo"},
        {"NrOfOutputs_combo", none, "Output_text_0"},
        {"Output_text_0", outputs(0), "OutputNrOfLayers_text"},
        {"Output_text_0", outputs(2), "Output_text_1"},
        {"Output_text_1", outputs(2), "Output_text_2"},
        {"Output_text_2", outputs(2), "OutputNrOfLayers_text"},
        {"OutputNrOfLayers_text", none, "Continue_button"},
        {"PrimaryWireDiameter_combo", none, "WireDiameter_combo_1"},
        {"PrimaryWireDiameter_combo", click("foil_option"), "foil_text"},
        {"foil_text", none, "Continue_button"},
        {"WireDiameter_combo_1", click("RequiredSupply_check"), "WireDiameter_combo_2"},
        {"WireDiameter_combo_1", outputs(0), "WireDiameter_combo_3"},
        {"WireDiameter_combo_2", none, "Continue_button"},
        {"WireDiameter_combo_2", outputs(0), "WireDiameter_combo_3"},
        {"WireDiameter_combo_3", none, "Continue_button"},
        {"Airgap_text", none, "Continue_button"},
    };
    for (const Row& r : rows) {
        // A new fixture per row, so no setup, tick or focus carries into the next row.
        WizardFixture x;
        r.setup(x);
        x.form().setFocus(r.from);
        x.form().enter(r.from);
        // `*r.next` is false for an empty `next`, and the expected focus is then `from` itself.
        EXPECT_EQ(x.form().focus(), std::string(*r.next ? r.next : r.from)) << r.from;
    }
}

TEST(FlybackInput, PrimaryBoxesRecomputeAndCheckWhileTyping) {
    WizardFixture x;
    x.runTo(2);
    // Drops the messages from reaching step 2, so only those caused by the typing below are
    // compared.
    x.services.messages.clear();
    // Emptying a box is silent; 1.5 layers with "Simple" fail on the "5".
    x.type("PrimLayers_text", "");
    x.type("PrimLayers_text", "1");
    x.type("PrimLayers_text", "1.");
    EXPECT_TRUE(x.messages().isEmpty());
    x.type("PrimLayers_text", "1.5");
    EXPECT_EQ(x.messages(), QStringList{"The entered value for primary layers is not valid."});
    // The labels keep what the last passing change computed.
    EXPECT_EQ(x.text("PrimOccupation_label"),
              "The optimum wire diameter for the complete primary winding occupies  237 % of the "
              "available breadth.");
    // Enter in a failing box keeps the focus there; a passing one moves it on.
    x.form().setFocus("PrimLayers_text");
    x.form().enter("PrimLayers_text");
    EXPECT_EQ(x.form().focus(), "PrimLayers_text");
    // Two layers pass the check, so Enter moves on to strands, and Enter there moves on to
    // Continue_button.
    x.type("PrimLayers_text", "2");
    x.form().enter("PrimLayers_text");
    EXPECT_EQ(x.form().focus(), "PrimStrands_text");
    x.form().enter("PrimStrands_text");
    EXPECT_EQ(x.form().focus(), "Continue_button");
    // New turns give new secondary turns at once: 170/15.6955 → 11.
    x.type("PrimWindings_text", "170");
    EXPECT_EQ(x.text("secondaryWinding_label"), "11");
    x.form().enter("PrimWindings_text");
    // Enter on the turns box leads to the layers box, where the chain tested above begins.
    EXPECT_EQ(x.form().focus(), "PrimLayers_text");
}

// Here the primary layers and strands boxes neither recompute nor check. Typing 1.5 gives no
// message and leaves the occupation label unchanged, and Enter on strands keeps the focus there.
TEST(FlybackInput, PrimaryLayersAndStrandsOnlyAtStepThree) {
    WizardFixture x;
    x.runTo(3);
    const std::string before = x.text("PrimOccupation_label");
    x.services.messages.clear();
    x.type("PrimLayers_text", "1.5");
    x.form().setFocus("PrimStrands_text");
    x.form().enter("PrimStrands_text");
    EXPECT_EQ(x.form().focus(), "PrimStrands_text");
    EXPECT_TRUE(x.messages().isEmpty());
    EXPECT_EQ(x.text("PrimOccupation_label"), before);
}

TEST(FlybackInput, TurnsHandlerChecksTheCurrentStep) {
    WizardFixture x;
    x.runTo(3);
    // After Reenter, setting the AC input to 0 makes the turns handler fail its check. It reports
    // the zero input, and the secondary turns label keeps 5 instead of taking the value for 90
    // turns.
    x.wizard.Reenter();
    x.type("input_text_1", "0");
    x.services.messages.clear();
    x.type("PrimWindings_text", "90");
    EXPECT_EQ(x.messages(), QStringList{"The AC input has to be greater than zero"});
    EXPECT_EQ(x.text("secondaryWinding_label"), "5");
}

TEST(FlybackInput, SecondaryBoxesRecomputeOnlyForAWireAtStepFour) {
    WizardFixture foil;
    foil.form().click("foil_option");
    foil.runTo(3);
    // With foil chosen, typing secondary layers must leave the whole design state unchanged.
    const FlybackDesignState before = foil.wizard.design().state();
    foil.type("SecLayer_text", "6");
    EXPECT_EQ(foil.wizard.design().state(), before);

    WizardFixture wire;
    wire.runTo(3);
    wire.type("SecStrands_text", "2");
    // 1.1·(17.1·22/(5·2·100))^0.333 = 0.79432
    EXPECT_EQ(wire.wizard.design().state().SecOptdiam, 0.794);
}

TEST(FlybackInput, SupplyAndOutputRows) {
    WizardFixture x;
    x.runTo(4);
    form::FormState& f = x.form();
    // Ticking supply shows its box, enables the second wire combo and fills the supply layers with
    // "1". Unticking hides the row, empties the layers box and disables the combo again.
    f.click("RequiredSupply_check");
    EXPECT_TRUE(f.visible("Supply_text"));
    EXPECT_TRUE(f.enabled("WireDiameter_combo_2"));
    EXPECT_EQ(x.text("SupplyNrOfLayers_text"), "1");
    f.click("RequiredSupply_check");
    EXPECT_FALSE(f.visible("IntSup_label_1"));
    EXPECT_EQ(x.text("SupplyNrOfLayers_text"), "");
    EXPECT_FALSE(f.enabled("WireDiameter_combo_2"));

    f.click("RequiredOutputs_check");
    EXPECT_EQ(f.index("NrOfOutputs_combo"), 0);
    EXPECT_TRUE(f.visible("Output_text_0"));
    EXPECT_FALSE(f.visible("Output_text_1"));
    f.setIndex("NrOfOutputs_combo", 2);
    EXPECT_TRUE(f.visible("Output_text_2"));
    x.type("Output_text_1", "5");
    x.type("Output_text_2", "12");
    // Going back to one output hides the second row and also empties the third row's text.
    f.setIndex("NrOfOutputs_combo", 0);
    EXPECT_FALSE(f.visible("Output_text_1"));
    EXPECT_EQ(x.text("Output_text_2"), "");
    // A typed count of 4 is refused and changes nothing; a typed 2 is chosen.
    x.services.messages.clear();
    x.type("NrOfOutputs_combo", "4");
    EXPECT_EQ(x.messages(), QStringList{"Number of outputs cannot exceed 3."});
    EXPECT_EQ(f.index("NrOfOutputs_combo"), 0);
    EXPECT_FALSE(f.visible("Output_text_1"));
    x.type("NrOfOutputs_combo", "2");
    // The typed count is taken as the number of outputs, and the index is that count minus one:
    // "2" gives index 1.
    EXPECT_EQ(f.index("NrOfOutputs_combo"), 1);
    EXPECT_TRUE(f.visible("Output_text_1"));
    f.click("RequiredOutputs_check");
    // Unticking outputs leaves no entry chosen (index -1), hides the combo and empties the output
    // layers box.
    EXPECT_EQ(f.index("NrOfOutputs_combo"), -1);
    EXPECT_FALSE(f.visible("NrOfOutputs_combo"));
    EXPECT_EQ(x.text("OutputNrOfLayers_text"), "");
    EXPECT_FALSE(f.enabled("WireDiameter_combo_3"));
}

// A row the wizard shows on a tick or on "Custom" comes with its caption.
TEST(FlybackInput, ShownRowsHaveTheirCaptions) {
    WizardFixture x;
    x.runTo(4);
    form::FormState& f = x.form();
    // Supply, outputs and three outputs are all turned on, so every optional row and its unit
    // label are shown at once.
    f.click("RequiredSupply_check");
    f.click("RequiredOutputs_check");
    f.setIndex("NrOfOutputs_combo", 2);
    const std::pair<const char*, const char*> options[] = {
        {"IntSup_label_0", "Minimum supply voltage:"},
        {"IntsupUnit_label", "V"},
        {"IntSup_label_1", "Number of supply layers:"},
        {"NrOfOutputs_label", "Number of outputs:"},
        {"Output_label_0", "Output(1):"},
        {"Output_label_1", "Output(2):"},
        {"Output_label_2", "Output(3):"},
        {"OutputUnit_label_2", "V"},
        {"OutputNrOfLayers_label", "Number of output layers:"}};
    for (const auto& [name, caption] : options) {
        EXPECT_TRUE(f.visible(name)) << name;
        EXPECT_EQ(x.text(name), caption) << name;
    }

    WizardFixture custom;
    custom.form().click("Custom_option");
    // The seven custom core captions, in index order 0 to 6; other tests type the seven custom
    // values into the boxes in the same order.
    const char* const captions[7] = {"Ve:", "Ae:", "Acp:", "Bcf:", "hw:", "lav:", "bl:"};
    for (int i = 0; i < 7; ++i) {
        const std::string name = "CustomInput_label_" + std::to_string(i);
        EXPECT_TRUE(custom.form().visible(name)) << name;
        EXPECT_EQ(custom.text(name), captions[i]) << name;
    }
}

TEST(FlybackInput, WireAfterFoilEmptiesTheFoilBox) {
    WizardFixture x;
    x.form().click("foil_option");
    x.type("foil_text", "0.2");
    // Switching back to wire empties the foil box and disables it.
    x.form().click("wire_option");
    EXPECT_EQ(x.text("foil_text"), "");
    EXPECT_FALSE(x.form().enabled("foil_text"));
}

TEST(FlybackInput, NumericErrorInAHandlerLeavesTheWindowAsItWas) {
    WizardFixture x;
    x.runTo(2);
    // A snapshot of every control taken before the typing, so each one can be compared afterwards.
    const auto before = x.form().values();
    const FlybackDesignState design = x.wizard.design().state();
    x.services.messages.clear();
    // 400000 turns pass the check, but no 16-bit whole count holds them. The
    // box keeps what was typed; everything computed stays as it was.
    x.type("PrimWindings_text", "400000");
    // The handler reports the platform's calculation error through the message service.
    EXPECT_EQ(x.messages(), QStringList{platform::kCalculationError});
    // Every control except the typed box must compare equal to its snapshot.
    for (const auto& [name, control] : before) {
        if (name != "PrimWindings_text") {
            EXPECT_TRUE(x.form().control(name) == control) << name;
        }
    }
    EXPECT_EQ(x.text("PrimWindings_text"), "400000");
    // The design state is also unchanged, so no partial result of the failed handler remains in
    // the design.
    EXPECT_EQ(x.wizard.design().state(), design);
}

} // namespace
} // namespace kelmora::flyback::test
