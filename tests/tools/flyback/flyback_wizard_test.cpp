// Guards the flyback wizard: the load step's lists, a worked design whose
// every step's labels are recomputed by hand from the design laws, the frame
// states of each step, Re-enter, the custom core, the foil secondary and the
// data-sheet button.
#include "wizard_fixture.h"

#include <gtest/gtest.h>

namespace kelmora::flyback::test {
namespace {

using Strings = std::vector<std::string>;

TEST(FlybackWizard, LoadListsPowerGradesInTableOrderAndWiresAsTexts) {
    WizardFixture x;
    EXPECT_EQ(x.form().items("Ferite_combo"), (Strings{"MK25", "HK41", "MK21", "MK22"}));
    EXPECT_EQ(x.form().index("Ferite_combo"), -1);
    // Sorted as texts: "10" before "2".
    EXPECT_EQ(x.form().items("PrimaryWireDiameter_combo"),
              (Strings{"0.05", "0.1", "0.2", "0.25", "0.315", "0.4", "0.5", "0.8", "1", "1.12",
                       "10", "2"}));
    EXPECT_EQ(x.form().items("WireDiameter_combo_3"), x.form().items("PrimaryWireDiameter_combo"));
    EXPECT_EQ(x.text("WireDiameter_combo_2"), "0.1");
    EXPECT_FALSE(x.form().enabled("WireDiameter_combo_2"));
    EXPECT_EQ(x.text("flux_label"), "(Max:)");
    EXPECT_EQ(x.wizard.DesignStep(), 1);
    for (const char* hidden : {"Flux_frame", "PrimWindingdata_frame", "SecWindingdata_frame",
                               "Option_frame", "Wiredata_frame", "Airgap_frame"})
        EXPECT_FALSE(x.form().visible(hidden)) << hidden;
}

// The worked design's values, from the laws by hand (bw = 19.36 − 2 = 17.36 mm):
// step 1: T = 100 °C, CT(100) = 1, B̂ = [1e5^−1.45·(5.47e-6)^−0.46·80/(4.7·0.0305·1.43131)]^(1/2.7)
//         = 0.148225 T, 2000·B̂ = 296.449 → 296.4 (below 320)
// step 2: N1 = Int(1e6·299·0.4/(200·71·100) + 0.999) = Int(84.225 + 0.999) = 85;
//         r = 299·0.4/(12.7·0.6) = 15.6955, N2 = Int(5.4156 + 0.5) = 5;
//         one layer: dopt = 1.1·(17.1·22/8500)^0.333 = 0.390, occupation
//         1.14·0.39^0.921·86/17.36 = 2.3726 → 237 %
// step 3: two layers: dopt = 1.03·0.044259^0.333 = 0.365, occupation 112 %;
//         B = 1e6·119.6/(85·71·100) = 198.1773 mT; secondary one strand:
//         dopt = 1.1·0.7524^0.333 = 1.001, occupation 39 %
// step 4: three strands: dmax = (17.36/18/1.14)^(1/0.921) = 0.834,
//         dopt = 1.1·0.2508^0.333 = 0.694, occupation 84 %
// step 5: two primary layers: dmax = (2·17.36/87/1.14)^(1/0.921) = 0.320;
//         √(5.62/100) = 0.237; k = 1e6/(100·71·198.1773) = 0.71070 turns/V:
//         supply 15.7·k = 11.158 → 11, dmax = (17.36/12/1.14)^(1/0.921) = 1.295;
//         outputs 5.7·k = 4.051 → 4, 12.7·k = 9.026 → 9, dmax(17.36/14) = 1.096
// step 6: kT = 1, Rac(primary) = 1.48411 Ω (FR 1.2026), Rac(secondary) = 0.0084629 Ω
//         (FR 2.0555); Bac = (71/76)·198.1773/2, ρ = 6 − 0.04·100 = 2, core loss
//         0.013989 + 0.225521 W; allowable 40/(0.0305·(5.47e-6)^−0.54) = 1.88918 W;
//         P = 12.7·√((1.88918 − 0.23951)/(n²·0.4·1.48411 + 0.6·0.0084629)) = 193.153 W
//         (n = 5/85), µa = 5650 − 5·198.1773, K = 2000·1.25664e-6/(76e-6·1e5·0.198177²),
//         lg = K·P − le/µa = 1.6109 → 1.611
TEST(FlybackWizard, WorkedDesignShowsTheHandComputedValuesAtEveryStep) {
    WizardFixture x;
    x.fillStep1();
    x.wizard.Continue();
    EXPECT_EQ(x.wizard.DesignStep(), 2);
    EXPECT_EQ(x.text("flux_label"), "Max. peak flux density:\r(max.:320.0, opt.:296.4)");
    EXPECT_FALSE(x.form().enabled("Transformerdata_frame"));
    EXPECT_TRUE(x.form().visible("Flux_frame"));
    EXPECT_TRUE(x.form().enabled("Flux_frame"));

    x.type("Flux_text", "200");
    x.type("Interleaving_text", "0.05");
    x.type("Screen_text", "0.1");
    x.wizard.Continue();
    EXPECT_EQ(x.wizard.DesignStep(), 3);
    EXPECT_EQ(x.text("PrimWindings_text"), "85");
    EXPECT_EQ(x.text("secondaryWinding_label"), "5");
    EXPECT_EQ(x.text("PrimOccupation_label"),
              "The optimum wire diameter for the complete primary winding occupies  237 % of the "
              "available breadth.");
    EXPECT_EQ(x.wizard.design().state().PrimOptdiam, 0.39);
    EXPECT_EQ(x.wizard.design().state().PrimMaxdiam, 0.153);

    x.type("PrimLayers_text", "2"); // recomputed while typing at step 3
    EXPECT_EQ(x.text("PrimOccupation_label"),
              "The optimum wire diameter for the complete primary winding occupies  112 % of the "
              "available breadth.");
    x.wizard.Continue();
    EXPECT_EQ(x.wizard.DesignStep(), 4);
    EXPECT_EQ(x.text("Flux_text"), "198.18");
    EXPECT_EQ(x.text("SecLayer_text"), "1");
    EXPECT_EQ(x.text("SecondaryLayer_label"), "Secondary layers:");
    EXPECT_EQ(x.text("SecStrands_text"), "1");
    EXPECT_EQ(x.text("SecOccupation_label"),
              "The optimum wire diameter for the complete secondary winding occupies  39 % of the "
              "available breadth.");

    x.type("SecStrands_text", "3");
    EXPECT_EQ(x.text("SecOccupation_label"),
              "The optimum wire diameter for the complete secondary winding occupies  84 % of the "
              "available breadth.");
    x.wizard.Continue();
    EXPECT_EQ(x.wizard.DesignStep(), 5);
    EXPECT_TRUE(x.form().visible("Option_frame"));

    x.form().click("RequiredSupply_check");
    x.type("Supply_text", "15");
    x.form().click("RequiredOutputs_check");
    x.form().setIndex("NrOfOutputs_combo", 1);
    x.type("Output_text_0", "5");
    x.type("Output_text_1", "12");
    x.wizard.Continue();
    EXPECT_EQ(x.wizard.DesignStep(), 6);
    EXPECT_EQ(x.text("PrimDiam_label"), "Prim. windings: (max.=0.320, opt.=0.365)");
    EXPECT_EQ(x.text("SecFoilDiam_label"), "Sec. windings: (max.=0.834, opt.=0.694)");
    EXPECT_EQ(x.text("supply_label"), "Supply voltage: (max.=1.295, opt.=0.237)");
    EXPECT_EQ(x.text("auxoutputs_label"), "Aux. outputs: (max.=1.096, opt.=0.237)");
    EXPECT_TRUE(x.form().visible("WireDiameter_combo_1"));
    EXPECT_FALSE(x.form().visible("foil_text"));

    x.type("PrimaryWireDiameter_combo", "0.315");
    x.type("WireDiameter_combo_1", "0.8");
    x.type("WireDiameter_combo_2", "0.2");
    x.type("WireDiameter_combo_3", "0.2");
    x.wizard.Continue();
    EXPECT_EQ(x.wizard.DesignStep(), 7);
    EXPECT_EQ(x.text("Airgap_label"), "The airgap widht:\r(max. and opt. =1.611)");
    const FlybackDesignState& s = x.wizard.design().state();
    EXPECT_NEAR(s.PrimRac, 1.4841092155641893, 1e-12);
    EXPECT_NEAR(s.RacSec, 0.008462864596122678, 1e-14);
    EXPECT_NEAR(s.TotalCoreLoss, 0.23951011200398162, 1e-13);
    EXPECT_NEAR(s.TotalAllowLoss, 1.8891798650448228, 1e-12);

    x.type("Airgap_text", "0.5");
    x.wizard.Continue();
    // Io = (le/µa + 0.5)/(12.7·K), I = Io·√((n²·0.4·Rp + 0.6·Rs)/(n²·Rp + Rs)):
    // losses 0.06 and 0.10 W; at the budget current 0.62 and 1.03 W, so the rise is
    // Int(10·40·(0.06 + 0.1 + 0.23951)/(0.23951 + 0.62 + 1.03) + 0.5)/10 = 8.5 K.
    EXPECT_EQ(s.PrimLoss, 0.06);
    EXPECT_EQ(s.SecLoss, 0.1);
    EXPECT_EQ(s.Trise, 8.5);
    EXPECT_TRUE(s.riseComputed);
    // At 68.5 °C: ρ = 6 − 0.04·68.5 = 3.26, CT = 1.4085.. : 0.0085825 and 0.239384 W.
    EXPECT_NEAR(s.EddyLoss, 0.008582455246633364, 1e-14);
    EXPECT_NEAR(s.HystResLoss, 0.2393843696808953, 1e-13);
    EXPECT_EQ(x.sheetsShown, 1);
    EXPECT_EQ(x.wizard.ResultCaption(), "Flyback transformer winding design:  ETD29/16/10");
    EXPECT_TRUE(x.messages().isEmpty()) << x.messages().join("|").toStdString();

    // A further Continue repeats step 7 and shows the sheet again.
    x.wizard.Continue();
    EXPECT_EQ(x.wizard.DesignStep(), 7);
    EXPECT_EQ(x.sheetsShown, 2);
}

TEST(FlybackWizard, ReenterReturnsToStepOneAndKeepsEverything) {
    WizardFixture x;
    x.runTo(3);
    x.wizard.Reenter();
    EXPECT_EQ(x.wizard.DesignStep(), 1);
    for (const char* frame :
         {"Transformerdata_frame", "Flux_frame", "PrimWindingdata_frame", "SecWindingdata_frame"}) {
        EXPECT_TRUE(x.form().visible(frame)) << frame;
        EXPECT_TRUE(x.form().enabled(frame)) << frame;
    }
    for (const char* frame : {"Option_frame", "Wiredata_frame", "Airgap_frame"})
        EXPECT_FALSE(x.form().visible(frame)) << frame;
    EXPECT_EQ(x.text("PrimWindings_text"), "85");
    EXPECT_NEAR(x.wizard.design().state().Bpeakused, 198.1773, 1e-4);
    // The steps run again from step 1.
    x.wizard.Continue();
    EXPECT_EQ(x.wizard.DesignStep(), 2);
}

TEST(FlybackWizard, FoilSecondaryTakesTheTurnsAsLayersAndTheFoilThickness) {
    WizardFixture x;
    x.fillStep1();
    x.form().click("foil_option");
    EXPECT_TRUE(x.form().enabled("foil_text"));
    x.form().click("Split_option");
    x.wizard.Continue();
    x.type("Flux_text", "200");
    x.wizard.Continue();
    x.type("PrimLayers_text", "2");
    x.wizard.Continue();
    // N2 = 5 foil layers; strands emptied and disabled.
    EXPECT_EQ(x.text("SecondaryLayer_label"), "Foil layers:");
    EXPECT_EQ(x.text("SecLayer_text"), "5");
    EXPECT_EQ(x.text("SecStrands_text"), "");
    EXPECT_FALSE(x.form().enabled("SecStrands_text"));
    const double secMaxBefore = x.wizard.design().state().SecMaxdiam;
    x.wizard.Continue();
    x.wizard.Continue();
    // Split: p = 5/2 = 2.5, factor 1.02: 1.02·√(9.74·22/(2.5·100·17.36)) = 0.22664 → 0.227
    EXPECT_EQ(x.wizard.design().state().SecOptdiam, 0.227);
    EXPECT_EQ(x.wizard.design().state().SecMaxdiam, secMaxBefore);
    EXPECT_EQ(x.text("SecFoilDiam_label"), "Foil thickness:\r (max. and opt.=0.227)");
    EXPECT_TRUE(x.form().visible("foil_text"));
    EXPECT_FALSE(x.form().visible("WireDiameter_combo_1"));
    // Re-enter enables the strands box but leaves it empty.
    x.wizard.Reenter();
    EXPECT_TRUE(x.form().enabled("SecStrands_text"));
    EXPECT_EQ(x.text("SecStrands_text"), "");
}

TEST(FlybackWizard, CustomCoreTakesItsBoxesAndCaption) {
    WizardFixture x;
    x.select("Ferite_combo", "MK25");
    x.select("Corefamily_combo", "ETD");
    x.form().click("Custom_option");
    EXPECT_EQ(x.form().index("Corefamily_combo"), -1);
    EXPECT_FALSE(x.form().enabled("Coretype_list"));
    EXPECT_TRUE(x.form().items("Coretype_list").empty());
    EXPECT_TRUE(x.form().visible("CustomInput_text_6"));
    EXPECT_EQ(x.form().focus(), "CustomInput_text_0");
    const char* const core[7] = {"5470", "76", "71", "19.36", "4.88", "50", "22"};
    for (int i = 0; i < 7; ++i)
        x.type("CustomInput_text_" + std::to_string(i), core[i]);
    const char* const values[9] = {"100", "300", "12", "0.7", "1", "0.4", "60", "40", "2"};
    for (int i = 0; i < 9; ++i)
        x.type("input_text_" + std::to_string(i), values[i]);
    x.wizard.Continue();
    // The same core as ETD29/16/10: the same optimum flux.
    EXPECT_EQ(x.wizard.design().state().Bpeakopt, 296.4);
    EXPECT_EQ(x.wizard.ResultCaption(), "Flyback transformer winding design:  Custom core");
    std::vector<QString> opened;
    x.wizard.setHooks({{}, [&](const QString& f) { opened.push_back(f); }, {}});
    x.form().click("Datasheet_button");
    EXPECT_TRUE(opened.empty());
    // Back to Standard: the boxes hide and keep their texts.
    x.form().setEnabled("Transformerdata_frame", true);
    x.form().click("Existing_option");
    EXPECT_FALSE(x.form().visible("CustomInput_text_0"));
    EXPECT_EQ(x.text("CustomInput_text_0"), "5470");
    x.select("Corefamily_combo", "ETD");
    x.select("Coretype_list", "ETD34/17/11");
    x.form().click("Datasheet_button");
    EXPECT_EQ(opened, (std::vector<QString>{"ETD34_17_11.pdf"}));
}

TEST(FlybackWizard, AStepThatMeetsANonFiniteValueStaysWithAMessage) {
    // Both core values pass their check (> 0), but le = 1e308/1e-10 is infinite.
    WizardFixture x;
    x.fillStep1();
    x.form().click("Custom_option");
    const char* const core[7] = {"1e308", "1e-10", "71", "19.36", "4.88", "50", "22"};
    for (int i = 0; i < 7; ++i)
        x.type("CustomInput_text_" + std::to_string(i), core[i]);
    const auto before = x.form().values();
    x.wizard.Continue();
    EXPECT_EQ(x.messages(), QStringList{platform::kCalculationError});
    EXPECT_EQ(x.wizard.DesignStep(), 1);
    EXPECT_TRUE(x.form().values() == before);
    EXPECT_EQ(x.wizard.design().state(), FlybackDesignState{});
}

TEST(FlybackWizard, StepOneRewritesTheHk41Exponents) {
    WizardFixture x;
    x.fillStep1();
    x.type("input_text_0", "150");
    x.wizard.Continue();
    // x = 1000·(1e-9·64·150), y = 20·(150000)^−0.14
    const auto [xs, ys] = x.catalogue.storedHk41Exponents();
    EXPECT_DOUBLE_EQ(xs, 1000 * (1e-9 * 64 * 150));
    EXPECT_DOUBLE_EQ(ys, 20 * std::pow(150000.0, -0.14));
}

} // namespace
} // namespace kelmora::flyback::test
