// Guards the rod coil model: the demagnetisation factor, the two branches of the
// coil factor and its inverse, turns solved from L as the root itself, and the
// messages of an unreachable coil length.
#include "tools/inductance_factor/rod_coil.h"

#include "common/numbers/numeric_error.h"
#include "recording_services.h"
#include "tools/inductance_factor/core_geometry.h"

#include <gtest/gtest.h>

namespace kelmora::inductance_factor {
namespace {

TEST(RodCoil, DemagnetisationFactorOfASpheroid) {
    struct {
        double m, Nd, tolerance;
    } const cases[] = {
        {0.5, 0.52720, 1e-5}, // oblate: (1 − m·atan(√(1−m²)/m)/√(1−m²))/(1 − m²)
        {1, 1.0 / 3, 0},      // sphere
        {2, 0.17356, 1e-5},   // prolate: (m·ln(m + √(m²−1))/√(m²−1) − 1)/(m² − 1)
        {10, 0.020286, 1e-6},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CalcDemagFactor(c.m * 3, 3), c.Nd, c.tolerance) << c.m;
}

TEST(RodCoil, CoilFactorBranchesMeetAtPointFour) {
    EXPECT_DOUBLE_EQ(CalcRodCoilFactor(0), 83.0 / 24);
    EXPECT_NEAR(CalcRodCoilFactor(0.39999999), 1.825, 1e-6);
    EXPECT_NEAR(CalcRodCoilFactor(0.4), 1.825, 1e-12);
    EXPECT_NEAR(CalcRodCoilFactor(1), 0.925, 1e-12);
    EXPECT_NEAR(CalcRodCoilFactor(0.5), 1.6472222, 1e-7);
    for (double x = 0; x <= 1.0; x += 0.05)
        EXPECT_NEAR(InvRodCoilFactor(CalcRodCoilFactor(x)), x, 1e-9) << x;
}

// ROD 10 mm × 100 mm, µi 2000, N 100 on 50 mm.
RodCoilData workedRod() {
    RodCoilData r;
    r.lrod = 100;
    r.Arod = 10 * kPi * 10 / 4;
    r.Nd = CalcDemagFactor(100, 10);
    CalcRodPermeability(r, 2000);
    r.N = 100;
    r.lcoil = 50;
    return r;
}

TEST(RodCoil, WorkedRodAndItsInverses) {
    RodCoilData r = workedRod();
    EXPECT_NEAR(r.murod, 48.13, 0.005); // 2000/(1999·0.020286 + 1)
    ASSERT_EQ(CalcRodLFromN(r), 0);
    EXPECT_NEAR(r.L, 622.7, 0.05); // 1.6472·48.13·1e4·78.54/(1000·100)
    const double L = r.L;

    r.N = 0;
    CalcRodNFromL(r);
    EXPECT_NEAR(r.N, 100, 1e-9);

    test::ScopedRecordingServices services;
    r.lcoil = 0;
    EXPECT_FALSE(CalcCoilLengthFromL(r));
    EXPECT_NEAR(r.lcoil, 50, 1e-9);
    EXPECT_EQ(r.L, L);
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST(RodCoil, TurnsSolvedFromLAreTheRootAndLStaysAsTyped) {
    // N = √(1000·L·lrod/(k·µrod·Arod)) with k(0.5) = 1.6472222, µrod =
    // 48.133069, Arod = 78.539818 mm²: 1000 µH needs 126.72351 turns.
    RodCoilData r = workedRod();
    r.L = 1000;
    CalcRodNFromL(r);
    EXPECT_NEAR(r.N, 126.72351, 1e-5);
    EXPECT_EQ(r.L, 1000);
    // Past the 16 bits the turns box shows: the numeric error, nothing changed.
    r.L = 1e11;
    EXPECT_THROW(CalcRodNFromL(r), NumericError);
    EXPECT_NEAR(r.N, 126.72351, 1e-5);
}

TEST(RodCoil, ZeroLengthRodOrPermeabilityChangesNothing) {
    RodCoilData r = workedRod();
    r.lrod = 0;
    r.L = 5;
    CalcRodLFromN(r);
    EXPECT_EQ(r.L, 5);
    r = workedRod();
    r.murod = 0;
    r.L = 5;
    CalcRodNFromL(r); // would divide by zero
    EXPECT_EQ(r.N, 100);
    EXPECT_TRUE(CalcCoilLengthFromL(r));
}

TEST(RodCoil, UnreachableCoilLengthsAreReported) {
    test::ScopedRecordingServices services;
    RodCoilData r = workedRod();
    const double k1 = r.murod * r.N * r.N * r.Arod / (1000 * r.lrod); // L per unit k
    r.L = 3.5 * k1;                                                   // needs k ≥ k(0)
    EXPECT_FALSE(CalcCoilLengthFromL(r));
    r.L = 0.9 * k1; // needs k < k(1)
    EXPECT_FALSE(CalcCoilLengthFromL(r));
    EXPECT_EQ(r.lcoil, 50);
    EXPECT_EQ(services.messages.texts(),
              (QStringList{"Coil length <= 0 : impossible !",
                           "Coil length > rod length =  100 :\rimpossible !"}));
    EXPECT_EQ(services.messages.shown[1].title, "Error");
}

} // namespace
} // namespace kelmora::inductance_factor
