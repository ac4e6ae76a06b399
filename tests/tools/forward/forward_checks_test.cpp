// Guards the step checks: for each step, one table of changes to passing
// entries and the first message Continue then shows, with the step and every
// control unchanged; the inclusive bounds pass; the foil-height question
// refuses on Yes and goes on on No; a creepage path equal to the coil-former
// breadth is refused (it would leave no breadth to wind on).
#include "forward_fixture.h"
#include "recording_services.h"

#include <gtest/gtest.h>

#include <functional>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace kelmora::forward::forward_checks_test {
namespace {

using Change = std::function<void(ForwardWizard&)>;

// One case of a step table. `what` is the label `SCOPED_TRACE` prints when the case fails.
// `change` runs on a wizard that already holds the worked design at the step under test.
struct Row {
    const char* what;
    Change change;
    const char* message; ///< nullptr: the step passes
};

// Captures the pointer, not a copy of the text, so `text` must outlive the returned change; every
// call here passes a string literal.
Change typed(Ctl c, const char* text) {
    return [c, text](ForwardWizard& w) { w.type(c, text); };
}

// Runs the changes in the order given, through a comma fold, so later ones overwrite earlier ones.
// For example, `all(supply, typed(Ctl::SupplyText, "0"))` ticks the supply, types 12 and then
// replaces it with 0.
template <typename... Changes> Change all(Changes... changes) {
    return [=](ForwardWizard& w) { (changes(w), ...); };
}

// Shares one fixture catalogue across every test of the suite. Its constructor installs it as the
// shared catalogue, and its destructor removes it again.
class Checks : public ::testing::Test {
protected:
    // Built once per suite, not per test, so the catalogue file is written and opened only once;
    // `TearDownTestSuite` deletes it, which uninstalls it.
    static void SetUpTestSuite() { catalogue_ = new test::ForwardCatalogue; }
    static void TearDownTestSuite() { delete catalogue_; }

    /// A fresh wizard with the worked design typed up to `step` (set by
    /// `setup`), then each row's change: Continue must refuse with the row's
    /// message and change nothing, or pass.
    void expectRows(int step, const std::vector<Row>& rows, const Change& setup = {}) {
        // Each row gets its own recording services and a fresh wizard, so no message, entry or
        // step carries over from one row to the next.
        for (const Row& row : rows) {
            SCOPED_TRACE(row.what);
            kelmora::test::ScopedRecordingServices services;
            ForwardWizard w;
            w.load();
            // A `setup` replaces the worked design entirely and must itself bring the wizard to
            // `step`.
            if (setup)
                setup(w);
            else
                test::TypeWorkedDesign(w, step);
            // `ASSERT` returns from `expectRows`, so a setup that misses the step stops every
            // remaining row, not just this one.
            ASSERT_EQ(w.designStep(), step);
            row.change(w);
            // Discards the messages raised by the setup and the change, so the checks below see
            // only what Continue shows.
            services.messages.clear();
            // Snapshot of every control's value, compared after a refusal to prove that Continue
            // altered nothing.
            const auto before = w.form().state().values();
            w.clickContinue();
            if (row.message == nullptr) {
                // Steps 1 to 6 advance by one on a pass; step 7 is the last, so a pass there
                // leaves the wizard on 7.
                EXPECT_EQ(w.designStep(), step + (step < 7 ? 1 : 0));
                EXPECT_TRUE(services.messages.texts().isEmpty())
                    << services.messages.texts().join("|").toStdString();
                continue;
            }
            // Fatal, so `front()` and `first()` below never run on an empty record.
            ASSERT_FALSE(services.messages.shown.empty());
            EXPECT_EQ(services.messages.texts().first().toStdString(), row.message);
            EXPECT_EQ(services.messages.shown.front().icon, platform::Icon::Critical);
            // A refusal must stop at its first failed check and show exactly one message.
            EXPECT_EQ(services.messages.shown.size(), 1u);
            EXPECT_EQ(w.designStep(), step);
            EXPECT_TRUE(w.form().state().values() == before);
        }
    }

    // Owned raw pointer, created in `SetUpTestSuite` and deleted in `TearDownTestSuite`.
    static test::ForwardCatalogue* catalogue_;
};

test::ForwardCatalogue* Checks::catalogue_ = nullptr;

// The worked design at step 1 is a custom core of F1 with a breadth of 28, at 100 kHz, 48 V in, 5
// V out, drops of 0.5 and 0.7, duty 0.4, 60 °C plus 40 K. Frequency is typed in kHz and checked in
// Hz: 9.999 becomes 9999 Hz and is refused, while 10 is exactly 10000 Hz and passes. The
// temperature rows add up the same way: 60 + 81 = 141 is refused and 60 + 80 = 140 passes.
TEST_F(Checks, Step1) {
    // Unchecking one option of a group leaves that group with nothing chosen, which is what each
    // of these rows relies on.
    const auto cleared = [](Ctl option) {
        return [option](ForwardWizard& w) { w.form().setChecked(option, false); };
    };
    // Switches from the custom core to a catalogue core, choosing entries by index; -1 leaves the
    // list without a choice. The last row of the table expects the limit 20, which is the breadth
    // `FixtureSql` gives E2.
    const auto standard = [](int family, int size) {
        return [=](ForwardWizard& w) {
            w.chooseOption(Ctl::ExistingOption);
            w.chooseEntry(Ctl::CorefamilyCombo, family);
            w.chooseEntry(Ctl::CoretypeList, size);
        };
    };
    // The creepage rows show that the limit follows the core. With the custom breadth of 28, 27.9
    // passes and 28 is refused; after switching to a core of breadth 20, typing 20 is refused with
    // 20 in the message.
    expectRows(
        1,
        {
            {"no core option", cleared(Ctl::CustomOption),
             "Please select 'existing core' or 'custom core'!"},
            {"no winding type", cleared(Ctl::FullOption),
             "Please select a winding type 'Full wound' or 'IEC 2 complient'."},
            {"no secondary kind", cleared(Ctl::WireOption),
             "Please select secondary winding 'Wire' or 'Foil type'."},
            {"no configuration", cleared(Ctl::SimpleOption),
             "Please select a winding comfiguration 'Simple' or 'Split winding'."},
            {"no ferrite", [](ForwardWizard& w) { w.chooseEntry(Ctl::FeriteCombo, -1); },
             "Please select a ferrite."},
            {"standard without family", standard(-1, -1), "Please select a core family!"},
            {"standard without size", standard(0, -1), "Please select a coretype!"},
            {"standard E2 passes", standard(0, 1), nullptr},
            {"a custom value empty", typed(Ctl::Custom6, ""),
             "Please make sure that all custom core parameters are entered!"},
            {"a custom value 0", typed(Ctl::Custom2, "0"),
             "Please make sure that all custom core parameters are greater than zero!"},
            {"an input empty", typed(Ctl::Input7, ""),
             "Please make sure that all transformer parameters are entered!"},
            {"frequency below the fit", typed(Ctl::Input0, "9.999"),
             "The frequency has to be greater than  10000 Hz, and less than  500000 Hz."},
            {"frequency above the fit", typed(Ctl::Input0, "500.001"),
             "The frequency has to be greater than  10000 Hz, and less than  500000 Hz."},
            {"frequency at the lower bound", typed(Ctl::Input0, "10"), nullptr},
            {"frequency at the upper bound", typed(Ctl::Input0, "500"), nullptr},
            {"V in 0", typed(Ctl::Input1, "0"), "The AC input has to be greater than zero"},
            {"V out 0", typed(Ctl::Input2, "0"), "The DC output has to be greater than zero."},
            {"diode drop equal to V in", typed(Ctl::Input4, "48"),
             "The voltage drop has to be less than 48"},
            {"primary drop equal to V in", typed(Ctl::Input3, "48"),
             "The resistive voltage drop has to be less than 48"},
            {"duty 0", typed(Ctl::Input5, "0"),
             "The dutyfactor has to be less than 0.5, and greater than 0."},
            {"duty 0.51", typed(Ctl::Input5, "0.51"),
             "The dutyfactor has to be less than 0.5, and greater than 0."},
            {"duty 0.5", typed(Ctl::Input5, "0.5"), nullptr},
            {"rise 0", typed(Ctl::Input7, "0"),
             "Allowed temperature rise has to be greater than 0."},
            {"ambient 0", typed(Ctl::Input6, "0"), "Ambient temperature has to be greater than 0."},
            {"141 degrees", typed(Ctl::Input7, "81"),
             "'Temperature rise' + 'Ambient temperature' cannot exceed 140\u00B0!"},
            {"140 degrees", typed(Ctl::Input7, "80"), nullptr},
            {"creepage below 0", typed(Ctl::Input8, "-0.1"),
             "The creepage distance has to be greater than zero, and less than  28"},
            {"creepage equal to Bcf", typed(Ctl::Input8, "28"),
             "The creepage distance has to be greater than zero, and less than  28"},
            {"creepage just below Bcf", typed(Ctl::Input8, "27.9"), nullptr},
            {"creepage equal to the size's Bcf", all(standard(0, 1), typed(Ctl::Input8, "20")),
             "The creepage distance has to be greater than zero, and less than  20"},
        });
}

TEST_F(Checks, Step2) {
    // Flux is checked first, then emptiness of screen and interleaving, then their sign. The
    // worked design never types screen or interleaving, so the last row only retypes the worked
    // flux and checks that the step passes with those two left as loaded.
    expectRows(2, {
                      {"flux empty", typed(Ctl::FluxText, ""),
                       "Pleas enter a value for the maximum flux."},
                      {"flux 0", typed(Ctl::FluxText, "0"),
                       "The maximum flux has to be greater than zero and less than  320."},
                      {"flux above the limit", typed(Ctl::FluxText, "320.1"),
                       "The maximum flux has to be greater than zero and less than  320."},
                      {"flux at the limit", typed(Ctl::FluxText, "320"), nullptr},
                      {"screen empty", typed(Ctl::ScreenText, ""),
                       "Please enter a value for the screen thickness."},
                      {"interleaving empty", typed(Ctl::InterleavingText, ""),
                       "Please enter a value for the interleaving distance."},
                      {"screen below 0", typed(Ctl::ScreenText, "-0.1"),
                       "Please enter a value greater than zero for the screen thickness."},
                      {"interleaving below 0", typed(Ctl::InterleavingText, "-0.1"),
                       "Please enter a value greater than zero for the interleaving distance."},
                      {"both 0 (their defaults)", typed(Ctl::FluxText, "229.6"), nullptr},
                  });
}

TEST_F(Checks, Step3) {
    // Turns, layers and strands must be whole and positive. The order of the messages shows that
    // turns are checked before layers, and layers before strands.
    expectRows(3,
               {
                   {"turns empty", typed(Ctl::Winding1Text, ""),
                    "Please enter a value for the winding turns."},
                   {"layers empty", typed(Ctl::SecLayerText, ""),
                    "Please enter a value for the secondary number of layers."},
                   {"strands empty", typed(Ctl::SecStrandsText, ""),
                    "Please enter a value for the secondary number of strands."},
                   {"strands 0", typed(Ctl::SecStrandsText, "0"),
                    "Please enter a value greater than zero for the secondary number of strands."},
                   {"strands 1.5", typed(Ctl::SecStrandsText, "1.5"),
                    "Please enter a valid value for the secondary number of strands."},
                   {"turns 0", typed(Ctl::Winding1Text, "0"),
                    "Please enter a value greater than zero for the winding turns."},
                   {"turns 2.5", typed(Ctl::Winding1Text, "2.5"),
                    "Please enter a valid value for the winding turns."},
                   {"layers 0", typed(Ctl::SecLayerText, "0"),
                    "Please enter a value greater than zero for the secondary number of layers."},
                   {"simple, 1.5 layers", typed(Ctl::SecLayerText, "1.5"),
                    "Please enter a valid value for the secondary number of layers."},
                   {"simple, 2 layers", typed(Ctl::SecLayerText, "2"), nullptr},
               });
    // Replays the worked step 1 with Split chosen and continues through step 2, so that
    // `expectRows` starts from step 3 under the split configuration.
    const Change split = [](ForwardWizard& w) {
        test::TypeWorkedDesign(w, 1);
        w.chooseOption(Ctl::SplitOption);
        w.clickContinue();
        w.type(Ctl::FluxText, "229.6");
        w.clickContinue();
    };
    // Under Split, half layers are accepted: 1.5 passes while 1.25 is still refused.
    expectRows(3,
               {
                   {"split, 1.5 layers", typed(Ctl::SecLayerText, "1.5"), nullptr},
                   {"split, 1.25 layers", typed(Ctl::SecLayerText, "1.25"),
                    "Please enter a valid value for the secondary number of layers."},
               },
               split);
    // As `split`, but with a foil secondary. The single row shows that step 3 then passes even
    // though no strand count was typed.
    const Change foil = [](ForwardWizard& w) {
        test::TypeWorkedDesign(w, 1);
        w.chooseOption(Ctl::FoilOption);
        w.clickContinue();
        w.type(Ctl::FluxText, "229.6");
        w.clickContinue();
    };
    expectRows(3, {{"foil: no strands needed", typed(Ctl::Winding1Text, "3"), nullptr}}, foil);
}

// Each row breaks one item: the demagnetisation choice, or the primary layer or strand count being
// empty, zero or fractional.
TEST_F(Checks, Step4) {
    expectRows(4, {
                      {"no demagnetization option",
                       [](ForwardWizard& w) { w.form().setChecked(Ctl::DemagOneOption, false); },
                       "Please make a selection for the demagnetization."},
                      {"layers empty", typed(Ctl::PrimLayersText, ""),
                       "Please enter a value for the primary number of layers."},
                      {"strands empty", typed(Ctl::PrimStrandsText, ""),
                       "Please enter a value for the primary number of strands."},
                      {"layers 0", typed(Ctl::PrimLayersText, "0"),
                       "Please enter a value greater than zero for the primary number of layers."},
                      {"strands 0", typed(Ctl::PrimStrandsText, "0"),
                       "Please enter a value greater than zero for the primary number of strands."},
                      {"layers 1.5", typed(Ctl::PrimLayersText, "1.5"),
                       "Please enter a valid value for the primary number of layers."},
                      {"strands 1.5", typed(Ctl::PrimStrandsText, "1.5"),
                       "Please enter a valid value for the primary number of strands."},
                  });
}

TEST_F(Checks, Step5) {
    // Ticks the supply and types a passing 12 V, so the rows after it can break one field at a
    // time.
    const Change supply = [](ForwardWizard& w) {
        w.tick(Ctl::RequiredSupplyCheck, true);
        w.type(Ctl::SupplyText, "12");
    };
    // Entry 1 of the count box is two outputs: the rows expect the second output to be checked,
    // and typing "2.0" into the count passes.
    const Change outputs = [](ForwardWizard& w) {
        w.tick(Ctl::RequiredOutputsCheck, true);
        w.chooseEntry(Ctl::NrOfOutputsCombo, 1);
        w.type(Ctl::Output0, "12");
        w.type(Ctl::Output1, "15");
    };
    // Only zero is refused for the supply, so -5 passes. The count box is read from its text: "3"
    // demands a third output, "2.0" counts as 2, and "0", "2.5" or an empty box are refused.
    expectRows(
        5,
        {
            {"supply empty", [](ForwardWizard& w) { w.tick(Ctl::RequiredSupplyCheck, true); },
             "Please enter a value for the supply voltage."},
            {"supply 0", all(supply, typed(Ctl::SupplyText, "0")),
             "Please enter a value other than zero for the supply voltage."},
            {"supply -5 passes", all(supply, typed(Ctl::SupplyText, "-5")), nullptr},
            {"supply layers empty", all(supply, typed(Ctl::SupplyNrOfLayersText, "")),
             "Please enter a value for the supply voltage number of layers."},
            {"supply layers 0", all(supply, typed(Ctl::SupplyNrOfLayersText, "0")),
             "Please enter a value greater than zero for the supply voltage number of layers."},
            {"second output empty", all(outputs, typed(Ctl::Output1, "")),
             "Please make sure that all auxilliary outputs are entered."},
            {"first output 0", all(outputs, typed(Ctl::Output0, "0")),
             "Please make sure that all auxilliary outputs are greater than zero."},
            {"output layers empty", all(outputs, typed(Ctl::OutputNrOfLayersText, "")),
             "Please enter a value for the auxilliary outputs number of layers."},
            {"output layers 0", all(outputs, typed(Ctl::OutputNrOfLayersText, "0")),
             "Please enter a value greater than zero for the auxilliary outputs number of layers."},
            {"supply and outputs pass", all(supply, outputs), nullptr},
            // The outputs are counted as the count box shows them.
            {"count typed 3: the third output is checked",
             all(outputs, typed(Ctl::NrOfOutputsCombo, "3")),
             "Please make sure that all auxilliary outputs are entered."},
            {"count typed 2.0 passes", all(outputs, typed(Ctl::NrOfOutputsCombo, "2.0")), nullptr},
            {"count typed 0", all(outputs, typed(Ctl::NrOfOutputsCombo, "0")),
             "Please choose a number of outputs of 1, 2 or 3."},
            {"count typed 2.5", all(outputs, typed(Ctl::NrOfOutputsCombo, "2.5")),
             "Please choose a number of outputs of 1, 2 or 3."},
            {"count emptied", all(outputs, typed(Ctl::NrOfOutputsCombo, "")),
             "Please choose a number of outputs of 1, 2 or 3."},
        });
}

// A count above 3 keeps its message at Continue too (it showed once as typed).
TEST_F(Checks, Step5CountAboveThree) {
    // Not driven through `expectRows`, because typing the count already shows a message before
    // Continue.
    kelmora::test::ScopedRecordingServices services;
    ForwardWizard w;
    w.load();
    test::TypeWorkedDesign(w, 5);
    w.tick(Ctl::RequiredOutputsCheck, true);
    w.type(Ctl::Output0, "12");
    w.type(Ctl::NrOfOutputsCombo, "4");
    // Clearing here drops the message from typing "4", so the expected list holds only the message
    // Continue shows.
    services.messages.clear();
    const auto before = w.form().state().values();
    w.clickContinue();
    EXPECT_EQ(services.messages.texts(), QStringList{"Number of outputs cannot exceed 3."});
    EXPECT_EQ(w.designStep(), 5);
    EXPECT_TRUE(w.form().state().values() == before);
}

TEST_F(Checks, Step6) {
    // The worked design has typed a primary wire of 0.5 and a secondary of 1 mm.
    const Change wires = [](ForwardWizard&) {};
    // These rows start from the worked design's 0.5 mm primary wire and 1 mm secondary wire. Each
    // largest value shown passes, and anything just above it is refused.
    expectRows(6, {
                      {"secondary empty", typed(Ctl::SecondaryWireDiamCombo, ""),
                       "Please enter a value for the secondary wire diameter."},
                      {"secondary 0", all(wires, typed(Ctl::SecondaryWireDiamCombo, "0")),
                       "Secondary wire diameter should be >0 but < 7.175."},
                      {"secondary above its largest",
                       all(wires, typed(Ctl::SecondaryWireDiamCombo, "7.176")),
                       "Secondary wire diameter should be >0 but < 7.175."},
                      {"secondary at its largest",
                       all(wires, typed(Ctl::SecondaryWireDiamCombo, "7.175")), nullptr},
                      {"primary empty", typed(Ctl::WireDiam1, ""),
                       "Please enter a value for the primary wire diameter."},
                      {"primary 0", all(wires, typed(Ctl::WireDiam1, "0")),
                       "The primary wire diameter should be >0 "},
                      {"primary above its largest", all(wires, typed(Ctl::WireDiam1, "2.393")),
                       "The primary wire diameter should be >0 but <  2.392."},
                  });
    // With a supply and one output of 12 V, each on one layer.
    const Change small = [](ForwardWizard& w) {
        // Reaches step 5 through the worked design, then adds the supply and a single output
        // before continuing to step 6.
        test::TypeWorkedDesign(w, 5);
        w.tick(Ctl::RequiredSupplyCheck, true);
        w.type(Ctl::SupplyText, "12");
        w.tick(Ctl::RequiredOutputsCheck, true);
        w.type(Ctl::Output0, "12");
        w.clickContinue();
        // Step 6 needs the worked primary and secondary wires again, so that only the supply and
        // output wires are left to break.
        w.type(Ctl::WireDiam1, "0.5");
        w.type(Ctl::SecondaryWireDiamCombo, "1");
    };
    // k = 1e6/(100·95·200): 12.7·k = 6.68, 7 turns; pitch 28/(7 + 1) = 3.5 gives 3.380.
    expectRows(
        6,
        {
            {"supply wire empty", typed(Ctl::WireDiam3, "0.2"),
             "Please enter a value for the internal supply wire diameter."},
            {"supply wire above", all(typed(Ctl::WireDiam2, "3.381"), typed(Ctl::WireDiam3, "0.2")),
             "Internal supply wire diameter should be >0 but <   3.38."},
            {"output wire empty", typed(Ctl::WireDiam2, "0.2"),
             "Please enter a value for the auxilliary output wire diameter."},
            {"output wire 0", all(typed(Ctl::WireDiam2, "0.2"), typed(Ctl::WireDiam3, "0")),
             "The auxilliary output wire diameter should be >0 but <   3.38."},
            {"both pass", all(typed(Ctl::WireDiam2, "0.2"), typed(Ctl::WireDiam3, "0.2")), nullptr},
        },
        small);
}

// A foil of 3 turns: H = 3·(0 + 3) = 9 mm over the 8 mm of the core.
TEST_F(Checks, Step6FoilHeightQuestion) {
    // The worked step 1 with a foil secondary. The loop continues through steps 1 to 5, typing the
    // worked flux before step 2's Continue, which brings the wizard to step 6.
    const Change foil = [](ForwardWizard& w) {
        test::TypeWorkedDesign(w, 1);
        w.chooseOption(Ctl::FoilOption);
        for (int step = 1; step <= 5; ++step) {
            if (step == 2)
                w.type(Ctl::FluxText, "229.6");
            w.clickContinue();
        }
        w.type(Ctl::WireDiam1, "0.5");
    };
    // With 3 turns, a 2.6666 mm foil is 7.9998 mm high, just inside the 8 mm available, so it
    // passes.
    expectRows(6,
               {
                   {"foil empty", typed(Ctl::FoilText, ""),
                    "Please enter a value for the foil thickness."},
                   {"foil 0", typed(Ctl::FoilText, "0"),
                    "Please enter a value greater than zero for the foil thickness."},
                   {"foil of 8/3 mm fits", typed(Ctl::FoilText, "2.6666"), nullptr},
               },
               foil);
    // Runs the same 9 mm overflow twice, once answering the question Yes and once No.
    for (const auto answer : {platform::Answer::Yes, platform::Answer::No}) {
        kelmora::test::ScopedRecordingServices services;
        // The recording services answer the next question from this script.
        services.messages.script.push_back(answer);
        ForwardWizard w;
        w.load();
        foil(w);
        w.type(Ctl::FoilText, "3");
        // With No, the checks go on, so emptying the primary wire makes the next refusal visible
        // as a second message. With Yes, the question is the only message.
        w.type(Ctl::WireDiam1, ""); // No goes on to the primary wire
        w.clickContinue();
        ASSERT_FALSE(services.messages.shown.empty());
        const platform::Message& q = services.messages.shown.front();
        EXPECT_EQ(q.text, QStringLiteral("The total height  9 mm occupied by the secondary "
                                         "winding is too high.\rAvailable is  8 mm.\r\rDou you "
                                         "wish to reenter the foil thickness?"));
        EXPECT_EQ(q.buttons, platform::Buttons::YesNo);
        EXPECT_EQ(q.icon, platform::Icon::None);
        // Either answer leaves the wizard on step 6.
        EXPECT_EQ(w.designStep(), 6);
        if (answer == platform::Answer::Yes) {
            EXPECT_EQ(services.messages.shown.size(), 1u);
        } else {
            ASSERT_EQ(services.messages.shown.size(), 2u);
            EXPECT_EQ(services.messages.texts()[1],
                      QStringLiteral("Please enter a value for the primary wire diameter."));
        }
    }
}

// The demagnetisation wire has the same 2.392 limit as the primary wire in step 6, and the limit
// itself passes.
TEST_F(Checks, Step7) {
    expectRows(7,
               {
                   {"demagnetising wire empty", typed(Ctl::DemagWireDiamCombo, ""),
                    "Please enter a value for the demagnetization wire diameter."},
                   {"demagnetising wire 0", typed(Ctl::DemagWireDiamCombo, "0"),
                    "Please enter a value >0 but <  2.392 for the demagnetization wire diameter."},
                   {"demagnetising wire above", typed(Ctl::DemagWireDiamCombo, "2.3921"),
                    "Please enter a value >0 but <  2.392 for the demagnetization wire diameter."},
                   {"at its largest", typed(Ctl::DemagWireDiamCombo, "2.392"), nullptr},
               });
}

} // namespace
} // namespace kelmora::forward::forward_checks_test
