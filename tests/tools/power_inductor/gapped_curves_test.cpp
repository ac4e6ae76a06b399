// Guards the gapped-core curves: the shear by the gap's field, the central
// difference of both branches, AL and I²L, the knee and the low-field
// correction (golden values worked from the formulas), the loop's point order,
// and a material without a slope refused instead of charted.
#include "common/numbers/numeric_error.h"
#include "sample_rows.h"
#include "tools/power_inductor/gap_laws.h"
#include "tools/power_inductor/gapped_curves.h"

#include <gtest/gtest.h>

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace gapped_curves_test {

using namespace kelmora;
using namespace kelmora::power_inductor;

namespace {

CurveInputs inputs(float mue, float mui, bool corrected) {
    return {mue, mui, 0.05f, 1e-4f, corrected};
}

TEST(GappedCurves, HysteresisLoopSheared) {
    const BHTable table = MakeBHTable(test::sampleRow());
    const GappedCurves c = CalcGappedCurves(table, inputs(300, table.initialPerm, true));
    // k = (1/µe − 1/µi)/µ0, HUp = H + k·BUp, HDown = H + k·BDown, HMean their
    // mean, µ(i) the central difference of both branches over µ0·ΔHMean;
    // µmax 310.04 at i = 30, r = µe/µmax, knee the last µ(i) above µe·r.
    EXPECT_NEAR(c.muMax, 310.03989921150526, 1e-9);
    EXPECT_NEAR(c.ratio, 0.9676173962221031, 1e-12);
    EXPECT_EQ(c.knee, 61);
    const struct {
        int i;
        double h, ni, mu, alNh, logI2L;
        const char* where;
    } points[] = {
        {1, 21.03854545484694, 1.0519272884172848, 299.98601296782795, 753.9470524730344,
         -6.078687709422769, "corrected, below the knee"},
        {50, 789.2526820855653, 39.46263469231734, 284.1287366427762, 714.0933718722479,
         -2.9538728435356387, "corrected, below the knee"},
        {100, 992.8227001745284, 49.64113574843698, 200.6911029544807, 504.39173491172176,
         -2.9055486200147107, "above the knee"},
        {200, 1206.2419407460952, 60.31209793602504, 147.5698496649351, 370.88346915927275,
         -2.8699536523639613, "above the knee"},
    };
    for (const auto& p : points) {
        const auto i = static_cast<std::size_t>(p.i);
        EXPECT_NEAR(c.curveH[i], p.h, 1e-9) << p.i << " " << p.where;
        EXPECT_NEAR(c.curveNI[i], p.ni, 1e-9) << p.i;
        EXPECT_NEAR(c.curveMu[i], p.mu, 1e-9) << p.i << " " << p.where;
        EXPECT_NEAR(c.curveAL[i], p.alNh, 1e-9) << p.i;
        EXPECT_NEAR(c.curveI2L[i], p.logI2L, 1e-12) << p.i;
    }
    // Points 1..501 climb the ascending branch, 502..1002 come back down.
    EXPECT_NEAR(c.loopH[1], -1311.755477360698, 1e-9);
    EXPECT_NEAR(c.loopB[1], -431.8670141697337, 1e-12);
    EXPECT_NEAR(c.loopH[501], 1277.5565170361328, 1e-9);
    EXPECT_NEAR(c.loopH[502], 1311.755477360698, 1e-9);
    EXPECT_NEAR(c.loopH[1002], -1277.5565170361328, 1e-9);
    EXPECT_NEAR(c.loopB[1002], -417.9566523227736, 1e-12); // 10^3·BDown(−250) = −10^3·BUp(250)
    EXPECT_EQ(c.loopH[0], 0);
    EXPECT_EQ(c.curveMu[0], 0);
}

TEST(GappedCurves, CorrectionOffLeavesTheCentralDifference) {
    const BHTable table = MakeBHTable(test::sampleRow());
    const GappedCurves c = CalcGappedCurves(table, inputs(300, table.initialPerm, false));
    EXPECT_NEAR(c.curveMu[1], 308.3049275132169, 1e-9);
    EXPECT_NEAR(c.curveMu[50], 270.6660100230517, 1e-9);
    EXPECT_NEAR(c.curveMu[100], 200.6911029544807, 1e-9);
}

TEST(GappedCurves, LinearMaterialGivesTheEffectivePermeability) {
    const BHTable table = MakeBHTable(test::nearLinearRow(2000));
    const GappedCurves c = CalcGappedCurves(table, inputs(200, 2000, false));
    const double alNh = 1e9 * 200 * kMu0 * 1e-4f / 0.05f; // µe·µ0·Ae/le
    for (int i = 1; i <= kCurvePoints; i += 31) {
        EXPECT_NEAR(c.curveMu[static_cast<std::size_t>(i)], 200, 0.02) << i;
        EXPECT_NEAR(c.curveAL[static_cast<std::size_t>(i)], alNh, 1e-4 * alNh) << i;
    }
    // NI = le·H and the applied field of an ideal gapped core is B/(µ0·µe).
    EXPECT_NEAR(c.curveNI[100], 0.05f * c.curveH[100], 1e-12);
    EXPECT_NEAR(c.curveH[100], table.up(100) / (kMu0 * 200), 1e-6 * c.curveH[100]);
}

TEST(GappedCurves, MaterialWithoutSlopeIsRefused) {
    BHRow flat = test::nearLinearRow(2000);
    flat.coefficient(4) = 0; // B = 0 everywhere: no permeability, no I²L
    EXPECT_THROW(CalcGappedCurves(MakeBHTable(flat), inputs(200, 2000, true)), NumericError);
}

} // namespace
} // namespace gapped_curves_test
