#pragma once
// Thermal laws shared by the tools that size a ferrite core for its losses:
// the core's thermal resistance, the copper resistivity at temperature and the
// thermal-optimum flux density, at which the core takes the share 2/(2+y) of
// the loss that the allowed temperature rise permits and the winding the rest.

#include "models/loss_band.h"

namespace kelmora::models {

/// Thermal resistance factor of the core selection, K/W for a core of 1 m³.
inline constexpr double kCoreSelectionThermalFactor = 0.0351;
/// Copper resistivity at 96 °C used by the core selection, Ω·m.
inline constexpr double kCoreSelectionRho96 = 2.24e-8;
/// Temperature coefficient of copper's resistance, 1/K, relative to 20 °C.
inline constexpr double kCopperTempCoefficient = 0.00393;
/// 1 + 0.00393·(96 − 20): the copper factor at 96 °C relative to 20 °C.
inline constexpr double kCopperFactorAt96 = 1.29868;

/// Rth = a·(1e-9·Ve)^(−0.54) K/W, Ve in mm³, a in K/W at 1 m³.
double CalcThermalRes(double veMm3, double a);

/// ρ(T) = ρ96·(1 + 0.00393·(T − 20))/1.29868 Ω·m, so that ρ96 is the value at 96 °C.
double CalcCopperResistivity(double tC, double rho96 = kCoreSelectionRho96);

/// Inputs of the thermal-optimum law.
struct ThermalOptimumInputs {
    double veMm3 = 0; ///< effective volume, mm³
    double fHz = 0;   ///< frequency used by the law (callers round it if they do)
    double tAmbC = 0; ///< ambient temperature, °C
    double dTK = 0;   ///< allowed temperature rise, K
    double a = kCoreSelectionThermalFactor; ///< thermal resistance factor, K/W at 1 m³
};

/// The two powers in ThermalOptimumPeak that depend on one side only: the
/// volume's (1e-9·Ve)^(−0.46) and the band's f^(−x). A search over many cores
/// and grades computes each once per core or per grade and passes them in;
/// the peak is the same to the last digit.
struct ThermalOptimumTerms {
    double volume = 0;    ///< ThermalVolumeTerm(Ve)
    double frequency = 0; ///< ThermalFrequencyTerm(band, f)
};
double ThermalVolumeTerm(double veMm3);
double ThermalFrequencyTerm(const LossBand& band, double fHz);

/// Peak flux density B̂ in T at which CoreLossDensity(f, B̂, Tamb+ΔT)·Ve equals
/// 2·ΔT/((2+y)·Rth); uncapped, unrounded. Non-finite when the fit makes the
/// law undefined (y = 0, Cm·CT(T) ≤ 0): callers test std::isfinite.
double ThermalOptimumPeak(const LossBand& band, const ThermalOptimumInputs& in);
/// The same with its one-sided powers computed already.
double ThermalOptimumPeak(const LossBand& band, const ThermalOptimumInputs& in,
                          const ThermalOptimumTerms& terms);

/// The core selection's flux swing in T: 2·B̂, times √2 for push-pull (before
/// the cap), capped at the grade's limit (a value equal to it passes).
double ThermalOptimumSwing(const LossBand& band, const ThermalOptimumInputs& in, double bsatLimitT,
                           bool pushPull);
/// The same with the one-sided powers of the peak computed already.
double ThermalOptimumSwing(const LossBand& band, const ThermalOptimumInputs& in,
                           const ThermalOptimumTerms& terms, double bsatLimitT, bool pushPull);

} // namespace kelmora::models
