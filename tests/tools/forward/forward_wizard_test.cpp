// Guards the wizard through whole designs recomputed by hand from the
// formulas: the worked design (custom core, 48 V to 5 V, step-down), a step-up
// design and a split foil design with the demagnetising winding on the primary
// layers, supply and two auxiliary outputs; every step's labels, frames and
// state; Re-enter.
#include "forward_fixture.h"
#include "recording_services.h"

#include <gtest/gtest.h>

#include <cmath>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace kelmora::forward::forward_wizard_test {
namespace {

using test::ForwardCatalogue;

// A value recomputed by hand; the last digits may differ with the order of
// the operations.
#define EXPECT_CLOSE(actual, expected) EXPECT_NEAR(actual, expected, 1e-12 * std::fabs(expected))

struct Wizard : ForwardCatalogue {
    kelmora::test::ScopedRecordingServices services;
    ForwardWizard w;
    Wizard() { w.load(); }
    const std::string& text(Ctl c) const { return w.form().text(c); }
    bool shown(Ctl c) const { return w.form()[c].visible; }
    bool enabled(Ctl c) const { return w.form()[c].enabled; }
    QStringList messages() const { return services.messages.texts(); }
};

TEST(ForwardWizard, WorkedDesignStepByStep) {
    Wizard x;
    ForwardWizard& w = x.w;
    const ForwardDesign& d = w.design();
    test::TypeWorkedDesign(w, 1);

    // Step 1. T = 100 °C gives ct2·T² − ct1·T + ct0 = 1; with a = 30.5e-3,
    // B̂ = [2·40·(1e-5)^−0.46·(1e5)^−1.3/(1·4.6·30.5e-3·10)]^(1/2.6) = 0.11480 T,
    // 2000·B̂ = 229.6 mT.
    w.clickContinue();
    EXPECT_EQ(w.designStep(), 2);
    EXPECT_EQ(d.Bpeakopt, 229.6);
    EXPECT_EQ(d.StepResults[0], 229.6);
    EXPECT_EQ(x.text(Ctl::FluxLabel), "Max. peak flux density:\r(max.:320.0, opt:229.6)");
    EXPECT_EQ(d.Vi, 48);
    EXPECT_EQ(d.Vo, 5);
    EXPECT_EQ(d.bw, 28); // Bcf − creepage
    EXPECT_EQ(d.le, 100);
    EXPECT_FALSE(x.enabled(Ctl::TransformerFrame));
    EXPECT_TRUE(x.shown(Ctl::FluxFrame));
    EXPECT_FALSE(x.shown(Ctl::Winding1Frame));

    // Step 2, step-down: N2 = Int(1e6·5.7/(229.6·95·100) + 0.999) = Int(3.612) = 3,
    // r = 47.5·0.4/5.7 = 3.333, N1 = 10. Secondary pitch 1·28/((1 + 3)·1) = 7
    // gives (7/1.14)^(1/0.921) = 7.175; optimum 1.1·(17.1·30/(3·100))^0.333 = 1.315;
    // occupation 1.14·1.315^0.921·4/28 = 0.2096.
    w.type(Ctl::FluxText, "229.6");
    w.clickContinue();
    EXPECT_EQ(w.designStep(), 3);
    EXPECT_EQ(d.N2, 3);
    EXPECT_EQ(d.N1, 10);
    EXPECT_EQ(x.text(Ctl::Winding1Label), "Secondary winding turns:");
    EXPECT_EQ(x.text(Ctl::Winding2CaptionLabel), "Primary winding turns:");
    EXPECT_EQ(x.text(Ctl::Winding1Text), "3");
    EXPECT_EQ(x.text(Ctl::Winding2Label), "10");
    EXPECT_EQ(x.text(Ctl::Winding1Frame), "Secondary winding data");
    EXPECT_EQ(x.text(Ctl::Winding2Frame), "Primary winding data");
    EXPECT_EQ(x.text(Ctl::SecLayerText), "1");
    EXPECT_EQ(x.text(Ctl::SecStrandsText), "1");
    EXPECT_EQ(x.text(Ctl::SecondaryLayerLabel), "Secondary layers:");
    EXPECT_EQ(d.SecMaxdiam, 7.175);
    EXPECT_EQ(d.SecOptdiam, 1.315);
    EXPECT_EQ(x.text(Ctl::SecOccupationLabel), "The optimum wire diameter for the complete "
                                               "secondary winding occupies  20 % of the "
                                               "available breadth.");
    EXPECT_FALSE(x.enabled(Ctl::FluxFrame));
    EXPECT_TRUE(x.shown(Ctl::Winding1Frame));

    // Step 3: Bused = 1e6·5.7/(3·95·100) = 200 mT. Primary pitch
    // 1·28/((10 + 1)·1) = 2.545 gives 2.392; optimum 1.1·(17.1·30/(10·100))^0.333 = 0.881;
    // occupation 1.14·0.881^0.921·11/28 = 0.3985.
    w.clickContinue();
    EXPECT_EQ(w.designStep(), 4);
    EXPECT_EQ(d.Bpeakused, 200);
    EXPECT_EQ(x.text(Ctl::FluxText), "200.0");
    EXPECT_EQ(d.PrimMaxdiam, 2.392);
    EXPECT_EQ(d.PrimOptdiam, 0.881);
    EXPECT_EQ(x.text(Ctl::PrimOccupationLabel), "The optimum wire diameter for the complete "
                                                "primary winding occupies  39 % of the "
                                                "available breadth.");
    EXPECT_TRUE(x.shown(Ctl::Winding2Frame));
    EXPECT_FALSE(x.enabled(Ctl::Winding1Frame));

    w.clickContinue();
    EXPECT_EQ(w.designStep(), 5);
    EXPECT_TRUE(x.shown(Ctl::OptionsFrame));
    EXPECT_FALSE(x.enabled(Ctl::Winding2Frame));

    // Step 5: √(5.62/100) = 0.237.
    w.clickContinue();
    EXPECT_EQ(w.designStep(), 6);
    EXPECT_EQ(d.StepResults[2], 0.237);
    EXPECT_EQ(d.DemagOptdiam, 0.237);
    EXPECT_EQ(x.text(Ctl::PrimDiamLabel), "Prim. windings: (max=2.392, opt.=0.881)");
    EXPECT_EQ(x.text(Ctl::SecFoilDiamLabel), "Sec. windings: (max=7.175, opt.=1.315)");
    EXPECT_EQ(x.text(Ctl::SupplyLabel), "Supply voltage:");
    EXPECT_EQ(x.text(Ctl::AuxOutputsLabel), "Aux outputs:");
    EXPECT_TRUE(x.shown(Ctl::SecondaryWireDiamCombo));
    EXPECT_FALSE(x.shown(Ctl::FoilText));
    EXPECT_TRUE(x.shown(Ctl::WiredataFrame));

    // Step 6: on its own layer the demagnetising pitch is 28/(10 + 1), as the primary's.
    w.type(Ctl::WireDiam1, "0.5");
    w.type(Ctl::SecondaryWireDiamCombo, "1");
    w.clickContinue();
    EXPECT_EQ(w.designStep(), 7);
    EXPECT_EQ(d.DemagMaxdiam, 2.392);
    EXPECT_EQ(x.text(Ctl::DemagWireDiamLabel), "Demag. wire:\r (max=2.392, opt=0.237)");
    EXPECT_TRUE(x.shown(Ctl::DemagFrame));
    EXPECT_FALSE(x.enabled(Ctl::WiredataFrame));

    // Step 7, at T = 100 °C (kT = 1.0114): primary of one layer, v = P < 2, FR =
    // 1 + 0.076·v⁴; secondary likewise; Rac = 1e-3·(N·60 + 1.5·28)·kT·FR·4/45/π/S/d².
    // Core: B = 1e6·47.5·0.4/(10·95·100) = 200 mT, Bac = 0.95·100 = 95 mT,
    // eddy = 1e-15·1e10·π/(4·2)·0.095²·100·1e4 = 0.035441 W,
    // hyst = 1e-5·10·1e5^1.3·0.095^2.6·1 = 0.69515 W; allowable 40/(30.5e-3·1e-5^−0.54).
    int shown = 0;
    w.onShowSheet([&] { ++shown; });
    w.clickContinue();
    EXPECT_EQ(w.designStep(), 7);
    EXPECT_EQ(shown, 1);
    EXPECT_CLOSE(d.PrimRac, 0.07496032239646344);
    EXPECT_CLOSE(d.PrimFR, 1.0193291381499847);
    EXPECT_CLOSE(d.RacSec, 0.0070651320031408695);
    EXPECT_CLOSE(d.FrSec, 1.1113358357439125);
    EXPECT_CLOSE(d.EddyLoss, 0.035441175);
    EXPECT_CLOSE(d.HystResLoss, 0.6951545564865187);
    EXPECT_CLOSE(d.TotalCoreLoss, 0.7305957314865187);
    EXPECT_CLOSE(d.TotalAllowLoss, 2.6167374622542674);
    EXPECT_EQ(w.sheetCaption(), "Forward transformer winding design:  Custom core");
    EXPECT_TRUE(x.messages().isEmpty()) << x.messages().join("|").toStdString();

    // A second Continue recomputes and shows the sheet again without advancing.
    w.clickContinue();
    EXPECT_EQ(w.designStep(), 7);
    EXPECT_EQ(shown, 2);
}

TEST(ForwardWizard, StepUpDesignHoldsThePrimaryTurnsInTheBox) {
    Wizard x;
    ForwardWizard& w = x.w;
    const ForwardDesign& d = w.design();
    test::TypeWorkedDesign(w, 1);
    w.type(Ctl::Input1, "12");
    w.type(Ctl::Input2, "48");
    w.clickContinue();
    w.type(Ctl::FluxText, "229.6");
    // N1 = Int(1e6·11.5·0.4/(229.6·95·100) + 0.999) = Int(3.108) = 3,
    // r = 4.6/48.7, N2 = nearest(3/r) = nearest(31.76) = 32.
    w.clickContinue();
    EXPECT_EQ(d.N1, 3);
    EXPECT_EQ(d.N2, 32);
    EXPECT_EQ(x.text(Ctl::Winding1Label), "Primary winding turns:");
    EXPECT_EQ(x.text(Ctl::Winding2CaptionLabel), "Secondary winding turns:");
    EXPECT_EQ(x.text(Ctl::Winding1Text), "3");
    EXPECT_EQ(x.text(Ctl::Winding2Label), "32");
    EXPECT_EQ(x.text(Ctl::Winding1Frame), "Primary winding data");
    EXPECT_EQ(x.text(Ctl::Winding2Frame), "Secondary winding data");
    // 32 turns on one layer: pitch 28/33 gives 0.726, optimum
    // 1.1·(17.1·30/(32·100))^0.333 = 0.598, occupation 0.8368.
    EXPECT_EQ(d.SecMaxdiam, 0.726);
    EXPECT_EQ(d.SecOptdiam, 0.598);
    EXPECT_EQ(x.text(Ctl::SecOccupationLabel), "The optimum wire diameter for the complete "
                                               "secondary winding occupies  83 % of the "
                                               "available breadth.");
    w.clickContinue();
    // Bused = 1e6·48.7/(32·95·100) = 160.197 mT, from the secondary side.
    EXPECT_CLOSE(d.Bpeakused, 48.7e6 / 304000);
    EXPECT_EQ(x.text(Ctl::FluxText), "160.2");
    EXPECT_EQ(d.PrimMaxdiam, 7.175); // 28/(3 + 1)
    EXPECT_EQ(d.PrimOptdiam, 1.315);
    w.clickContinue();
    w.clickContinue();
    w.type(Ctl::WireDiam1, "0.5");
    w.type(Ctl::SecondaryWireDiamCombo, "0.5");
    w.clickContinue();
    EXPECT_EQ(d.DemagMaxdiam, 7.175);
    w.clickContinue();
    // The core loss uses the primary side: B = 1e6·11.5·0.4/(3·95·100) = 161.40 mT.
    EXPECT_CLOSE(d.PrimRac, 0.025473569510270088);
    EXPECT_CLOSE(d.PrimFR, 1.0017396224334987);
    EXPECT_CLOSE(d.RacSec, 0.2692232475825042);
    EXPECT_CLOSE(d.FrSec, 1.1979303746558445);
    EXPECT_CLOSE(d.EddyLoss, 0.023082033333333335);
    EXPECT_CLOSE(d.HystResLoss, 0.39808618966114473);
    EXPECT_TRUE(x.messages().isEmpty()) << x.messages().join("|").toStdString();
}

// Split, foil, creepage 1.5 (bw 26.5), interleaving 0.05, screen 0.1; two
// primary strands with the demagnetising wire beside them; supply −12 V on
// one layer, outputs 12 V and 15 V on two layers; foil 0.2, primary 0.4,
// supply and output wires 0.2, demagnetising wire 0.3 mm.
TEST(ForwardWizard, SplitFoilDesignWithTheDemagnetisingWireOnThePrimaryLayers) {
    Wizard x;
    ForwardWizard& w = x.w;
    const ForwardDesign& d = w.design();
    test::TypeWorkedDesign(w, 1);
    w.type(Ctl::Input8, "1.5");
    w.chooseOption(Ctl::SplitOption);
    w.chooseOption(Ctl::FoilOption);
    w.clickContinue();
    w.type(Ctl::FluxText, "229.6");
    w.type(Ctl::InterleavingText, "0.05");
    w.type(Ctl::ScreenText, "0.1");
    w.clickContinue();
    // Step 2 writes 0.5 layers for split, then the foil layers: the secondary turns.
    EXPECT_EQ(d.N2, 3);
    EXPECT_EQ(d.N1, 10);
    EXPECT_EQ(x.text(Ctl::SecondaryLayerLabel), "Foil layers:");
    EXPECT_EQ(x.text(Ctl::SecLayerText), "3");
    EXPECT_EQ(x.text(Ctl::SecStrandsText), "");
    EXPECT_FALSE(x.enabled(Ctl::SecStrandsText));
    EXPECT_EQ(x.text(Ctl::SecOccupationLabel), "");

    w.clickContinue();
    // Two strands and the demagnetising wire beside them: three in the pitch
    // 1·26.5/((10/2 + 1)·3) = 1.472, giving 1.320; the optimum keeps the two
    // strands: 1.1·(17.1·30/(5·2·100))^0.333 = 0.881; occupation
    // 1.14·0.881^0.921·3·6/26.5 = 0.689.
    w.type(Ctl::PrimStrandsText, "2");
    // Still on its own layer: two in the pitch 26.5/((5 + 1)·2) = 2.208, giving 2.050.
    EXPECT_EQ(d.PrimMaxdiam, 2.05);
    w.chooseOption(Ctl::DemagPrimaryOption);
    EXPECT_EQ(d.PrimMaxdiam, 1.32);
    EXPECT_EQ(d.PrimOptdiam, 0.881);
    EXPECT_EQ(x.text(Ctl::PrimOccupationLabel), "The optimum wire diameter for the complete "
                                                "primary winding occupies  68 % of the "
                                                "available breadth.");
    w.clickContinue();
    w.tick(Ctl::RequiredSupplyCheck, true);
    w.type(Ctl::SupplyText, "-12");
    w.type(Ctl::SupplyNrOfLayersText, "1");
    w.tick(Ctl::RequiredOutputsCheck, true);
    w.chooseEntry(Ctl::NrOfOutputsCombo, 1);
    w.type(Ctl::Output0, "12");
    w.type(Ctl::Output1, "15");
    w.type(Ctl::OutputNrOfLayersText, "2");
    w.clickContinue();
    // k = 1e6/(100·95·200): supply nearest(12.7·k) = 7 turns, pitch 26.5/(7 + 1)
    // gives 3.184; outputs 7 and 8 turns (12.7·k, 15.7·k), pitch 2·26.5/(15 + 2)
    // gives 2.981. Foil: p = 3/2 = 1.5, factor 1.06, 1.06·√(30·9.74/(100·1.5·26.5)) = 0.287.
    EXPECT_EQ(d.SupplyMaxdiam, 3.184);
    EXPECT_EQ(d.AuxMaxdiam, 2.981);
    EXPECT_EQ(d.SecOptdiam, 0.287);
    EXPECT_EQ(x.text(Ctl::SecFoilDiamLabel), "Foil thickness:\r (opt =0.287)");
    EXPECT_EQ(x.text(Ctl::SupplyLabel), "Supply voltage: (max=3.184, opt.=0.237)");
    EXPECT_EQ(x.text(Ctl::AuxOutputsLabel), "Aux. outputs: (max=2.981, opt.=0.237)");
    EXPECT_EQ(x.text(Ctl::PrimDiamLabel), "Prim. windings: (max=1.32, opt.=0.881)");
    EXPECT_TRUE(x.shown(Ctl::FoilText));
    EXPECT_FALSE(x.shown(Ctl::SecondaryWireDiamCombo));

    w.type(Ctl::FoilText, "0.2");
    w.type(Ctl::WireDiam1, "0.4");
    w.type(Ctl::WireDiam2, "0.2");
    w.type(Ctl::WireDiam3, "0.2");
    w.clickContinue();
    // m = 1 + 5 = 6: (26.5 − 1.14·0.4^0.92·6·2)/6 = 3.435 gives 3.312.
    EXPECT_EQ(w.designStep(), 7);
    EXPECT_EQ(d.DemagMaxdiam, 3.312);
    EXPECT_EQ(x.text(Ctl::DemagWireDiamLabel), "Demag. wire:\r (max=3.312, opt=0.237)");
    w.type(Ctl::DemagWireDiamCombo, "0.3");
    w.clickContinue();
    // Primary: N1 = 10 in two sections, one layer, two strands of 0.4 mm.
    // Foil: t_opt unrounded 0.28702, FR = 1 + 0.333·(0.2/t_opt)^4/kT².
    EXPECT_CLOSE(d.PrimRac, 0.05754098937266208);
    EXPECT_CLOSE(d.PrimFR, 1.0050670175911895);
    EXPECT_CLOSE(d.RacSec, 0.0010036366432143885);
    EXPECT_CLOSE(d.FrSec, 1.0762436715372088);
    EXPECT_TRUE(x.messages().isEmpty()) << x.messages().join("|").toStdString();
}

TEST(ForwardWizard, ReenterReturnsToStepOneKeepingTheEntries) {
    Wizard x;
    ForwardWizard& w = x.w;
    test::TypeWorkedDesign(w, 4); // at step 4
    ASSERT_EQ(w.designStep(), 4);
    w.clickReenter();
    EXPECT_EQ(w.designStep(), 1);
    EXPECT_EQ(x.text(Ctl::SecOccupationLabel), "");
    EXPECT_TRUE(x.enabled(Ctl::SecStrandsText));
    for (Ctl frame :
         {Ctl::TransformerFrame, Ctl::FluxFrame, Ctl::Winding1Frame, Ctl::Winding2Frame})
        EXPECT_TRUE(x.shown(frame) && x.enabled(frame)) << ObjectName(frame);
    for (Ctl frame : {Ctl::OptionsFrame, Ctl::WiredataFrame, Ctl::DemagFrame})
        EXPECT_FALSE(x.shown(frame)) << ObjectName(frame);
    EXPECT_EQ(x.text(Ctl::Input1), "48");
    EXPECT_EQ(x.text(Ctl::Winding1Text), "3");
    // The next Continue runs the step-1 check again.
    w.type(Ctl::Input5, "0.51");
    w.clickContinue();
    EXPECT_EQ(x.messages().last(), "The dutyfactor has to be less than 0.5, and greater than 0.");
    EXPECT_EQ(w.designStep(), 1);
}

} // namespace
} // namespace kelmora::forward::forward_wizard_test
