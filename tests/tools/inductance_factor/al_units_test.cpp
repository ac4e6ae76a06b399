// Guards the unit conversions of tool 0's boxes: each factor in each
// direction as the formulas write it, scaling up by multiplying (3.3 µH is
// 3300 nH, which 3.3/1e-3 misses in its last bit).
#include "tools/inductance_factor/al_units.h"

#include <gtest/gtest.h>

namespace kelmora::inductance_factor {
namespace {

TEST(ALUnits, EachFactorInEachDirection) {
    struct {
        BoxUnit unit;
        double box, design;
    } const cases[] = {
        {BoxUnit::MicrohenryOfNanohenry, 3.3, 3300}, // L = 1000·value
        {BoxUnit::MicrohenryOfNanohenry, 0.1, 100},
        {BoxUnit::MicrometreOfMillimetre, 5, 0.005}, // lg = value/1000
        {BoxUnit::MicrometreOfMillimetre, 561, 0.561},
        {BoxUnit::MilliteslaOfTesla, 100, 0.1}, // Bbias = value/1000
        {BoxUnit::MilliteslaOfTesla, 3.3, 0.0033},
        {BoxUnit::Same, 3.3, 3.3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToDesign(c.unit, c.box), c.design) << c.box;
        EXPECT_EQ(ToBox(c.unit, c.design), c.box) << c.design;
    }
    EXPECT_NE(3.3 / 1e-3, 3300.0); // the division the box once used
}

} // namespace
} // namespace kelmora::inductance_factor
