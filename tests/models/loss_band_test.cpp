// Guards the band choice at its bounds, the loss law and the HK41 exponent pair.
#include "models/fit_exponents.h"
#include "models/loss_band.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelmora::models {
namespace {

// Bands start at 10 kHz, 100 kHz and 300 kHz, and the fit ends at 500 kHz inclusive.
LossFit fixtureFit() {
    LossFit fit;
    fit.bands[0].startHz = 10000;
    fit.bands[1].startHz = 100000;
    fit.bands[2].startHz = 300000;
    fit.freqMaxHz = 500000;
    fit.bsatLimitT = 0.4;
    return fit;
}

struct BandCase {
    double fHz;
    std::optional<BandOffset> expected;
};

TEST(SelectLossBand, BoundsBelongToTheBandTheyStart) {
    const LossFit fit = fixtureFit();
    // 99999.5 lies below the second band's start, so it is still Band1; 500000 equals freqMaxHz
    // and still counts, while 500001 and anything below 10000 give no band.
    const BandCase cases[] = {
        {9999, std::nullopt},        {10000, BandOffset::Band1},  {99999.5, BandOffset::Band1},
        {100000, BandOffset::Band2}, {299999, BandOffset::Band2}, {300000, BandOffset::Band3},
        {500000, BandOffset::Band3}, {500001, std::nullopt},      {0, std::nullopt},
    };
    for (const BandCase& c : cases)
        EXPECT_EQ(SelectLossBand(c.fHz, fit), c.expected) << "f = " << c.fHz;
}

TEST(SelectLossBand, WholeHertzBoundsRoundHalvesToEven) {
    LossFit fit = fixtureFit();
    // Rounding halves to even takes 10000.5 to 10000 and 100001.5 to 100002.
    fit.bands[0].startHz = 10000.5;  // -> 10000
    fit.bands[1].startHz = 100001.5; // -> 100002
    fit.freqMaxHz = 500000.4;
    const LossFit rounded = WithWholeHertzBounds(fit);
    EXPECT_EQ(rounded.bands[0].startHz, 10000);
    EXPECT_EQ(rounded.bands[1].startHz, 100002);
    EXPECT_EQ(rounded.freqMaxHz, 500000);
    // The unrounded fit starts at 10000.5, so 10000 is below every band.
    EXPECT_EQ(SelectLossBand(10000, fit), std::nullopt);
    EXPECT_EQ(SelectLossBand(10000, rounded), BandOffset::Band1);
    // 100001 falls below the rounded second start of 100002, so it stays in Band1.
    EXPECT_EQ(SelectLossBand(100001, rounded), BandOffset::Band1);
}

TEST(CoreLossDensity, FollowsTheLawWithCt1Negative) {
    // Pv = 2 · 1000^1.5 · 0.1^2.5 · (0.01·50² − 0.5·50 + 30) = 2 · 31622.78 · 0.0031623 · 30
    const LossBand band{0, 2, 1.5, 2.5, 0.01, 0.5, 30};
    // The temperature factor is 0.01·2500 − 25 + 30 = 30.
    const double expected = 2 * std::pow(1000.0, 1.5) * std::pow(0.1, 2.5) * 30;
    EXPECT_DOUBLE_EQ(CoreLossDensity(band, 1000, 0.1, 50), expected);
    EXPECT_DOUBLE_EQ(TemperatureFactor(band, 50), 30);
}

TEST(Hk41FitExponents, AtOneHundredKilohertz) {
    const FitExponents e = Hk41FitExponents(100);
    EXPECT_DOUBLE_EQ(e.x, 0.0064);
    EXPECT_NEAR(e.y, 3.99052, 5e-6);
    // 20·10^−0.7 ≈ 3.99052, so both checks agree on y.
    EXPECT_DOUBLE_EQ(e.y, 20 * std::pow(10.0, -0.7));
}

TEST(ApplyFitExponents, WritesOnlyXAndYOfAllThreeBands) {
    LossFit fit = fixtureFit();
    // Field order is startHz, cm, x, y, ct2, ct1, ct0, so cm is 7 and the three CT coefficients
    // are 3, 4 and 5.
    for (LossBand& b : fit.bands)
        b = {b.startHz, 7, 1, 2, 3, 4, 5};
    ApplyFitExponents(fit, {0.5, 2.5});
    for (const LossBand& b : fit.bands) {
        EXPECT_EQ(b.x, 0.5);
        EXPECT_EQ(b.y, 2.5);
        EXPECT_EQ(b.cm, 7);
        EXPECT_EQ(b.ct2, 3);
        EXPECT_EQ(b.ct1, 4);
        EXPECT_EQ(b.ct0, 5);
    }
    // The band starts and the upper bound are left as the fixture set them.
    EXPECT_EQ(fit.bands[1].startHz, 100000);
    EXPECT_EQ(fit.freqMaxHz, 500000);
}

} // namespace
} // namespace kelmora::models
