// Guards the loss density curves against values worked by hand from their
// formulas: the sine law with its bias factor and point 0 at -1 °C, the cap
// and the overflow flag, the ramp law and its unbounded band choice, the
// custom triangle that must equal the sine law at its equivalent frequency,
// the mirror-image wave, ramps of no duration that rewrite nothing, and a
// wave whose own numbers, a ramp's equivalent frequency or the sum of its
// ramps' losses overflow.
#include "common/numbers/numeric_error.h"
#include "models/fit_exponents.h"
#include "tools/power_loss/loss_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kelmora::power_loss {
namespace {

constexpr double kPi = 3.1415927;

models::LossBand band(double cm, double x, double y, double ct2 = 1e-4, double ct1 = 0.01,
                      double ct0 = 1) {
    return {0, cm, x, y, ct2, ct1, ct0};
}

double ct(const models::LossBand& b, double t) {
    return t * t * b.ct2 + (b.ct0 - b.ct1 * t);
}

// The grade's fit as the catalogue would give it after each rewrite: for HK41
// the exponents of the frequency, for any other grade its own.
class FakeFits : public GradeFitSource {
public:
    explicit FakeFits(models::LossFit f, bool hk41 = false) : fit(f), hk41_(hk41) {}
    models::LossFit rewriteAndRead(double fKHz) override {
        rewrites.push_back(fKHz);
        if (hk41_)
            for (auto& b : fit.bands) {
                b.x = 1000 * (1e-9 * 64 * fKHz);
                b.y = 20 * std::pow(1000 * fKHz, -0.14);
            }
        return fit;
    }
    models::LossFit fit;
    std::vector<double> rewrites;

private:
    bool hk41_;
};

models::LossFit oneBandFit(const models::LossBand& b) {
    models::LossFit fit;
    fit.bands = {b, b, b};
    fit.bands[0].startHz = 10000;
    fit.bands[1].startHz = 1e12;
    fit.bands[2].startHz = 1e12;
    fit.freqMaxHz = 1e12;
    return fit;
}

CustomWave wave(double periodUs, std::vector<double> times, std::vector<double> flux) {
    CustomWave w;
    w.periodUs = periodUs;
    for (std::size_t i = 0; i < times.size(); ++i) {
        w.time[i] = times[i];
        w.flux[i] = flux[i];
    }
    w.timeMax = static_cast<int>(times.size()) - 1;
    return w;
}

// Pv = 2 * 1e5^1 * 0.1^2 * CT / 1000 * 1.03 = 2.06 * CT(T), T = j - 1.
TEST(CalcSineLossCurve, SineLawTimesBiasFromMinusOneDegree) {
    const models::LossBand b = band(2, 1, 2);
    const SineCurve c = CalcSineLossCurve(b, 1e5, 0.1, 1.03);
    EXPECT_FALSE(c.overflowed);
    EXPECT_NEAR(c.points[0], 2.06 * 1.0101, 1e-12);   // -1 °C
    EXPECT_NEAR(c.points[26], 2.06 * 0.8125, 1e-12);  // 25 °C
    EXPECT_NEAR(c.points[140], 2.06 * 1.5421, 1e-12); // 139 °C
    EXPECT_EQ(c.points[141], 0);                      // never computed
}

TEST(CalcSineLossCurve, OverflowAndValuesAboveTheCapBecomeTheCap) {
    // 1e300 * (1e5)^2 overflows: every point is capped and told once.
    const SineCurve inf = CalcSineLossCurve(band(1e300, 2, 2), 1e5, 0.1, 1);
    EXPECT_TRUE(inf.overflowed);
    for (int j = 0; j < kComputedPoints; ++j)
        EXPECT_EQ(inf.points[static_cast<std::size_t>(j)], 1e23) << j;
    // Finite but above 1e23 (1e30 * CT / 1000): capped as well.
    const SineCurve big = CalcSineLossCurve(band(1e30, 0, 0), 1e5, 0.1, 1);
    EXPECT_TRUE(big.overflowed);
    EXPECT_EQ(big.points[70], 1e23);
    // A negative flux with a fractional exponent has no value: capped.
    EXPECT_TRUE(CalcSineLossCurve(band(2, 1, 2.5), 1e5, -0.1, 1).overflowed);
}

TEST(CalcRampLoss, NoDurationContributesAndRewritesNothing) {
    FakeFits fits(oneBandFit(band(2, 1.2, 2.5)));
    for (double dt : {0.0, -1.0}) {
        const RampLoss r = CalcRampLoss(dt, 100, fits);
        EXPECT_FALSE(r.rewrote);
        for (double p : r.points)
            EXPECT_EQ(p, 0);
    }
    EXPECT_TRUE(fits.rewrites.empty());
}

// With x = 1, y = 1 and CT = 1 the ramp law is E = Cm * dB * 1e-6 * 2/pi^2:
// the band's Cm shows which band a ramp used. Band 2 starts at 100 kHz, band
// 3 at 300 kHz; the fit ends at 25..500 kHz, which a ramp does not look at.
TEST(CalcRampLoss, BandByEquivalentFrequencyWithoutBounds) {
    models::LossFit fit;
    fit.bands = {band(1, 1, 1, 0, 0, 1), band(2, 1, 1, 0, 0, 1), band(3, 1, 1, 0, 0, 1)};
    fit.bands[0].startHz = 25000;
    fit.bands[1].startHz = 100000;
    fit.bands[2].startHz = 300000;
    fit.freqMaxHz = 500000;
    const std::pair<double, double> cases[] = {{10, 1}, {50, 1}, {200, 2}, {400, 3}, {1000, 3}};
    for (const auto& [fKHz, cm] : cases) {
        FakeFits fits(fit);
        const double dt = 2000 / (kPi * kPi * fKHz);
        const RampLoss r = CalcRampLoss(dt, 100, fits);
        ASSERT_EQ(fits.rewrites.size(), 1u);
        EXPECT_NEAR(fits.rewrites[0], fKHz, 1e-9 * fKHz);
        EXPECT_NEAR(r.points[50], cm * 100 * 1e-6 * 2 / (kPi * kPi), 1e-15) << fKHz;
    }
}

TEST(CalcRampLoss, APointWithoutValueIsCappedAndTold) {
    // (1e6/1e-6)^(3-1) * 1e300 overflows.
    FakeFits fits(oneBandFit(band(1e300, 3, 1)));
    const RampLoss r = CalcRampLoss(1e-6, 100, fits);
    EXPECT_TRUE(r.overflowed);
    EXPECT_EQ(r.points[0], 1e23);
}

// 0 -> 200 -> 0 mT over 10 µs: mean 100 mT, crossed at 2.5 and 7.5 µs, so four
// ramps of 2.5 µs and 100 mT; f_eq = 2000/(pi^2 * 2.5) = 81.0569 kHz. Four
// ramps over 10 µs give Cm * F^x * 0.1^y * CT / 1000 with F = 1000 * f_eq,
// the sine law at that frequency, times the bias factor 1.17 (row 10, AC 100).
TEST(CalcCustomLossCurve, TriangleEqualsTheSineLawAtItsEquivalentFrequency) {
    const models::LossBand hk41 = band(1.11033e9, 0, 0, 0.000145455, 0.0261818, 2.16364);
    FakeFits fits(oneBandFit(hk41), true);
    const CustomWave w = wave(10, {0, 0.5, 1}, {0, 200, 0});

    int count = 0;
    const auto ramps = WaveRamps(w, 100, count);
    ASSERT_EQ(count, 4);
    for (int r = 0; r < 4; ++r) {
        EXPECT_NEAR(ramps[static_cast<std::size_t>(r)].dtUs, 2.5, 1e-12) << r;
        EXPECT_NEAR(ramps[static_cast<std::size_t>(r)].dBmT, 100, 1e-12) << r;
    }

    const CustomCurve c = CalcCustomLossCurve(w, fits);
    EXPECT_DOUBLE_EQ(c.meanMT, 100);
    EXPECT_EQ(c.rewrites, 4);
    EXPECT_EQ(c.overflowRamps, 0);
    ASSERT_EQ(fits.rewrites.size(), 4u);
    const double fKHz = 2000 / (kPi * kPi * 2.5);
    EXPECT_NEAR(fKHz, 81.0569, 5e-5);
    for (double f : fits.rewrites)
        EXPECT_DOUBLE_EQ(f, fKHz);

    const double x = 1000 * (1e-9 * 64 * fKHz);
    const double y = 20 * std::pow(1000 * fKHz, -0.14);
    for (int j : {0, 1, 26, 101, 140}) {
        const double t = j - 1;
        const double sine =
            ct(hk41, t) * (std::pow(1000 * fKHz, x) * hk41.cm) * std::pow(0.1, y) / 1000 * 1.17;
        EXPECT_NEAR(c.points[static_cast<std::size_t>(j)] / sine, 1, 1e-12) << j;
    }
}

// The mirror image has mean -100 mT (kept as the graph's bias) and the same
// ramps and bias factor: the same curve.
TEST(CalcCustomLossCurve, MirrorImageWaveGivesTheSameLoss) {
    const models::LossBand b = band(7.3, 1.3, 2.6);
    FakeFits upFits(oneBandFit(b));
    FakeFits downFits(oneBandFit(b));
    const CustomCurve up = CalcCustomLossCurve(wave(10, {0, 0.3, 1}, {0, 200, 0}), upFits);
    const CustomCurve down = CalcCustomLossCurve(wave(10, {0, 0.3, 1}, {0, -200, 0}), downFits);
    EXPECT_DOUBLE_EQ(up.meanMT, 100);
    EXPECT_DOUBLE_EQ(down.meanMT, -100);
    EXPECT_EQ(downFits.rewrites, upFits.rewrites);
    for (int j = 0; j < kComputedPoints; ++j)
        EXPECT_DOUBLE_EQ(down.points[static_cast<std::size_t>(j)],
                         up.points[static_cast<std::size_t>(j)])
            << j;
}

// 0 -> 100 -> 100 -> 0 mT at t/T 0, 0.25, 0.75, 1 over 10 µs: mean
// (125 + 500 + 125)/10 = 75 mT. The flat top does not cross it: a first ramp
// of nothing (no rewrite) and the whole top (5 µs, 0 mT) as its second.
TEST(CalcCustomLossCurve, SegmentThatDoesNotCrossTheMean) {
    FakeFits fits(oneBandFit(band(7.3, 1.3, 2.6)));
    const CustomWave w = wave(10, {0, 0.25, 0.75, 1}, {0, 100, 100, 0});
    EXPECT_DOUBLE_EQ(WaveMean(w), 75);
    int count = 0;
    const auto r = WaveRamps(w, 75, count);
    ASSERT_EQ(count, 6);
    const Ramp expected[] = {{1.875, 75}, {0.625, 25}, {0, 0}, {5, 0}, {0.625, 25}, {1.875, 75}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(r[static_cast<std::size_t>(i)].dtUs, expected[i].dtUs, 1e-12) << i;
        EXPECT_NEAR(r[static_cast<std::size_t>(i)].dBmT, expected[i].dBmT, 1e-12) << i;
    }
    EXPECT_EQ(CalcCustomLossCurve(w, fits).rewrites, 5);
}

TEST(CalcCustomLossCurve, MeanBelowAThousandthCountsAsZero) {
    // +-100 mT square-like wave: mean 0, not split, factor 1.
    EXPECT_EQ(WaveMean(wave(10, {0, 0.5, 1}, {-100, 100, -100})), 0);
    EXPECT_EQ(WaveMean(wave(10, {0, 1}, {0.0004, 0.0014})), 0);
    EXPECT_EQ(WaveMean(wave(10, {0, 1}, {-0.0004, -0.0014})), 0);
    EXPECT_DOUBLE_EQ(WaveMean(wave(10, {0, 1}, {-0.001, -0.003})), -0.002);
}

TEST(CalcCustomLossCurve, CapsLargeSumsWithoutAMessage) {
    // Each ramp gives 1e20 * 0.1 / 1000 * 2/pi^2, about 2e15; four of them over
    // a period of 1e-9 s are about 8e24, stored as the cap.
    FakeFits fits(oneBandFit(band(1e20, 1, 1, 0, 0, 1)));
    const CustomCurve c = CalcCustomLossCurve(wave(0.001, {0, 0.5, 1}, {0, 200, 0}), fits);
    EXPECT_EQ(c.overflowRamps, 0);
    EXPECT_EQ(c.points[10], 1e23);
}

// 0 -> -2e156 -> 0 mT over 0.001 µs: four ramps of 0.00025 µs and 1e156 mT,
// each 8 * 1e306 * CT / 1000 * 2/pi^2 (about 1.6e303, finite); over 1e-9 s
// their sum is not finite.
TEST(CalcCustomLossCurve, ASumOfRampsThatIsNotFiniteHasNoCurve) {
    FakeFits fits(oneBandFit(band(8, 1, 2)));
    const RampLoss one = CalcRampLoss(0.00025, 1e156, fits);
    EXPECT_FALSE(one.overflowed);
    EXPECT_NEAR(one.points[1] / (8e306 / 1000 * 2 / (kPi * kPi)), 1, 1e-12);
    EXPECT_THROW(CalcCustomLossCurve(wave(0.001, {0, 0.5, 1}, {0, -2e156, 0}), fits), NumericError);
}

// 2000/(pi^2 * 1e-306) kHz is about 2e308 kHz, finite, but not in Hz; a
// subnormal duration has no finite frequency at all. Neither rewrites.
TEST(CalcRampLoss, ARampTooShortForAFrequencyIsANumericError) {
    FakeFits fits(oneBandFit(band(2, 1, 2)));
    EXPECT_THROW(CalcRampLoss(1e-306, 100, fits), NumericError);
    EXPECT_THROW(CalcRampLoss(1e-310, 100, fits), NumericError);
    EXPECT_TRUE(fits.rewrites.empty());
}

TEST(CalcCustomLossCurve, AWaveWhoseNumbersOverflowHasNoCurve) {
    FakeFits fits(oneBandFit(band(2, 1, 2)));
    EXPECT_THROW(CalcCustomLossCurve(wave(1e200, {0, 0.5, 1}, {0, 1e300, 0}), fits), NumericError);
    EXPECT_TRUE(fits.rewrites.empty());
}

} // namespace
} // namespace kelmora::power_loss
