/*
 * Holds the thermal laws of core sizing. The optimum peak comes from setting the core loss equal
 * to its share of the heat that the thermal resistance lets out. The volume and frequency powers
 * can come precomputed through ThermalOptimumTerms. The overloads without them compute the powers
 * and forward to the same code, so both paths give identical results. ThermalOptimumSwing builds
 * on the peak.
 */
#include "models/thermal.h"

#include <cmath>

namespace kelmora::models {

double CalcThermalRes(double veMm3, double a) {
    // 1e-9 turns mm³ into m³.
    return a * std::pow(1e-9 * veMm3, -0.54);
}

double CalcCopperResistivity(double tC, double rho96) {
    // At 96 °C the factor is 1 + 76·0.00393 = 1.29868, which divides out and leaves rho96.
    return ((tC - 20) * kCopperTempCoefficient + 1) * rho96 / kCopperFactorAt96;
}

double ThermalVolumeTerm(double veMm3) {
    // Rth·Ve grows as V^−0.54·V = V^0.46. This is why the optimum peak's numerator carries
    // V^−0.46.
    return std::pow(1e-9 * veMm3, -0.46);
}

double ThermalFrequencyTerm(const LossBand& band, double fHz) {
    return std::pow(fHz, -band.x);
}

double ThermalOptimumPeak(const LossBand& band, const ThermalOptimumInputs& in) {
    return ThermalOptimumPeak(band, in,
                              {ThermalVolumeTerm(in.veMm3), ThermalFrequencyTerm(band, in.fHz)});
}

double ThermalOptimumPeak(const LossBand& band, const ThermalOptimumInputs& in,
                          const ThermalOptimumTerms& terms) {
    // The loss law is taken at the core's final temperature, ambient plus the rise.
    const double t = in.tAmbC + in.dTK;
    const double allowed = 2 * in.dTK * terms.volume * terms.frequency;
    const double perUnit = band.cm * in.a * (2 + band.y) * TemperatureFactor(band, t);
    // Solves cm·f^x·B^y·CT·V = 2·ΔT/((2+y)·a·V^−0.54) for B. A negative ratio gives NaN, and y = 0
    // gives an exponent of 1/0.
    return std::pow(allowed / perUnit, 1 / band.y);
}

double ThermalOptimumSwing(const LossBand& band, const ThermalOptimumInputs& in, double bsatLimitT,
                           bool pushPull) {
    return ThermalOptimumSwing(band, in,
                               {ThermalVolumeTerm(in.veMm3), ThermalFrequencyTerm(band, in.fHz)},
                               bsatLimitT, pushPull);
}

double ThermalOptimumSwing(const LossBand& band, const ThermalOptimumInputs& in,
                           const ThermalOptimumTerms& terms, double bsatLimitT, bool pushPull) {
    double b = 2 * ThermalOptimumPeak(band, in, terms);
    if (pushPull)
        b = b * std::sqrt(2.0);
    // A NaN peak fails this comparison and is returned uncapped.
    if (b > bsatLimitT)
        b = bsatLimitT;
    return b;
}

} // namespace kelmora::models
