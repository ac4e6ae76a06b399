// Guards the loop check the catalogue rows are held to: a sound row passes,
// and each fault a row can carry (a jump where branches meet, a falling
// stretch, a power term without a value, a tip above saturation, a loop that
// does not shrink as the core warms) is found and named.
#include "sample_rows.h"
#include "tools/power_inductor/bh_loop_check.h"

#include <gtest/gtest.h>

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
    EXPECT_NEAR(f.tip, 0.401930177224599, 1e-12);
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
