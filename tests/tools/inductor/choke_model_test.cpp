// Guards the inductor window's state without widgets: the load step, each
// box check's message and focus (one message for Enter and then leaving),
// the resistance limit that leaving the box once removed, the type, grade
// and choke-type changes, the fill-factor box enabled again, Go and its size
// list, "fix" right after load, the data sheet of the size shown, absurd
// typed values taken by their boxes and designed (or stopped by Go's own
// message, or "Calculation error" with nothing changed) with their files
// opening again, a catalogue row whose design overflows, and the
// entry file (a bad file changes nothing; Open then Save gives the bytes
// back; every file the window writes opens again, one saved before any
// design without a design).
#include "common/codec/entry_file_error.h"
#include "model_fixture.h"
#include "recording_services.h"
#include "tools/inductor/choke_model.h"
#include "tools/inductor/choke_record.h"

#include <gtest/gtest.h>

#include <functional>

namespace kelmora::inductor {
namespace {

class ChokeModelTest : public ::testing::Test {
protected:
    void SetUp() override { model.load(); }
    const std::string& text(Box b) const { return model.box(b).text; }
    /// Types a text into a box and presses Enter.
    bool enter(Box b, const std::string& typed) {
        model.typed(b, typed);
        return model.enterPressed(b);
    }
    QStringList messages() const { return services.messages.texts(); }
    /// The ungapped search of five_sizes.h at `tamb`.
    void ungapped(const char* tamb) {
        model.optimClicked(kWithoutAirgap);
        enter(Box::L, "0.0082");
        enter(Box::Current, "2");
        enter(Box::TempAmb, tamb);
    }
    void gapped() {
        enter(Box::L, "4");
        enter(Box::Current, "1");
    }
    int shapeRow(const char* name) const {
        const auto& list = model.state().shapeList;
        return static_cast<int>(std::find(list.begin(), list.end(), name) - list.begin());
    }

    test::ChokeCatalogueFixture fixture;
    kelmora::test::ScopedRecordingServices services;
    ChokeWindowModel model;
};

TEST_F(ChokeModelTest, LoadListsTheTypesAndShowsTheDefaults) {
    const ChokeWindowState& s = model.state();
    EXPECT_EQ(s.shapeList, (std::vector<std::string>{"E cores", "RING cores", "U cores"}));
    EXPECT_EQ(s.shapeSel, 0);
    EXPECT_EQ(s.gradeList, std::vector<std::string>{"G1"});
    EXPECT_EQ(s.gradeSel, 0);
    EXPECT_TRUE(s.sizeList.empty());
    EXPECT_EQ(s.sizeSel, -1);
    EXPECT_EQ(s.chokeTypeSel, 0);
    EXPECT_EQ(s.optimSel, 0);
    EXPECT_EQ(s.faceSel, 0); // G1 is polished
    EXPECT_EQ(s.currentLabel, "Idc");
    const std::pair<Box, const char*> shown[] = {
        {Box::L, "0"},
        {Box::Current, "0"},
        {Box::Mui, "2000"},
        {Box::TempAmb, "60"},
        {Box::Tmax, "130"},
        {Box::RdcMax, ""},
        {Box::WindFactor, "50"},
        {Box::InsSpacing, ""},
        {Box::GapType, "Single airgap in center leg"},
        {Box::ParGap, "0.6"},
        {Box::GapTot, ""},
        {Box::AL, "0"},
        {Box::Le, "0"},
        {Box::N, "0"},
        {Box::DiamCopper, "0.000"},
        {Box::TempChoke, "0"},
        {Box::B, "0"},
    };
    for (const auto& [box, expected] : shown)
        EXPECT_EQ(text(box), expected) << boxName(box);
    EXPECT_TRUE(s.enables.parGap && s.enables.mue && s.enables.matFace && s.enables.optim);
    EXPECT_TRUE(s.enables.gapTot);
    EXPECT_TRUE(s.enables.fill);
    EXPECT_FALSE(s.enables.spacing);
    EXPECT_FALSE(s.enables.toroidWinding);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ChokeModelTest, EachCheckSaysItsRangeAndKeepsTheOldValue) {
    model.chokeTypeClicked(kCommonModeChoke); // the spacing box takes typing
    struct Case {
        Box box;
        const char* typed;
        const char* message;
        bool focusBack;
        const char* shownAfter;
    } const cases[] = {
        {Box::L, "abc", "Inductance should be greater than  0", false, "0"},
        {Box::Current, "-1", "Current should be greater than  0", false, "0"},
        {Box::TempAmb, "130", "Value should be greater than -20\rand smaller than 130", true, "60"},
        {Box::TempAmb, "-20.5", "Value should be greater than -20\rand smaller than 130", true,
         "60"},
        {Box::Tmax, "60", "Tmax should be greater than 60\rand smaller than or equal to 130", true,
         "130"},
        {Box::Tmax, "131", "Tmax should be greater than 60\rand smaller than or equal to 130", true,
         "130"},
        // The box shows the limit in force again: none.
        {Box::RdcMax, "0", "Value should be greater than  0", true, ""},
        // More than the boxes' formats show as 0 ("####0" %, "####0.0" mm).
        {Box::WindFactor, "0", "Value should be greater than  .5", true, "50"},
        {Box::WindFactor, "0.5", "Value should be greater than  .5", true, "50"},
        {Box::InsSpacing, "-1", "Value should be greater than  .05", true, "3.0"},
        {Box::InsSpacing, "0.05", "Value should be greater than  .05", true, "3.0"},
        {Box::Mui, "1", "Value should be greater than  1", true, "2000"},
    };
    for (const Case& c : cases) {
        services.messages.clear();
        EXPECT_FALSE(enter(c.box, c.typed)) << c.typed;
        ASSERT_EQ(messages(), QStringList{c.message}) << c.typed;
        EXPECT_EQ(services.messages.shown[0].icon, platform::Icon::Critical);
        EXPECT_EQ(services.messages.shown[0].title, QString());
        EXPECT_EQ(model.takeFocus(), c.focusBack ? std::optional<Box>(c.box) : std::nullopt)
            << c.typed;
        EXPECT_EQ(text(c.box), c.shownAfter) << c.typed;
        // Leaving the box after Enter checks nothing again.
        EXPECT_TRUE(model.leftBox(c.box));
        EXPECT_EQ(messages().size(), 1) << c.typed;
    }
    const ChokeDesign& d = model.design();
    EXPECT_EQ(d.tamb, 60);
    EXPECT_EQ(d.tmax, 130);
    EXPECT_EQ(d.rdcMax, kNoResistanceLimit);
    EXPECT_EQ(d.fillFactor, 0.5);
    EXPECT_EQ(d.mui, 2000);
}

TEST_F(ChokeModelTest, AcceptedValuesAndTheirUnits) {
    model.chokeTypeClicked(kCommonModeChoke); // the spacing box takes typing
    EXPECT_TRUE(enter(Box::L, "2.2"));
    EXPECT_TRUE(enter(Box::Current, "1.5"));
    EXPECT_TRUE(enter(Box::TempAmb, "-20")); // the lower bound itself
    EXPECT_TRUE(enter(Box::Tmax, "130"));    // the upper bound itself
    EXPECT_TRUE(enter(Box::WindFactor, "40"));
    EXPECT_TRUE(enter(Box::InsSpacing, "2"));
    EXPECT_TRUE(enter(Box::Mui, "1500"));
    const ChokeDesign& d = model.design();
    EXPECT_DOUBLE_EQ(d.inductance, 0.0022);
    EXPECT_EQ(d.ratedCurrent, 1.5);
    EXPECT_EQ(d.tamb, -20);
    EXPECT_EQ(d.fillFactor, 0.4);
    EXPECT_EQ(d.insulSpacing, 0.002);
    EXPECT_EQ(d.insulSpacingStored, 0.002);
    EXPECT_EQ(d.mui, 1500);
    EXPECT_EQ(text(Box::L), "2.20");
    EXPECT_EQ(text(Box::Current), "1.50");
    EXPECT_TRUE(messages().isEmpty());
    // Tamb may not reach Tmax, nor Tmax fall to Tamb.
    EXPECT_FALSE(enter(Box::TempAmb, "130"));
    EXPECT_FALSE(enter(Box::Tmax, "-20"));
}

TEST_F(ChokeModelTest, ResistanceLimitStaysUntilTheBoxIsEmptied) {
    EXPECT_TRUE(enter(Box::RdcMax, "20000"));
    EXPECT_EQ(model.design().rdcMax, 20000);
    model.chokeTypeClicked(kInductor); // any event that shows the results
    EXPECT_EQ(text(Box::RdcMax), "20000");
    EXPECT_TRUE(model.leftBox(Box::RdcMax));
    EXPECT_EQ(model.design().rdcMax, 20000) << "leaving the box keeps the limit";
    EXPECT_TRUE(enter(Box::RdcMax, ""));
    EXPECT_EQ(model.design().rdcMax, kNoResistanceLimit);
    model.chokeTypeClicked(kInductor);
    EXPECT_EQ(text(Box::RdcMax), "");
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ChokeModelTest, LeavingAnUntouchedBoxKeepsTheRoundedValue) {
    EXPECT_TRUE(enter(Box::L, "1.2345"));
    EXPECT_EQ(text(Box::L), "1.23");
    EXPECT_TRUE(model.leftBox(Box::L));
    EXPECT_DOUBLE_EQ(model.design().inductance, 1.2345e-3);
}

TEST_F(ChokeModelTest, FillFactorBoxEnabledAgainShowsTheFillFactor) {
    EXPECT_TRUE(enter(Box::WindFactor, "40"));
    model.shapeClicked(shapeRow("RING cores")); // single-layer winding: no fill factor
    model.chokeTypeClicked(kInductor);          // a display empties the disabled box
    EXPECT_EQ(text(Box::WindFactor), "");
    model.shapeClicked(shapeRow("E cores"));
    EXPECT_TRUE(model.state().enables.fill);
    EXPECT_EQ(text(Box::WindFactor), "40");
    EXPECT_EQ(model.design().fillFactor, 0.4);
}

TEST_F(ChokeModelTest, ChokeTypeBringsBackTheLastSpacing) {
    model.chokeTypeClicked(kCommonModeChoke);
    EXPECT_EQ(model.state().currentLabel, "Irms");
    EXPECT_TRUE(model.state().enables.spacing);
    EXPECT_EQ(text(Box::InsSpacing), "3.0");
    EXPECT_TRUE(enter(Box::InsSpacing, "5"));
    model.chokeTypeClicked(kInductor);
    EXPECT_EQ(model.design().insulSpacing, 0);
    EXPECT_EQ(text(Box::InsSpacing), "");
    EXPECT_EQ(model.state().currentLabel, "Idc");
    // The disabled box of an inductor takes no typing.
    EXPECT_TRUE(enter(Box::InsSpacing, "7"));
    EXPECT_EQ(model.design().insulSpacing, 0);
    EXPECT_EQ(text(Box::InsSpacing), "");
    model.chokeTypeClicked(kCommonModeChoke);
    EXPECT_EQ(model.design().insulSpacing, 0.005);
    EXPECT_EQ(text(Box::InsSpacing), "5.0");
}

TEST_F(ChokeModelTest, TypeAndGradeChanges) {
    // Ring cores: the grades of every size once, sorted; no gap controls.
    model.shapeClicked(shapeRow("RING cores"));
    const ChokeWindowState& s = model.state();
    EXPECT_EQ(s.gradeList, (std::vector<std::string>{"G1", "G2"}));
    EXPECT_FALSE(s.enables.parGap || s.enables.mue || s.enables.matFace || s.enables.optim);
    EXPECT_FALSE(s.enables.gapTot);
    EXPECT_TRUE(s.enables.toroidWinding);
    EXPECT_FALSE(s.enables.fill) << "single-layer winding";
    EXPECT_EQ(text(Box::ParGap), "");
    model.windingToroidClicked(1);
    EXPECT_TRUE(s.enables.fill) << "fully wound";
    // A grade with Curie 145 °C limits Tmax to 115 °C, replacing a typed value.
    EXPECT_TRUE(enter(Box::Tmax, "100"));
    model.gradeClicked(1);
    EXPECT_EQ(model.design().tmax, 115);
    EXPECT_EQ(text(Box::Tmax), "115");
    EXPECT_EQ(s.faceSel, 1) << "G2 is not polished";
    EXPECT_EQ(model.design().parGap, kOtherFaceGap);
    // Two sizes naming HK41 twice give three grades.
    model.shapeClicked(shapeRow("U cores"));
    EXPECT_EQ(s.gradeList, (std::vector<std::string>{"HK41", "MK21", "MK22"}));
    EXPECT_EQ(model.design().gapMode, 2);
    EXPECT_EQ(text(Box::Mui), "2300");
    // "Without airgap" keeps the gap mode at 0 across a type change.
    model.optimClicked(kWithoutAirgap);
    EXPECT_EQ(model.design().gapMode, 0);
    model.shapeClicked(shapeRow("E cores"));
    EXPECT_EQ(model.design().gapMode, 0);
    EXPECT_FALSE(s.enables.gapTot);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ChokeModelTest, TypedPermeabilityMakesTheGradeUserDefined) {
    model.gradeMadeUserDefined();
    EXPECT_TRUE(enter(Box::Mui, "1234"));
    EXPECT_EQ(model.state().gradeSel, -1);
    model.gradeActivated(); // Enter in the grade list: no grade selected, nothing
    EXPECT_EQ(model.design().mui, 1234);
    EXPECT_EQ(model.reportInput().gradeName, "");
}

TEST_F(ChokeModelTest, GoChecksInductanceAndCurrentFirst) {
    model.go();
    EXPECT_EQ(messages(), QStringList{"Induction should be greater than  0"});
    EXPECT_EQ(model.takeFocus(), Box::L);
    services.messages.clear();
    enter(Box::L, "1");
    model.go();
    EXPECT_EQ(messages(), QStringList{"Current  should be greater than  0"});
    EXPECT_EQ(model.takeFocus(), Box::Current);
}

TEST_F(ChokeModelTest, SearchListsTheSizesFromTheMinimumUp) {
    ungapped("100");
    model.go();
    const ChokeWindowState& s = model.state();
    EXPECT_EQ(s.sizeList, (std::vector<std::string>{"S2", "S3", "S4", "S5"}));
    EXPECT_EQ(s.sizeSel, 0);
    EXPECT_EQ(text(Box::Le), "35.0");
    EXPECT_EQ(text(Box::Ve), "700");
    EXPECT_EQ(text(Box::GapType), "No airgaps");
    EXPECT_EQ(text(Box::GapTot), "");
    EXPECT_EQ(text(Box::TempChoke), "101");
    EXPECT_TRUE(messages().isEmpty());

    // Gapped: the list starts at the minimum size S4, the designed S5 is entry 1.
    model.optimClicked(kWithAirgap);
    enter(Box::TempAmb, "60");
    gapped();
    model.go();
    EXPECT_EQ(s.sizeList, (std::vector<std::string>{"S4", "S5"}));
    EXPECT_EQ(s.sizeSel, 1);
    EXPECT_EQ(model.design().sizeIndex, 1);
    EXPECT_EQ(text(Box::GapTot), "359"); // 0.3593 mm; FormatSignificant keeps the integer digits
    EXPECT_EQ(s.gapTotUnit, "\u00B5m");
    // Enabling the gap box again (the winding list's Click) writes the same
    // number with its unit, never millimetres beside "µm".
    model.windingClicked(1);
    EXPECT_EQ(text(Box::GapTot), "359");
    EXPECT_EQ(s.gapTotUnit, "\u00B5m");
    EXPECT_EQ(text(Box::Le), "60.0");
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ChokeModelTest, FixRightAfterLoadFindsNoSize) {
    enter(Box::L, "1");
    enter(Box::Current, "1");
    model.fixClicked(true);
    model.go();
    ASSERT_EQ(messages(), QStringList{"larger core size than  not available"});
    EXPECT_EQ(services.messages.shown[0].title, QString("warning"));
    EXPECT_EQ(services.messages.shown[0].icon, platform::Icon::Critical);
    EXPECT_EQ(text(Box::Le), "0");
    EXPECT_EQ(text(Box::N), "0");
}

TEST_F(ChokeModelTest, FixDesignsTheSizeShownAndTheDataSheetIsOfThatSize) {
    EXPECT_FALSE(model.datasheetToOpen());
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0],
              (platform::Message{"No size selected yet, click Go button", platform::Buttons::Ok,
                                 platform::Icon::None, "Datasheet"}));
    services.messages.clear();
    ungapped("60");
    model.go();
    EXPECT_EQ(model.datasheetToOpen(), "S1.pdf");
    model.sizeClicked(3);
    EXPECT_EQ(model.state().sizeSel, 3);
    EXPECT_EQ(text(Box::Le), "50.0") << "choosing a size shows its data";
    EXPECT_EQ(model.datasheetToOpen(), "S4.pdf") << "the size shown, not the last one designed";
    model.fixClicked(true);
    model.go();
    EXPECT_EQ(model.design().sizeName, "S4");
    EXPECT_EQ(model.state().sizeSel, 3);
    EXPECT_TRUE(messages().isEmpty());
    // A type change empties the size list: no data sheet until the next Go.
    model.shapeClicked(shapeRow("U cores"));
    EXPECT_FALSE(model.state().fixTicked);
    EXPECT_FALSE(model.datasheetToOpen());
}

TEST_F(ChokeModelTest, NoTypedValueShowsANonFiniteNumber) {
    const char* const typed[] = {"1e-200", "1e200", "-0", "1e308", "0", "-1", "abc", ""};
    for (int b = 0; b <= static_cast<int>(Box::Mui); ++b)
        for (const char* t : typed) {
            SCOPED_TRACE(std::string(boxName(static_cast<Box>(b))) + " " + t);
            enter(Box::L, "1");
            enter(Box::Current, "1");
            enter(static_cast<Box>(b), t);
            model.go();
            model.fixClicked(true);
            model.go();
            model.fixClicked(false);
            for (int r = 0; r < kBoxCount; ++r) {
                const std::string& shown = text(static_cast<Box>(r));
                EXPECT_EQ(shown.find("nan"), std::string::npos) << shown;
                EXPECT_EQ(shown.find("inf"), std::string::npos) << shown;
            }
        }
}

TEST_F(ChokeModelTest, AbsurdValuesDesignWhatTheLawsGiveAndTheirFilesOpen) {
    // Each box takes any value above its lower bound; Go designs with it,
    // or stops with its own message, or (a numeric error) says "Calculation
    // error" and keeps the window as it was. Whatever the window is left
    // with, the file it writes opens again to the same inputs and bytes. The
    // gapped design of L 4 mH at 1 A (S5) stands before each row.
    const QString endOfTable = "larger core size than S5 not available";
    const QString calculation = "Calculation error";
    const QString noSolution =
        "There is no solution for this core size\rChoose a larger or free (not fixed) core size";
    struct Case {
        const char* what;
        Box box;
        const char* typed;
        const char* shown;
        QStringList go;     ///< the messages of Go (a search)
        QStringList opened; ///< those of Open, which designs the stored size
        std::function<void(const ChokeWindowModel&)> check;
    } const cases[] = {
        // m = Bs²·Ve/(µ0·I²·L) is below 1 on every size, so no size allows
        // a µe above 50: 1e297 H, and 200 H (Bs 453.3 mT at 60 °C, S5:
        // 0.2055·4.8e-6/(1.2566e-6·200) = 0.0039).
        {"L 1e300 mH", Box::L, "1e300", "1.0E+300", {endOfTable}, {noSolution}, {}},
        {"L 2e8 mH", Box::L, "2e8", "2.00E+08", {endOfTable}, {noSolution}, {}},
        {"I 2e4 A", Box::Current, "2e4", "20000", {endOfTable}, {noSolution}, {}},
        // m allows µi: the gap is the parasitic 1.2 µm, F = 1 + (1.2e-6/4e-3)·
        // ln(2·10e-3/1.2e-6) = 1.0029164, µe = 2000/(1 + (2000/F - 1)·1.2e-6/
        // 30e-3) = 1852.3, AL = µe·µ0·16e-6/30e-3 = 1241 nH on S1, N =
        // Int(√(L/AL)) + 1 = 1, the largest wire (0.8 mm, 0.89 mm over the
        // enamel, dmax = √(2e-3·8e-3·0.5·4/π) = 3.19 mm), Bbias = µe·µ0/le =
        // 77.6 mT.
        {"L 1e-300 mH",
         Box::L,
         "1e-300",
         "1.0E-300",
         {},
         {},
         [](const ChokeWindowModel& m) {
             EXPECT_EQ(m.design().sizeName, "S1");
             EXPECT_EQ(m.box(Box::AL).text, "1241");
             EXPECT_EQ(m.box(Box::N).text, "1");
             EXPECT_EQ(m.box(Box::DiamCopper).text, "0.800");
             EXPECT_EQ(m.box(Box::B).text, "77.6");
         }},
        // Below what a double holds in henries: L is 0, which Go refuses.
        {"L 4.9e-324 mH",
         Box::L,
         "4.9406564584124654e-324",
         "0",
         {"Induction should be greater than  0"},
         {"Induction should be greater than  0"},
         {}},
        // (k·I)² overflows, or is 0 under the division of the largest µe.
        {"I 1e300 A", Box::Current, "1e300", "1.0E+300", {calculation}, {calculation}, {}},
        {"I 1e-300 A", Box::Current, "1e-300", "1.0E-300", {calculation}, {calculation}, {}},
        // µe stays the largest the flux allows, 180.2 on S5 at the 74.2 °C of
        // the last pass: the same size and turns, the gap longer (400 µm for
        // the 359 µm of µi 2000).
        {"µi 1e6",
         Box::Mui,
         "1e6",
         "1000000",
         {},
         {},
         [](const ChokeWindowModel& m) {
             EXPECT_EQ(m.design().sizeName, "S5");
             EXPECT_EQ(m.box(Box::N).text, "116");
             EXPECT_EQ(m.box(Box::Mue).text, "180");
             EXPECT_EQ(m.box(Box::GapTot).text, "400");
         }},
        // S4 at 80.5 °C: µe 90.3, AL 113.5 nH, N 188, dmin 0.399 mm; dmax =
        // √(4e-3·12e-3·f/188·4/π) is 0.403 mm at f 0.5 (the 0.4 mm wire is
        // 0.45 mm thick, the 0.35 mm one too thin), 0.698 mm at f 1.5: the
        // 0.6 mm wire (0.67 mm).
        {"fill 150 %",
         Box::WindFactor,
         "150",
         "150",
         {},
         {},
         [](const ChokeWindowModel& m) {
             EXPECT_EQ(m.design().sizeName, "S4");
             EXPECT_EQ(m.box(Box::N).text, "188");
             EXPECT_EQ(m.box(Box::Mue).text, "90");
             EXPECT_EQ(m.box(Box::DiamCopper).text, "0.600");
         }},
        // No wire is thin enough for 1e-9 Ω on any size.
        {"Rdcmax 1e-9 Ohm", Box::RdcMax, "1e-9", "1e-9", {endOfTable}, {}, {}},
        // Above the 1e9 that stands for no limit: the same design.
        {"Rdcmax 1e12 Ohm",
         Box::RdcMax,
         "1e12",
         "1e12",
         {},
         {},
         [](const ChokeWindowModel& m) {
             EXPECT_EQ(m.design().sizeName, "S5");
             EXPECT_EQ(m.box(Box::N).text, "116");
             EXPECT_EQ(m.box(Box::RdcMax).text, "1.00E+12");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChokeWindowModel fresh;
        fresh.load();
        model = fresh;
        gapped();
        model.go();
        const ChokeWindowState designed = model.state();
        services.messages.clear();
        EXPECT_TRUE(enter(c.box, c.typed));
        EXPECT_EQ(text(c.box), c.shown);
        model.go();
        EXPECT_EQ(messages(), c.go);
        if (c.go == QStringList{calculation}) {
            EXPECT_EQ(model.design().turns, designed.design.turns);
            EXPECT_EQ(model.state().sizeList, designed.sizeList);
            EXPECT_EQ(text(Box::N), designed.boxes[static_cast<std::size_t>(Box::N)].text);
        }
        if (c.check)
            c.check(model);
        // Saved, opened, saved: the inputs as they were; Open ticks "fix"
        // and reads the winding height of the size it designs.
        const ChokeRecord saved = DecodeChokeRecord(EncodeChokeRecord(model.record(), {}));
        services.messages.clear();
        ChokeWindowModel other;
        other.load();
        ASSERT_NO_THROW(other.validate(saved));
        other.apply(saved);
        EXPECT_EQ(messages(), c.opened);
        ChokeRecord expected = saved;
        expected.sizeFixed = true;
        expected.windHeight = other.design().windHeight;
        EXPECT_EQ(other.record(), expected);
        for (int b = 0; b <= static_cast<int>(Box::Mui); ++b)
            EXPECT_EQ(other.box(static_cast<Box>(b)).text, model.box(static_cast<Box>(b)).text)
                << boxName(static_cast<Box>(b));
        const QByteArray bytes = EncodeChokeRecord(other.record(), {});
        ChokeWindowModel again;
        again.load();
        ASSERT_NO_THROW(again.validate(DecodeChokeRecord(bytes)));
        again.apply(DecodeChokeRecord(bytes));
        EXPECT_EQ(EncodeChokeRecord(again.record(), {}), bytes);
    }
}

TEST(ChokeModelOverflow, ACatalogueRowWhoseDesignOverflowsIsACalculationError) {
    // R0's AL, µi·µ0·Ae/le, overflows: an area of 1e300 mm² over a length of
    // 1e-300 mm. The ungapped ring search reaches it after R10 (240 mm³)
    // holds too little of L = 0.03 mH at 1 A.
    test::ChokeCatalogueFixture fixture(
        "INSERT INTO \"Ring cores\" VALUES ('TOROID', 'R0', 1e-300, 1e300, 1e300, 500, 8, 4, 3, "
        "1, 'G1', 'r0.pdf');\n");
    kelmora::test::ScopedRecordingServices services;
    ChokeWindowModel model;
    model.load();
    const auto& types = model.state().shapeList;
    model.shapeClicked(
        static_cast<int>(std::find(types.begin(), types.end(), "RING cores") - types.begin()));
    for (auto [box, typed] : {std::pair{Box::L, "0.03"}, std::pair{Box::Current, "1"}}) {
        model.typed(box, typed);
        ASSERT_TRUE(model.enterPressed(box));
    }
    const ChokeRecord inputs = model.record();
    const ChokeWindowState before = model.state();
    model.go();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0],
              (platform::Message{"Calculation error", platform::Buttons::Ok,
                                 platform::Icon::Critical, "Error"}));
    EXPECT_EQ(model.record(), inputs);
    EXPECT_EQ(model.state().sizeList, before.sizeList);
    EXPECT_EQ(model.state().sizeSel, before.sizeSel);
    for (int b = 0; b < kBoxCount; ++b)
        EXPECT_EQ(model.state().boxes[static_cast<std::size_t>(b)].text,
                  before.boxes[static_cast<std::size_t>(b)].text)
            << boxName(static_cast<Box>(b));
    EXPECT_EQ(model.design().turns, before.design.turns);
}

class ChokeFileTest : public ChokeModelTest {
protected:
    /// The record after the gapped search, saved and decoded again.
    ChokeRecord saved() {
        gapped();
        model.go();
        return DecodeChokeRecord(EncodeChokeRecord(model.record(), "Inductor design"));
    }
    void open(const ChokeRecord& r) {
        model.validate(r);
        model.apply(r);
    }
};

TEST_F(ChokeFileTest, OpenThenSaveGivesTheSameBytes) {
    const ChokeRecord before = saved();
    const std::string designed = model.design().sizeName;
    const int turns = model.design().turns;
    ChokeWindowModel other;
    other.load();
    other.validate(before);
    other.apply(before);
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    EXPECT_TRUE(other.state().fixTicked);
    EXPECT_EQ(other.design().sizeName, designed);
    EXPECT_EQ(other.design().turns, turns);
    EXPECT_EQ(other.state().sizeList, (std::vector<std::string>{"S4", "S5"}));
    // Open ticks "fix" and the design reads the size's winding height.
    ChokeRecord expected = before;
    expected.sizeFixed = true;
    expected.windHeight = 5e-3;
    EXPECT_EQ(EncodeChokeRecord(other.record(), "Inductor design"),
              EncodeChokeRecord(expected, "Inductor design"));
}

TEST_F(ChokeFileTest, OpenRestoresATypedPermeabilityAfterTheStoredGrade) {
    model.shapeClicked(shapeRow("U cores"));
    model.gradeClicked(2); // MK22
    model.gradeMadeUserDefined();
    enter(Box::Mui, "1234");
    enter(Box::L, "1");
    enter(Box::Current, "0.5");
    model.go();
    const ChokeRecord r = DecodeChokeRecord(EncodeChokeRecord(model.record(), ""));
    ChokeWindowModel other;
    other.load();
    other.validate(r);
    other.apply(r);
    EXPECT_EQ(other.state().gradeSel, 2);
    EXPECT_EQ(other.state().gradeName, "MK22");
    EXPECT_EQ(other.design().mui, 1234);
    EXPECT_EQ(other.box(Box::Mui).text, "1234");
}

TEST_F(ChokeFileTest, RecordsTodaysCatalogueCannotHoldChangeNothing) {
    const ChokeRecord good = saved();
    const ChokeRecord state = model.record();
    const auto texts = model.state().boxes;
    struct Case {
        const char* what;
        std::function<void(ChokeRecord&)> spoil;
    } const cases[] = {
        {"core type beyond the list", [](ChokeRecord& r) { r.shapeIndex = 3; }},
        {"grade beyond the type's list", [](ChokeRecord& r) { r.gradeIndex = 1; }},
        {"size not in the type's table", [](ChokeRecord& r) { r.minSizeName = "E42/21/15"; }},
        {"size of another type", [](ChokeRecord& r) { r.minSizeName = "U1"; }},
        {"position beyond the sizes from the minimum", [](ChokeRecord& r) { r.sizeIndex = 2; }},
    };
    for (const Case& c : cases) {
        ChokeRecord bad = good;
        c.spoil(bad);
        EXPECT_THROW(model.validate(bad), codec::EntryFileError) << c.what;
        EXPECT_EQ(model.record(), state) << c.what;
    }
    for (int b = 0; b < kBoxCount; ++b)
        EXPECT_EQ(model.state().boxes[static_cast<std::size_t>(b)].text,
                  texts[static_cast<std::size_t>(b)].text);
    EXPECT_NO_THROW(model.validate(good));
}

TEST_F(ChokeFileTest, EveryFileTheWindowWritesOpensAgain) {
    struct Case {
        const char* what;
        std::function<void()> events;
    } const cases[] = {
        {"right after load", [] {}},
        {"inputs typed, no Go",
         [this] {
             enter(Box::TempAmb, "25");
             enter(Box::Tmax, "110");
             enter(Box::WindFactor, "35");
             enter(Box::L, "1.5");
         }},
        {"designed",
         [this] {
             gapped();
             model.go();
         }},
        {"designed, then another core type",
         [this] {
             gapped();
             model.go();
             model.shapeClicked(shapeRow("U cores"));
         }},
        {"a search that found no size",
         [this] {
             gapped();
             model.go();
             enter(Box::L, "400");
             model.go();
         }},
        {"\"fix\" right after load, Go",
         [this] {
             gapped();
             model.fixClicked(true);
             model.go();
         }},
        {"a grade that lowers Tmax under a typed Tamb",
         [this] {
             model.shapeClicked(shapeRow("RING cores"));
             enter(Box::TempAmb, "120");
             model.gradeClicked(1); // G2: Tmax 115
         }},
        {"typed µi and a common mode choke",
         [this] {
             model.chokeTypeClicked(kCommonModeChoke);
             enter(Box::InsSpacing, "1.25");
             model.gradeMadeUserDefined();
             enter(Box::Mui, "1.5");
             gapped();
             model.go();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChokeWindowModel fresh;
        fresh.load();
        model = fresh;
        c.events();
        services.messages.clear();
        const ChokeRecord r = DecodeChokeRecord(EncodeChokeRecord(model.record(), {}));
        ChokeWindowModel other;
        other.load();
        ASSERT_NO_THROW(other.validate(r));
        other.apply(r);
        // Open designs a stored size with "fix", which reads its winding height.
        ChokeRecord expected = model.record();
        if (!expected.minSizeName.empty()) {
            expected.sizeFixed = true;
            expected.windHeight = other.design().windHeight;
        } else {
            EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
            EXPECT_EQ(other.design().turns, 0);
            EXPECT_TRUE(other.state().sizeList.empty());
            EXPECT_EQ(other.box(Box::N).text, "0");
        }
        EXPECT_EQ(other.record(), expected);
        for (int b = 0; b <= static_cast<int>(Box::Mui); ++b)
            EXPECT_EQ(other.box(static_cast<Box>(b)).text, model.box(static_cast<Box>(b)).text)
                << boxName(static_cast<Box>(b));
    }
}

TEST_F(ChokeFileTest, RunawayOfTheStoredSizeIsShownPlainly) {
    ChokeRecord r = saved();
    r.inductance = 8.2e-6;
    r.ratedCurrent = 40;
    r.currentDensity = 1e9;
    r.sizeIndex = 0;
    services.messages.clear();
    open(r);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("The winding of this core size heats up without limit"));
    EXPECT_EQ(services.messages.shown[0].title, QString("warning"));
    for (Box b : {Box::Le, Box::AL, Box::N, Box::Rdc, Box::TempChoke, Box::DissipCopper, Box::B})
        EXPECT_EQ(text(b), "0") << boxName(b);
}

} // namespace
} // namespace kelmora::inductor
