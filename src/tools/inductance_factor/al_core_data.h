#pragma once
// The quantities of one inductance factor calculation, held by each of the two
// inductance factor windows for its whole life.

#include <string>

namespace kelmora::inductance_factor {

/// Physical constants of this tool, written with the digits the tool has always
/// used: results depend on them in the last digits.
inline constexpr double kMu0 = 1.256637e-6; ///< H/m, not 4π·1e-7 at full precision
inline constexpr double kPiSqrt2 = 4.44288; ///< π·√2, the sine-wave factor of the voltage law
inline constexpr double kMegaFactor = 1e6;  ///< factor of the AL and flux laws
inline constexpr double kMmToM = 0.001;     ///< millimetres to metres

/// Residual gap left by one mating face, mm.
inline constexpr double kParasiticGapPolished = 0.0006;
inline constexpr double kParasiticGapGround = 0.0025;

/// Flux densities shown as "Satur." on screen and "Saturation" on paper above these.
inline constexpr double kSaturationBpeakMt = 400.0;
inline constexpr double kSaturationBbiasT = 0.4;

/// Residual gap per mating face for a face quality text: "polished" exactly
/// gives 0.0006 mm, any other text 0.0025 mm.
double ParasiticGapPerFace(const std::string& matingFace);

struct ALCoreData {
    double le = 0;   ///< effective path length, mm
    double Ae = 0;   ///< effective area, mm²
    double Amin = 0; ///< minimum area, mm² (shown and printed only)
    double Ve = 0;   ///< effective volume, mm³
    double G = 0;    ///< window height, mm
    int faceCount = 0;
    int gapCount = 0;
    std::string gapPosition; ///< "middle" or "end"
    bool gapped = false;     ///< faceCount > 0
    double parGap = 0;       ///< parasitic gap per face p, mm
    double mui = 0;
    double lg = 0;  ///< total air gap, mm
    double F = 1;   ///< fringing factor
    double mue = 0; ///< effective permeability
    double C1 = 0;  ///< core factor le/Ae, 1/mm
    double AL = 0;  ///< nH
    double N = 0;   ///< turns (a real; shown as a whole number)
    double L = 0;   ///< nH
    double Vrms = 0;
    double freq = 0;  ///< kHz
    double Bpeak = 0; ///< mT
    double Idc = 0;   ///< A
    double Hbias = 0; ///< A/m
    double Bbias = 0; ///< T

    /// The smallest total gap of a gapped core: faceCount × p.
    double minimumGap() const { return faceCount * parGap; }
    /// True when every real is finite (a guard before anything is shown).
    bool allFinite() const;
    bool operator==(const ALCoreData&) const = default;
};

} // namespace kelmora::inductance_factor
