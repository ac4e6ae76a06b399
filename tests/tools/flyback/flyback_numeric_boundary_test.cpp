// Guards the flyback wizard against extreme typed values: every box of every
// step typed with the sweep's texts, then the rest of the worked design, never
// lets an exception out of a handler, Save or Open, and nothing the wizard,
// its result sheet or the print-out shows is a NaN or an infinity; the file
// such a design saves opens again; and a typed value that makes an
// intermediate infinite gives "Calculation error" at the step that computes
// with it, which keeps the wizard as it was, also after an error of another
// kind passed out of a handler (which left every later handler unguarded).
#include "form_non_finite.h"
#include "tools/flyback/flyback_log_record.h"
#include "tools/flyback/flyback_sheet.h"
#include "wizard_fixture.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <array>
#include <functional>
#include <stdexcept>

namespace kelmora::flyback::test {
namespace {

using kelmora::test::ExtremeTexts;
using kelmora::test::NonFiniteShown;
using kelmora::test::ShowsNonFinite;

using Fill = std::function<void(WizardFixture&)>;

/// The worked design's entries of each step (the fixture's runTo, step by step).
const std::array<Fill, 7> kSteps = {
    [](WizardFixture& f) { f.fillStep1(); },
    [](WizardFixture& f) {
        f.type("Flux_text", "200");
        f.type("Interleaving_text", "0.05");
        f.type("Screen_text", "0.1");
    },
    [](WizardFixture& f) { f.type("PrimLayers_text", "2"); },
    [](WizardFixture& f) { f.type("SecStrands_text", "3"); },
    [](WizardFixture& f) {
        f.form().click("RequiredSupply_check");
        f.type("Supply_text", "15");
        f.form().click("RequiredOutputs_check");
        f.form().setIndex("NrOfOutputs_combo", 1);
        f.type("Output_text_0", "5");
        f.type("Output_text_1", "12");
    },
    [](WizardFixture& f) {
        f.type("PrimaryWireDiameter_combo", "0.315");
        f.type("WireDiameter_combo_1", "0.8");
        f.type("WireDiameter_combo_2", "0.2");
        f.type("WireDiameter_combo_3", "0.2");
    },
    [](WizardFixture& f) { f.type("Airgap_text", "0.5"); },
};

/// The boxes the user can type into once steps 1..step-1 are continued
/// (step's own entries typed, so that its optional boxes show).
std::vector<std::string> TypeableBoxes(int step) {
    WizardFixture f;
    for (int s = 1; s <= step; ++s) {
        kSteps[s - 1](f);
        if (s < step)
            f.wizard.Continue();
    }
    std::vector<std::string> boxes;
    const form::FormState& form = f.form();
    for (const std::string& name : form.names()) {
        const form::Control& c = form.control(name);
        const bool typeable =
            c.kind == form::Kind::TextBox || (c.kind == form::Kind::ComboBox && c.editable);
        if (typeable && form.isVisible(name) && form.isEnabled(name))
            boxes.push_back(name);
    }
    return boxes;
}

/// Runs the worked design with `box` of `step` typed as `text` (and Enter).
void RunWith(WizardFixture& f, int step, const std::string& box, const std::string& text) {
    for (int s = 1; s <= 7; ++s) {
        kSteps[s - 1](f);
        if (s == step) {
            f.type(box, text);
            f.form().enter(box);
        }
        f.wizard.Continue();
    }
}

/// What a completed design shows, saved and opened again, checked.
void CheckShown(WizardFixture& f, const std::string& what) {
    ASSERT_EQ(NonFiniteShown(f.form()), "") << what;
    if (!f.wizard.hasDesign())
        return;
    FlybackSheet sheet;
    sheet.fill(f.wizard);
    ASSERT_EQ(NonFiniteShown(sheet.form()), "") << what;
    for (const auto& row : sheet.table())
        for (const std::string& cell : row)
            ASSERT_FALSE(ShowsNonFinite(cell)) << what << ": winding table shows " << cell;
    const std::string printed = sheet.report(QDateTime(QDate(2024, 5, 1), QTime(9, 0))).toText();
    ASSERT_FALSE(ShowsNonFinite(printed)) << what << ": the print-out shows\n" << printed;
    const auto record = f.wizard.FBSave(QStringLiteral("Flyback transformer design"));
    if (!record)
        return;
    // Every file the wizard writes opens again.
    WizardFixture reopened;
    const FBEntries entries = DecodeFBLogRecord(*record);
    ASSERT_EQ(reopened.wizard.FBRefusal(entries).value_or(""), "") << what << ": refused on Open";
    ASSERT_TRUE(reopened.wizard.FBLoad(entries)) << what;
    ASSERT_EQ(NonFiniteShown(reopened.form()), "") << what << ", opened again";
}

class ExtremeTextSweep : public ::testing::TestWithParam<int> {};

TEST_P(ExtremeTextSweep, EveryBoxOfTheStepTakesExtremeTexts) {
    const int step = GetParam();
    for (const std::string& box : TypeableBoxes(step)) {
        for (const std::string& text : ExtremeTexts()) {
            const std::string what =
                "step " + std::to_string(step) + ", " + box + " = '" + text + "'";
            WizardFixture f;
            RunWith(f, step, box, text);
            CheckShown(f, what);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, ExtremeTextSweep, ::testing::Range(1, 8));

TEST(FlybackNumericError, AnInfiniteIntermediateIsACalculationErrorAtItsStep) {
    struct Case {
        const char* box;
        const char* text;
        int step;  ///< the step it is typed at
        int stops; ///< the step whose "&Continue" computes with it
    };
    const Case cases[] = {
        {"CustomInput_text_1", "1e-305", 1, 1}, // le = Ve/Ae
        {"input_text_1", "1e308", 1, 2},        // the turns, 10⁶·Vi·D/(B·Acp·f)
        {"SecLayer_text", "1e308", 4, 4},       // the pitch, layers·bw
        {"PrimLayers_text", "1e308", 3, 5},     // the same for the primary, at step 5
        {"Supply_text", "1e308", 5, 5},         // the supply turns, (Vsup + Vodrop)·k
        {"Output_text_0", "1e308", 5, 5},       // an output's turns
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.box) + " = " + c.text;
        WizardFixture x;
        if (c.box == std::string("CustomInput_text_1")) {
            x.form().click("Custom_option");
            const char* const core[7] = {"5470", "76", "71", "19.36", "4.88", "50", "22"};
            for (int i = 0; i < 7; ++i)
                x.type("CustomInput_text_" + std::to_string(i), core[i]);
        }
        for (int step = 1; step <= c.stops; ++step) {
            kSteps[static_cast<std::size_t>(step - 1)](x);
            if (step == c.step)
                x.type(c.box, c.text);
            if (step == c.stops)
                break;
            x.wizard.Continue();
            ASSERT_EQ(x.wizard.DesignStep(), step + 1) << what << ": " << x.lastMessage();
        }
        const auto values = x.form().values();
        const FlybackDesignState design = x.wizard.design().state();
        x.services.messages.clear();
        x.wizard.Continue();
        ASSERT_EQ(x.services.messages.shown.size(), 1u) << what;
        EXPECT_EQ(x.services.messages.shown[0].text, platform::kCalculationError) << what;
        EXPECT_EQ(x.services.messages.shown[0].title, platform::kCalculationErrorTitle) << what;
        EXPECT_EQ(x.wizard.DesignStep(), c.stops) << what;
        EXPECT_TRUE(x.form().values() == values) << what;
        EXPECT_EQ(x.wizard.design().state(), design) << what;
        EXPECT_EQ(x.text(c.box), c.text) << what;
    }
}

TEST(FlybackNumericError, AnErrorOfAnotherKindLeavesTheNextHandlerGuarded) {
    WizardFixture x;
    // A message box that fails as it opens, once: its error is no numeric
    // error, and passes out of the handler that showed the message.
    bool failed = false;
    x.services.messages.whileOpen = [&failed](const platform::Message&) {
        if (!failed) {
            failed = true;
            throw std::runtime_error("the message box failed");
        }
    };
    EXPECT_THROW(x.wizard.Continue(), std::runtime_error); // no ferrite: its message
    ASSERT_TRUE(failed);
    // The next handler is guarded as ever: a number beyond a double is the
    // calculation error, and the wizard stays as it was.
    x.fillStep1();
    x.type("input_text_1", "1e309");
    const auto values = x.form().values();
    x.services.messages.clear();
    EXPECT_NO_THROW(x.wizard.Continue());
    EXPECT_EQ(x.messages(), QStringList{platform::kCalculationError});
    EXPECT_EQ(x.wizard.DesignStep(), 1);
    EXPECT_TRUE(x.form().values() == values);
    // Mended, the step goes on.
    x.type("input_text_1", "300");
    x.services.messages.clear();
    x.wizard.Continue();
    EXPECT_EQ(x.messages(), QStringList());
    EXPECT_EQ(x.wizard.DesignStep(), 2);
}

} // namespace
} // namespace kelmora::flyback::test
