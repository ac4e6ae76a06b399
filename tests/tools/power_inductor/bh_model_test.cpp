// Guards the BH model and its table: the branch chosen at and beside the
// junction fields, the factors and π as the formulas write them, the
// descending branch as the reflection of the ascending one, µi as a 32-bit
// real, and a row whose power term has no value refused instead of tabulated.
#include "common/numbers/numeric_error.h"
#include "sample_rows.h"
#include "tools/power_inductor/bh_model.h"

#include <gtest/gtest.h>

#include <cmath>

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace bh_model_test {

using namespace kelmora;
using namespace kelmora::power_inductor;

namespace {

using test::sampleRow;

TEST(BHModel, EachFieldTakesItsBranch) {
    // Golden values from the three branch formulas with π = 3.141592654:
    //   lower  (-2·c17/π)·atan(c16·(c18 − H)^c15) + (H − c6)·c19 + c20
    //   middle (2·c5/π)·atan(c4·(H − c6))
    //   upper  (2·c10/π)·atan(c9·(H − c11)^c8) + (H − c6)·c12 + c13
    const struct {
        int h;
        double b;
        const char* branch;
    } cases[] = {
        {-31, -0.3120409200779309, "lower: just below c14"},
        {-30, -0.2935000489635516, "middle: H = c14"},
        {0, -0.16386621173791027, "middle"},
        {60, 0.2935000489635516, "middle: H = c7"},
        {61, 0.31716612912653275, "upper: just above c7"},
        {-250, -0.4318670141697337, "lower: the tip"},
        {250, 0.4179566523227736, "upper: the tip"},
    };
    const BHRow row = sampleRow();
    const BHTable table = MakeBHTable(row);
    for (const auto& c : cases) {
        EXPECT_NEAR(BHModel(c.h, row), c.b, 1e-15) << c.branch;
        EXPECT_NEAR(table.up(c.h), c.b, 1e-15) << c.branch;
    }
}

TEST(BHModel, DescendingBranchIsTheReflectionOfTheAscendingOne) {
    const BHTable table = MakeBHTable(sampleRow());
    for (int i = kFieldMin; i <= kFieldMax; ++i)
        ASSERT_EQ(table.down(i), -table.up(-i)) << i;
    EXPECT_EQ(table.down(0), -table.up(0));
    EXPECT_EQ(table.down(250), -table.up(-250));
    EXPECT_EQ(table.initialPerm, 4100.7f);
}

TEST(BHModel, WithoutMiddleBranchTheOuterBranchesMeet) {
    BHRow row = sampleRow();
    row.coefficient(14) = 70; // above c7 = 60: H below 70 is lower, the rest upper
    row.coefficient(18) = 80; // keeps the lower power term's base positive up to 70
    const double expected = (-2 * 0.11 / 3.141592654) * std::atan(0.02 * std::pow(80.0 - 65, 0.9)) +
                            (65 - 15) * 0.00018 - 0.3;
    EXPECT_DOUBLE_EQ(BHModel(65, row), expected);
    EXPECT_DOUBLE_EQ(BHModel(70, row), BHModel(70, sampleRow()))
        << "H = c14 belongs to the upper branch when there is no middle one";
}

TEST(BHModel, RowWithoutAValueIsRefused) {
    BHRow row = sampleRow();
    row.coefficient(18) = -300; // the lower power term's base turns negative: NaN
    EXPECT_THROW(MakeBHTable(row), NumericError);
    BHRow noMu = sampleRow();
    noMu.coefficient(2) = 1e300; // beyond a 32-bit real
    EXPECT_THROW(MakeBHTable(noMu), NumericError);
}

} // namespace
} // namespace bh_model_test
