#pragma once
// The design state of the forward transformer: what the wizard's steps
// compute and keep until the window closes. Created zeroed; each step writes
// its part. Units: V, mm, mm², mm³, mT, Ω, W.

#include <array>
#include <cmath>
#include <cstdint>

namespace kelmora::forward {

struct ForwardDesign {
    double Vi = 0, Vo = 0; ///< input and output voltage taken at step 1
    // Core data (ReadCoreParameters)
    double Ve = 0, Ae = 0, Amin = 0, le = 0;
    double Bcf = 0; ///< coil-former breadth
    double hw = 0;  ///< winding height
    double lav = 0; ///< average turn length
    double bl = 0;  ///< centre-pole leg length
    double cl = 0;  ///< creepage path
    double bw = 0;  ///< usable breadth Bcf − cl
    double Bpeakopt = 0;
    std::int32_t N1 = 0, N2 = 0;
    double Bpeakused = 0;
    double SecOptdiam = 0, SecMaxdiam = 0; ///< SecOptdiam: the optimum foil thickness for foil
    double PrimOptdiam = 0, PrimMaxdiam = 0;
    double DemagOptdiam = 0;
    double SupplyMaxdiam = 0, AuxMaxdiam = 0;
    double DemagMaxdiam = 0;
    double PrimRac = 0, PrimFR = 0, RacSec = 0, FrSec = 0;
    double EddyLoss = 0, HystResLoss = 0, TotalCoreLoss = 0, TotalAllowLoss = 0;
    /// [0] optimum flux of step 1 (mT), [1] the occupation last computed by
    /// the wizard, [2] the small-winding optimum of step 5 (mm).
    std::array<double, 3> StepResults{};

    bool operator==(const ForwardDesign&) const = default;
};

/// Whether every number of the design is finite: a laws' result that is not
/// is a numeric error, whichever procedure let it through.
inline bool IsFinite(const ForwardDesign& d) {
    const double values[] = {d.Vi,
                             d.Vo,
                             d.Ve,
                             d.Ae,
                             d.Amin,
                             d.le,
                             d.Bcf,
                             d.hw,
                             d.lav,
                             d.bl,
                             d.cl,
                             d.bw,
                             d.Bpeakopt,
                             d.Bpeakused,
                             d.SecOptdiam,
                             d.SecMaxdiam,
                             d.PrimOptdiam,
                             d.PrimMaxdiam,
                             d.DemagOptdiam,
                             d.SupplyMaxdiam,
                             d.AuxMaxdiam,
                             d.DemagMaxdiam,
                             d.PrimRac,
                             d.PrimFR,
                             d.RacSec,
                             d.FrSec,
                             d.EddyLoss,
                             d.HystResLoss,
                             d.TotalCoreLoss,
                             d.TotalAllowLoss,
                             d.StepResults[0],
                             d.StepResults[1],
                             d.StepResults[2]};
    for (const double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace kelmora::forward
