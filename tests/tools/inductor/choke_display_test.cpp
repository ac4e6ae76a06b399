// Guards the result display: saturation above 0.4 T, the total gap's number
// and unit shown together (the faulty µm label beside mm), the resistance
// limit shown as stored, red only above a limit, the boxes that empty, and a
// number longer than a box holds shown in E notation that reads back, also
// at the top of a double.
#include "tools/inductor/choke_display.h"

#include "common/numbers/leading_number.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace kelmora::inductor {
namespace {

// The largest finite double and the smallest positive subnormal drive E notation to both exponent
// extremes.
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kSmallest = std::numeric_limits<double>::denorm_min();

// A two-face gappable core with gap mode 1, whose text is "Single airgap in center leg". Its
// parasitic gap shows as "0.6". tmax 100 and rdcMax 1 are the limits the red checks compare
// against.
ChokeDesign gappedCore() {
    ChokeDesign d;
    d.faceCount = 2;
    d.gappable = true;
    d.gapMode = 1;
    d.parGap = kPolishedFaceGap;
    d.tmax = 100;
    d.rdcMax = 1;
    return d;
}

// Below 1 mm the gap shows in µm with no decimals; from 1 mm on it shows in mm with one decimal.
// 1.2 µm and 1.0 µm still show an empty text, as does a core that cannot be gapped.
TEST(ChokeDisplay, TotalGapShowsItsNumberWithItsUnit) {
    struct Row {
        double gap;
        bool gappable;
        const char* text;
        const char* unit;
    } const rows[] = {
        {0.35e-3, true, "350", "\u00B5m"}, {0.99e-3, true, "990", "\u00B5m"},
        {1e-3, true, "1.0", "mm"},         {1.2e-3, true, "1.2", "mm"},
        {1.2e-6, true, "", "\u00B5m"}, // the mating faces' gap only
        {1.0e-6, true, "", "\u00B5m"},     {0.5e-3, false, "", "\u00B5m"}, // a ring has no gap
    };
    // Each gap is checked both through TotalGapText and through the full ShowTexts result, so the
    // two must agree.
    for (const Row& r : rows) {
        ChokeDesign d = gappedCore();
        d.gappable = r.gappable;
        d.totalGap = r.gap;
        const GapText g = TotalGapText(d);
        EXPECT_EQ(g.text, r.text) << r.gap;
        EXPECT_EQ(g.unit, r.unit) << r.gap;
        const ResultTexts shown = ShowTexts(d, true);
        EXPECT_EQ(shown[Box::GapTot], r.text);
        EXPECT_EQ(shown.gapUnit, r.unit);
    }
}

// The box is in mT to three significant digits: 0.4 T gives "400" and 0.0123 T gives "12.3". Any
// excess over 0.4 T, even 0.00001, shows "Satur.".
TEST(ChokeDisplay, FluxSaturatesAboveFourTenthsOfATesla) {
    ChokeDesign d = gappedCore();
    d.bbias = 0.4;
    EXPECT_EQ(ShowTexts(d, true)[Box::B], "400");
    d.bbias = 0.40001;
    EXPECT_EQ(ShowTexts(d, true)[Box::B], "Satur.");
    d.bbias = 0.0123;
    EXPECT_EQ(ShowTexts(d, true)[Box::B], "12.3");
}

TEST(ChokeDisplay, ResistanceLimitAndRedValues) {
    ChokeDesign d = gappedCore();
    struct Row {
        double limit;
        const char* shown;
    } const limits[] = {{1e9, ""}, {20000, "20000"}, {1e5, "100000"}, {5, "5.00"}, {0.25, "0.250"}};
    for (const Row& r : limits) {
        d.rdcMax = r.limit;
        EXPECT_EQ(ShowTexts(d, true)[Box::RdcMax], r.shown) << r.limit;
    }
    d.rdcMax = 0.5;
    d.rdc = 0.5;
    d.tempOper = 100;
    ResultTexts shown = ShowTexts(d, true);
    // Red needs a strict excess, so a value equal to its limit is not red.
    EXPECT_FALSE(shown.rdcRed) << "equal is not above";
    EXPECT_FALSE(shown.tempRed);
    EXPECT_EQ(shown[Box::Rdc], "0.50");
    EXPECT_EQ(shown[Box::TempChoke], "100");
    d.rdc = 0.5000001;
    // 100.4 °C still shows "100", yet tempRed is set, so red is decided from the value and not
    // from the rounded text.
    d.tempOper = 100.4;
    shown = ShowTexts(d, true);
    EXPECT_TRUE(shown.rdcRed);
    EXPECT_TRUE(shown.tempRed);
    EXPECT_EQ(shown[Box::TempChoke], "100");
}

// Units follow from the cases: a fill of 0.45 shows "45" percent, an AL of 160.4e-9 H shows "160"
// nH, a 0.45e-3 m wire shows "0.450" mm, and an insulation spacing of 0.003 m shows "3.0" mm.
TEST(ChokeDisplay, BoxesThatDependOnTheCoreAndChoke) {
    ChokeDesign d = gappedCore();
    d.fillFactor = 0.45;
    d.insulSpacing = 0.003;
    d.mue = 123.6;
    d.alValue = 160.4e-9;
    d.turns = 55;
    d.wireCopper = 0.45e-3;
    ResultTexts shown = ShowTexts(d, true);
    EXPECT_EQ(shown[Box::WindFactor], "45");
    EXPECT_EQ(shown[Box::InsSpacing], "") << "an inductor has no spacing";
    EXPECT_EQ(shown[Box::ParGap], "0.6");
    EXPECT_EQ(shown[Box::Mue], "124");
    EXPECT_EQ(shown[Box::AL], "160");
    EXPECT_EQ(shown[Box::N], "55");
    EXPECT_EQ(shown[Box::DiamCopper], "0.450");
    EXPECT_EQ(shown[Box::GapType], "Single airgap in center leg");
    EXPECT_FALSE(shown.keepParGap);
    // With its second argument false, ShowTexts leaves the fill-factor box empty.
    EXPECT_EQ(ShowTexts(d, false)[Box::WindFactor], "") << "disabled fill factor";
    d.chokeType = kCommonModeChoke;
    EXPECT_EQ(ShowTexts(d, true)[Box::InsSpacing], "3.0");
    d.gapMode = 2;
    EXPECT_EQ(ShowTexts(d, true)[Box::GapType], "Spacer airgap in both legs");
    d.gapMode = 0;
    EXPECT_EQ(ShowTexts(d, true)[Box::GapType], "No airgaps");
    // A core that cannot be gapped blanks µe and sets keepParGap.
    d.gappable = false;
    shown = ShowTexts(d, true);
    EXPECT_EQ(shown[Box::Mue], "");
    EXPECT_TRUE(shown.keepParGap) << "a closed core leaves the parasitic-gap box as it is";
}

TEST(ChokeDisplay, ANumberLongerThanABoxHoldsShowsInENotation) {
    // Up to eight characters a box shows what FormatSignificant (or "###0")
    // writes; a longer text the same number of significant digits in E
    // notation, which reads back as the value shown.
    struct Row {
        const char* what;
        // set changes a fresh gappedCore before the single box named by box is read.
        std::function<void(ChokeDesign&)> set;
        Box box;
        const char* shown;
    } const rows[] = {
        {"L 0.123 µH", [](ChokeDesign& d) { d.inductance = 0.123e-6; }, Box::L, "0.000123"},
        {"L 99.9 nH", [](ChokeDesign& d) { d.inductance = 99.9e-9; }, Box::L, "9.99E-05"},
        {"L 1e5 H", [](ChokeDesign& d) { d.inductance = 1e5; }, Box::L, "1.00E+08"},
        {"L 99999 H", [](ChokeDesign& d) { d.inductance = 99999; }, Box::L, "99999000"},
        {"I 1.5 µA", [](ChokeDesign& d) { d.ratedCurrent = 1.5e-6; }, Box::Current, "1.50E-06"},
        {"Rdcmax 2.5e8 Ω", [](ChokeDesign& d) { d.rdcMax = 2.5e8; }, Box::RdcMax, "2.50E+08"},
        {"Rdc 47 µΩ", [](ChokeDesign& d) { d.rdc = 47e-6; }, Box::Rdc, "0.000047"},
        {"Rdc 4.7 µΩ", [](ChokeDesign& d) { d.rdc = 4.7e-6; }, Box::Rdc, "4.7E-06"},
        {"dissipation 8.6e-16 W", [](ChokeDesign& d) { d.dissipation = 8.6e-16; },
         Box::DissipCopper, "8.6E-16"},
        {"dissipation 1.2e300 W", [](ChokeDesign& d) { d.dissipation = 1.2e300; },
         Box::DissipCopper, "1.2E+300"},
        {"B 57.8 nT", [](ChokeDesign& d) { d.bbias = 57.8e-9; }, Box::B, "5.78E-05"},
        {"temperature 99999999 °C", [](ChokeDesign& d) { d.tempOper = 99999999; }, Box::TempChoke,
         "99999999"},
        {"temperature 1.26e9 °C", [](ChokeDesign& d) { d.tempOper = 1.26e9; }, Box::TempChoke,
         "1.3E+09"},
        {"AL 0.2 H", [](ChokeDesign& d) { d.alValue = 0.2; }, Box::AL, "2.00E+08"},
        // A three-digit exponent leaves room for two digits; the largest
        // double rounded to them would read beyond a double.
        {"L 1e297 H", [](ChokeDesign& d) { d.inductance = 1e297; }, Box::L, "1.0E+300"},
        {"I 1.5e308 A", [](ChokeDesign& d) { d.ratedCurrent = 1.5e308; }, Box::Current, "1.5E+308"},
        {"I of the largest double", [](ChokeDesign& d) { d.ratedCurrent = kLargest; }, Box::Current,
         "1.7E+308"},
        {"I of the smallest subnormal", [](ChokeDesign& d) { d.ratedCurrent = kSmallest; },
         Box::Current, "4.9E-324"},
        {"µi of the largest double", [](ChokeDesign& d) { d.mui = kLargest; }, Box::Mui,
         "1.7E+308"},
        {"Rdcmax of the largest double", [](ChokeDesign& d) { d.rdcMax = kLargest; }, Box::RdcMax,
         "1.7E+308"},
        {"fill 1e298", [](ChokeDesign& d) { d.fillFactor = 1e298; }, Box::WindFactor, "1.0E+300"},
        {"spacing 1234.5678 m",
         [](ChokeDesign& d) {
             // The spacing box shows only for a common-mode choke, so the row sets chokeType as
             // well. 1234.5678 m is 1234567.8 mm, too long for a box, so it becomes "1.23E+06";
             // 99.9999 m gives "99999.9", seven characters, which fits.
             d.chokeType = kCommonModeChoke;
             d.insulSpacing = 1234.5678;
         },
         Box::InsSpacing, "1.23E+06"},
        {"spacing 99.9999 m",
         [](ChokeDesign& d) {
             d.chokeType = kCommonModeChoke;
             d.insulSpacing = 99.9999;
         },
         Box::InsSpacing, "99999.9"},
    };
    for (const Row& r : rows) {
        ChokeDesign d = gappedCore();
        // A fresh design per row keeps one row's setup out of the next.
        r.set(d);
        const std::string shown = ShowTexts(d, true)[r.box];
        EXPECT_EQ(shown, r.shown) << r.what;
        // Val must read back each shown text. For example, 4.7e-6 Ω as "0.0000047" needs nine
        // characters, so it shows "4.7E-06" with the same two digits. The largest double, about
        // 1.797e308, shows "1.7E+308", which stays within range.
        EXPECT_NO_THROW(Val(shown)) << r.what << ": the text reads beyond a double";
    }
}

} // namespace
} // namespace kelmora::inductor
