#pragma once
// The laws of the forward design that the flyback does not share: turns from
// the flux and from the voltage ratio, the flux density the turns give, the
// thermal optimum with the forward's rounding, the room the demagnetising
// winding finds beside the primary, and the flux of the core loss.
// The wire, foil and resistance laws both designs use are in src/models.
//
// Units: voltages V, flux densities mT, areas mm², volumes mm³, lengths mm,
// frequencies kHz, temperatures °C. Every law throws NumericError when its
// result is not a finite number, so no NaN or infinity reaches the state.

#include "models/loss_band.h"

#include <cstdint>

namespace kelmora::forward {

/// π as the forward design writes it.
inline constexpr double kForwardPi = 3.1416;
/// Thermal resistance factors of the two winding types, K/W for a core of 1 m³.
inline constexpr double kFullyWoundFactor = 30.5e-3;
inline constexpr double kIec2Factor = 35.1e-3;

/// The winding type factor a: "Fully wound" or "IEC 2".
double WindingTypeFactor(bool fullyWound);

/// r = (Vi − Vd1)·D/(Vd2 + Vo): secondary turns per primary turn referred to
/// the output.
double TurnsRatio(double vi, double vd1, double duty, double vd2, double vo);

/// Step-up: N1 = Int(10⁶·(Vi − Vd1)·D/(Bmax·Amin·f) + 0.999), as a 32-bit integer.
std::int32_t PrimTurnsFromFlux(double vi, double vd1, double duty, double bmaxMT, double aminMm2,
                               double fKHz);
/// Step-down: N2 = Int(10⁶·(Vd2 + Vo)/(Bmax·Amin·f) + 0.999).
std::int32_t SecTurnsFromFlux(double vo, double vd2, double bmaxMT, double aminMm2, double fKHz);
/// N2 = N1/r to the nearest whole number, halves to even.
std::int32_t SecTurnsFromRatio(std::int32_t n1, double r);
/// N1 = N2·r to the nearest whole number, halves to even.
std::int32_t PrimTurnsFromRatio(std::int32_t n2, double r);

/// The flux density of the secondary side, 10⁶·(Vd2 + Vo)/(N2·Amin·f) mT,
/// capped at 1000·BsatLimit (T); not rounded.
double FluxDensityUsed(double vo, double vd2, std::int32_t n2, double aminMm2, double fKHz,
                       double bsatLimitT);

/// The thermal optimum of the forward: 2000·B̂ mT (B̂ of ThermalOptimumPeak at
/// F = 1000·f, unrounded frequency), capped at 1000·BsatLimit, then rounded
/// half up to 0.1 mT.
double OptimumFluxDensity(const models::LossBand& band, double veMm3, double fKHz, double tAmbC,
                          double dTK, double a, double bsatLimitT);

/// The pitch left to a demagnetising wire wound on the primary layers:
/// (Lp·bw − 1.14·dp^0.92·m·Sp)/m with m = Lp + N1/c. The primary wire's outer
/// diameter is taken with the exponent 0.92 here. Zero or negative when the
/// primary fills its layers.
double DemagPitchOnPrimary(double primLayers, double bwMm, double n1, double sections,
                           double primDiamMm, double primStrands);

/// The peak AC flux density in the effective area at the design point, mT:
/// the primary side's B = 10⁶·(Vi − Vd1)·D/(N1·Amin·f), capped at
/// 1000·BsatLimit, then Bac = (Amin/Ae)·(B·0.5). The core loss itself is the
/// shared design law (models/design_core_loss.h).
double CoreLossFluxAc(double vi, double vd1, double duty, std::int32_t n1, double aminMm2,
                      double aeMm2, double fKHz, double bsatLimitT);

/// The loss the core may dissipate: dT/Rth with Rth = a·(10⁻⁹·Ve)^−0.54.
double AllowedLoss(double veMm3, double dTK, double a);

} // namespace kelmora::forward
