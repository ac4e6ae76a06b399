// Guards the gapped-core laws: the fringing factor and effective
// permeability against their closed forms, the gap solve against an
// independent root of the same laws, failure statuses that leave outputs
// alone, and a Newton iteration that can no longer hang or return NaN.
#include "common/numbers/gapped_core.h"
#include "common/numbers/numeric_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace gapped_core_test {

using namespace kelmora;

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kUntouched = -123.0;

TEST(Ln, NaturalLogarithmOrError) {
    EXPECT_EQ(Ln(1), 0);
    EXPECT_DOUBLE_EQ(Ln(std::exp(2.0)), 2);
    for (double x : {0.0, -1.0, kNaN, kInf})
        EXPECT_THROW(Ln(x), NumericError) << x;
}

TEST(SolveQuadratic, RootsAndDiscriminant) {
    double D = kUntouched, x1 = kUntouched, x2 = kUntouched;
    // x^2 - 3x + 2 = (x - 1)(x - 2)
    EXPECT_EQ(SolveQuadratic(1, -3, 2, D, x1, x2), 0);
    EXPECT_EQ(D, 1);
    EXPECT_EQ(x1, 1);
    EXPECT_EQ(x2, 2);
    // b^2 = 4ac: two equal roots -b / 2a
    EXPECT_EQ(SolveQuadratic(2, 8, 8, D, x1, x2), 0);
    EXPECT_EQ(D, 0);
    EXPECT_EQ(x1, -2);
    EXPECT_EQ(x2, -2);
    // D < 0: -1, D still written, roots left alone
    x1 = x2 = kUntouched;
    EXPECT_EQ(SolveQuadratic(1, 0, 1, D, x1, x2), -1);
    EXPECT_EQ(D, -4);
    EXPECT_EQ(x1, kUntouched);
    EXPECT_EQ(x2, kUntouched);
}

TEST(SolveQuadratic, NoQuadraticOrNonFiniteFails) {
    double D = kUntouched, x1 = kUntouched, x2 = kUntouched;
    EXPECT_EQ(SolveQuadratic(0, 2, 1, D, x1, x2), -1);
    EXPECT_EQ(D, 4);
    EXPECT_EQ(x1, kUntouched);
    D = kUntouched;
    EXPECT_EQ(SolveQuadratic(kNaN, 2, 1, D, x1, x2), -1);
    EXPECT_EQ(SolveQuadratic(1e200, 1e200, -1e200, D, x1, x2), -1); // D overflows
    EXPECT_EQ(D, kUntouched);
    EXPECT_EQ(x1, kUntouched);
}

TEST(CalcFringeFactor, ClosedForm) {
    const struct {
        double lg, Ae, G;
        const char* position;
        int nGaps, nFaces;
        double F;
    } cases[] = {
        {1, 100, 10, "middle", 2, 2, 1 + 0.05 * std::log(40.0)}, // l = 0.5: 1.18444
        {1, 100, 10, "end", 2, 2, 1 + 0.1 * std::log(40.0)},     // l = 1, G = 20: 1.36889
        {1, 100, 10, "End", 2, 2, 1 + 0.05 * std::log(40.0)},    // only "end" exactly
        {50, 100, 10, "middle", 1, 2, 1 + std::log(2.0)},        // l capped at G
        {0, 0, 0, "middle", 1, 2, 1},                            // no gap
        {1, 0, 0, "middle", 1, 0, 1},                            // no mating faces
        {1, 0, 0, "middle", 0, 2, 1},                            // no gaps
    };
    for (const auto& c : cases) {
        double F = kUntouched;
        EXPECT_EQ(CalcFringeFactor(c.lg, c.Ae, c.G, c.position, c.nGaps, c.nFaces, F), 0);
        EXPECT_NEAR(F, c.F, 1e-15) << c.lg << ' ' << c.position;
    }
    double F = 0;
    EXPECT_EQ(CalcFringeFactor(1, 100, 10, "middle", 2, 2, F), 0);
    EXPECT_NEAR(F, 1.18444, 5e-6);
}

TEST(CalcFringeFactor, BadInputFailsAndLeavesF) {
    const struct {
        double lg, Ae, G;
        int nGaps;
    } cases[] = {{1, 0, 10, 1},    {1, 100, 0, 1},    {-1, 100, 10, 1},
                 {1, 100, 10, -1}, {1, -5, 10, 1},    {kNaN, 100, 10, 1},
                 {1, kInf, 10, 1}, {1, 100, kInf, 1}, {5e-324, 100, 1e300, 1}}; // 2G / l overflows
    for (const auto& c : cases) {
        double F = kUntouched;
        EXPECT_EQ(CalcFringeFactor(c.lg, c.Ae, c.G, "middle", c.nGaps, 2, F), -1) << c.lg;
        EXPECT_EQ(F, kUntouched);
    }
}

TEST(CalcMuEff, ClosedFormAndFailures) {
    double mue = kUntouched;
    EXPECT_EQ(CalcMuEff(2000, 0, 1.7, 100, mue), 0);
    EXPECT_EQ(mue, 2000); // no gap: mue = mui whatever F
    // mui / (1 + (mui / F - 1) lg / le) = 2000 / (1 + 999 * 0.01) = 2000 / 10.99
    EXPECT_EQ(CalcMuEff(2000, 1, 2, 100, mue), 0);
    EXPECT_DOUBLE_EQ(mue, 2000 / 10.99);
    for (auto [F, le, lg] : {std::tuple{1.0, 0.0, 1.0},
                             {0.0, 100.0, 1.0},
                             {kNaN, 100.0, 1.0},
                             {1.0, 100.0, kInf},
                             {-1.0, 1.0, 1.0 / 2001},
                             {1e-320, 100.0, 1.0}}) { // mui / F overflows
        mue = kUntouched;
        EXPECT_EQ(CalcMuEff(2000, lg, F, le, mue), -1) << F << ' ' << le << ' ' << lg;
        EXPECT_EQ(mue, kUntouched);
    }
}

/// The root of mue(lg) = target by bisection, with the closed forms above.
double bisectGap(double target, double mui, double le, double Ae, double G) {
    const auto mue = [&](double lg) {
        const double F = 1 + (std::min(lg, G) / std::sqrt(Ae)) * std::log(2 * G / std::min(lg, G));
        return mui / (1 + (mui / F - 1) * lg / le);
    };
    double lo = 1e-9, hi = G;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (mue(mid) > target ? lo : hi) = mid;
    }
    return lo;
}

TEST(CalcGapLength, SolvesTheTargetPermeability) {
    double lg = kUntouched, F = kUntouched;
    ASSERT_EQ(CalcGapLength(200, 2000, 100, 100, 10, "middle", 1, 2, lg, F), 0);
    EXPECT_NEAR(lg, 0.5378363, 2e-6);
    EXPECT_NEAR(lg, bisectGap(200, 2000, 100, 100, 10), 2e-6);
    EXPECT_NEAR(F, 1.194478, 2e-6);
    // lg and F belong together and give the target within the tolerance.
    double F2 = 0, mue = 0;
    ASSERT_EQ(CalcFringeFactor(lg, 100, 10, "middle", 1, 2, F2), 0);
    EXPECT_EQ(F, F2);
    ASSERT_EQ(CalcMuEff(2000, lg, F, 100, mue), 0);
    EXPECT_NEAR(mue, 200, 0.001);
    // in metres, as the inductor design calls it: the step of 1e-9 is 1 nm
    ASSERT_EQ(CalcGapLength(200, 2000, 0.1, 1e-4, 0.01, "middle", 1, 2, lg, F), 0);
    EXPECT_NEAR(lg, bisectGap(200, 2000, 0.1, 1e-4, 0.01), 2e-9);
}

TEST(CalcGapLength, TargetsNeedingNoIteration) {
    const struct {
        double target;
        double lg;
    } cases[] = {{2000, 0}, {2500, 0}, {1999.9995, 0}, {1, 100}, {0.5, 100}};
    for (const auto& c : cases) {
        double lg = kUntouched, F = kUntouched;
        EXPECT_EQ(CalcGapLength(c.target, 2000, 100, 100, 10, "middle", 1, 2, lg, F), 0);
        EXPECT_EQ(lg, c.lg) << c.target;
        EXPECT_EQ(F, 1);
    }
}

TEST(CalcGapLength, FailsInsteadOfHangingOrReturningNaN) {
    double lg = kUntouched, F = kUntouched;
    // A core without mating faces never fringes and the target is reached
    // without F; still an ordinary solve.
    EXPECT_EQ(CalcGapLength(200, 2000, 100, 100, 10, "middle", 1, 0, lg, F), 0);
    EXPECT_NEAR(lg, 100 * (2000.0 / 200 - 1) / 1999, 1e-6);
    // Ae = 0 cannot fringe: the first step's factor fails.
    EXPECT_EQ(CalcGapLength(200, 2000, 100, 0, 10, "middle", 1, 2, lg, F), -1);
    EXPECT_TRUE(std::isfinite(lg) && std::isfinite(F));
    // le = 0: no permeability.
    EXPECT_EQ(CalcGapLength(200, 2000, 0, 100, 10, "middle", 1, 2, lg, F), -1);
    // Non-finite input.
    for (double bad : {kNaN, kInf}) {
        lg = F = kUntouched;
        EXPECT_EQ(CalcGapLength(200, bad, 100, 100, 10, "middle", 1, 2, lg, F), -1);
        EXPECT_EQ(CalcGapLength(bad, 2000, 100, 100, 10, "middle", 1, 2, lg, F), -1);
        EXPECT_EQ(lg, kUntouched);
    }
}

TEST(CalcGapLength, StepBoundEndsAnIterationThatCannotSettle) {
    // Doubles near 5e14 lie 0.0625 apart, so mue can never come within 0.001
    // of the target: without a bound on the steps this call never returns.
    double lg = kUntouched, F = kUntouched;
    EXPECT_EQ(CalcGapLength(5e14, 1e15, 1e6, 1, 1, "middle", 1, 0, lg, F), -1);
    EXPECT_TRUE(std::isfinite(lg));
    EXPECT_EQ(F, 1);
}

} // namespace
} // namespace gapped_core_test
