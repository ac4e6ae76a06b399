// Guards the core loss of a transformer design: the two parts as written, and
// a resistivity law that has turned negative at an allowed temperature, which
// must leave the loss finite and positive.
#include "common/numbers/material_tables.h"
#include "common/numbers/numeric_error.h"
#include "models/design_core_loss.h"

#include <gtest/gtest.h>

namespace kelmora::models {
namespace {

// Cm 1, x 1, y 2, CT(T) = 1.
const LossBand kPlainBand{0, 1, 1, 2, 0, 0, 1};

TEST(DesignCoreLoss, HandWorkedParts) {
    // eddy = 1e-15·(1e5)²·(3.1416/4)·(0.1)²·100·10000 = 0.07854 W
    // hyst = 1e-9·1·1e5·(0.1)²·1·10000 = 0.01 W
    const CoreLossParts p = DesignCoreLoss(kPlainBand, 100, 100, 100, 1, 100, 10000);
    EXPECT_NEAR(p.eddyW, 0.07854, 1e-15);
    EXPECT_NEAR(p.hystW, 0.01, 1e-15);
}

TEST(DesignCoreLoss, NegativeResistivityLawTakesTheFloor) {
    struct Row {
        const char* grade;
        double fKHz, tC;
    };
    // MK21 below 200 kHz: 1.466 − 0.01066·T is negative above 137.5 °C;
    // HK44 above 1 MHz: 50000 − 400·T is negative above 125 °C.
    const Row rows[] = {{"MK21", 100, 140}, {"HK44", 2000, 130}};
    for (const Row& r : rows) {
        const double raw = GetResistivity(r.fKHz, r.tC, r.grade, false);
        ASSERT_LT(raw, 0) << r.grade;
        const CoreLossParts p = DesignCoreLoss(kPlainBand, r.fKHz, 100, r.tC, raw, 100, 10000);
        const CoreLossParts floor =
            DesignCoreLoss(kPlainBand, r.fKHz, 100, r.tC, kMinLossResistivity, 100, 10000);
        EXPECT_GT(p.eddyW, 0) << r.grade;
        EXPECT_EQ(p, floor) << r.grade;
    }
    EXPECT_EQ(LossResistivity(0), kMinLossResistivity);
    EXPECT_EQ(LossResistivity(2.0), 2.0);
}

TEST(DesignCoreLoss, NonFiniteThrows) {
    EXPECT_THROW(DesignCoreLoss(kPlainBand, 100, 1e300, 100, 1, 100, 1e300), NumericError);
}

} // namespace
} // namespace kelmora::models
