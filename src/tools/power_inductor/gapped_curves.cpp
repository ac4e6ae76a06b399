/*
 * Shears the ungapped loop by the gap's field k·B and averages its two branches into one mean
 * field. The differential permeability comes from central differences over that mean field, and AL
 * and I²L follow from each permeability point. The knee found on the uncorrected curve bounds the
 * optional low-field correction. The loop and the curves are then copied into 1-based arrays and
 * checked for finite values.
 */
#include "tools/power_inductor/gapped_curves.h"

#include "common/numbers/numeric_error.h"
#include "tools/power_inductor/finite_values.h"
#include "tools/power_inductor/gap_laws.h"

#include <cmath>

namespace kelmora::power_inductor {

namespace {

// An array over the core fields -250..250 indexed by the field itself.
class FieldArray {
public:
    double& operator[](int i) { return v_[static_cast<std::size_t>(i - kFieldMin)]; }
    double operator[](int i) const { return v_[static_cast<std::size_t>(i - kFieldMin)]; }

private:
    std::array<double, kBranchPoints> v_{};
};

} // namespace

GappedCurves CalcGappedCurves(const BHTable& table, const CurveInputs& in) {
    const double mue = in.effPerm;
    const double le = in.effLength;
    const double ae = in.effArea;
    const double leSquared = std::pow(le, 2);

    // The gap adds the field k·B to the field in the ferrite.
    const double k = (1 / mue - 1 / static_cast<double>(in.initialPerm)) / kMu0;
    requireFinite(k);
    FieldArray hUp, hDown, hMean;
    for (int i = kFieldMin; i <= kFieldMax; ++i) {
        hUp[i] = i + k * table.up(i);
        hDown[i] = i + k * table.down(i);
    }
    // Covers field 0 up to kFieldMax, which the central differences at points 1 and 249 read.
    for (int i = -1; i <= kFieldMax; ++i)
        hMean[i] = 0.5 * (hUp[i] + hDown[i]);

    std::array<double, kCurvePoints + 1> muDiff{}, alDiff{}, i2l{};
    // Must run after muDiff[i] is set, and runs again after the correction: AL = µ0·µ·Ae/le, and
    // I²L = AL·(le·H)², the square of the ampere-turns.
    const auto inductance = [&](int i) {
        alDiff[static_cast<std::size_t>(i)] = ae * kMu0 * muDiff[static_cast<std::size_t>(i)] / le;
        i2l[static_cast<std::size_t>(i)] =
            alDiff[static_cast<std::size_t>(i)] * leSquared * std::pow(hMean[i], 2);
    };
    double muMax = 0;
    for (int i = kCurvePoints; i >= 1; --i) {
        const double dB =
            0.5 * ((table.up(i + 1) - table.up(i - 1)) + (table.down(i + 1) - table.down(i - 1)));
        muDiff[static_cast<std::size_t>(i)] = dB / (kMu0 * (hMean[i + 1] - hMean[i - 1]));
        if (muDiff[static_cast<std::size_t>(i)] > muMax)
            muMax = muDiff[static_cast<std::size_t>(i)];
        inductance(i);
    }

    GappedCurves out;
    out.muMax = muMax;
    out.ratio = mue / muMax;
    requireFinite(out.ratio);
    // Scanning down, the first hit is the largest such i; with none, knee keeps 0 and the
    // correction loop makes no pass.
    for (int i = kCurvePoints; i >= 1; --i)
        if (muDiff[static_cast<std::size_t>(i)] > mue * out.ratio) {
            out.knee = i;
            break;
        }

    // Below the knee the sheared loop's slope overstates what a real gapped
    // core shows at low field: the curve is bent from µe down towards r·µe.
    if (in.corrected && muMax > mue) {
        const int n = out.knee;
        const double r = out.ratio;
        for (int i = 1; i <= n; ++i) {
            const double w =
                (i * (muMax - muDiff[static_cast<std::size_t>(i)]) / (muMax - mue * r)) / n;
            muDiff[static_cast<std::size_t>(i)] = mue - (1 - r) * mue * w;
            inductance(i);
        }
    }

    // The up branch fills 1..501 in field order and the down branch fills 502..1002 reversed (250
    // at 502), so the loop runs up and back down without a jump.
    for (int i = kFieldMin; i <= kFieldMax; ++i) {
        out.loopH[static_cast<std::size_t>(i + 251)] = hUp[i];
        out.loopB[static_cast<std::size_t>(i + 251)] = std::pow(10.0, 3) * table.up(i);
        out.loopH[static_cast<std::size_t>(752 - i)] = hDown[i];
        out.loopB[static_cast<std::size_t>(752 - i)] = std::pow(10.0, 3) * table.down(i);
    }
    for (int i = 1; i <= kCurvePoints; ++i) {
        const auto u = static_cast<std::size_t>(i);
        out.curveH[u] = hMean[i];
        out.curveNI[u] = le * hMean[i];
        out.curveMu[u] = muDiff[u];
        out.curveAL[u] = std::pow(10.0, 9) * alDiff[u];
        // Log10 throws for a zero or negative I²L, such as at a zero mean field, so curveI2L is
        // left out of the finiteness checks below.
        out.curveI2L[u] = Log10(i2l[u]);
    }
    for (const LoopArray* a : {&out.loopH, &out.loopB})
        for (double x : *a)
            requireFinite(x);
    for (const CurveArray* a : {&out.curveH, &out.curveNI, &out.curveMu, &out.curveAL})
        for (double x : *a)
            requireFinite(x);
    return out;
}

} // namespace kelmora::power_inductor
