/*
 * Builds loss-density curves over points j = 0..140 (−1..139 °C). A sine curve comes straight from
 * the grade's band law. A custom wave is reduced to its mean (WaveMean), split at that mean into
 * ramps (WaveRamps), and the ramp losses (CalcRampLoss) are summed. Each ramp of non-zero duration
 * calls GradeFitSource::rewriteAndRead, which changes the catalogue's exponents before the fit is
 * read, so the ramps act in order on shared state.
 */
#include "tools/power_loss/loss_curves.h"

#include "common/numbers/numeric_error.h"
#include "tools/power_loss/bias_factor.h"

#include <algorithm>
#include <cmath>

namespace kelmora::power_loss {

namespace {

double temperatureOf(int j) {
    // Point j stands for j − 1 °C: j = 0 is −1 °C and j = 140 is 139 °C.
    return j - 1;
}

int lastPoint(const CustomWave& wave) {
    // timeMax is held to 0..11. A wave with timeMax 0 has no segments, and a larger value cannot
    // index past the arrays.
    return std::clamp(wave.timeMax, 0, kWavePoints - 1);
}

void requireFinite(double v, const char* what) {
    if (!std::isfinite(v))
        throw NumericError(std::string("custom wave: ") + what + " is not finite");
}

} // namespace

SineCurve CalcSineLossCurve(const models::LossBand& band, double fHz, double bPeakT,
                            double biasFactor) {
    SineCurve curve;
    for (int j = 0; j < kComputedPoints; ++j) {
        const double pv =
            models::CoreLossDensity(band, fHz, bPeakT, temperatureOf(j)) / 1000 * biasFactor;
        double& point = curve.points[static_cast<std::size_t>(j)];
        if (!std::isfinite(pv) || pv > kLossDensityCap) {
            point = kLossDensityCap;
            curve.overflowed = true;
        } else {
            point = pv;
        }
    }
    return curve;
}

double RampEquivalentKHz(double dtUs) {
    // Example: a 10 µs ramp gives 2000/(9.8696·10) ≈ 20.26 kHz.
    return 2000 / (kRampPi * kRampPi * dtUs);
}

RampLoss CalcRampLoss(double dtUs, double dBmT, GradeFitSource& fits) {
    RampLoss ramp;
    // Written as !(dtUs > 0) so that a NaN duration also returns the empty ramp, with `rewrote`
    // left false.
    if (!(dtUs > 0))
        return ramp;
    const double fKHz = RampEquivalentKHz(dtUs);
    const double fHz = fKHz * 1000;
    // The rewrite would leave the exponents of the frequency before, and the
    // band would be chosen by a frequency the ramp does not have.
    requireFinite(fHz, "a ramp's equivalent frequency");
    const models::LossFit fit = fits.rewriteAndRead(fKHz);
    ramp.rewrote = true;
    models::BandOffset offset = models::BandOffset::Band3;
    // The band is chosen only by start frequencies: band 1 below the second band's start, band 2
    // below the third's, band 3 otherwise. fHz is not checked against the first band's start.
    if (fit.bands[1].startHz > fHz)
        offset = models::BandOffset::Band1;
    else if (fit.bands[2].startHz > fHz)
        offset = models::BandOffset::Band2;
    const models::LossBand& b = fit.band(offset);
    const double timeTerm = std::pow(1e6 / dtUs, b.x - 1);
    const double swingTerm = std::pow(dBmT * 0.001, b.y);
    const double shapeTerm = std::pow(2 / (kRampPi * kRampPi), b.x);
    for (int j = 0; j < kComputedPoints; ++j) {
        const double t = temperatureOf(j);
        const double e =
            (t * t * b.ct2 + b.ct0 - b.ct1 * t) * timeTerm * b.cm * swingTerm / 1000 * shapeTerm;
        double& point = ramp.points[static_cast<std::size_t>(j)];
        if (std::isfinite(e)) {
            point = e;
        } else {
            point = kLossDensityCap;
            ramp.overflowed = true;
        }
    }
    return ramp;
}

double WaveMean(const CustomWave& wave) {
    const double T = wave.periodUs;
    double area = 0;
    // Each segment is the line B = s·t + q, whose integral from t0 to t1 is s(t1² − t0²)/2 + q(t1
    // − t0). Example: T = 10 µs with flux rising from 0 to 100 mT over the whole period gives area
    // 500 and mean 50 mT.
    for (int b = 0; b < lastPoint(wave); ++b) {
        const auto i = static_cast<std::size_t>(b);
        const double t0 = wave.time[i] * T;
        const double t1 = wave.time[i + 1] * T;
        // Two points at the same time make t1 − t0 zero, which gives a non-finite slope and area.
        // The finiteness check on the mean then throws.
        const double s = (wave.flux[i + 1] - wave.flux[i]) / (t1 - t0);
        const double q = wave.flux[i] - s * t0;
        area += (t1 * t1 - t0 * t0) * s / 2 + (t1 - t0) * q;
    }
    const double m = area / T;
    requireFinite(m, "the mean flux density");
    return std::abs(m) < kMeanFloorMT ? 0.0 : m;
}

std::array<Ramp, 2 * (kWavePoints - 1)> WaveRamps(const CustomWave& wave, double m, int& count) {
    std::array<Ramp, 2 * (kWavePoints - 1)> ramps{};
    count = 0;
    const double T = wave.periodUs;
    for (int d = 0; d < lastPoint(wave); ++d) {
        const auto i = static_cast<std::size_t>(d);
        const double t0 = wave.time[i] * T;
        const double t1 = wave.time[i + 1] * T;
        const double b0 = wave.flux[i];
        const double b1 = wave.flux[i + 1];
        const double s = (b1 - b0) / (t1 - t0);
        const double q = b0 - s * t0;
        double c = 0;
        // The comparisons are strict: a flat segment, or one that only touches the mean at an
        // endpoint, keeps c = 0 and is not split.
        if ((b0 < m && m < b1) || (b1 < m && m < b0))
            c = (m - q) / s;
        requireFinite(c, "a crossing of the mean");
        if (c != 0) {
            // Example: T = 10 µs, a segment from 0 to 100 mT over 0..10 µs, and mean 50 mT. Then c
            // = 5 µs, giving ramps (5 µs, 50 mT) and (5 µs, 50 mT).
            ramps[static_cast<std::size_t>(count++)] = {std::abs(c - t0), std::abs(m - b0)};
            ramps[static_cast<std::size_t>(count++)] = {std::abs(c - t1), std::abs(m - b1)};
        } else {
            ramps[static_cast<std::size_t>(count++)] = {0, 0};
            ramps[static_cast<std::size_t>(count++)] = {std::abs(t1 - t0), std::abs(b1 - b0)};
        }
        requireFinite(ramps[static_cast<std::size_t>(count - 1)].dtUs, "a ramp duration");
        requireFinite(ramps[static_cast<std::size_t>(count - 1)].dBmT, "a ramp swing");
    }
    return ramps;
}

CustomCurve CalcCustomLossCurve(const CustomWave& wave, GradeFitSource& fits) {
    CustomCurve curve;
    curve.meanMT = WaveMean(wave);
    int count = 0;
    const auto ramps = WaveRamps(wave, curve.meanMT, count);
    std::array<double, kComputedPoints> first{};
    std::array<double, kComputedPoints> second{};
    for (int r = 0; r < count; ++r) {
        const Ramp& ramp = ramps[static_cast<std::size_t>(r)];
        const RampLoss loss = CalcRampLoss(ramp.dtUs, ramp.dBmT, fits);
        curve.overflowRamps += loss.overflowed ? 1 : 0;
        curve.rewrites += loss.rewrote ? 1 : 0;
        // Even indices (the first ramp of each segment) are summed into `first`, odd ones into
        // `second`.
        auto& sum = r % 2 == 0 ? first : second;
        for (int j = 0; j < kComputedPoints; ++j)
            sum[static_cast<std::size_t>(j)] += loss.points[static_cast<std::size_t>(j)];
    }
    // A zero mean skips the bias factor; otherwise every wave point up to lastPoint feeds
    // CustomBiasFactor.
    const double k = curve.meanMT != 0
                         ? CustomBiasFactor(curve.meanMT, wave.flux.data(), lastPoint(wave) + 1)
                         : 1.0;
    for (int j = 0; j < kComputedPoints; ++j) {
        const auto i = static_cast<std::size_t>(j);
        // The summed ramp energies divided by the period in seconds give the density. A non-finite
        // sum throws instead of being capped.
        const double pv = (second[i] + first[i]) / (1e-6 * wave.periodUs) * k;
        requireFinite(pv, "the loss density of the ramps");
        curve.points[i] = pv <= kLossDensityCap ? pv : kLossDensityCap;
    }
    return curve;
}

} // namespace kelmora::power_loss
