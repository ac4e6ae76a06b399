// Guards the gap laws: RoundTo's half-up rounding, the sign rule of the
// fringing factor, µe of a gap with its 32-bit intermediates, the stepped gap
// search bracketing the ideal gap, a target that needs a gap longer than the
// leg, and the minimum gap compared as a 32-bit real (6.3 µm passes, 6.2 fails).
#include "common/numbers/leading_number.h"
#include "common/numbers/numeric_error.h"
#include "tools/power_inductor/gap_laws.h"

#include <gtest/gtest.h>

#include <cmath>

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace gap_laws_test {

using namespace kelmora;
using namespace kelmora::power_inductor;

namespace {

// le 50 mm, Ae 100 mm², Amin 90 mm², G 20 mm.
CoreDimensions core() {
    return {0.05f, 1e-4f, 0.9e-4f, 0.02f};
}

TEST(GapLaws, RoundToRoundsHalfUp) {
    const struct {
        double x;
        int n;
        double rounded;
    } cases[] = {
        {2.5, 0, 3}, {-2.5, 0, -2}, {1234.56, 1, 1234.6}, {24.016, 2, 24.02}, {0.049, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundTo(c.x, c.n), c.rounded) << c.x << " to " << c.n;
}

TEST(GapLaws, FringingKeepsTheSignOfTheGap) {
    // F = 1 + (g/√Ae)·ln(2G/|g|), Ae and G the 32-bit values of 1e-4 m² and 0.02 m.
    EXPECT_NEAR(FringeFactor(1e-3, core()), 1.3688879478356661, 1e-14);
    EXPECT_NEAR(FringeFactor(-1e-3, core()), 0.6311120521643339, 1e-14);
    EXPECT_GT(FringeFactor(0.039, core()), 1) << "below 2G";
    EXPECT_TRUE(std::isnan(FringeFactor(0, core())));
}

TEST(GapLaws, PermeabilityOfAGap) {
    // 1 / (1/µi + Ae·g/(F(g)·Amin·le)), 1/µi and Amin·le rounded to 32 bits.
    EXPECT_NEAR(PermeabilityOfGap(1e-4, 2000.0f, core()), 385.1182928963658, 1e-10);
    // µ0·µe·Ae/le and back.
    EXPECT_EQ(ALFromPermeability(200.0f, core()), 5.026548137720965e-07f);
    EXPECT_NEAR(PermeabilityFromAL(5.026548137720965e-07f, core()), 200, 1e-4);
}

TEST(GapLaws, SolvedGapBracketsTheIdealGap) {
    const CoreDimensions c = core();
    const double delta = c.effLength / std::pow(5.0, 14);
    for (float g0 : {1e-6f, 6.3e-6f, 1e-5f, 1e-4f, 1e-3f, 5e-3f}) {
        double g = -1;
        ASSERT_EQ(SolveFringedGap(g, g0, c), GapSolve::Solved) << g0;
        const double f = FringeFactor(g, c), fNext = FringeFactor(g + delta, c);
        EXPECT_LE(g / f, g0) << g0;
        EXPECT_LT(static_cast<double>(g0), (g + delta) / fNext) << g0;
    }
    double g = 1;
    EXPECT_EQ(SolveFringedGap(g, 0.0f, c), GapSolve::Solved);
    EXPECT_EQ(g, 0);
}

TEST(GapLaws, SolvedGapGivesTheEffectivePermeability) {
    const CoreDimensions c = core();
    const float mui = 2000;
    for (float mue : {30.0f, 150.0f, 800.0f, 1900.0f}) {
        double g = 0;
        ASSERT_EQ(SolveFringedGap(g, IdealGap(mue, mui, c), c), GapSolve::Solved);
        EXPECT_NEAR(PermeabilityOfGap(g, mui, c), mue, 1e-4 * mue) << mue;
    }
}

TEST(GapLaws, GapStopsAtTheLegLength) {
    // A 124 mm core with a 30 mm leg: µe 5 would need a gap of about 43 mm.
    const CoreDimensions big{0.124f, 353e-6f, 345e-6f, 0.030f};
    double g = 0;
    EXPECT_EQ(SolveFringedGap(g, IdealGap(5, 4100, big), big), GapSolve::LimitedByLeg);
    EXPECT_EQ(g, static_cast<double>(0.030f));
    EXPECT_EQ(SolveFringedGap(g, IdealGap(50, 4100, big), big), GapSolve::Solved);
    EXPECT_LT(g, 0.030);
    EXPECT_NEAR(g, 3.71e-3, 0.01e-3);
}

TEST(GapLaws, ZeroAreaIsANumericError) {
    CoreDimensions c = core();
    c.effArea = 0;
    double g = 0;
    EXPECT_THROW(SolveFringedGap(g, 1e-4f, c), NumericError);
}

TEST(GapLaws, MinimumGapIsComparedAsA32BitReal) {
    // The typed 6.3 µm as a 64-bit real lies below the 32-bit minimum gap ...
    const double typed = Val("6.3") * std::pow(10.0, -6);
    EXPECT_LT(typed, static_cast<double>(minGap()));
    // ... but compared as the tool compares it, it is the minimum and passes.
    EXPECT_FALSE(belowLimit(typed, minGap()));
    EXPECT_TRUE(belowLimit(Val("6.2") * std::pow(10.0, -6), minGap()));
    EXPECT_FALSE(aboveLimit(typed, minGap()));
    EXPECT_STREQ(kMinGapText, "6.3");
}

TEST(GapLaws, Log10HasNoValueAtOrBelowZero) {
    EXPECT_NEAR(Log10(1000), 3, 1e-15);
    EXPECT_THROW(Log10(0), NumericError);
    EXPECT_THROW(Log10(-1), NumericError);
}

} // namespace
} // namespace gap_laws_test
