#pragma once
// What a winding on the gapped core sees: the ungapped loop sheared by the
// gap's field, the differential permeability, the differential inductance
// factor AL and I²L against the ampere-turns NI, with the low-field
// correction below the knee of the permeability curve.

#include "tools/power_inductor/bh_model.h"

#include <array>

namespace kelmora::power_inductor {

inline constexpr int kLoopPoints = 1002; ///< both branches, up then down
inline constexpr int kCurvePoints = 249; ///< core fields 1..249 A/m

/// Arrays indexed as the charts and the entry file count their points: the
/// loop 1..1002 and the curves 1..249; element 0 is never computed and stays 0.
using LoopArray = std::array<double, kLoopPoints + 1>;
using CurveArray = std::array<double, kCurvePoints + 1>;

struct GappedCurves {
    LoopArray loopH{};     ///< applied field NI/le, A/m
    LoopArray loopB{};     ///< flux density, mT
    CurveArray curveH{};   ///< mean applied field, A/m
    CurveArray curveNI{};  ///< ampere-turns, A
    CurveArray curveMu{};  ///< differential permeability
    CurveArray curveAL{};  ///< differential AL, nH
    CurveArray curveI2L{}; ///< decimal logarithm of I²L in A²·H

    double muMax = 0; ///< largest uncorrected differential permeability
    double ratio = 0; ///< r = µe/µmax
    int knee = 0;     ///< largest i with the uncorrected µ(i) above µe·r; 0 when none
};

struct CurveInputs {
    float effPerm = 0;     ///< µe
    float initialPerm = 0; ///< µi
    float effLength = 0;   ///< le, m
    float effArea = 0;     ///< Ae, m²
    bool corrected = true; ///< apply the low-field correction
};

/// The curves of the table for the gapped core. Throws NumericError when a
/// value is not finite or an I²L point is not positive (its logarithm has no
/// value), so that no such curve reaches a chart.
GappedCurves CalcGappedCurves(const BHTable& table, const CurveInputs& in);

} // namespace kelmora::power_inductor
