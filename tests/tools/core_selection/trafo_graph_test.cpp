// Guards the graph points: the frequency range, the flyback scaling law (the
// row at f0, B·f constant above it), points outside the fit left undrawn, the
// scales, the HK41 pair per point and the join smoothing worked out by hand.
#include "tools/core_selection/trafo_graph.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelmora::coresel {
namespace {

models::LossFit fit(double fMin, double b2, double b3, double fMax) {
    models::LossFit f;
    f.bands[0] = {fMin, 3.2, 1.3, 2.6, 1e-4, 1.2e-2, 1.3};
    f.bands[1] = {b2, 3.0, 1.35, 2.7, 1e-4, 1.2e-2, 1.3};
    f.bands[2] = {b3, 2.8, 1.4, 2.8, 1e-4, 1.2e-2, 1.3};
    f.freqMaxHz = fMax;
    f.bsatLimitT = 0.4;
    return f;
}

GraphRequest request(ConverterType type) {
    GraphRequest r;
    r.type = type;
    r.core.shapeCode = "ETD";
    r.core.leMm = 92;
    r.core.aeMm2 = 173;
    r.core.aminMm2 = 171;
    r.core.veffMm3 = 15900;
    r.core.bcfMm = 10;
    r.core.hwMm = 8.5;
    r.core.lavMm = 60;
    r.grade = {"P1", "power", fit(10000, 100000, 300000, 500000)};
    r.inputs.tAmbC = 60;
    r.inputs.dTK = 40;
    r.inputs.creepageMm = 1.5;
    r.inputs.copperFill = 0.5;
    r.inputs.duty = 0.4;
    r.baseFrequencyKHz = 100;
    r.bmaxMT = 200;
    r.pthrW = 150;
    return r;
}

TEST(RoundUpScale, NextMultipleAboveTheValue) {
    const std::pair<double, std::int64_t> cases[] = {
        {37, 40},   {40, 50},       {100, 200},     {0, 10},           {99.5, 100},
        {250, 300}, {12345, 20000}, {40000, 50000}, {999999, 1000000}, {3.2e6, 4e6}};
    for (const auto& [v, expected] : cases)
        EXPECT_EQ(RoundUpScale(v), expected) << v;
}

// A scale from catalogue data past the 64-bit range is held at the bound
// instead of an undefined conversion (or, for +inf, a search that never ends).
TEST(RoundUpScale, HeldAtTheBoundPastTheInt64Range) {
    constexpr auto kBound = static_cast<std::int64_t>(9.0e18);
    const std::pair<double, std::int64_t> cases[] = {
        {9.2233720368547758e18, kBound},
        {1e300, kBound},
        {HUGE_VAL, kBound},
        {std::nan(""), kBound},
        {-1e300, -kBound},
        {-HUGE_VAL, -kBound},
        {8.5e18, kBound}}; // its next multiple, 9e18, is the bound itself
    for (const auto& [v, expected] : cases)
        EXPECT_EQ(RoundUpScale(v), expected) << v;
}

TEST(FrequencyRange, RoundedStepAndRefusedSpan) {
    EXPECT_EQ(MakeFrequencyRange(fit(10000, 1e5, 3e5, 510000)),
              (FrequencyRange{10000, 510000, 1000}));
    // (500250 − 10000)/500 = 980.5 -> 980 (halves to even): the last point lies below FreqMax.
    EXPECT_EQ(MakeFrequencyRange(fit(10000, 1e5, 3e5, 500250))->stepHz, 980);
    EXPECT_FALSE(MakeFrequencyRange(fit(10000, 1e5, 3e5, 10200)).has_value()); // step 0.4 -> 0
    EXPECT_FALSE(MakeFrequencyRange(fit(10000, 1e5, 3e5, 9000)).has_value());  // negative span
    EXPECT_FALSE(MakeFrequencyRange(fit(10000, 1e5, 3e5, INFINITY)).has_value());
}

TEST(CalcFlybackPoint, ReproducesTheRowAtBaseAndScalesAbove) {
    const GraphRequest r = request(ConverterType::Flyback);
    const models::LossBand& band = r.grade.fit.bands[1];
    const GraphPoint at = CalcFlybackPoint(band, 0.4, 100, r);
    EXPECT_DOUBLE_EQ(at.b, 0.2);
    EXPECT_DOUBLE_EQ(at.pthr, 150);
    for (double f : {125.0, 200.0, 400.0}) {
        const GraphPoint p = CalcFlybackPoint(band, 0.4, f, r);
        EXPECT_DOUBLE_EQ(p.b * f, 0.2 * 100) << f;
        EXPECT_DOUBLE_EQ(p.pthr * f, 150 * 100) << f;
    }
    // Below f0 the duty found enters both: B = Bm·(f0·2d/f), P = (2d)²·Pm·f0/f.
    const GraphPoint below = CalcFlybackPoint(band, 10, 50, r);
    EXPECT_GT(below.duty, 0);
    EXPECT_LT(below.duty, 0.5);
    EXPECT_DOUBLE_EQ(below.b, 200 * (100 * 2 * below.duty / 50) / 1000);
    EXPECT_DOUBLE_EQ(below.pthr, (2 * below.duty) * (2 * below.duty) * 150 * 2);
    // The cap at the grade's limit.
    EXPECT_EQ(CalcFlybackPoint(band, 0.1, 100, r).b, 0.1);
}

TEST(CalcFlybackPoint, DutySearchMinimisesTheResidual) {
    // y = 2, x = 1: e = 2; r = 2: K1 = 2, K2 = 2·0.5 = 1 -> 2u³ + u² = 1 at u = 2d;
    // the root is u ≈ 0.6573: d ≈ 0.329 on the 0.001 grid.
    GraphRequest r = request(ConverterType::Flyback);
    const models::LossBand band{0, 1, 1, 2, 0, 0, 1};
    const GraphPoint p = CalcFlybackPoint(band, 10, 50, r);
    EXPECT_NEAR(p.duty, 0.3286, 0.001);
}

TEST(ComputeGraph, RewritesHk41PerPointAndSkipsPointsOutsideTheFit) {
    GraphRequest r = request(ConverterType::Forward);
    r.grade.fit.freqMaxHz = 400000; // points above 400 kHz have no band
    const FrequencyRange range{10000, 500000, 980};
    std::vector<models::FitExponents> pairs;
    const GraphData d =
        ComputeGraph(r, range, [&](const models::FitExponents& e) { pairs.push_back(e); });
    ASSERT_EQ(pairs.size(), 501u);
    EXPECT_EQ(pairs.back(), models::Hk41FitExponents((10000 + 500 * 980) / 1000.0));
    int computed = 0;
    for (int k = 0; k < kGraphPointCount; ++k) {
        const std::int64_t f = 10000 + k * 980;
        EXPECT_EQ(d.points[static_cast<std::size_t>(k)].computed, f <= 400000) << k;
        computed += d.points[static_cast<std::size_t>(k)].computed;
    }
    EXPECT_GT(computed, 0);
    double maxP = 0;
    for (const GraphPoint& p : d.points)
        maxP = std::max(maxP, p.pthr);
    EXPECT_GT(static_cast<double>(d.powerScale), maxP);
    EXPECT_EQ(d.points[0].duty, 0);
    EXPECT_FALSE(d.smoothed);
}

TEST(ComputeGraph, FlybackPointAtBaseFrequencyIsTheRow) {
    GraphRequest r = request(ConverterType::Flyback);
    const FrequencyRange range{50000, 550000, 1000}; // point 50 at 100 kHz
    const GraphData d = ComputeGraph(r, range, nullptr);
    EXPECT_DOUBLE_EQ(d.points[50].b, 0.2);
    EXPECT_DOUBLE_EQ(d.points[50].pthr, 150);
}

std::array<GraphPoint, kGraphPointCount> stepPoints() {
    std::array<GraphPoint, kGraphPointCount> pts{};
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const double v = i <= 2 ? 0 : i <= 4 ? 10 : 30;
        pts[i] = {v / 100, v, 0.25, true};
    }
    return pts;
}

TEST(SmoothRangeJoins, HandWorkedSteps) {
    // Bounds 0, 2, 4, 6 Hz with a 1 Hz step: k1 = 2, k2 = 4, k3 = 6.
    // Jumps c = P3 − P2 = 10, e = P5 − P4 = 20.
    std::array<GraphPoint, kGraphPointCount> pts = stepPoints();
    ASSERT_TRUE(SmoothRangeJoins(pts, fit(0, 2, 4, 6), 1));
    const double expected[] = {0, 2.5, 5, 12.5, 20, 30 - 20.0 / 6, 30, 30 + 20.0 / 6, 30};
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_NEAR(pts[i].pthr, expected[i], 1e-12) << i;
        EXPECT_NEAR(pts[i].b, expected[i] / 100, 1e-14) << i;
        EXPECT_EQ(pts[i].duty, 0.25);
    }
}

TEST(SmoothRangeJoins, RefusesNarrowBandsAndNeverReadsPastTheEnd) {
    std::array<GraphPoint, kGraphPointCount> pts = stepPoints();
    const auto before = pts;
    EXPECT_FALSE(SmoothRangeJoins(pts, fit(0, 0.5, 4, 6), 1)); // k1 = 0
    EXPECT_FALSE(SmoothRangeJoins(pts, fit(0, 2, 2.5, 6), 1)); // k2 = k1
    EXPECT_FALSE(SmoothRangeJoins(pts, fit(0, 2, 4, 6), 0));
    EXPECT_FALSE(SmoothRangeJoins(pts, fit(0, 200, 500, 501), 1)); // k2 + 1 = 501
    for (std::size_t i = 0; i < pts.size(); ++i)
        EXPECT_EQ(pts[i].pthr, before[i].pthr);
    // The three whole parts add up to 500: k3 + 1 = 501 is not touched, 500 is.
    EXPECT_TRUE(SmoothRangeJoins(pts, fit(0, 100, 300, 500), 1));
}

// Band bounds near 1e300 give whole parts no integer holds: refused without an
// undefined conversion, or, for a far upper bound alone, smoothed up to point 500.
TEST(SmoothRangeJoins, FarBandBoundsNeedNoIntegerConversion) {
    std::array<GraphPoint, kGraphPointCount> pts = stepPoints();
    const auto before = pts;
    EXPECT_FALSE(SmoothRangeJoins(pts, fit(0, 1e300, 2e300, 3e300), 1));
    EXPECT_FALSE(SmoothRangeJoins(pts, fit(-1e300, 2, 4, 6), 1));
    EXPECT_FALSE(SmoothRangeJoins(pts, fit(0, 2, 4, -1e300), 1));
    for (std::size_t i = 0; i < pts.size(); ++i)
        EXPECT_EQ(pts[i].pthr, before[i].pthr);
    ASSERT_TRUE(SmoothRangeJoins(pts, fit(0, 2, 4, 1e300), 1));
    EXPECT_NEAR(pts[500].pthr, 30 - 20, 1e-9); // l = 1 - 500/k3 is 1: the full jump e
}

} // namespace
} // namespace kelmora::coresel

namespace kelmora::coresel {
namespace {

// The search as a plain scan of every candidate, the oracle of the fast search.
double scannedDuty(double k1, double k2, double e) {
    double best = 1000, d = 0;
    for (double t = 0.001; t <= 0.5; t += 0.001) {
        const double miss = k1 * std::pow(2 * t, 3) + k2 * std::pow(2 * t, e) - 1;
        if (miss * miss < best) {
            best = miss * miss;
            d = t;
        }
    }
    return d;
}

TEST(FlybackDutySearch, SameCandidateAsTheFullScan) {
    for (double r : {0.02, 0.1, 0.5, 0.9, 1.0, 1.3, 2.0, 5.0, 20.0, 400.0})
        for (double x : {1.05, 1.3, 1.7})
            for (double y : {1.9, 2.6, 3.99, 5.0}) {
                const double k1 = r * r * y / (y + 2);
                const double k2 = std::pow(r, y - x) * 2 / (2 + y);
                const double e = 1 - x + y;
                EXPECT_EQ(FlybackDutySearch(k1, k2, e), scannedDuty(k1, k2, e))
                    << r << " " << x << " " << y;
            }
    // Residuals that never change sign, ties at the edges, no candidate below 1000.
    EXPECT_EQ(FlybackDutySearch(0, 0, 1), scannedDuty(0, 0, 1));
    EXPECT_EQ(FlybackDutySearch(1e9, 1e9, 2), 0);
    EXPECT_EQ(FlybackDutySearch(1e9, 1e9, 2), scannedDuty(1e9, 1e9, 2));
    EXPECT_EQ(FlybackDutySearch(-1, 2, 2), scannedDuty(-1, 2, 2));
    EXPECT_EQ(FlybackDutySearch(0.5, 0.5, -1), scannedDuty(0.5, 0.5, -1));
}

} // namespace
} // namespace kelmora::coresel
