// Guards the inductor window's state against extreme typed values on every
// kind of design (gapped, ungapped, a ring, a U core, a common mode choke):
// each input box typed with the sweep's texts, then Go, every size of the
// list, "fix" and Go, the print-out and Save then Open, never lets an
// exception out, never shows a NaN or an infinity, and every file it saves
// opens again.
#include "common/codec/entry_file_error.h"
#include "model_fixture.h"
#include "non_finite_text.h"
#include "recording_services.h"
#include "tools/inductor/choke_model.h"
#include "tools/inductor/choke_record.h"
#include "tools/inductor/choke_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace kelmora::inductor {
namespace {

using kelmora::test::ShowsNonFinite;

// Types the text into one box and then presses Enter in that same box. Every design set-up and the
// sweep put their values into the model through this one sequence.
void Enter(ChokeWindowModel& m, Box b, const std::string& text) {
    m.typed(b, text);
    m.enterPressed(b);
}

// Gives the row of a shape name by its position in the model's shape list. A name that is not in
// the list gives the list's length, one past the last row.
int ShapeRow(const ChokeWindowModel& m, const char* name) {
    const auto& list = m.state().shapeList;
    return static_cast<int>(std::find(list.begin(), list.end(), name) - list.begin());
}

// Checks the boxes in enum order from 0 to kBoxCount-1 and then the size list. It returns a
// description of the first text that shows NaN or infinity, or an empty string if none does, so
// the ASSERT_EQ against "" prints what failed.
std::string NonFiniteShown(const ChokeWindowModel& m) {
    for (int b = 0; b < kBoxCount; ++b)
        if (ShowsNonFinite(m.box(static_cast<Box>(b)).text))
            return std::string(boxName(static_cast<Box>(b))) + " shows " +
                   m.box(static_cast<Box>(b)).text;
    for (const std::string& size : m.state().sizeList)
        if (ShowsNonFinite(size))
            return "the size list shows " + size;
    return {};
}

// A named set-up that brings a freshly loaded model to one kind of design before the sweep
// overwrites a single box.
struct Design {
    const char* name;
    std::function<void(ChokeWindowModel&)> setUp;
};

// Holds five designs, matching Range(0, 5) in the instantiation at the end of the file; a design
// added here needs that range widened.
const Design kDesigns[] = {
    {"gapped E",
     [](ChokeWindowModel& m) {
         Enter(m, Box::L, "4");
         Enter(m, Box::Current, "1");
     }},
    {"ungapped E",
     [](ChokeWindowModel& m) {
         // The optimisation choice is switched to kWithoutAirgap before the inductance and current
         // are typed.
         m.optimClicked(kWithoutAirgap);
         Enter(m, Box::L, "0.0082");
         Enter(m, Box::Current, "2");
     }},
    {"ring",
     [](ChokeWindowModel& m) {
         m.shapeClicked(ShapeRow(m, "RING cores"));
         Enter(m, Box::L, "1");
         Enter(m, Box::Current, "0.5");
     }},
    {"U core, typed permeability",
     [](ChokeWindowModel& m) {
         m.shapeClicked(ShapeRow(m, "U cores"));
         // The grade is made user defined before Box::Mui is entered, the order this U-core design
         // uses.
         m.gradeMadeUserDefined();
         Enter(m, Box::Mui, "1234");
         Enter(m, Box::L, "1");
         Enter(m, Box::Current, "0.5");
     }},
    {"common mode choke",
     [](ChokeWindowModel& m) {
         // The choke type is switched before the insulation spacing is typed, and L and the
         // current follow.
         m.chokeTypeClicked(kCommonModeChoke);
         Enter(m, Box::InsSpacing, "1");
         Enter(m, Box::L, "2");
         Enter(m, Box::Current, "0.5");
     }},
};

// Each parameter indexes kDesigns. The catalogue fixture and the recording services live for the
// whole test, so every model built in the loops sees the same catalogue and the same recorded
// dialogs.
struct Sweep : ::testing::TestWithParam<int> {
    test::ChokeCatalogueFixture fixture;
    kelmora::test::ScopedRecordingServices services;
};

TEST_P(Sweep, EveryInputBoxTakesExtremeTexts) {
    const Design& design = kDesigns[GetParam()];
    // Only the boxes from 0 up to Box::Mui take typed text here. Boxes after Mui, up to kBoxCount,
    // are checked only for what they display.
    for (int b = 0; b <= static_cast<int>(Box::Mui); ++b) {
        for (const std::string& text : kelmora::test::ExtremeTexts()) {
            const std::string what = std::string(design.name) + ", " +
                                     boxName(static_cast<Box>(b)) + " = '" + text + "'";
            // A fresh model for each box and text, so a value that upsets one case cannot carry
            // into the next.
            ChokeWindowModel m;
            m.load();
            design.setUp(m);
            Enter(m, static_cast<Box>(b), text);
            m.go();
            ASSERT_EQ(NonFiniteShown(m), "") << what;
            // Clicking every listed size in turn checks the design shown for each size, not only
            // the one Go chose.
            for (int s = 0; s < static_cast<int>(m.state().sizeList.size()); ++s) {
                m.sizeClicked(s);
                ASSERT_EQ(NonFiniteShown(m), "") << what << ", size " << s;
            }
            // Fix followed by Go redesigns the chosen size, a second design path beside the
            // search.
            m.fixClicked(true);
            m.go();
            ASSERT_EQ(NonFiniteShown(m), "") << what << ", fixed";
            const std::string printed = BuildChokeReport(m.reportInput()).toText();
            ASSERT_FALSE(ShowsNonFinite(printed)) << what << ": the print-out shows\n" << printed;
            // Every file the window writes opens again, also one without a size.
            ChokeRecord saved;
            // A refusal is turned into a test failure with the design, box and text, instead of an
            // exception leaving the test.
            try {
                saved = DecodeChokeRecord(EncodeChokeRecord(m.record(), "Inductor design"));
            } catch (const codec::EntryFileError& e) {
                FAIL() << what << ": the saved record is refused: " << e.message().toStdString();
            }
            ChokeWindowModel reopened;
            reopened.load();
            try {
                // validate runs before apply, the order Open uses, and it must accept every record
                // the window wrote.
                reopened.validate(saved);
            } catch (const codec::EntryFileError&) {
                FAIL() << what << ": Open refuses the file the window wrote";
            }
            reopened.apply(saved);
            ASSERT_EQ(NonFiniteShown(reopened), "") << what << ", reopened";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, Sweep, ::testing::Range(0, 5));

} // namespace
} // namespace kelmora::inductor
