// Guards the result sheet's contents and the accessors behind them: the whole
// sheet of the worked design and of the split foil design, recomputed by hand;
// the rows of a foil, of split windings and of a demagnetising winding on the
// primary layers; the height warning; the loss budget compared as shown, with
// the faults mended (an exact budget below zero when the shown losses are
// equal, a shown allowable loss of 0, small-winding turns beyond 16 bits); the
// accessors' roundings and masks.
#include "common/numbers/numeric_error.h"
#include "forward_fixture.h"
#include "recording_services.h"
#include "tools/forward/forward_accessors.h"

#include <gtest/gtest.h>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace kelmora::forward::forward_sheet_test {
namespace {

using Row = std::array<std::string, kWindingColumns>;

// A design and form set by hand: the worked design at the end of step 7.
struct HandDesign {
    ForwardForm form;
    ForwardDesign d;
    catalogue::MaterialRecord grade;
    // The nine input boxes take, in order, the frequency 100, Vi 48, Vo 5, the drops 0.5 and 0.7,
    // the duty factor 0.4, the ambient 60, the rise 40 and 0. The design values below are set
    // directly, so the sheet is built from them without the wizard computing anything.
    HandDesign() {
        grade.matname = "F1";
        grade.bsatLimit = 0.32;
        const char* const inputs[9] = {"100", "48", "5", "0.5", "0.7", "0.4", "60", "40", "0"};
        for (int i = 0; i < 9; ++i)
            form.setText(Nth(Ctl::Input0, i), inputs[i]);
        form.setChecked(Ctl::CustomOption, true);
        form.setText(Ctl::SecLayerText, "1");
        form.setText(Ctl::SecStrandsText, "1");
        form.setText(Ctl::WireDiam1, "0.5");
        form.setText(Ctl::SecondaryWireDiamCombo, "1");
        d.Vi = 48, d.Vo = 5;
        d.Ve = 10000, d.Ae = 100, d.Amin = 95, d.le = 100, d.Bcf = 28, d.hw = 8, d.lav = 60;
        d.bl = 30, d.bw = 28, d.cl = 0;
        d.Bpeakopt = 229.6, d.N1 = 10, d.N2 = 3, d.Bpeakused = 200;
        d.SecOptdiam = 1.315, d.SecMaxdiam = 7.175, d.PrimOptdiam = 0.881, d.PrimMaxdiam = 2.392;
        d.DemagOptdiam = 0.237, d.DemagMaxdiam = 2.392;
        d.PrimRac = 0.07496032239646344, d.PrimFR = 1.0193291381499847;
        d.RacSec = 0.0070651320031408695, d.FrSec = 1.1113358357439125;
        d.EddyLoss = 0.035441175, d.HystResLoss = 0.6951545564865187;
        d.TotalCoreLoss = 0.7305957314865187, d.TotalAllowLoss = 2.6167374622542674;
    }
    // The accessors are built afresh on each call. A change made to `form` or `d` after
    // construction therefore shows in the next sheet.
    ForwardAccessors a() const { return ForwardAccessors(form, d, grade); }
    FwdSheet sheet() const { return FillFwdSheet(a(), "caption"); }
};

TEST(ForwardSheet, WorkedDesignWholeSheet) {
    test::ForwardCatalogue cat;
    kelmora::test::ScopedRecordingServices services;
    ForwardWizard w;
    w.load();
    // The real wizard runs the worked design against the test catalogue. This test alone needs the
    // catalogue and the recording services.
    test::TypeWorkedDesign(w);
    const FwdSheet& s = w.sheet();
    EXPECT_EQ(s.caption, "Forward transformer winding design:  Custom core");
    const std::vector<std::pair<Field, std::string>> fields{
        {Field::Vi, "48.0"},
        {Field::Vo, "5.0"},
        {Field::Dutyfactor, "0.4"},
        {Field::Frequency, "100.0"},
        {Field::Visup, ""},
        {Field::Voaux0, ""},
        {Field::Vidrop, "0.5"},
        {Field::Vodrop, "0.7"},
        {Field::Bopt, " 229.6"},
        {Field::Bused, " 200"},
        {Field::Ve, "10000.0"},
        {Field::le, "100.0"},
        {Field::Ae, "100.0"},
        {Field::Acp, "95.0"},
        {Field::lav, "60.0"},
        {Field::lcl, "30.0"},
        {Field::bw, "28.0"},
        {Field::cl, "0.0"},
        {Field::SecWinding, "Wire"},
        {Field::Windingtype, "Fully wound"},
        {Field::Config, "Simple"},
        {Field::Interleaving, "0.0"},
        {Field::Screen, "0.0"},
        {Field::HeightAvail, "8.0"},
        // (0.57 + 0.29 + 1.09)·1.07
        {Field::HeightUsed, "2.0865"},
        {Field::Message, ""},
        {Field::Material, "F1"},
        {Field::Bpeak, " 200"},
        {Field::Tamb, "60.0"},
        {Field::Trise, "40.0"},
        {Field::AllowLoss, "2.62"},
        {Field::Thermres, "15.2"}, // 15.286 cut
        {Field::HystResloss, "0.7"},
        {Field::Eddyloss, "0.035"},
        {Field::TotalCoreLoss, "0.73"},
        // I2 = √(1.8861/((3/10)²·1.1·0.07496 + 0.007065)) = 11.411 A
        {Field::PrimaryLoss, "0.97"},
        {Field::SecondaryLoss, "0.92"},
        {Field::PrimaryRac, "7.5E-02"},
        {Field::PrimaryFR, "1.02"},
        {Field::SecRac, "7.1E-03"},
        {Field::SecFR, "1.11"},
        // Iout = I2/√0.4: 5.7·Iout, 5·Iout
        {Field::Pthrough, "102.8"},
        {Field::Pout, "90.2"},
        // nearest(0.73060·100/2.62) = 28
        {Field::Ratio, "0.28"},
        {Field::Power, ""},
        // the winding panel: the primary row
        {Field::Voltage, "19.2"},
        {Field::Layers, "1.0"},
        {Field::Height, "0.57"},
    };
    for (const auto& [field, text] : fields)
        EXPECT_EQ(s[field], text) << FieldName(field);
    // Heights: Int((1.09·d^0.93 + 0)·layers·c·100 + 0.5)/100.
    EXPECT_EQ(s.table[0], (Row{"19.2", "10.0", "1.0", "0.881", "2.392", "0.5", "1.0", "0.57"}));
    // The demagnetising row uses its optimum 0.237 as the wire, has no strands, and is 0.29 high:
    // 1.09·0.237^0.93 = 0.286.
    EXPECT_EQ(s.table[1], (Row{"19.2", "10.0", "1.0", "0.237", "2.392", "0.237", "", "0.29"}));
    EXPECT_EQ(s.table[2], (Row{"5.0", "3.0", "1.0", "1.315", "7.175", "1.0", "1.0", "1.09"}));
    // Rows 3 to 6, kept for a supply and outputs, stay empty when none are asked for.
    for (int row = 3; row < 7; ++row)
        EXPECT_EQ(s.table[static_cast<std::size_t>(row)], Row{}) << row;
    EXPECT_FALSE(s.blinking);
}

TEST(ForwardSheet, SplitFoilRowsSupplyAndTwoOutputs) {
    HandDesign h;
    h.form.setChecked(Ctl::SplitOption, true);
    h.form.setChecked(Ctl::FoilOption, true);
    h.form.setChecked(Ctl::DemagPrimaryOption, true);
    h.form.setText(Ctl::InterleavingText, "0.05");
    h.form.setText(Ctl::ScreenText, "0.1");
    h.form.setText(Ctl::SecLayerText, "3");
    h.form.setText(Ctl::FoilText, "0.2");
    h.form.setText(Ctl::WireDiam1, "0.4");
    h.form.setText(Ctl::PrimStrandsText, "2");
    h.form.setText(Ctl::DemagWireDiamCombo, "0.3");
    h.form.setChecked(Ctl::RequiredSupplyCheck, true);
    h.form.setText(Ctl::SupplyText, "-12");
    h.form.setText(Ctl::SupplyNrOfLayersText, "1");
    h.form.setText(Ctl::WireDiam2, "0.2");
    h.form.setChecked(Ctl::RequiredOutputsCheck, true);
    h.form.setIndex(Ctl::NrOfOutputsCombo, 1);
    h.form.setText(Ctl::Output0, "12");
    h.form.setText(Ctl::Output1, "15");
    h.form.setText(Ctl::OutputNrOfLayersText, "2");
    h.form.setText(Ctl::WireDiam3, "0.2");
    // The optimum is set to 0.287 so the foil row shows a value of its own in its optimum column.
    h.d.SecOptdiam = 0.287;
    const FwdSheet s = h.sheet();
    // Primary: the larger of 0.4 and 0.3, two sections: (1.09·0.4^0.93 + 0.05)·1·2 = 1.03.
    EXPECT_EQ(s.table[0], (Row{"19.2", "10.0", "1.0", "0.881", "2.392", "0.4", "2.0", "1.03"}));
    // On the primary layers the demagnetising row shows two layers and a height of 0.0. The
    // primary row above already holds the height of the shared layers.
    EXPECT_EQ(s.table[1], (Row{"19.2", "10.0", "2.0", "0.237", "2.392", "0.30", "", "0.0"}));
    // Foil: (0.05 + 0.2)·3 layers, unrounded, no maximum.
    EXPECT_EQ(s.table[2], (Row{"5.0", "3.0", "3.0", "0.287", "", "0.2", "foil", "0.75"}));
    // 12.7·1e6/(95·100·200) = 6.68: 7 turns, whatever the sign; one layer, no sections.
    EXPECT_EQ(s.table[3], (Row{"-12.0", "7", "1.0", "", "", "0.2", "", "0.29"}));
    // The outputs share 2 layers: 1 each, Int(100·2·(0.05 + 1.09·0.2^0.93)/2 + 0.5)/100.
    EXPECT_EQ(s.table[4], (Row{"12.0", "7", "1.0", "", "", "0.2", "", "0.29"}));
    EXPECT_EQ(s.table[5], (Row{"15.0", "8", "1.0", "", "", "0.2", "", "0.29"}));
    EXPECT_EQ(s.table[6], Row{});
    EXPECT_EQ(s[Field::SecWinding], "Foil");
    EXPECT_EQ(s[Field::Config], "Split window");
    // (1.03 + 0 + 0.75 + 3·0.29 + 2·(2·0.1 + 4·0.05))·1.07
    EXPECT_EQ(s[Field::HeightUsed], "3.6915");
    // The panel: "2*" before the primary and demagnetising layers, not a foil's.
    FwdSheet panel = s;
    const std::vector<std::pair<int, std::string>> layers{
        {0, "2*1.0"}, {1, "2*2.0"}, {2, "3.0"}, {3, "1.0"}, {4, "1.0"}};
    for (const auto& [row, text] : layers) {
        panel.showRow(row);
        EXPECT_EQ(panel[Field::Layers], text) << row;
        EXPECT_EQ(panel[Field::Turns], s.table[static_cast<std::size_t>(row)][1]);
    }
}

TEST(ForwardSheet, SplitWireSecondaryDoublesItsHeightAndGetsThePrefix) {
    HandDesign h;
    // The simple sheet is taken before Split is ticked. Each call to sheet() rebuilds the sheet
    // from the form as it stands.
    const FwdSheet simple = h.sheet();
    h.form.setChecked(Ctl::SplitOption, true);
    FwdSheet split = h.sheet();
    EXPECT_EQ(split.table[2][7], "2.18"); // 2·1.09
    EXPECT_EQ(split.table[0][7], "1.14"); // Int(2·57.23 + 0.5)/100
    EXPECT_EQ(simple.table[2][7], "1.09");
    split.showRow(2);
    EXPECT_EQ(split[Field::Layers], "2*1.0");
}

TEST(ForwardSheet, HeightWarningComparesTheHeightsAsShown) {
    HandDesign h;
    h.d.hw = 2.0865; // shown as the height used: no warning
    EXPECT_EQ(h.sheet()[Field::Message], "");
    h.d.hw = 2.0864;
    FwdSheet s = h.sheet();
    EXPECT_EQ(s[Field::Message], kHeightWarning);
    // The warning also makes the sheet blink.
    EXPECT_TRUE(s.blinking);
}

TEST(ForwardSheet, LossBudgetComparedAsShown) {
    struct Case {
        const char* what;
        double allow, hyst, eddy;
        const char* warning;
        const char* ratio;
        const char* primaryLoss;
    };
    const Case cases[] = {
        // 1.5·100/1.2 = 125 hundredths: the ratio exceeds 1.
        {"allowable below the core loss", 1.2, 1.4, 0.1, kLossWarning, "1.25", ""},
        // Shown equal (1.50 and 1.50), exactly 0.004 W short: nothing for the windings.
        {"equal as shown, short unrounded", 1.4999, 1.4, 0.1039, kLossWarning, "1.00", ""},
        {"exactly equal", 1.5, 1.4, 0.1, "", "1.00", "0.0"},
        // An allowable loss shown as 0: no ratio.
        {"no allowable loss", 0.004, 0.001, 0.001, "", "", "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandDesign h;
        h.d.TotalAllowLoss = c.allow;
        h.d.HystResLoss = c.hyst;
        h.d.EddyLoss = c.eddy;
        // The core loss is set to the sum of its two parts, as the design itself would hold it.
        h.d.TotalCoreLoss = c.hyst + c.eddy;
        const FwdSheet s = h.sheet();
        EXPECT_EQ(s[Field::Power], c.warning);
        EXPECT_EQ(s[Field::Ratio], c.ratio);
        EXPECT_EQ(s[Field::PrimaryLoss], c.primaryLoss);
        // Here `empty` is true when a warning is expected. In that case every winding loss,
        // resistance, factor and power is left blank and the sheet blinks; without a warning they
        // are all filled.
        const bool empty = std::string(c.warning).size() > 0;
        for (Field f : {Field::SecondaryLoss, Field::PrimaryRac, Field::PrimaryFR, Field::SecRac,
                        Field::SecFR, Field::Pthrough, Field::Pout})
            EXPECT_EQ(s[f].empty(), empty) << FieldName(f);
        EXPECT_EQ(s.blinking, empty);
    }
}

TEST(ForwardSheet, SmallWindingTurnsBeyondSixteenBitsAreLeftEmpty) {
    HandDesign h;
    // The supply takes row 3. Its turns come from the flux used (200 mT) and Amin, not from the
    // turns ratio.
    h.form.setChecked(Ctl::RequiredSupplyCheck, true);
    h.form.setText(Ctl::SupplyText, "1000000");
    h.form.setText(Ctl::SupplyNrOfLayersText, "1");
    // 1000000.7·1e6/(95·100·200) = 526316 turns
    EXPECT_EQ(h.sheet().table[3][1], "");
    h.form.setText(Ctl::SupplyText, "62000"); // 32632 turns fit
    EXPECT_EQ(h.sheet().table[3][1], "32632");
}

TEST(ForwardSheet, DemagnetisingWireThickerThanThePrimaryOnItsLayers) {
    HandDesign h;
    h.form.setChecked(Ctl::DemagPrimaryOption, true);
    h.form.setText(Ctl::DemagWireDiamCombo, "1");
    const FwdSheet s = h.sheet();
    // The 1 mm demagnetising wire is thicker than the 0.5 mm primary, so the primary row takes it
    // for the shared layers. 1.09·1^0.93 gives 1.09.
    EXPECT_EQ(s.table[0][7], "1.09"); // the primary row takes the 1 mm wire
    EXPECT_EQ(s.table[1][7], "0.0");
    // The demagnetising row again adds no height and shows two layers.
    EXPECT_EQ(s.table[1][2], "2.0");
}

TEST(ForwardSheet, TwoOutputsOnThreeLayersShareThem) {
    HandDesign h;
    h.form.setChecked(Ctl::RequiredOutputsCheck, true);
    h.form.setIndex(Ctl::NrOfOutputsCombo, 1);
    h.form.setText(Ctl::Output0, "12");
    h.form.setText(Ctl::Output1, "-24"); // typed by hand: a check would refuse it
    h.form.setText(Ctl::OutputNrOfLayersText, "3");
    h.form.setText(Ctl::WireDiam3, "0.2");
    const FwdSheet s = h.sheet();
    // Three layers shared by two outputs give 1.5 each. Equal layers and wire give equal heights,
    // and the third output row stays empty.
    EXPECT_EQ(s.table[4][2], "1.5");
    EXPECT_EQ(s.table[5][2], "1.5");
    EXPECT_EQ(s.table[4][7], s.table[5][7]);
    EXPECT_EQ(s.table[6], Row{});
    EXPECT_EQ(s.table[5][1], "13"); // |−24| + 0.7 = 24.7: 13.0 turns
}

TEST(ForwardAccessors, RoundingsAndMasks) {
    HandDesign h;
    struct Case {
        double ForwardDesign::*value;
        double x;
        std::string (ForwardAccessors::*get)() const;
        const char* text;
    };
    // Each case names one design field through a pointer to member, the value written to it, the
    // accessor that reads it and the text expected. Both the rounding to a fixed number of places
    // and the 3-digit exponent form are covered.
    const Case cases[] = {
        {&ForwardDesign::PrimFR, 1.125, &ForwardAccessors::GetPrimFR, "1.12"},
        {&ForwardDesign::PrimFR, 1.375, &ForwardAccessors::GetPrimFR, "1.38"},
        {&ForwardDesign::FrSec, 1.125, &ForwardAccessors::GetFrSec, "1.12"},
        {&ForwardDesign::PrimRac, 0.0123, &ForwardAccessors::GetPrimRac, "1.2E-02"},
        {&ForwardDesign::PrimRac, 0.00149, &ForwardAccessors::GetPrimRac, "1.0E-03"},
        {&ForwardDesign::RacSec, 0.00149, &ForwardAccessors::GetRacSec, "1.5E-03"},
        {&ForwardDesign::le, 104.25, &ForwardAccessors::Getle, "104.3"},
        {&ForwardDesign::TotalAllowLoss, 2.345, &ForwardAccessors::GetTotalAllowLoss, "2.35"},
        {&ForwardDesign::DemagMaxdiam, 0.2, &ForwardAccessors::GetDemagMaxdiam, "0.20"},
        {&ForwardDesign::Bpeakused, 199.99, &ForwardAccessors::GetBpeak, " 199"},
        {&ForwardDesign::Bpeakopt, 0.5, &ForwardAccessors::GetBpeakopt, " .5"},
        // (30.5e-3/17.99)^(−1/0.54) m³ gives 17.98999 K/W: cut to 17.9.
        {&ForwardDesign::Ve, 7396.326371671598, &ForwardAccessors::GetThermalRes, "17.9"},
    };
    for (const Case& c : cases) {
        // A fresh design for each case keeps one case's value out of the next.
        HandDesign x;
        x.d.*c.value = c.x;
        EXPECT_EQ((x.a().*c.get)(), c.text) << c.x;
    }
    // Texts of boxes pass the mask: numbers formatted, others unchanged.
    h.form.setText(Ctl::Input0, "100 kHz");
    EXPECT_EQ(h.a().GetFrequency(), "100 kHz");
    EXPECT_EQ(h.a().GetVi(), "48.0");
    EXPECT_EQ(h.a().GetN1(), "10.0");
}

TEST(ForwardAccessors, ChoicesWithoutSupplyOutputsOrWire) {
    HandDesign h;
    const ForwardAccessors a = h.a();
    // With no supply, outputs or foil asked for, the supply fields are empty, there are no
    // auxiliary outputs, and the configuration, winding type and demagnetising type are each 1.
    EXPECT_EQ(a.GetVisup(), "");
    EXPECT_EQ(a.GetSupplyLayers(), "");
    EXPECT_EQ(a.GetSupplySeldiam(), "");
    EXPECT_EQ(a.GetAuxSeldiam(), "");
    EXPECT_EQ(a.GetNrOfAuxOutputs(), 0);
    EXPECT_EQ(a.GetAuxLayers(), 0);
    EXPECT_EQ(a.GetVoaux(), (std::array<std::string, 3>{}));
    EXPECT_EQ(a.GetWireConfig(), 1);
    EXPECT_EQ(a.GetWindingType(), 1);
    EXPECT_EQ(a.GetDemagType(), 1);
    EXPECT_EQ(a.GetDemagLayers(), "1.0");
    h.form.setChecked(Ctl::RequiredOutputsCheck, true);
    h.form.setIndex(Ctl::NrOfOutputsCombo, 1);
    h.form.setText(Ctl::Output0, "12");
    h.form.setText(Ctl::Output1, "15");
    // Combo index 1 means two outputs, so the third box's 99 is not shown, and GetNrOfAuxOutputs
    // gives 2.
    h.form.setText(Ctl::Output2, "99");
    h.form.setChecked(Ctl::FoilOption, true);
    h.form.setText(Ctl::FoilText, "0.2");
    h.form.setChecked(Ctl::SplitOption, true);
    h.form.setChecked(Ctl::IecOption, true);
    const ForwardAccessors b = h.a();
    EXPECT_EQ(b.GetVoaux(), (std::array<std::string, 3>{"12.0", "15.0", ""}));
    EXPECT_EQ(b.GetNrOfAuxOutputs(), 2);
    // With foil, the strands read "foil", there is no maximum diameter, and the chosen diameter is
    // the foil thickness 0.2. Split and IEC each change their code from 1 to 2.
    EXPECT_EQ(b.GetSecStrands(), "foil");
    EXPECT_EQ(b.GetSecMaxdiam(), "");
    EXPECT_EQ(b.GetSecSeldiam(), "0.2");
    EXPECT_EQ(b.GetWireConfig(), 2);
    EXPECT_EQ(b.GetWindingType(), 2);
}

TEST(ForwardAccessors, WindingLossesAndPowersOfAnExactBudget) {
    HandDesign h;
    h.d.TotalAllowLoss = h.d.TotalCoreLoss;
    // When the allowable loss equals the core loss exactly, nothing is left for the windings.
    // Their losses and both powers come out as 0.0.
    EXPECT_EQ(h.a().GetPrimSecLoss(), (std::array<std::string, 2>{"0.0", "0.0"}));
    EXPECT_EQ(h.a().GetPthrPout(), (std::array<std::string, 2>{"0.0", "0.0"}));
    h.d.TotalAllowLoss = h.d.TotalCoreLoss - 1e-9;
    // A budget only 1e-9 W below zero is not shown as zero: the accessor throws NumericError.
    EXPECT_THROW(h.a().GetPrimSecLoss(), NumericError);
}

} // namespace
} // namespace kelmora::forward::forward_sheet_test
