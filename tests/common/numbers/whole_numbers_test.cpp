// Guards whole-number conversion and rounding: std::round used where halves
// go to even, floor confused with truncation, a binary scaled value rounded
// the wrong way, and undefined behaviour when a value does not fit.
#include "common/numbers/numeric_error.h"
#include "common/numbers/whole_numbers.h"

#include <gtest/gtest.h>

#include <limits>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace whole_numbers_test {

using namespace kelmora;

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(WholeNumbers, HalvesGoToTheEvenNeighbour) {
    const struct {
        double x;
        int expected;
    } cases[] = {{2.5, 2},  {3.5, 4},         {-2.5, -2},        {-3.5, -4},
                 {0.5, 0},  {1.5, 2},         {2.4999, 2},       {2.5001, 3},
                 {-0.4, 0}, {32767.4, 32767}, {-32768.5, -32768}};
    for (const auto& c : cases) {
        EXPECT_EQ(CInt(c.x), c.expected) << c.x;
        EXPECT_EQ(CLng(c.x), c.expected) << c.x;
    }
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    EXPECT_EQ(CLng(-2147483648.5), std::numeric_limits<std::int32_t>::min());
}

TEST(WholeNumbers, OutOfRangeOrNonFiniteThrows) {
    for (double x : {32767.5, 32768.0, -32768.6, 1e10, kInf, -kInf, kNaN})
        EXPECT_THROW(CInt(x), NumericError) << x;
    for (double x : {2147483647.5, -2147483649.0, 1e300, kInf, kNaN})
        EXPECT_THROW(CLng(x), NumericError) << x;
    EXPECT_EQ(CLng(32768.0), 32768);
}

TEST(WholeNumbers, IntFloorsFixTruncates) {
    EXPECT_EQ(Int(1.9), 1);
    EXPECT_EQ(Int(-1.5), -2);
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Int(-2.0), -2);
    EXPECT_EQ(Fix(-1.9), -1);
    EXPECT_EQ(Fix(1.9), 1);
    EXPECT_THROW(Int(kNaN), NumericError);
    EXPECT_THROW(Fix(kInf), NumericError);
}

TEST(WholeNumbers, RoundingsFollowTheirFormulas) {
    // Half up: Int(x * 10^n + 0.5) / 10^n, so -2.5 goes up to -2.
    EXPECT_EQ(RoundHalfUp(2.5, 0), 3);
    EXPECT_EQ(RoundHalfUp(-2.5, 0), -2);
    EXPECT_EQ(RoundHalfUp(-2.6, 0), -3);
    EXPECT_DOUBLE_EQ(RoundHalfUp(1.23456, 3), 1.235);
    EXPECT_DOUBLE_EQ(RoundHalfUp(0.0125, 3), 0.013); // 12.5 + 0.5 is exact
    // The formula in doubles: 1.005 * 100 is 100.49999999999999, so it stays 1.
    EXPECT_DOUBLE_EQ(RoundHalfUp(1.005, 2), 1.0);
    // To a step: Int(x / s + 0.5) * s.
    EXPECT_DOUBLE_EQ(RoundToStep(7.3, 0.5), 7.5);
    EXPECT_DOUBLE_EQ(RoundToStep(7.2, 0.5), 7.0);
    EXPECT_DOUBLE_EQ(RoundToStep(-7.25, 0.5), -7.0);
    // Cut: Int(x * 10^n) / 10^n, a floor, so a negative value goes down.
    EXPECT_DOUBLE_EQ(TruncateDecimals(1.239, 2), 1.23);
    EXPECT_DOUBLE_EQ(TruncateDecimals(-1.231, 2), -1.24);
}

TEST(WholeNumbers, RoundingsRefuseWhatTheyCannotShow) {
    EXPECT_THROW(RoundToStep(1, 0), NumericError);
    EXPECT_THROW(RoundHalfUp(1e307, 5), NumericError); // x * 10^n overflows
    EXPECT_THROW(TruncateDecimals(kNaN, 2), NumericError);
    EXPECT_THROW(RoundToStep(1, kNaN), NumericError);
}

} // namespace
} // namespace whole_numbers_test
