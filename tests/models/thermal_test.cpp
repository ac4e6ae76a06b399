// Guards the thermal-optimum flux law (share of the loss budget, push-pull factor, cap)
// and the thermal-resistance and copper-resistivity laws.
#include "models/thermal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelmora::models {
namespace {

TEST(CalcCopperResistivity, ReferenceAt96AndTwenty) {
    EXPECT_DOUBLE_EQ(CalcCopperResistivity(96), 2.24e-8);
    EXPECT_NEAR(CalcCopperResistivity(20), 1.7248e-8, 5e-13);
    EXPECT_DOUBLE_EQ(CalcCopperResistivity(20, 1.29868), 1.0);
}

TEST(CalcThermalRes, OneCubicMetreGivesTheFactor) {
    EXPECT_DOUBLE_EQ(CalcThermalRes(1e9, 0.0351), 0.0351);
    // 10 cm³: 0.0351 · (1e-5)^(−0.54)
    EXPECT_DOUBLE_EQ(CalcThermalRes(10000, 0.0351), 0.0351 * std::pow(1e-5, -0.54));
}

TEST(ThermalOptimumPeak, HandWorkedQuadraticCase) {
    // y = 2, x = 1, Cm = 1, CT = 1, Ve = 1 m³, f = 1000 Hz, ΔT = 40:
    // B̂ = √(2·40·1000⁻¹ / (0.0351·4)) = √(0.08 / 0.1404)
    const LossBand band{0, 1, 1, 2, 0, 0, 1};
    const ThermalOptimumInputs in{1e9, 1000, 25, 40, 0.0351};
    EXPECT_NEAR(ThermalOptimumPeak(band, in), std::sqrt(0.08 / 0.1404), 1e-15);
}

TEST(ThermalOptimumPeak, CoreTakesItsShareOfTheBudget) {
    // Uncapped: Pv(f, B̂, T)·Ve = (2/(2+y))·ΔT/Rth.
    struct Case {
        LossBand band;
        ThermalOptimumInputs in;
    };
    const Case cases[] = {
        {{0, 3.2, 1.3, 2.6, 1.1e-4, 1.2e-2, 1.3}, {15000, 100000, 60, 40, 0.0351}},
        {{0, 0.02, 1.7, 2.9, 2e-4, 3e-2, 2.0}, {2000, 400000, 25, 30, 0.0305}},
        {{0, 10, 1.1, 2.2, 0, 0, 1}, {50000, 25000, 100, 15, 0.0351}},
    };
    for (const Case& c : cases) {
        const double b = ThermalOptimumPeak(c.band, c.in);
        const double core =
            CoreLossDensity(c.band, c.in.fHz, b, c.in.tAmbC + c.in.dTK) * 1e-9 * c.in.veMm3;
        const double budget = c.in.dTK / CalcThermalRes(c.in.veMm3, c.in.a);
        EXPECT_NEAR(core / budget, 2 / (2 + c.band.y), 1e-12) << "y = " << c.band.y;
    }
}

TEST(ThermalOptimumSwing, PushPullAndTheCap) {
    const LossBand band{0, 1, 1, 2, 0, 0, 1};
    const ThermalOptimumInputs in{1e9, 1000, 25, 40, 0.0351};
    const double forward = ThermalOptimumSwing(band, in, 10, false);
    EXPECT_DOUBLE_EQ(forward, 2 * std::sqrt(0.08 / 0.1404));
    EXPECT_DOUBLE_EQ(ThermalOptimumSwing(band, in, 10, true), forward * std::sqrt(2.0));
    // √2·forward above the limit: exactly the limit; forward itself below it stays.
    EXPECT_EQ(ThermalOptimumSwing(band, in, 1.6, true), 1.6);
    EXPECT_DOUBLE_EQ(ThermalOptimumSwing(band, in, 1.6, false), forward);
    // A swing equal to the limit passes unchanged; a larger one is cut.
    EXPECT_EQ(ThermalOptimumSwing(band, in, forward, false), forward);
    EXPECT_EQ(ThermalOptimumSwing(band, in, forward / 2, false), forward / 2);
}

TEST(ThermalOptimumPeak, UndefinedFitGivesNonFinite) {
    const ThermalOptimumInputs in{10000, 100000, 60, 40, 0.0351};
    EXPECT_FALSE(std::isfinite(ThermalOptimumPeak({0, 1, 1, 0, 0, 0, 1}, in)));  // y = 0
    EXPECT_FALSE(std::isfinite(ThermalOptimumPeak({0, 1, 1, 2, 0, 0, -1}, in))); // CT < 0
    EXPECT_FALSE(std::isfinite(ThermalOptimumPeak({0, 1, 1, 2, 0, 0, 0}, in)));  // CT = 0
}

} // namespace
} // namespace kelmora::models
