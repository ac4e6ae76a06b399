/*
 * Computes the throughput graph of one core and grade over a frequency range. ComputeGraph walks
 * the points, hands each point's HK41 exponent pair to the rewrite callback and applies it to the
 * frequency-dependent grade. It then picks the loss band, and takes flux and throughput from the
 * forward laws or, for flyback, from CalcFlybackPoint and its duty search. The maxima are rounded
 * up to axis scales, and for one grade the joins between its three loss bands are smoothed
 * afterwards. FlybackDutySearch reaches the same duty as a full scan of the candidates, by
 * bisection wherever the residual is known to be monotone.
 */
#include "tools/core_selection/trafo_graph.h"

#include "common/numbers/numeric_error.h"
#include "common/numbers/whole_numbers.h"

#include "tools/core_selection/throughput_laws.h"

#include <algorithm>
#include <cmath>

namespace kelmora::coresel {

namespace {
constexpr std::string_view kSmoothedGrade = "HK43";

// The duty candidates as the search accumulates them: 0.001, 0.002, … 0.499
// (adding 0.001 while the sum does not exceed 0.5).
const std::vector<double>& dutyCandidates() {
    // Built once on first use and shared by both searches; the sums are kept exactly as
    // accumulated, so scan and bisection index identical values.
    static const std::vector<double> candidates = [] {
        std::vector<double> t;
        for (double c = 0.001; c <= 0.5; c += 0.001)
            t.push_back(c);
        return t;
    }();
    return candidates;
}

// A linear scan keeps the first candidate with the least squared residual. If no error falls below
// 1000, it returns 0.
double scanDuty(double k1, double k2, double e) {
    double best = 1000;
    double d = 0;
    for (double t : dutyCandidates()) {
        const double miss = k1 * std::pow(2 * t, 3) + k2 * std::pow(2 * t, e) - 1;
        const double error = miss * miss;
        // The strict comparison keeps the first of several equal errors.
        if (error < best) {
            best = error;
            d = t;
        }
    }
    return d;
}
} // namespace

double FlybackDutySearch(double k1, double k2, double e) {
    // With K1, K2 ≥ 0 and e > 0 the residual never falls as t grows (rounding
    // keeps that order), so the error does not rise before the residual's sign
    // change and does not fall after it: bisection finds the candidate the
    // scan would, the first of equal errors included.
    if (!(k1 >= 0 && k2 >= 0 && e > 0) || !std::isfinite(k1) || !std::isfinite(k2) ||
        !std::isfinite(e))
        return scanDuty(k1, k2, e);
    const std::vector<double>& t = dutyCandidates();
    const auto miss = [&](std::size_t i) {
        return k1 * std::pow(2 * t[i], 3) + k2 * std::pow(2 * t[i], e) - 1;
    };
    const auto error = [&](std::size_t i) {
        const double m = miss(i);
        return m * m;
    };
    std::size_t lo = 0;
    // Invariant: candidates before lo have a negative residual, and those from hi on do not.
    std::size_t hi = t.size(); // first candidate whose residual is not negative
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (miss(mid) >= 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    const std::size_t cross = lo;
    std::size_t bestIndex = cross;
    // If every residual is negative (cross at the end), or the error at the crossing is not
    // smaller than just before it, the least error lies on the falling side.
    if (cross > 0 && (cross == t.size() || !(error(cross) < error(cross - 1)))) {
        // The least error lies on the falling side: the first candidate with it.
        const double least = error(cross - 1);
        // On the falling side the error does not rise with the index, so bisection finds the first
        // index with error ≤ least, which is the scan's choice among ties.
        std::size_t a = 0;
        std::size_t b = cross - 1;
        while (a < b) {
            const std::size_t mid = (a + b) / 2;
            if (error(mid) <= least)
                b = mid;
            else
                a = mid + 1;
        }
        bestIndex = a;
    }
    // As in the scan, a best error of 1000 or more gives duty 0.
    return error(bestIndex) < 1000 ? t[bestIndex] : 0;
}

std::optional<FrequencyRange> MakeFrequencyRange(const models::LossFit& fit) {
    // The range runs from the first band's start to the grade's top frequency, both rounded to
    // whole hertz.
    const double start = std::nearbyint(fit.bands[0].startHz);
    const double end = std::nearbyint(fit.freqMaxHz);
    // Non-finite bounds or bounds beyond 1e15 Hz give no range, so the int64 casts below stay in
    // range.
    if (!std::isfinite(start) || !std::isfinite(end) || std::fabs(start) > 1e15 ||
        std::fabs(end) > 1e15)
        return std::nullopt;
    // The span is split into 500 steps; for example, 10 kHz to 510 kHz gives a step of 1000 Hz. A
    // step under 1 Hz, such as an end not above the start, gives no range.
    const double step = std::nearbyint((end - start) / 500);
    if (!(step >= 1))
        return std::nullopt;
    return FrequencyRange{static_cast<std::int64_t>(start), static_cast<std::int64_t>(end),
                          static_cast<std::int64_t>(step)};
}

// For example, v = 347 gives s = 100 and scale 400, and v = 47 gives s = 10 and scale 50. An exact
// multiple still moves up, so 100 becomes 200.
std::int64_t RoundUpScale(double v) {
    // A scale from catalogue data may be anything: past the 64-bit range (or
    // infinite, where the decade search would never end) it is held at the bound.
    if (!(v < kSaturatedWholeLimit))
        return SaturatedWhole(v);
    double s = 10;
    if (v >= 100) {
        s = 100;
        while (v >= s * 10)
            s *= 10;
    }
    return SaturatedWhole((std::floor(v / s) + 1) * s);
}

GraphPoint CalcFlybackPoint(const models::LossBand& band, double bsatLimitT, double fKHz,
                            const GraphRequest& request) {
    const double f0 = static_cast<double>(request.baseFrequencyKHz);
    const double bm = static_cast<double>(request.bmaxMT);
    const double pm = static_cast<double>(request.pthrW);
    const double x = band.x;
    const double y = band.y;
    // r is the base frequency over the point's frequency. k1, k2 and e are the coefficients of the
    // duty equation k1·(2t)³ + k2·(2t)^e = 1.
    const double r = f0 / fKHz;
    const double k1 = r * r * y / (y + 2);
    const double k2 = std::pow(r, y - x) * 2 / (2 + y);
    const double e = 1 - x + y;
    const double d = FlybackDutySearch(k1, k2, e);
    GraphPoint p;
    // At or below the base frequency, flux and power scale by f0/f. Above it, the searched duty
    // enters as 2d, and squared for the power. Bmax arrives in mT and becomes T here.
    if (f0 <= fKHz) {
        p.b = f0 * bm / fKHz / 1000;
        p.pthr = f0 * pm / fKHz;
    } else {
        p.b = bm * (f0 * 2 * d / fKHz) / 1000;
        p.pthr = (2 * d) * (2 * d) * pm * (f0 / fKHz);
    }
    // Either branch is capped at the grade's flux limit afterwards.
    if (p.b > bsatLimitT)
        p.b = bsatLimitT;
    p.duty = d;
    p.computed = true;
    return p;
}

bool SmoothRangeJoins(std::array<GraphPoint, kGraphPointCount>& pts, const models::LossFit& fit,
                      std::int64_t stepHz) {
    if (stepHz <= 0)
        return false;
    const double s = static_cast<double>(stepHz);
    // The whole parts stay doubles until they are known to index the table:
    // band bounds come from the catalogue and may lie anywhere.
    const auto whole = [&](double span) { return std::floor(span / s); };
    // w1, w2 and w3 are the point indices of the first band join, the second join and the range
    // end, counted in steps from the first band's start.
    const double w1 = whole(fit.bands[1].startHz - fit.bands[0].startHz);
    const double w2 = w1 + whole(fit.bands[2].startHz - fit.bands[1].startHz);
    const double w3 = w2 + whole(fit.freqMaxHz - fit.bands[2].startHz);
    // The joins must lie in order, and the point after the second join must lie inside the points.
    // Otherwise nothing changes and false is returned.
    if (!(w1 > 0 && w2 > w1 && w3 > 0 && w2 + 1 < kGraphPointCount))
        return false;
    const auto k1 = static_cast<std::int64_t>(w1);
    const auto k2 = static_cast<std::int64_t>(w2);
    const double k3 = w3;
    // Every point up to the one after the second join must have been computed, or the jumps below
    // would be read from default points.
    for (std::int64_t i = 0; i <= k2 + 1; ++i)
        if (!pts[static_cast<std::size_t>(i)].computed)
            return false;
    const auto at = [&](std::int64_t i) -> GraphPoint& { return pts[static_cast<std::size_t>(i)]; };
    // c and dB1 are the jumps in power and flux across the first join. The first band is raised by
    // a share of half of them, rising linearly from 0 at point 0.
    const double c = at(k1 + 1).pthr - at(k1).pthr;
    const double dB1 = at(k1 + 1).b - at(k1).b;
    for (std::int64_t j = 0; j <= k1; ++j) {
        const double w = static_cast<double>(j) / static_cast<double>(k1);
        at(j).pthr += w * c / 2;
        at(j).b += w * dB1 / 2;
    }
    const double e = at(k2 + 1).pthr - at(k2).pthr;
    const double dB2 = at(k2 + 1).b - at(k2).b;
    // Each middle point gains its share h of half the second jump and loses l times the first
    // jump. h rises from the first join, and l falls to 0 at the second.
    for (std::int64_t i = k1 + 1; i <= k2; ++i) {
        const double h = static_cast<double>(i - k1) / static_cast<double>(k2 - k1);
        const double l = 1 - static_cast<double>(i) / static_cast<double>(k2);
        at(i).pthr = at(i).pthr + h * e / 2 - l * c;
        at(i).b = at(i).b + h * dB2 / 2 - l * dB1;
    }
    // The last band is corrected up to point k3+1, held at the last point. l falls to 0 at k3.
    const std::int64_t last =
        k3 + 1 >= kGraphPointCount - 1 ? kGraphPointCount - 1 : static_cast<std::int64_t>(k3) + 1;
    for (std::int64_t j = k2 + 1; j <= last; ++j) {
        // Points outside every band were never computed and are left as they are.
        if (!at(j).computed)
            continue;
        const double l = 1 - static_cast<double>(j) / k3;
        at(j).pthr -= l * e;
        at(j).b -= l * dB2;
    }
    return true;
}

GraphData ComputeGraph(const GraphRequest& request, const FrequencyRange& range,
                       const Hk41Rewrite& rewrite) {
    GraphData data;
    data.range = range;
    // fit is a copy the exponent rewrite may change point by point. bounds rounds the band limits
    // to whole hertz for band selection only.
    models::LossFit fit = request.grade.fit;
    const models::LossFit bounds = models::WithWholeHertzBounds(fit);
    const bool rewritten = request.grade.name == models::kFrequencyDependentGrade;
    CoreSelectionInputs in = request.inputs;
    in.type = request.type;
    double powerMax = 0;
    double fluxMax = 0;
    for (int k = 0; k < kGraphPointCount; ++k) {
        // Each frequency is a whole number of hertz: start plus k steps.
        const std::int64_t fk = range.startHz + k * range.stepHz;
        const double fKHz = static_cast<double>(fk) / 1000;
        const models::FitExponents pair = models::Hk41FitExponents(fKHz);
        // The rewrite callback sees every point's pair, whatever the grade; only the
        // frequency-dependent grade's copy of the fit is changed.
        if (rewrite)
            rewrite(pair);
        if (rewritten)
            models::ApplyFitExponents(fit, pair);
        const auto band = models::SelectLossBand(static_cast<double>(fk), bounds);
        // A frequency outside every band leaves its point default, marked not computed.
        if (!band)
            continue;
        GraphPoint p;
        if (request.type == ConverterType::Flyback) {
            p = CalcFlybackPoint(fit.band(*band), fit.bsatLimitT, fKHz, request);
        } else {
            p.b = CalcBac(fit, *band, request.core.veffMm3, fKHz, in);
            p.pthr = CalcPthrForw(CalcAwPwPt(fit, *band, p.b, fKHz, request.core, in), in);
            p.computed = true;
        }
        // A point the laws cannot give is a numeric error of the graph, not a
        // gap in its curves.
        if (!std::isfinite(p.b) || !std::isfinite(p.pthr) || !std::isfinite(p.duty))
            throw NumericError("a point of the throughput graph is not finite");
        data.points[static_cast<std::size_t>(k)] = p;
        // powerMax is rounded to whole watts at each point. The flux maximum is tracked in mT.
        powerMax = std::nearbyint(std::max(p.pthr, powerMax));
        if (1000 * p.b >= fluxMax)
            fluxMax = 1000 * p.b;
    }
    data.powerScale = RoundUpScale(powerMax);
    data.fluxScale = RoundUpScale(fluxMax);
    // Smoothing uses the grade's stored fit for the band bounds, not the rewritten copy. smoothed
    // records whether it ran.
    if (request.grade.name == kSmoothedGrade)
        data.smoothed = SmoothRangeJoins(data.points, request.grade.fit, range.stepHz);
    return data;
}

} // namespace kelmora::coresel
