// Guards the forward's own laws at their rounding edges: turns from the flux
// (0.999 added before Int), turns from the ratio (halves to even), the flux
// used and the optimum capped at the grade's limit (the optimum before its
// rounding), the demagnetising pitch on the primary layers (exponent 0.92),
// the core-loss flux capped at the limit.
#include "tools/forward/forward_laws.h"

#include "common/numbers/numeric_error.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelmora::forward {
namespace {

TEST(ForwardLaws, TurnsFromTheFluxRoundUpPastAThousandth) {
    struct Case {
        double quotient;
        std::int32_t turns;
    };
    // With Bmax·Amin·f = 1e6 and Vd2 = 0 the quotient is Vo itself.
    for (const Case& c :
         {Case{24.0005, 24}, Case{24.002, 25}, Case{24, 24}, Case{0.0005, 0}, Case{0.5, 1}}) {
        EXPECT_EQ(SecTurnsFromFlux(c.quotient, 0, 100, 100, 100), c.turns) << c.quotient;
        // Step-up: 1e6·(Vi − Vd1)·D/(Bmax·Amin·f) with D = 1.
        EXPECT_EQ(PrimTurnsFromFlux(c.quotient, 0, 1, 100, 100, 100), c.turns) << c.quotient;
    }
}

TEST(ForwardLaws, TurnsFromTheRatioRoundHalvesToEven) {
    struct Case {
        std::int32_t other;
        double r;
        std::int32_t turns;
    };
    for (const Case& c : {Case{49, 0.5, 24}, Case{51, 0.5, 26}, Case{3, 10.0 / 3, 10}})
        EXPECT_EQ(PrimTurnsFromRatio(c.other, c.r), c.turns) << c.other << "·" << c.r;
    // N2 = N1/r: 24.5 → 24, 25.5 → 26.
    EXPECT_EQ(SecTurnsFromRatio(49, 2), 24);
    EXPECT_EQ(SecTurnsFromRatio(51, 2), 26);
    // r = (48 − 0.5)·0.4/(0.7 + 5)
    EXPECT_DOUBLE_EQ(TurnsRatio(48, 0.5, 0.4, 0.7, 5), 19 / 5.7);
}

TEST(ForwardLaws, FluxUsedIsCappedNotRounded) {
    // 1e6·5.7/(3·95·100) = 200 mT
    EXPECT_EQ(FluxDensityUsed(5, 0.7, 3, 95, 100, 0.32), 200);
    EXPECT_EQ(FluxDensityUsed(5, 0.7, 1, 95, 100, 0.32), 320);
    EXPECT_DOUBLE_EQ(FluxDensityUsed(5, 0.7, 7, 95, 100, 0.32), 5.7e6 / (7 * 95 * 100.0));
    EXPECT_THROW(FluxDensityUsed(5, 0.7, 0, 95, 100, 0.32), NumericError);
}

TEST(ForwardLaws, OptimumIsCappedBeforeItIsRounded) {
    const models::LossBand band{10000, 10, 1.3, 2.6, 1e-4, 2e-2, 2};
    // Worked core: 229.6 mT (2000·0.11480 T).
    EXPECT_EQ(OptimumFluxDensity(band, 10000, 100, 60, 40, kFullyWoundFactor, 0.32), 229.6);
    // The optimum is 229.637 mT before rounding. A limit of 0.22955 T caps it
    // at 229.55 mT, rounded half up to 229.6; rounding before the cap would
    // leave 229.55.
    EXPECT_EQ(OptimumFluxDensity(band, 10000, 100, 60, 40, kFullyWoundFactor, 0.22955), 229.6);
    EXPECT_EQ(OptimumFluxDensity(band, 10000, 100, 60, 40, kFullyWoundFactor, 0.2), 200);
    // IEC 2 winds less: a larger thermal resistance, a lower optimum.
    EXPECT_LT(OptimumFluxDensity(band, 10000, 100, 60, 40, kIec2Factor, 0.32), 229.6);
}

TEST(ForwardLaws, DemagnetisingPitchOnThePrimaryLayers) {
    // m = 1 + 10/2 = 6: (1·26.5 − 1.14·0.4^0.92·6·2)/6
    EXPECT_DOUBLE_EQ(DemagPitchOnPrimary(1, 26.5, 10, 2, 0.4, 2),
                     (26.5 - 1.14 * std::pow(0.4, 0.92) * 6 * 2) / 6);
    EXPECT_LT(DemagPitchOnPrimary(1, 28, 10, 1, 2.5, 1), 0);
}

TEST(ForwardLaws, CoreLossFluxFromThePrimarySide) {
    // 1e6·47.5·0.4/(10·95·100) = 200 mT, times Amin/Ae = 0.95 and 0.5
    EXPECT_DOUBLE_EQ(CoreLossFluxAc(48, 0.5, 0.4, 10, 95, 100, 100, 0.32), 95);
    // Fewer turns: capped at 320 mT before the loss, so the flux stops rising.
    EXPECT_DOUBLE_EQ(CoreLossFluxAc(48, 0.5, 0.4, 2, 95, 100, 100, 0.32), 0.95 * 160);
    EXPECT_DOUBLE_EQ(CoreLossFluxAc(48, 0.5, 0.4, 1, 95, 100, 100, 0.32), 0.95 * 160);
}

TEST(ForwardLaws, AllowedLossOfTheWindingTypes) {
    // 40/(30.5e-3·(1e-5)^−0.54)
    EXPECT_NEAR(AllowedLoss(10000, 40, kFullyWoundFactor), 2.6167374622542674, 1e-12);
    EXPECT_NEAR(AllowedLoss(10000, 40, kIec2Factor), 40 / (35.1e-3 * std::pow(1e-5, -0.54)), 1e-12);
}

} // namespace
} // namespace kelmora::forward
