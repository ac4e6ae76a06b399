// Guards the forward wizard against extreme typed values: every box of every
// step typed with the sweep's texts, then the rest of the split foil design,
// never lets an exception out of a handler, the sheet, Save or Open, and
// nothing the wizard, its sheet or the print-out shows is a NaN or an infinity.
#include "form_non_finite.h"
#include "forward_fixture.h"
#include "recording_services.h"
#include "tools/forward/fwd_log_record.h"
#include "tools/forward/fwd_report.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <array>
#include <functional>

namespace kelmora::forward {
namespace {

using Fill = std::function<void(ForwardWizard&)>;

/// The split foil design's entries of each step, with its supply and outputs.
const std::array<Fill, 7> kSteps = {
    [](ForwardWizard& w) {
        // Step 1 types the worked design's first step and then, through the callback, 1.5 into
        // Input8 and the split and foil options, so later steps get the split foil design.
        test::TypeWorkedDesign(w, 1, [](ForwardWizard& w) {
            w.type(Ctl::Input8, "1.5");
            w.chooseOption(Ctl::SplitOption);
            w.chooseOption(Ctl::FoilOption);
        });
    },
    [](ForwardWizard& w) {
        w.type(Ctl::FluxText, "229.6");
        w.type(Ctl::InterleavingText, "0.05");
        w.type(Ctl::ScreenText, "0.1");
    },
    [](ForwardWizard&) {},
    [](ForwardWizard& w) {
        w.type(Ctl::PrimStrandsText, "2");
        w.chooseOption(Ctl::DemagPrimaryOption);
    },
    [](ForwardWizard& w) {
        w.tick(Ctl::RequiredSupplyCheck, true);
        w.type(Ctl::SupplyText, "-12");
        w.type(Ctl::SupplyNrOfLayersText, "1");
        w.tick(Ctl::RequiredOutputsCheck, true);
        w.chooseEntry(Ctl::NrOfOutputsCombo, 1);
        w.type(Ctl::Output0, "12");
        w.type(Ctl::Output1, "15");
        w.type(Ctl::OutputNrOfLayersText, "2");
    },
    [](ForwardWizard& w) {
        w.type(Ctl::FoilText, "0.2");
        w.type(Ctl::WireDiam1, "0.4");
        w.type(Ctl::WireDiam2, "0.2");
        w.type(Ctl::WireDiam3, "0.2");
    },
    [](ForwardWizard& w) { w.type(Ctl::DemagWireDiamCombo, "0.3"); },
};

// The parameter is the step under test, 1 to 7. The catalogue and the recording services are
// members, so each test gets its own and they last for the whole sweep of that step.
struct Sweep : ::testing::TestWithParam<int> {
    test::ForwardCatalogue cat;
    kelmora::test::ScopedRecordingServices services;
};

/// The boxes the user can type into at `step` (its own entries typed).
std::vector<Ctl> TypeableBoxes(int step) {
    // A fresh wizard is filled up to `step`, so the boxes found are those of that step with the
    // design's earlier entries in place.
    ForwardWizard w;
    w.load();
    for (int s = 1; s <= step; ++s) {
        kSteps[s - 1](w);
        // Continue is clicked only before the last step filled. The wizard therefore stays on
        // `step` while its boxes are read.
        if (s < step)
            w.clickContinue();
    }
    std::vector<Ctl> boxes;
    const form::FormState& form = w.form().state();
    // Every control from 0 to kCtlCount is checked. A box counts if it is a text box or an
    // editable combo, and only if it is both visible and enabled at this step.
    for (int i = 0; i < kCtlCount; ++i) {
        const Ctl c = static_cast<Ctl>(i);
        const std::string name(ObjectName(c));
        const form::Control& control = form.control(name);
        const bool typeable = control.kind == form::Kind::TextBox ||
                              (control.kind == form::Kind::ComboBox && control.editable);
        if (typeable && form.isVisible(name) && form.isEnabled(name))
            boxes.push_back(c);
    }
    return boxes;
}

void CheckShown(ForwardWizard& w, const std::string& what) {
    // The form is checked first. The sheet, print-out and saved record exist only once there is a
    // design, and the reopened form only once the wizard is ready to save. Each ASSERT ends this
    // check at its first failure.
    ASSERT_EQ(kelmora::test::NonFiniteShown(w.form().state()), "") << what;
    if (!w.hasDesign())
        return;
    const FwdSheet& sheet = w.sheet();
    for (const std::string& field : sheet.fields)
        ASSERT_FALSE(kelmora::test::ShowsNonFinite(field)) << what << ": the sheet shows " << field;
    for (const auto& row : sheet.table)
        for (const std::string& cell : row)
            ASSERT_FALSE(kelmora::test::ShowsNonFinite(cell))
                << what << ": the table shows " << cell;
    const std::string printed =
        BuildFwdReport(sheet, QDateTime(QDate(2024, 5, 1), QTime(9, 0))).toText();
    ASSERT_FALSE(kelmora::test::ShowsNonFinite(printed)) << what << ": the print-out shows\n"
                                                         << printed;
    if (!w.readyToSave())
        return;
    // Save and Open in one pass: the entries are encoded as a log record and decoded into a second
    // wizard, whose form must show no NaN or infinity either.
    const QByteArray record = EncodeFwdLogRecord(w.entries(), QStringLiteral("Forward"));
    ForwardWizard reopened;
    reopened.load();
    reopened.restore(DecodeFwdLogRecord(record));
    ASSERT_EQ(kelmora::test::NonFiniteShown(reopened.form().state()), "") << what << ", reopened";
}

TEST_P(Sweep, EveryBoxOfTheStepTakesExtremeTexts) {
    const int step = GetParam();
    for (const Ctl box : TypeableBoxes(step)) {
        for (const std::string& text : kelmora::test::ExtremeTexts()) {
            const std::string what = "step " + std::to_string(step) + ", " +
                                     std::string(ObjectName(box)) + " = '" + text + "'";
            // Each box and text gets its own wizard, so one extreme value never carries into the
            // next case.
            ForwardWizard w;
            w.load();
            for (int s = 1; s <= 7; ++s) {
                kSteps[s - 1](w);
                // The extreme text is typed after the step's own entries, so it replaces the
                // design's value in that box. Continue is then clicked after every step, the
                // seventh included.
                if (s == step)
                    w.type(box, text);
                w.clickContinue();
            }
            CheckShown(w, what);
        }
    }
}

// Range(1, 8) is half-open: it gives steps 1 to 7, one for each entry of kSteps.
INSTANTIATE_TEST_SUITE_P(Steps, Sweep, ::testing::Range(1, 8));

} // namespace
} // namespace kelmora::forward
