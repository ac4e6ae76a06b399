#pragma once
// One curve of loss density against core temperature, −1 to 139 °C: for a
// sine wave from the grade's three-band loss law, for a custom piecewise-
// linear flux wave from the losses of the linear ramps it splits into at its
// mean; both times the DC-bias factor. Every stored point is finite: the
// evaluation of one point of the loss law (a sine point, a ramp point) that
// overflows or is undefined is capped at 1e23 and told, as the law's own
// handling of its overflow; any other number that is not finite (the wave's
// mean, crossings and ramps, a ramp's equivalent frequency, the sum of the
// ramps) is a NumericError, and the curve is not drawn.

#include "models/loss_band.h"
#include "tools/power_loss/loss_graph_set.h"

#include <array>

namespace kelmora::power_loss {

/// π as the ramp model writes it.
inline constexpr double kRampPi = 3.1415927;

/// Points of the custom wave: 0 (t = 0) and up to 11 more.
inline constexpr int kWavePoints = 12;

/// A mean flux density of smaller magnitude, mT, counts as 0.
inline constexpr double kMeanFloorMT = 0.001;

/// The custom wave as the entry window hands it over.
struct CustomWave {
    double periodUs = 0;                    ///< period T, µs
    std::array<double, kWavePoints> time{}; ///< t/T of point i; element 0 stays 0
    std::array<double, kWavePoints> flux{}; ///< mT, may be negative
    int timeMax = 0;                        ///< last point of the wave
};

/// The grade's loss fit after the HK41 exponents were rewritten for a
/// frequency: the catalogue side of a ramp (the rewrite is why the fit is
/// fetched again for every ramp, and why grade HK41 itself changes with it).
class GradeFitSource {
public:
    virtual ~GradeFitSource() = default;
    /// Rewrites the HK41 pair for fKHz, then returns the grade's fit as it now reads.
    virtual models::LossFit rewriteAndRead(double fKHz) = 0;
};

/// The values of one curve and whether a point was capped after an error.
struct SineCurve {
    LossCurve points{};
    bool overflowed = false; ///< shown once per curve
};

/// Pv(j) = CoreLossDensity(f, B̂, j − 1)/1000·k in kW/m³ for j = 0..140, with
/// f in Hz (not rounded) and B̂ the peak AC flux density in T. A point above
/// 1e23 or not finite becomes 1e23.
SineCurve CalcSineLossCurve(const models::LossBand& band, double fHz, double bPeakT,
                            double biasFactor);

/// The loss energy terms of one linear ramp at −1..139 °C.
struct RampLoss {
    std::array<double, kComputedPoints> points{};
    bool overflowed = false; ///< a point was not finite: shown once per ramp
    bool rewrote = false;    ///< the ramp had a duration, so the fit was rewritten
};

/// Equivalent frequency of a ramp of duration dtUs µs, kHz: 2000/(π²·Δt).
double RampEquivalentKHz(double dtUs);

/// One ramp of duration dtUs (µs) and swing dBmT (mT). A duration of 0 or less
/// contributes nothing and rewrites nothing. A duration so short that its
/// equivalent frequency in Hz is not finite throws NumericError, before any
/// rewrite. Otherwise the band is chosen by the equivalent frequency without
/// lower or upper bound (band 1 below the second band's start, band 3 from
/// the third's), and
/// E(j) = CT(T)·(10⁶/Δt)^(x−1)·Cm·(ΔB·0.001)^y/1000·(2/π²)^x.
RampLoss CalcRampLoss(double dtUs, double dBmT, GradeFitSource& fits);

/// Segment crossings and ramps of a custom wave (the first ramp of a segment
/// runs to the crossing of the mean, the second from it; a segment that does
/// not cross has a first ramp of nothing and the whole segment as its second).
struct Ramp {
    double dtUs = 0;
    double dBmT = 0;
    bool operator==(const Ramp&) const = default;
};

/// The mean flux density of the wave, mT: the area under its segments over the
/// period; a mean of magnitude below 0.001 mT counts as 0.
double WaveMean(const CustomWave& wave);

/// The two ramps of every segment, in segment order, split at `meanMT`.
std::array<Ramp, 2 * (kWavePoints - 1)> WaveRamps(const CustomWave& wave, double meanMT,
                                                  int& count);

struct CustomCurve {
    LossCurve points{};
    double meanMT = 0;     ///< stored as the graph's DcFlux
    int overflowRamps = 0; ///< ramps with a capped point: one message each
    int rewrites = 0;      ///< ramps of non-zero duration
};

/// Pv(j) = (S2(j) + S1(j))/(10⁻⁶·T)·k, S1 and S2 the sums of the first and of
/// the second ramps, k the bias factor of the mean (1 for mean 0). A value
/// above 1e23 is stored as 1e23 without a message. Throws NumericError when
/// the wave's own numbers (its mean, crossings or ramp lengths) or a point's
/// sum are not finite: such a wave has no curve.
CustomCurve CalcCustomLossCurve(const CustomWave& wave, GradeFitSource& fits);

} // namespace kelmora::power_loss
