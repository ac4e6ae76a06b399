// Guards every box of the flyback wizard against numbers beyond a double and
// other absurd magnitudes (1e309, -1e309, 1e300, 1e-320, 1.5e308, 1.79e308,
// 4.9e-324), typed and stored:
// typing one gives the calculation error ("Calculation error", title
// "Error") or a message of the wizard's own checks, and the wizard stays as
// it was before that action; a design it lets through saves a file that
// opens to the same boxes and design and saves the same bytes again; and a
// file holding the text is refused by Open for the reason typing gives, or
// taken to the design typing gives.
#include "design_script.h"
#include "wizard_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace kelmora::flyback::test::flyback_overflow_test {
namespace {

const QString kHeader = QStringLiteral("Flyback transformer design");

/// A box of a design and the step at which it is typed.
struct Box {
    Design design;
    int step;
    std::string name;
};

std::vector<Box> Boxes() {
    std::vector<Box> boxes;
    const auto add = [&](Design d, int step, const std::string& name) {
        boxes.push_back({d, step, name});
    };
    for (int i = 0; i < 9; ++i)
        add(Design::Worked, 1, "input_text_" + std::to_string(i));
    for (int i = 0; i < 7; ++i)
        add(Design::CustomFoil, 1, "CustomInput_text_" + std::to_string(i));
    for (const char* b : {"Flux_text", "Interleaving_text", "Screen_text"})
        add(Design::Worked, 2, b);
    for (const char* b : {"PrimWindings_text", "PrimLayers_text", "PrimStrands_text"})
        add(Design::Worked, 3, b);
    add(Design::Worked, 4, "SecLayer_text");
    add(Design::Worked, 4, "SecStrands_text");
    for (const char* b :
         {"Supply_text", "SupplyNrOfLayers_text", "NrOfOutputs_combo", "Output_text_0",
          "Output_text_1", "Output_text_2", "OutputNrOfLayers_text"})
        add(Design::Worked, 5, b);
    for (const char* b : {"PrimaryWireDiameter_combo", "WireDiameter_combo_1",
                          "WireDiameter_combo_2", "WireDiameter_combo_3"})
        add(Design::Worked, 6, b);
    add(Design::CustomFoil, 6, "foil_text");
    add(Design::Worked, 7, "Airgap_text");
    return boxes;
}

/// What typing gave.
struct Outcome {
    std::string message;             ///< the first message, "" when the design ran through
    std::optional<QByteArray> saved; ///< the file of a design that ran through
    FlybackDesignState design;
};

/// Runs the box's design, each step's entries typed (the worked design with
/// its third output when the box is that output's), the box typed with
/// `text` at its step (none: the design as it stands), each step continued;
/// stops at the first message, after checking that the action that showed
/// it left the wizard as it was. The foil-height question is answered No.
Outcome TypeDesign(WizardFixture& x, const Box& box, const std::optional<std::string>& text) {
    form::FormState& f = x.form();
    x.services.messages.script.assign(16, platform::Answer::No);
    const auto refused = [&]() -> const platform::Message* {
        for (const platform::Message& m : x.services.messages.shown)
            if (m.buttons != platform::Buttons::YesNo)
                return &m;
        return nullptr;
    };
    const auto verify = [&](const platform::Message& m) {
        if (m.text == platform::kCalculationError) {
            EXPECT_EQ(m.title, platform::kCalculationErrorTitle);
        } else {
            // A check's own message: critical, under the program's title.
            EXPECT_EQ(m.title, QString()) << m.text.toStdString();
            EXPECT_EQ(m.icon, platform::Icon::Critical) << m.text.toStdString();
        }
    };
    for (int step = 1; step <= 7; ++step) {
        TypeStep(f, box.design, step);
        if (step == 5 && box.name == "Output_text_2") {
            f.setIndex("NrOfOutputs_combo", 2);
            f.type("Output_text_2", "15");
        }
        if (step == box.step && text) {
            auto values = f.values();
            const FlybackDesignState design = x.wizard.design().state();
            f.type(box.name, *text);
            if (const platform::Message* m = refused()) {
                // A handler of the box refused the text as it was typed: the
                // box shows it, nothing else changed.
                verify(*m);
                values[box.name].text = *text;
                EXPECT_TRUE(f.values() == values) << "typing changed the wizard";
                EXPECT_EQ(x.wizard.design().state(), design);
                return {m->text.toStdString(), std::nullopt, x.wizard.design().state()};
            }
        }
        const auto values = f.values();
        const FlybackDesignState design = x.wizard.design().state();
        x.wizard.Continue();
        if (const platform::Message* m = refused()) {
            verify(*m);
            EXPECT_EQ(x.wizard.DesignStep(), step);
            EXPECT_TRUE(f.values() == values) << "the refused step changed the wizard";
            EXPECT_EQ(x.wizard.design().state(), design);
            return {m->text.toStdString(), std::nullopt, x.wizard.design().state()};
        }
        EXPECT_EQ(x.wizard.DesignStep(), std::min(step + 1, 7));
    }
    EXPECT_EQ(x.sheetsShown, 1);
    return {"", x.wizard.FBSave(kHeader), x.wizard.design().state()};
}

/// Whether the entry file keeps the box's text (the count of outputs is kept
/// as its list position).
bool Stored(const Box& box) {
    return box.name != "NrOfOutputs_combo";
}

TEST(FlybackOverflow, EveryBoxTypedAndStoredGivesTheErrorOrItsMessageAndAgreesAfterwards) {
    for (const Box& box : Boxes()) {
        // The design as it saves without the box's text.
        WizardFixture base;
        const Outcome plain = TypeDesign(base, box, std::nullopt);
        ASSERT_EQ(plain.message, "") << box.name;
        ASSERT_TRUE(plain.saved) << box.name;
        const FBEntries entries = DecodeFBLogRecord(*plain.saved);

        // Beyond a double, absurd, and the top and bottom of a double in the
        // ten characters a box takes (1.5e308, nearly the largest double, the
        // smallest subnormal).
        for (const std::string text :
             {"1e309", "-1e309", "1e300", "1e-320", "1.5e308", "1.79e308", "4.9e-324"}) {
            SCOPED_TRACE(box.name + " = " + text);
            WizardFixture x;
            const Outcome typed = TypeDesign(x, box, text);
            if (typed.message.empty()) {
                // Let through: the file keeps the text and opens to the same
                // boxes and design, and saves the same bytes again.
                ASSERT_TRUE(typed.saved);
                FBEntries saved = DecodeFBLogRecord(*typed.saved);
                if (Stored(box)) {
                    EXPECT_EQ(Field(saved, box.name), text);
                }
                WizardFixture reopened;
                EXPECT_EQ(reopened.wizard.FBRefusal(saved).value_or(""), "");
                EXPECT_TRUE(reopened.wizard.FBLoad(saved));
                EXPECT_EQ(reopened.messages(), QStringList());
                EXPECT_EQ(reopened.text(box.name), x.text(box.name));
                EXPECT_EQ(reopened.wizard.design().state(), typed.design);
                EXPECT_EQ(reopened.wizard.FBSave(kHeader), typed.saved);
            }
            if (!Stored(box))
                continue;
            // Stored: refused where typing refuses (the file keeps the turns
            // of the design before, so the reason may be another), or taken
            // to typing's design.
            FBEntries spoiled = entries;
            Field(spoiled, box.name) = text;
            WizardFixture opened;
            const std::string refusal = opened.wizard.FBRefusal(spoiled).value_or("");
            EXPECT_EQ(refusal.empty(), typed.message.empty())
                << "Open: '" << refusal << "', typing: '" << typed.message << "'";
            if (typed.message.empty() && refusal.empty()) {
                EXPECT_TRUE(opened.wizard.FBLoad(spoiled));
                EXPECT_EQ(opened.text(box.name), text);
                EXPECT_EQ(opened.wizard.design().state(), typed.design);
            }
        }
    }
}

} // namespace
} // namespace kelmora::flyback::test::flyback_overflow_test
