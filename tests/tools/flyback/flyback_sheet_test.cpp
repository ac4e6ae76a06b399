// Guards the flyback result sheet: every label and the winding table of the
// worked design, recomputed by hand; the row heights of foil, supply and
// shared auxiliary windings; the row display with its "2*"; the height
// verdict taken from the shown texts; no throughput (no rise shown) when the
// core loss leaves nothing for the windings; and the blinking warnings.
#include "common/numbers/format_mask.h"
#include "tools/flyback/flyback_sheet.h"
#include "wizard_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace kelmora::flyback::test::flyback_sheet_test {
namespace {

using Row = std::array<std::string, 8>;

TEST(FlybackSheet, WorkedDesign) {
    WizardFixture x;
    x.runTo(7);
    FlybackSheet sheet;
    sheet.fill(x.wizard);
    const form::FormState& s = sheet.form();
    // Supply and outputs at k = 1e6/(71·100·198.1773): 15.7·k → 11, 5.7·k → 4,
    // 12.7·k → 9 turns. Heights: (1.09·0.315^0.93 + 0.05)·2 = 0.8369 → 0.84,
    // (1.09·0.8^0.93 + 0.05) = 0.9362 → 0.94, (1.09·0.2^0.93 + 0.05) = 0.2940 → 0.29,
    // the two outputs 0.2940/2 → 0.15 each.
    const WindingTable expected = {
        Row{"120.0", "85.0", "2.0", "0.365", "0.32", "0.315", "1.0", "0.84"},
        Row{"12.0", "5.0", "1.0", "0.694", "0.834", "0.8", "3.0", "0.94"},
        Row{"15.0", "11.0", "1.0", "", "", "0.2", "", "0.29"},
        Row{"5.0", "4.0", "0.5", "", "", "0.2", "", "0.15"},
        Row{"12.0", "9.0", "0.5", "", "", "0.2", "", "0.15"},
        Row{"", "", "", "", "", "", "", ""}};
    EXPECT_EQ(sheet.table(), expected);
    // Used height (0.84 + 0.94 + 0.29 + 0.15 + 0.15 + 2·0.1 + 4·0.05)·1.07 = 2.9639.
    // Rth = Int(10·0.0305·(5.47e-6)^−0.54)/10 = 21.1; losses at 68.5 °C 0.2394 and
    // 0.0086 W; ratio 100·0.24797/1.89 → 13; L = 85²·1.25663708e-6·(76/72)/
    // (0.5/(F·72) + 1/3600) with F = 1 + (0.5/√76)·ln(2·2.9639/0.5): 1.5069 (mH).
    const std::map<std::string, std::string> labels = {
        {"Vi_label", "300.0"},           {"Vo_label", "12.0"},
        {"Dutyfactor_label", "0.4"},     {"Frequency_label", "100.0"},
        {"Visup_label", "15.0"},         {"Voaux0_label", "5.0"},
        {"Voaux1_label", "12.0"},        {"Voaux2_label", ""},
        {"Vidrop_label", "1.0"},         {"Vodrop_label", "0.7"},
        {"Bopt_label", " 296.4"},        {"Bused_label", " 198"},
        {"Ve_label", "5470.0"},          {"Ae_label", "76.0"},
        {"Acp_label", "71.0"},           {"le_label", "72.0"},
        {"lav_label", "50.0"},           {"lcl_label", "22.0"},
        {"bw_label", "17.36"},           {"cl_label", "2.0"},
        {"Config_label", "Simple"},      {"WindingType_label", "Fully wound"},
        {"SecWinding_label", "Wire"},    {"Interleaving_label", "0.05"},
        {"Screen_label", "0.1"},         {"HeightAvail_label", "4.88"},
        {"HeightUsed_label", "2.9639"},  {"Message_label", ""},
        {"MaxAirgap_label", "1.611"},    {"AirgapLength_label", "0.5"},
        {"Material_label", "MK25"},      {"Bpeak_label", " 198"},
        {"Tamb_label", "60.0"},          {"Trise_label", "8.5"},
        {"AllowLoss_label", "1.89"},     {"Thermres_label", "21.1"},
        {"HystResloss_label", "0.24"},   {"Eddyloss_label", "0.009"},
        {"TotalCoreLoss_label", "0.24"}, {"Ratio_label", "0.13"},
        {"PrimaryLoss_label", "0.06"},   {"SecondaryLoss_label", "0.1"},
        {"PrimaryFR_label", "1.2"},      {"PrimaryRac_label", "1.5E+00"},
        {"SecFR_label", "2.06"},         {"SecRac_label", "8.5E-03"},
        {"Pthrough_label", "49.1"},      {"Pout_label", "46.4"},
        {"PrimL_label", "1.5069"},       {"Power_label", ""},
        {"VeUnit_label", "mm\u00B3"},    {"AeUnit_label", "mm\u00B2"},
        {"TambUnit_label", "\u00B0C"},   {"Voltage_label", "120.0"},
        {"Layers_label", "2.0"},         {"Height_label", "0.84"}};
    for (const auto& [name, text] : labels)
        EXPECT_EQ(s.text(name), text) << name;
    EXPECT_EQ(sheet.caption(), "Flyback transformer winding design:  ETD29/16/10");
    EXPECT_FALSE(sheet.blinkTimer().enabled());

    // The output selector shows the table's rows.
    sheet.form().setIndex("Output_combo", 3);
    EXPECT_EQ(s.text("Voltage_label"), "5.0");
    EXPECT_EQ(s.text("Layers_label"), "0.5");
    EXPECT_EQ(s.text("Height_label"), "0.15");
}

TEST(FlybackSheet, FoilRowsAndTheSplitPrefix) {
    WizardFixture x;
    x.form().click("foil_option");
    x.form().click("Split_option");
    x.runTo(5);
    x.type("PrimaryWireDiameter_combo", "0.315");
    x.type("foil_text", "0.1");
    x.type("WireDiameter_combo_2", "0.2");
    x.type("WireDiameter_combo_3", "0.3");
    x.type("OutputNrOfLayers_text", "1");
    x.wizard.Continue();
    x.type("Airgap_text", "0.5");
    x.wizard.Continue();
    ASSERT_EQ(x.wizard.DesignStep(), 7);
    FlybackSheet sheet;
    sheet.fill(x.wizard);
    const WindingTable& t = sheet.table();
    // Foil: 5 layers of (0.05 + 0.1), no rounding, no section count; strands "foil".
    EXPECT_EQ(t[1][6], "foil");
    EXPECT_EQ(t[1][7], "0.75");
    EXPECT_EQ(sheet.form().text("SecWinding_label"), "Foil");
    EXPECT_EQ(t[1][4], "");
    // Two outputs sharing one layer of 0.3 mm: (0.05 + 1.09·0.3^0.93) = 0.4058, 0.2 each.
    EXPECT_EQ(t[3][7], "0.2");
    EXPECT_EQ(t[4][7], "0.2");
    EXPECT_EQ(t[5][7], "");
    // Split: "2*" before the primary's layers, never before the foil's.
    EXPECT_EQ(sheet.form().text("Layers_label"), "2*2.0");
    sheet.form().setIndex("Output_combo", 1);
    EXPECT_EQ(sheet.form().text("Layers_label"), "5.0");
    sheet.form().setIndex("Output_combo", 2);
    EXPECT_EQ(sheet.form().text("Layers_label"), "1.0");
}

TEST(FlybackSheet, NoSupplyAndOneOutput) {
    WizardFixture x;
    x.runTo(4);
    x.form().click("RequiredOutputs_check");
    x.type("Output_text_0", "5");
    x.wizard.Continue();
    x.type("PrimaryWireDiameter_combo", "0.315");
    x.type("WireDiameter_combo_1", "0.8");
    x.type("WireDiameter_combo_3", "0.2");
    x.wizard.Continue();
    x.type("Airgap_text", "0.5");
    x.wizard.Continue();
    FlybackSheet sheet;
    sheet.fill(x.wizard);
    const WindingTable& t = sheet.table();
    EXPECT_EQ(t[2], (Row{"", "", "", "", "", "", "", ""}));
    EXPECT_EQ(t[3][7], "0.29");
    EXPECT_EQ(t[4][7], "");
    EXPECT_EQ(t[5][7], "");
    // (0.84 + 0.94 + 0.29 + 0.4)·1.07
    EXPECT_EQ(sheet.form().text("HeightUsed_label"), "2.6429");
}

TEST(FlybackSheet, HeightVerdictComparesTheShownTexts) {
    // Heights 1.24, 0.8, 0.35, 0.2, 0.2 with s = 0.1, i = 0.05 use 3.4133 mm, which
    // a double holds as 3.4133000000000004: the unrounded value would exceed an
    // available 3.4133 while the texts are equal.
    EXPECT_LT(3.4133, 3.4133000000000004);
    EXPECT_FALSE(HeightTooLarge("3.4133", Format(3.4133000000000004, "#0.0###")));
    EXPECT_TRUE(HeightTooLarge("3.4132", "3.4133"));
    FlybackSheet sheet;
    sheet.form().setText("HeightAvail_label", "3.4133");
    sheet.form().setText("HeightUsed_label", Format(3.4133000000000004, "#0.0###"));
    const auto lines = sheet.report(QDateTime(QDate(2010, 3, 4), QTime(14, 5, 6))).toLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), " Transformer OK!"), lines.end());
}

TEST(FlybackSheet, NoThroughputShowsNoRise) {
    // A rise of 1 K allows 0.047 W, below the core's 0.24 W at 200 mT: no
    // throughput, the gap at its 0.01 mm floor.
    WizardFixture x;
    x.fillStep1();
    x.type("input_text_7", "1");
    x.wizard.Continue();
    x.type("Flux_text", "200");
    x.type("Interleaving_text", "0.05");
    x.type("Screen_text", "0.1");
    x.wizard.Continue();
    x.type("PrimLayers_text", "2");
    x.wizard.Continue();
    x.type("SecStrands_text", "3");
    x.wizard.Continue();
    x.wizard.Continue();
    x.type("PrimaryWireDiameter_combo", "0.315");
    x.type("WireDiameter_combo_1", "0.8");
    x.wizard.Continue();
    EXPECT_EQ(x.wizard.design().state().AirgapMax, 0.01);
    x.type("Airgap_text", "0.01");
    x.wizard.Continue();
    ASSERT_EQ(x.sheetsShown, 1);
    EXPECT_FALSE(x.wizard.HasThroughput());
    FlybackSheet sheet;
    sheet.fill(x.wizard);
    const form::FormState& s = sheet.form();
    EXPECT_EQ(s.text("Power_label"), kPowerWarning);
    for (const char* empty :
         {"Trise_label", "PrimaryLoss_label", "SecondaryLoss_label", "PrimaryFR_label",
          "PrimaryRac_label", "SecFR_label", "SecRac_label", "Pthrough_label", "Pout_label"})
        EXPECT_EQ(s.text(empty), "") << empty;
    // The core loss shown is the one at 61 °C that exceeded the budget:
    // CT(61) = 1.12575, hysteresis 0.22552·1.12575 = 0.2539 W, eddy current
    // 0.013989·2/(6 − 0.04·61) = 0.0079 W.
    EXPECT_EQ(s.text("HystResloss_label"), "0.25");
    EXPECT_EQ(s.text("Eddyloss_label"), "0.008");
    EXPECT_EQ(s.text("TotalCoreLoss_label"), "0.26");
    EXPECT_TRUE(sheet.blinkTimer().enabled());
    sheet.blinkTimer().tick();
    EXPECT_FALSE(s.visible("Power_label"));
    EXPECT_FALSE(s.visible("Message_label"));
    sheet.blinkTimer().tick();
    EXPECT_TRUE(s.visible("Power_label"));
}

} // namespace
} // namespace kelmora::flyback::test::flyback_sheet_test
