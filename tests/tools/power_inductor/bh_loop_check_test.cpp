// Guards the loop check the catalogue rows are held to: a sound row passes,
// and each fault a row can carry (a jump where branches meet, a step of the
// slope there, a falling stretch, a power term without a value, a tip above
// saturation, a loop that does not shrink as the core warms) is found and named.
#include "sample_rows.h"
#include "tools/power_inductor/bh_loop_check.h"

#include <gtest/gtest.h>

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace bh_loop_check_test {

using namespace kelmora::power_inductor;

namespace {

bool mentions(const std::vector<std::string>& faults, const std::string& part) {
    for (const std::string& f : faults)
        if (f.find(part) != std::string::npos)
            return true;
    return false;
}

TEST(BHLoopCheck, SoundRowPassesAndItsFiguresAreRead) {
    const BHRow row = test::continuousRow();
    EXPECT_TRUE(checkBHLoop(row, 0.5).empty());
    EXPECT_FALSE(checkBHLoop(test::sampleRow(), 0.5).empty()) << "its branches jump";
    const LoopFigures f = loopFigures(MakeBHTable(row));
    EXPECT_NEAR(f.coercive, 15, 1e-9) << "the middle branch crosses 0 at c6";
    EXPECT_NEAR(f.remanence, 0.16386621173791027, 1e-12);
    // (2·c10/π)·atan(c9·(250 − c11)) + (250 − c6)·c12 + c13
    EXPECT_NEAR(f.tip, 0.42038866296656174, 1e-12);
}

TEST(BHLoopCheck, EachFaultIsFound) {
    const struct {
        int k;
        double value;
        double saturation;
        const char* fault;
    } cases[] = {
        {13, 0.31, 0.5, "upper branch jumps"},
        {20, -0.29, 0.5, "lower branch jumps"},
        {12, -0.01, 0.5, "does not rise"},
        {11, 70, 0.5, "upper power term has a negative base"},
        {18, -40, 0.5, "lower power term has a negative base"},
        {2, 4100.7, 0.4, "is not below the saturation"},
        {6, -5, 0.5, "no positive coercive field"},
    };
    for (const auto& c : cases) {
        BHRow row = test::continuousRow();
        row.coefficient(c.k) = c.value;
        const auto faults = checkBHLoop(row, c.saturation);
        EXPECT_TRUE(mentions(faults, c.fault)) << "c" << c.k << ": " << c.fault;
        EXPECT_TRUE(mentions(faults, "025_T1")) << "the fault names its row";
    }
    BHRow nan = test::sampleRow();
    nan.coefficient(15) = 0.5;
    nan.coefficient(18) = -300;
    EXPECT_TRUE(mentions(checkBHLoop(nan, 0.5), "not finite"));
}

TEST(BHLoopCheck, SlopeRunsOnAcrossEachBorder) {
    // The sound row's slope is 0.0021002 T per A/m on both sides of c14 = -30
    // and c7 = 60; an amplitude c10 or c17 moves only the outer branch's slope
    // there, c8 or c15 other than 1 makes it infinite or zero.
    const struct {
        int k;
        double value;
        const char* fault; // nullptr: the row passes
    } cases[] = {
        {10, 0.1011, nullptr}, // 0.985 %
        {10, 0.1012, "the slope of the upper branch steps by 1.07 % at 60 A/m"},
        {17, 0.1112, nullptr}, // 0.988 %
        {17, 0.1113, "the slope of the lower branch steps by 1.07 % at -30 A/m"},
        {8, 0.8, "the slope of the upper branch is not finite at 60 A/m"},
        {15, 1.2, "the slope of the lower branch steps by 91.4 % at -30 A/m"},
    };
    for (const auto& c : cases) {
        BHRow row = test::continuousRow();
        row.coefficient(c.k) = c.value;
        const auto faults = checkBHLoop(row, 0.5);
        if (c.fault == nullptr) {
            EXPECT_TRUE(faults.empty()) << "c" << c.k << " = " << c.value << ": " << faults[0];
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << "c" << c.k << " = " << c.value;
        EXPECT_EQ(faults[0], std::string("025_T1: ") + c.fault);
    }
    // Without a middle branch the outer branches meet at c14.
    BHRow outer = test::continuousRow();
    outer.coefficient(14) = 70;
    outer.coefficient(18) = 90;
    EXPECT_TRUE(
        mentions(checkBHLoop(outer, 0.5), "the slope of the branches steps by 14.8 % at 70 A/m"));
}

// 025_MK22 as first shipped: B continuous, the slope falling by 21 % at c14
// and by 5.8 % at c7.
TEST(BHLoopCheck, FirstShippedRowIsRefusedForItsSlopeAlone) {
    BHRow row;
    row.material = "025_MK22";
    row.coefficient(2) = 3200;
    const double c[] = {0.04323644111,   0.38171,      17.41,         69.64,           1.0,
                        0.02217786649,   0.1006747522, 69.64,         0.0002019144875, 0.2698630164,
                        -34.82,          1.0,          0.01858908821, 0.1006747522,    -34.82,
                        0.0001692410864, -0.2715695482};
    for (int k = 4; k <= 20; ++k)
        row.coefficient(k) = c[k - 4];
    const auto faults = checkBHLoop(row, 0.49);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0], "025_MK22: the slope of the lower branch steps by 21 % at -34.82 A/m");
    EXPECT_EQ(faults[1], "025_MK22: the slope of the upper branch steps by 5.76 % at 69.64 A/m");
}

TEST(BHLoopCheck, LoopMustShrinkAsTheCoreWarms) {
    const LoopFigures at25{15, 0.16, 0.42}, at100{10, 0.13, 0.4}, at140{8, 0.1, 0.37};
    EXPECT_TRUE(checkTemperatureOrder("G", at25, at100, at140).empty());
    const auto hotter = checkTemperatureOrder("G", at25, at140, at100);
    EXPECT_TRUE(mentions(hotter, "coercive field does not fall from 100 to 140"));
    EXPECT_TRUE(mentions(hotter, "remanence does not fall from 100 to 140"));
    EXPECT_TRUE(mentions(checkTemperatureOrder("G", at25, {16, 0.13, 0.4}, at140),
                         "coercive field does not fall from 25 to 100"));
}

} // namespace
} // namespace bh_loop_check_test
