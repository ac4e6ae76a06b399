// Guards the step checks: for each CheckDataSet, one table of entries and
// the message the first failing rule shows (texts as the window has always
// shown them), the step staying where it is; the bounds are inclusive, and a
// creepage path as wide as the coil former is refused.
#include "wizard_fixture.h"

#include <gtest/gtest.h>

#include <functional>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace kelmora::flyback::test::flyback_checks_test {
namespace {

using Setup = std::function<void(WizardFixture&)>;

// One case of a table: `name` labels a failing expectation, and `change` is applied once the
// wizard stands at the table's step.
struct Row {
    const char* name;
    Setup change;
    std::string message; ///< "" when the check passes
};

/// The worked design up to the Continue of step `step` − 1, then `change`,
/// then Continue: the last message is the check's, and the step stays; a
/// passing row advances without a new message.
void runTable(int step, const std::vector<Row>& rows, const Setup& before = {}) {
    // A fresh fixture for each row, so that one row's changes and messages never reach the next.
    for (const Row& r : rows) {
        WizardFixture x;
        // `before` runs ahead of the earlier steps, so an option such as Split or foil taken here
        // shapes every step up to the one under test.
        if (before)
            before(x);
        x.runTo(step - 1);
        // Step 1 has no earlier Continue, so its entries come from fillStep1 and the row's change
        // lands on top of them.
        if (step == 1)
            x.fillStep1();
        r.change(x);
        x.services.messages.clear();
        x.wizard.Continue();
        // A passing row shows no message and advances one step; step 7 is the last, so there the
        // step stays 7.
        if (r.message.empty()) {
            EXPECT_TRUE(x.messages().isEmpty())
                << r.name << ": " << x.messages().join("|").toStdString();
            EXPECT_EQ(x.wizard.DesignStep(), step == 7 ? 7 : step + 1) << r.name;
        } else {
            EXPECT_EQ(x.lastMessage(), r.message) << r.name;
            EXPECT_EQ(x.wizard.DesignStep(), step) << r.name;
            // A failing row keeps the step, and its last message, when one was shown, carries the
            // Critical icon.
            if (!x.services.messages.shown.empty()) {
                EXPECT_EQ(x.services.messages.shown.back().icon, platform::Icon::Critical);
            }
        }
    }
}

// The lambda copies the two pointers; the tables pass string literals, which live for the whole
// program.
Setup set(const char* box, const char* text) {
    return [box, text](WizardFixture& x) { x.form().type(box, text); };
}

// Runs `a` and then `b`, for example choosing a custom core before emptying one of its boxes.
Setup both(Setup a, Setup b) {
    return [a, b](WizardFixture& x) {
        a(x);
        b(x);
    };
}

// The expected texts keep the window's double spaces and symbols exactly, because they are
// compared whole.
TEST(FlybackChecks, Step1TransformerData) {
    const std::string freq =
        "The frequency has to be greater than  25000 Hz, and less than  400000 Hz.";
    const std::string duty = "The dutyfactor has to be less than 0.5, and greater than 0.";
    const std::string sum = "'Temperature rise' + 'Ambient temperature' cannot exceed 140\u00B0!";
    const std::string creep =
        "The creepage distance has to be greater than zero, and less than  19.36";
    // Makes a custom core whose fourth box is `bcf`; the creepage limit quoted in the creepage
    // message is taken from that box, as the last row shows with 5.
    const auto custom = [](const char* bcf) {
        return [bcf](WizardFixture& x) {
            x.form().click("Custom_option");
            const char* const core[7] = {"5470", "76", "71", bcf, "4.88", "50", "22"};
            for (int i = 0; i < 7; ++i)
                x.type("CustomInput_text_" + std::to_string(i), core[i]);
        };
    };
    // The frequency box is read in kHz against 25000–400000 Hz, both ends inclusive: 25 and 400
    // pass, while 24.999 and 400.001 fail. Duty 0.5 passes although the message says less than
    // 0.5, and 0 and below fail. Ambient 100 sits at the 140 sum and passes, while 100.1 fails.
    // Creepage 0 passes, a negative value fails, and so does a creepage equal to the limit (19.36
    // for ETD29/16/10).
    runTable(
        1, {
               {"defaults", [](WizardFixture&) {}, ""},
               {"no grade", [](WizardFixture& x) { x.form().setIndex("Ferite_combo", -1); },
                "Please select a ferrite."},
               {"no family", [](WizardFixture& x) { x.form().setIndex("Corefamily_combo", -1); },
                "Please select a core family!"},
               {"no size", [](WizardFixture& x) { x.form().setIndex("Coretype_list", -1); },
                "Please select a core type!"},
               {"custom box empty", both(custom("19.36"), set("CustomInput_text_6", "")),
                "Please make sure that all custom core parameters are entered!"},
               {"custom box zero", both(custom("19.36"), set("CustomInput_text_2", "0")),
                "Please make sure that all custom core parameters are greater than zero!"},
               {"custom passes", custom("19.36"), ""},
               {"box empty", set("input_text_7", ""),
                "Please make sure that all transformer parameters are entered!"},
               {"f below FreqMin", set("input_text_0", "24.999"), freq},
               {"f at FreqMin", set("input_text_0", "25"), ""},
               {"f at FreqMax", set("input_text_0", "400"), ""},
               {"f above FreqMax", set("input_text_0", "400.001"), freq},
               {"V in 0", set("input_text_1", "0"), "The AC input has to be greater than zero"},
               {"V out 0", set("input_text_2", "0"), "The DC output has to be greater than zero."},
               {"output drop = V in", set("input_text_3", "300"),
                "The voltage drop has to be less than 300"},
               {"input drop = V in", set("input_text_4", "300"),
                "The resistive voltage drop has to be less than 300"},
               {"duty 0.5", set("input_text_5", "0.5"), ""},
               {"duty above 0.5", set("input_text_5", "0.50001"), duty},
               {"duty 0", set("input_text_5", "0"), duty},
               {"duty negative", set("input_text_5", "-0.3"), duty},
               {"rise 0", set("input_text_7", "0"),
                "Allowed temperature rise has to be greater than 0."},
               {"ambient 0", set("input_text_6", "0"),
                "Ambient temperature has to be greater than 0."},
               {"sum 140", set("input_text_6", "100"), ""},
               {"sum above 140", set("input_text_6", "100.1"), sum},
               {"creepage 0", set("input_text_8", "0"), ""},
               {"creepage negative", set("input_text_8", "-0.1"), creep},
               {"creepage below Bcf", set("input_text_8", "19.35"), ""},
               {"creepage = Bcf leaves no breadth", set("input_text_8", "19.36"), creep},
               {"custom creepage = Bcf box", both(custom("5"), set("input_text_8", "5")),
                "The creepage distance has to be greater than zero, and less than  5"},
           });
}

// The flux bound is inclusive, so 320 passes and 320.1 fails, while 0 is refused. The interleaving
// and screen rows also type flux 200, since a failing flux rule would be reported first.
TEST(FlybackChecks, Step2Flux) {
    const std::string flux = "The peak flux has to be greater than zero and less than  320.";
    runTable(2,
             {
                 {"worked", set("Flux_text", "200"), ""},
                 {"flux empty", set("Flux_text", ""), "Pleas enter a value for the peak flux."},
                 {"flux 0", set("Flux_text", "0"), flux},
                 {"flux at the limit", set("Flux_text", "320"), ""},
                 {"flux above the limit", set("Flux_text", "320.1"), flux},
                 {"interleaving empty", both(set("Flux_text", "200"), set("Interleaving_text", "")),
                  "Please enter a value for the interleaving distance."},
                 {"screen empty", both(set("Flux_text", "200"), set("Screen_text", "")),
                  "Please enter a value for the screen thickness."},
                 {"interleaving negative",
                  both(set("Flux_text", "200"), set("Interleaving_text", "-0.1")),
                  "The interleaving distance has to be greater than 0!"},
                 {"screen negative", both(set("Flux_text", "200"), set("Screen_text", "-0.1")),
                  "The screen thickness has to be greater than 0!"},
             });
}

// The row with no change passes, so the step's untouched entries already satisfy every rule.
TEST(FlybackChecks, Step3PrimaryWinding) {
    const std::string layers = "The entered value for primary layers is not valid.";
    runTable(3, {
                    {"worked", set("PrimLayers_text", "2"), ""},
                    {"one layer, one strand", [](WizardFixture&) {}, ""},
                    {"turns empty", set("PrimWindings_text", ""),
                     "Please enter a value for the primary number of windings."},
                    {"layers empty", set("PrimLayers_text", ""),
                     "Please enter a value for the primary number of layers."},
                    {"strands empty", set("PrimStrands_text", ""),
                     "Please enter a value for the primary number of strands."},
                    {"turns below 1", set("PrimWindings_text", "0.5"),
                     "The number of primary windings has to be greater than 1!"},
                    {"layers below 1", set("PrimLayers_text", "0.5"),
                     "The number of primary layers has to be greater than 1!"},
                    {"strands below 1", set("PrimStrands_text", "0.5"),
                     "The number of primary strands has to be greater than 1!"},
                    {"half layer, simple", set("PrimLayers_text", "1.5"), layers},
                    {"strands not whole", set("PrimStrands_text", "1.5"),
                     "The entered value for primary strands is not valid."},
                    {"turns not whole", set("PrimWindings_text", "85.5"),
                     "The entered value for primary windings is not valid."},
                    // r = 15.6955: 8 turns give Int(8/r + 0.5) = 1, 7 give 0.
                    {"8 turns", set("PrimWindings_text", "8"), ""},
                    {"7 turns", set("PrimWindings_text", "7"),
                     "The primary winding turns are too low to create a transformation ratio. "},
                });
    // The same 1.5 primary layers that the simple winding refuses pass once Split is clicked
    // before the earlier steps run.
    runTable(3, {{"half layer, split", set("PrimLayers_text", "1.5"), ""}},
             [](WizardFixture& x) { x.form().click("Split_option"); });
}

TEST(FlybackChecks, Step4SecondaryWinding) {
    runTable(4,
             {
                 {"worked", set("SecStrands_text", "3"), ""},
                 {"layers empty", set("SecLayer_text", ""),
                  "Please enter a value for the secondary number of layers."},
                 {"strands empty", set("SecStrands_text", ""),
                  "Please enter a value for the secondary number of strands."},
                 {"strands 0", set("SecStrands_text", "0"),
                  "Please enter a value greater than zero for the secondary number of strands."},
                 {"strands not whole", set("SecStrands_text", "1.5"),
                  "The value you have entered for the secondary number of strands is not valid."},
                 {"layers 0", set("SecLayer_text", "0"),
                  "Please enter a value greater than zero for the secondary number of layers."},
                 {"half layer, simple", set("SecLayer_text", "0.5"),
                  "The value you have entered for the secondary number of layers is not valid."},
             });
    // Split: 0.5 secondary layers pass; a foil needs no strands.
    runTable(4, {{"half layer, split", [](WizardFixture&) {}, ""}},
             [](WizardFixture& x) { x.form().click("Split_option"); });
    // With foil chosen from the start, the untouched entries (5 secondary layers) pass, while 4.5
    // layers are refused.
    runTable(4,
             {{"foil, 5 layers", [](WizardFixture&) {}, ""},
              {"foil, half layer", set("SecLayer_text", "4.5"),
               "The value you have entered for the secondary number of layers is not valid."}},
             [](WizardFixture& x) { x.form().click("foil_option"); });
}

// The supply rows tick the check and type 15, and each row then breaks a single rule on top of
// that.
TEST(FlybackChecks, Step5Options) {
    const auto supply = [](WizardFixture& x) {
        x.form().click("RequiredSupply_check");
        x.type("Supply_text", "15");
    };
    // `position` is the index chosen in the count combo, and outputs 0 to `position` are typed, so
    // outputs(2) fills three outputs.
    const auto outputs = [](int position) {
        return [position](WizardFixture& x) {
            x.form().click("RequiredOutputs_check");
            x.form().setIndex("NrOfOutputs_combo", position);
            for (int i = 0; i <= position; ++i)
                x.type("Output_text_" + std::to_string(i), "5");
        };
    };
    // A negative supply of −12 passes, because only zero is refused.
    runTable(
        5,
        {
            {"none", [](WizardFixture&) {}, ""},
            {"supply", supply, ""},
            {"negative supply", both(supply, set("Supply_text", "-12")), ""},
            {"supply empty", both(supply, set("Supply_text", "")),
             "Please enter a value for the supply voltage."},
            {"supply 0", both(supply, set("Supply_text", "0")),
             "Please enter a value other than zero for the supply voltage."},
            {"supply layers empty", both(supply, set("SupplyNrOfLayers_text", "")),
             "Please enter a value for the supply voltage number of layers."},
            {"supply layers 0", both(supply, set("SupplyNrOfLayers_text", "0")),
             "Please enter a value greater than zero for the supply voltage number of layers."},
            {"supply cleared and ticked again",
             both(supply,
                  [](WizardFixture& x) {
                      // Unticking and ticking again empties the layers box, so retyping only the
                      // voltage still fails the supply-layers rule.
                      x.form().click("RequiredSupply_check");
                      x.form().click("RequiredSupply_check");
                      x.type("Supply_text", "15");
                  }),
             "Please enter a value for the supply voltage number of layers."},
            {"three outputs", outputs(2), ""},
            {"third output empty", both(outputs(2), set("Output_text_2", "")),
             "Please make sure that all auxilliary outputs are entered."},
            {"output 0", both(outputs(1), set("Output_text_1", "0")),
             "Please make sure that all auxilliary outputs are greater than zero."},
            {"output layers empty", both(outputs(0), set("OutputNrOfLayers_text", "")),
             "Please enter a value for the auxilliary outputs number of layers."},
            {"output layers 0", both(outputs(0), set("OutputNrOfLayers_text", "0")),
             "Please enter a value greater than zero for the auxilliary outputs number of layers."},
            // A count box that shows no count the design can use: the design
            // would count the outputs of the earlier choice.
            {"count typed 0", both(outputs(1), set("NrOfOutputs_combo", "0")),
             "Please choose a number of outputs of 1, 2 or 3."},
            {"count typed 2.5", both(outputs(1), set("NrOfOutputs_combo", "2.5")),
             "Please choose a number of outputs of 1, 2 or 3."},
            {"count emptied", both(outputs(1), set("NrOfOutputs_combo", "")),
             "Please choose a number of outputs of 1, 2 or 3."},
            {"count typed 4", both(outputs(1), set("NrOfOutputs_combo", "4")),
             "Number of outputs cannot exceed 3."},
            {"count typed 3 with its outputs", both(outputs(1), [](WizardFixture& x) {
                 // A typed count of 3 passes once the third output also holds a value.
                 x.type("NrOfOutputs_combo", "3");
                 x.type("Output_text_2", "5");
             }),
             ""},
        });
}

// The row with no change fails on the primary rule, so step 6 begins with an empty primary
// diameter. The maxima 0.32, 0.834, 1.295 and 1.096 pass at the boundary, and anything beyond
// fails. Each later row gives the earlier diameters valid values so that the rule under test is
// the first to fail.
TEST(FlybackChecks, Step6WireDiameters) {
    runTable(
        6,
        {
            {"worked",
             [](WizardFixture& x) {
                 x.type("PrimaryWireDiameter_combo", "0.315");
                 x.type("WireDiameter_combo_1", "0.8");
                 x.type("WireDiameter_combo_2", "0.2");
                 x.type("WireDiameter_combo_3", "0.2");
             },
             ""},
            {"at the maxima",
             [](WizardFixture& x) {
                 x.type("PrimaryWireDiameter_combo", "0.32");
                 x.type("WireDiameter_combo_1", "0.834");
                 x.type("WireDiameter_combo_2", "1.295");
                 x.type("WireDiameter_combo_3", "1.096");
             },
             ""},
            {"primary empty", [](WizardFixture&) {},
             "Please enter a value for the primary wire diameter."},
            {"primary above max", set("PrimaryWireDiameter_combo", "0.321"),
             "Primary wire diameter should be >0 but <0.320."},
            {"secondary empty", set("PrimaryWireDiameter_combo", "0.315"),
             "Please enter a value for the secondary wire diameter."},
            {"secondary 0",
             both(set("PrimaryWireDiameter_combo", "0.315"), set("WireDiameter_combo_1", "0")),
             "The secondary wire diameter should be >0."},
            {"secondary above max",
             both(set("PrimaryWireDiameter_combo", "0.315"), set("WireDiameter_combo_1", "0.835")),
             "Secondary wire diameter should be >0 but <0.834."},
            {"supply empty",
             [](WizardFixture& x) {
                 x.type("PrimaryWireDiameter_combo", "0.315");
                 x.type("WireDiameter_combo_1", "0.8");
                 x.type("WireDiameter_combo_2", "");
             },
             "Please enter a value for the internal supply wire diameter."},
            {"supply above max",
             [](WizardFixture& x) {
                 x.type("PrimaryWireDiameter_combo", "0.315");
                 x.type("WireDiameter_combo_1", "0.8");
                 x.type("WireDiameter_combo_2", "1.3");
             },
             "Internal supply wire diameter should be >0 but < 1.295."},
            {"aux empty",
             [](WizardFixture& x) {
                 x.type("PrimaryWireDiameter_combo", "0.315");
                 x.type("WireDiameter_combo_1", "0.8");
                 x.type("WireDiameter_combo_2", "0.2");
                 x.type("WireDiameter_combo_3", "");
             },
             "Please enter a value for the auxilliary output wire diameter."},
            {"aux above max",
             [](WizardFixture& x) {
                 x.type("PrimaryWireDiameter_combo", "0.315");
                 x.type("WireDiameter_combo_1", "0.8");
                 x.type("WireDiameter_combo_2", "0.2");
                 x.type("WireDiameter_combo_3", "1.1");
             },
             "The auxilliary output wire diameter should be >0 but < 1.096."},
        });
}

// The foil is chosen before the earlier steps, so step 6 asks for a foil thickness instead of a
// secondary wire diameter.
TEST(FlybackChecks, Step6FoilThicknessAndHeightQuestion) {
    const auto foil = [](WizardFixture& x) { x.form().click("foil_option"); };
    runTable(6,
             {
                 {"foil empty", set("PrimaryWireDiameter_combo", "0.315"),
                  "Please enter a value for the foil thickness."},
                 {"foil 0", both(set("PrimaryWireDiameter_combo", "0.315"), set("foil_text", "0")),
                  "Please enter a value >0 for the foil thickness."},
             },
             foil);
    // Hp = (1.09·0.315^0.93 + 0.05)·2 = 0.8368, Int(4.88 − Hp) = 4; Hf = 5·(0.05 + 1) = 5.25.
    const std::string question =
        "The total height  5.25 mm occupied by the secondary winding is too high.\rAvailable is "
        " 4 mm.\r\rDou you wish to reenter the foilthickness?";
    // Both answers show the same Yes/No question with no icon, and the step stays 6 either way.
    for (const platform::Answer answer : {platform::Answer::Yes, platform::Answer::No}) {
        WizardFixture x;
        foil(x);
        x.runTo(5);
        x.type("PrimaryWireDiameter_combo", "0.315");
        // A foil of 1 makes the secondary height 5.25 mm, more than the 4 mm available, which
        // raises the question.
        x.type("foil_text", "1");
        // The supply diameter is emptied so that, after No, the check goes on and fails at the
        // supply rule, giving a second message.
        x.type("WireDiameter_combo_2", "");
        x.services.messages.clear();
        // The question is answered with this row's answer.
        x.services.messages.script = {answer};
        x.wizard.Continue();
        ASSERT_FALSE(x.services.messages.shown.empty());
        const platform::Message& asked = x.services.messages.shown.front();
        EXPECT_EQ(asked.text.toStdString(), question);
        EXPECT_EQ(asked.buttons, platform::Buttons::YesNo);
        EXPECT_EQ(asked.icon, platform::Icon::None);
        EXPECT_EQ(x.wizard.DesignStep(), 6);
        // No: the check goes on to the supply rule.
        EXPECT_EQ(x.services.messages.shown.size(), answer == platform::Answer::Yes ? 1u : 2u);
        if (answer == platform::Answer::No) {
            EXPECT_EQ(x.lastMessage(),
                      "Please enter a value for the internal supply wire diameter.");
        }
    }
}

// The gap maximum 1.611 is inclusive, so 1.612 fails, and 0 is refused with the same text. The row
// with no change fails as empty, so step 7 begins with an empty gap box.
TEST(FlybackChecks, Step7AirGap) {
    const std::string gap = "The airgap length should be >0 but <1.611.";
    runTable(7, {
                    {"worked", set("Airgap_text", "0.5"), ""},
                    {"at the maximum", set("Airgap_text", "1.611"), ""},
                    {"above the maximum", set("Airgap_text", "1.612"), gap},
                    {"0", set("Airgap_text", "0"), gap},
                    {"empty", [](WizardFixture&) {}, "Please enter a value for the airgap width."},
                });
}

} // namespace
} // namespace kelmora::flyback::test::flyback_checks_test
