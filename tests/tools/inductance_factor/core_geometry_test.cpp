// Guards the user-defined core geometry against wrong section sums or integrals
// and against dimensions that reach a logarithm, root or division they break.
#include "tools/inductance_factor/core_geometry.h"

#include "common/numbers/numeric_error.h"

#include "recording_services.h"
#include "tools/inductance_factor/rod_coil.h"

#include <gtest/gtest.h>

namespace kelmora::inductance_factor {
namespace {

CoreDimensions dims(std::initializer_list<double> values) {
    CoreDimensions d;
    int i = 0;
    for (double v : values)
        d[i++] = v;
    return d;
}

struct CoreCase {
    const char* code;
    std::initializer_list<double> dims;
    double le, Ae, Amin, G, tolerance;
};

class GeometryTest : public ::testing::Test {
protected:
    test::ScopedRecordingServices services;
};

TEST_F(GeometryTest, WorkedCoreShapes) {
    const CoreCase cases[] = {
        // TORREC: I1 = 5·ln 2/2π, I2 = 0.1·5/(2π)²; le = I1/I2, Ae = I1²/I2; G = 10·π/4.
        {"TORREC", {20, 10, 5}, 43.5517, 24.0227, 24.0227, 7.853982, 1e-4},
        // TORCURV with D just below C is the rectangular ring.
        {"TORCURV", {20, 10, 5, 4.99999}, 43.5517, 24.0227, 24.0227, 7.853982, 1e-3},
        // U: sections (40, 50), (40, 50), (7.854·... , 50): le = Σ1²/Σ2.
        {"U", {40, 20, 30, 20, 10}, 94.7827, 62.5976, 50, 20, 1e-4},
        // MULTI: half rings π·3.5 over 30 and π·5 over 45, summed per loop.
        {"MULTI", {20, 10, 4, 10}, 21.9911, 60, 60, 4, 1e-4},
        {"E", {40, 8, 30, 20, 10, 10}, 71.8638, 108.8950, 100, 20, 1e-4},
        // Lower-case code: compared in upper case.
        {"torrec", {20, 10, 5}, 43.5517, 24.0227, 24.0227, 7.853982, 1e-4},
    };
    for (const CoreCase& c : cases) {
        CoreGeometry g;
        int failed = 7;
        ASSERT_EQ(CalcCoreGeometry(c.code, dims(c.dims), g, failed), 0) << c.code;
        EXPECT_EQ(failed, -1);
        EXPECT_FALSE(g.rod) << c.code;
        EXPECT_NEAR(g.le, c.le, c.tolerance) << c.code;
        EXPECT_NEAR(g.Ae, c.Ae, c.tolerance) << c.code;
        EXPECT_NEAR(g.Amin, c.Amin, c.tolerance) << c.code;
        EXPECT_NEAR(g.G, c.G, 1e-6) << c.code;
    }
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(GeometryTest, ChamferedToroidTakesTheChamfersOffTheRectangularRing) {
    // D = 1 mm chamfer along the radius, E = 1 mm high, on A 20, B 10, C 5.
    // Inner band: h(ρ) = (1 + 5)·1 − ρ for ρ 5..6, top and bottom.
    CoreGeometry g;
    int failed = 0;
    ASSERT_EQ(CalcCoreGeometry("TORCHAM", dims({20, 10, 5, 1, 1}), g, failed), 0);
    const ToroidIntegrals full = CalcToroidIntegrals(20, 10, 0, 0, 5);
    const ToroidIntegrals in = CalcToroidIntegrals(12, 10, 0, -1, 6);
    const ToroidIntegrals out = CalcToroidIntegrals(20, 18, 0, 1, -9);
    const double I1 = full.I1 - 2 * in.I1 - 2 * out.I1;
    const double I2 = full.I2 - 2 * in.I2 - 2 * out.I2;
    EXPECT_DOUBLE_EQ(g.le, I1 / I2);
    EXPECT_DOUBLE_EQ(g.Ae, I1 * (I1 / I2));
    // Removed area: four triangles of 0.5 mm² out of the 25 mm² section.
    EXPECT_NEAR(in.I1 * k2Pi, 6 * std::log(1.2) - 1, 1e-6);
    EXPECT_LT(g.Ae, 24.0227);
    EXPECT_GT(g.Ae, 24.0227 - 2.0);
}

struct RodCase {
    const char* code;
    std::initializer_list<double> dims;
    double lrod, Arod, diameter;
};

TEST_F(GeometryTest, RodShapes) {
    const double flatS = std::sqrt(100.0 - 64.0); // RODFLAT s = √(A² − B²) = 6
    const double flatArea = (kPi - 2 * std::atan(flatS / 8)) * 100 / 4 + flatS * 8 / 2;
    const RodCase cases[] = {
        {"ROD", {10, 100}, 100, 10 * kPi * 10 / 4, 10},
        {"TUB", {10, 5, 100}, 100, 75 * kPi / 4, 10},
        {"BAR", {10, 5, 100}, 100, 50, std::sqrt(200 / kPi)},
        {"RodFlat", {10, 8, 100}, 100, flatArea, std::sqrt(4 * flatArea / kPi)},
    };
    for (const RodCase& c : cases) {
        CoreGeometry g;
        g.le = 5; // core values stay as they were
        int failed = 0;
        ASSERT_EQ(CalcCoreGeometry(c.code, dims(c.dims), g, failed), 0) << c.code;
        EXPECT_TRUE(g.rod);
        EXPECT_EQ(g.le, 5);
        EXPECT_DOUBLE_EQ(g.lrod, c.lrod) << c.code;
        EXPECT_DOUBLE_EQ(g.Arod, c.Arod) << c.code;
        EXPECT_DOUBLE_EQ(g.Nd, CalcDemagFactor(c.lrod, c.diameter)) << c.code;
    }
    EXPECT_NEAR(flatArea, 70.3648, 1e-4);
    EXPECT_TRUE(IsRodShapeCode("tub"));
    EXPECT_FALSE(IsRodShapeCode("TORREC"));
}

struct RefusalCase {
    const char* code;
    std::initializer_list<double> dims;
    int box;
    const char* message;
};

TEST_F(GeometryTest, RefusedDimensionsNameTheirBoxAndChangeNothing) {
    const RefusalCase cases[] = {
        {"TORREC", {20, 20, 5}, 1, "Dimension B should be greater than 0\rand smaller than 20"},
        {"TORCURV", {20, 10, 5, 5}, 3, "Dimension D should be greater than 0\rand smaller than 5"},
        {"MULTI", {20, 10, 10, 10}, 2, "Dimension C should be greater than 0\rand smaller than 10"},
        {"E",
         {40, 8, 30, 20, 24, 10},
         4,
         "Dimension E should be greater than 0\rand smaller than 24"},
        // Checks beyond the shapes' own bounds: no geometric sense.
        {"TORREC", {20, 10, -5}, 2, "Dimension C should be greater than  0"},
        {"U", {40, 20, 30, 20, -10}, 4, "Dimension E should be greater than  0"},
        {"E", {40, 8, 30, 20, 10, -1}, 5, "Dimension F should be greater than  0"},
        {"ROD", {-10, 100}, 0, "Dimension A should be greater than  0"},
        {"MULTI", {20, 4, 6, 10}, 1, "Dimension B should be greater than  6"},
        {"MULTI", {20, 16, 6, 10}, 0, "Dimension A should be greater than  22"},
        {"TORCHAM",
         {20, 10, 5, 3, 1},
         3,
         "Dimension D should be greater than 0\rand smaller than or equal to 2.5"},
        {"TORCHAM",
         {20, 10, 5, 1, 3},
         4,
         "Dimension E should be greater than 0\rand smaller than or equal to 2.5"},
    };
    for (const RefusalCase& c : cases) {
        services.messages.clear();
        CoreGeometry g;
        g.le = 42;
        int failed = -1;
        EXPECT_EQ(CalcCoreGeometry(c.code, dims(c.dims), g, failed), -1) << c.code;
        EXPECT_EQ(failed, c.box) << c.code;
        EXPECT_EQ(g.le, 42);
        EXPECT_EQ(services.messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.code;
    }
}

// A non-finite geometry is a numeric error for the window boundary to report.
TEST_F(GeometryTest, UnknownCodeFailsSilentlyAndNonFiniteResultIsANumericError) {
    CoreGeometry g;
    int failed = 0;
    EXPECT_EQ(CalcCoreGeometry("PQ", dims({1, 1, 1}), g, failed), -1);
    EXPECT_EQ(failed, -1);
    EXPECT_TRUE(services.messages.shown.empty());
    g.le = 42;
    EXPECT_THROW(CalcCoreGeometry("ROD", dims({1e200, 1e200}), g, failed), NumericError);
    EXPECT_EQ(g.le, 42);
    EXPECT_TRUE(services.messages.shown.empty());
}

} // namespace
} // namespace kelmora::inductance_factor
