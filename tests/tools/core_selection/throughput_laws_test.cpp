// Guards the throughput, winding-window, air-gap and fringing laws against
// hand-worked values and their identities.
#include "tools/core_selection/throughput_laws.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelmora::coresel {
namespace {

CoreRow twoPart() {
    return {.shapeCode = "E",
            .size = "E1",
            .leMm = 100,
            .aeMm2 = 100,
            .aminMm2 = 100,
            .veffMm3 = 1e9,
            .bcfMm = 11.5,
            .hwMm = 10,
            .lavMm = 50,
            .gradeList = {},
            .datasheetFile = {}};
}

CoreRow ring() {
    CoreRow c;
    c.shapeCode = kRingShapeCode;
    c.outerDiameterMm = 30;
    c.innerDiameterMm = 20;
    c.heightMm = 10;
    c.aeMm2 = 49;
    c.leMm = 70;
    c.veffMm3 = 3430;
    return c;
}

models::LossFit quadraticFit() {
    models::LossFit fit;
    fit.bands[0] = {1000, 1, 1, 2, 0, 0, 1};
    fit.bands[1].startHz = 1e9;
    fit.bands[2].startHz = 1e9;
    fit.freqMaxHz = 1e9;
    fit.bsatLimitT = 10;
    return fit;
}

TEST(WindingWindow, RingIgnoresCreepageTwoPartShrinks) {
    EXPECT_DOUBLE_EQ(WindingAreaM2(ring(), 0), WindingAreaM2(ring(), 5));
    EXPECT_DOUBLE_EQ(WindingAreaM2(ring(), 0), 1e-6 * 0.589048125 * 400);
    EXPECT_DOUBLE_EQ(MeanTurnLengthMm(ring()), 50); // OD + 2·height, not OD − ID
    EXPECT_DOUBLE_EQ(WindingBreadthMm(ring()), 2.3561925 * 20);
    EXPECT_DOUBLE_EQ(WindingAreaM2(twoPart(), 1.5), 1e-4);
    EXPECT_DOUBLE_EQ(WindingAreaM2(twoPart(), 3.5), 0.8e-4);
    EXPECT_EQ(WindingBreadthMm(twoPart()), 11.5);
}

TEST(CalcAwPwPt, HandWorkedAt96Degrees) {
    // T = 96 °C gives ρ = 2.24e-8; y = 2 gives the winding half the budget;
    // Ve = 1 m³ makes Rth = 0.0351; Aw = 1e-4 m², lav = 0.05 m, kcu = 0.5;
    // 1000·100·1e-6·100·0.2 = 2.
    CoreSelectionInputs in;
    in.tAmbC = 56;
    in.dTK = 40;
    in.creepageMm = 1.5;
    in.copperFill = 0.5;
    const double expected = 2 * std::sqrt(0.5 * (40 * 0.5 / 0.0351) * 1e-4 / (0.05 * 2.24e-8));
    const double pt =
        CalcAwPwPt(quadraticFit(), models::BandOffset::Band1, 0.2, 100, twoPart(), in);
    EXPECT_NEAR(pt / expected, 1, 1e-14);
}

TEST(CalcBac, PushPullIsRootTwoForwardOrTheLimit) {
    CoreSelectionInputs in;
    in.tAmbC = 25;
    in.dTK = 40;
    models::LossFit fit = quadraticFit();
    in.type = ConverterType::Forward;
    const double forward = CalcBac(fit, models::BandOffset::Band1, 1e9, 1, in);
    EXPECT_NEAR(forward, 2 * std::sqrt(0.08 / 0.1404), 1e-15);
    in.type = ConverterType::Flyback;
    EXPECT_EQ(CalcBac(fit, models::BandOffset::Band1, 1e9, 1, in), forward);
    in.type = ConverterType::PushPull;
    EXPECT_DOUBLE_EQ(CalcBac(fit, models::BandOffset::Band1, 1e9, 1, in), std::sqrt(2.0) * forward);
    fit.bsatLimitT = 1.8;
    EXPECT_EQ(CalcBac(fit, models::BandOffset::Band1, 1e9, 1, in), 1.8);
}

TEST(CalcPthrForw, IsPtOverTwoRootD) {
    CoreSelectionInputs in;
    in.duty = 0.25;
    EXPECT_EQ(CalcPthrForw(123.0, in), 123.0);
    in.duty = 0.4;
    EXPECT_DOUBLE_EQ(CalcPthrForw(100, in), 100 / (2 * std::sqrt(0.4)));
}

TEST(ChooseAirgap, RoundingAndPreference) {
    struct Case {
        double requiredMm;
        std::optional<double> preferredUm;
        double expectedMm;
    };
    const Case cases[] = {
        {0.12345, std::nullopt, 0.12},
        {0.1276, std::nullopt, 0.13},
        {0.12, 100.0, 0.1},
        {0.12, 200.0, 0.12},
        {0.12, 0.0, 0.0},
        {1e-7, std::nullopt, 0.0},
    };
    for (const Case& c : cases) {
        CoreSelectionInputs in;
        in.preferredGapUm = c.preferredUm;
        EXPECT_DOUBLE_EQ(ChooseAirgap(c.requiredMm / 1000, in), c.expectedMm) << c.requiredMm;
    }
}

TEST(CalcAirgap, FloorAndCap) {
    const CoreRow core = twoPart();
    // Stored energy too small for the core's own reluctance: 1e-10 m.
    EXPECT_EQ(CalcAirgap(0.2, 1e-6, 2000, 100, core, 11.5), 1e-10);
    // Huge power: cut to 0.8·G mm in m.
    EXPECT_DOUBLE_EQ(CalcAirgap(0.2, 1e9, 2000, 100, core, 11.5), 0.0008 * 11.5);
    // Between: 2µ0·(Pt/√2)/(B²·f·Ae) − le/µa, with Pt/√2 = 10 W.
    const double lg = CalcAirgap(0.2, 10 * std::sqrt(2.0), 1e12, 100, core, 11.5);
    EXPECT_NEAR(lg, 2.513272e-6 * 10 / (0.04 * 1e5 * 1e-4), 1e-12);
}

TEST(TrafoFringeFactor, NoGapIsOneElseLogLaw) {
    EXPECT_EQ(TrafoFringeFactor(0, twoPart()), 1);
    EXPECT_EQ(TrafoFringeFactor(-1, twoPart()), 1);
    // gap 1 mm, √Ae = 10, G = 11.5: 1 + 0.1·ln(23)
    EXPECT_DOUBLE_EQ(TrafoFringeFactor(1, twoPart()), 1 + 0.1 * std::log(23.0));
    // A gap near the smallest double: 2G/gap overflows, the factor is 1 all but exactly.
    for (double gap : {1e-320, 5e-324}) {
        const double f = TrafoFringeFactor(gap, twoPart());
        EXPECT_TRUE(std::isfinite(f)) << gap;
        EXPECT_DOUBLE_EQ(f, 1) << gap;
    }
}

TEST(CalcPthrFlyback, WithoutGapIsStoredEnergyOfTheMaterial) {
    // K = B²·f·Ve/2µ0 = 0.04·1e5·1 / 2.513272e-6; no gap: Pthr = K/µa.
    const double k = 0.04 * 100 * 1000 * 1e-9 * 1e9 / 2.513272e-6;
    EXPECT_DOUBLE_EQ(CalcPthrFlyback(2000, 1, 0.2, 0, 100, twoPart()), k / 2000);
    EXPECT_DOUBLE_EQ(CalcPthrFlyback(2000, 2, 0.2, 1, 100, twoPart()),
                     k * (1.0 / 2000 + 1.0 / 200));
}

} // namespace
} // namespace kelmora::coresel
