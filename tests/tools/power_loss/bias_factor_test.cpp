// Guards the DC-bias factor: the row chosen by the DC level's magnitude, the
// linear interpolation between the AC columns (differences of whole table
// values), the 150 mT column above it, and the custom wave's factor taken
// from the side of its mean so that a wave and its mirror image agree.
#include "tools/power_loss/bias_factor.h"

#include <gtest/gtest.h>

#include <array>

namespace kelmora::power_loss {
namespace {

TEST(CalcBiasFactor, RowAndColumnInterpolation) {
    struct Case {
        double ac, dc, factor;
        const char* why;
    };
    const Case cases[] = {
        {50, 0, 1, "DC 0: row 1, all zero"},
        {50, 14.9, 1, "Int(19.9/10) = 1: row 1"},
        {50, 45, 1.03, "Int(50/10) = 5: row 5, column 50 holds 3"},
        {35, 100, 1.055, "row 10: 1 + (10 - 1)/30 * 15 = 5.5"},
        {90, 200, 1.715, "row 20: 83 + (60 - 83)/20 * 10 = 71.5"},
        {90, -200, 1.715, "the DC level by its magnitude"},
        {120, 130, 1.232, "row 13: 28 + (16 - 28)/50 * 20 = 23.2"},
        {20, 250, 2.15, "a <= 20: 0 + 115/20 * 20"},
        {151, 250, 1.41, "above 150 mT the 150 mT column: 41"},
        {400, 100, 1.10, "far above 150 mT: still 10"},
        {0, 250, 1, "AC 0: the 0 mT column"},
        {100, 244.9, 1.84, "Int(24.99) = 24: row 24 holds 84 at 100 mT"},
        {100, 245, 1.90, "Int(25) = 25: row 25 holds 90"},
        {100, 900, 1.90, "rows stop at 25"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CalcBiasFactor(c.ac, c.dc), c.factor, 1e-12) << c.why;
}

// The triangle 0 -> 200 -> 0 mT has mean 100 mT and peak 200 mT: AC 100 mT in
// row 10, c = 26 + (17 - 26)/20 * 20 = 17. Its mirror image, mean -100 mT,
// gets the same factor.
TEST(CustomBiasFactor, MirrorImageWavesAgree) {
    const std::array<double, 3> up{0, 200, 0};
    const std::array<double, 3> down{0, -200, 0};
    EXPECT_NEAR(CustomBiasFactor(100, up.data(), 3), 1.17, 1e-12);
    EXPECT_NEAR(CustomBiasFactor(-100, down.data(), 3), 1.17, 1e-12);
    // A flat wave at -150 mT is pure DC: AC 0 on either side.
    const std::array<double, 2> flat{-150, -150};
    EXPECT_NEAR(CustomBiasFactor(-150, flat.data(), 2), 1, 1e-12);
    // Only the points of the wave count, not an older value beyond its end.
    const std::array<double, 4> older{0, 200, 0, 900};
    EXPECT_NEAR(CustomBiasFactor(100, older.data(), 3), 1.17, 1e-12);
}

} // namespace
} // namespace kelmora::power_loss
