/*
 * Implements the transformer throughput laws. CalcBac gives the thermal-optimum swing from the
 * grade band and the core volume, and CalcAwPwPt turns that swing into the winding-limited power.
 * The throughput then comes from CalcPthrForw, or for flyback from the required gap (CalcAirgap),
 * the chosen gap (ChooseAirgap), its fringing and CalcPthrFlyback. Frequencies arrive in kHz and
 * become Hz inside the laws, and mm, mm² and mm³ become SI units there too.
 */
#include "tools/core_selection/throughput_laws.h"

#include "models/thermal.h"

#include <cmath>

namespace kelmora::coresel {

double CalcBac(const models::LossFit& fit, models::BandOffset band, double veMm3, double fKHz,
               const CoreSelectionInputs& in) {
    const models::LossBand& b = fit.band(band);
    // This overload builds the one-sided thermal terms and delegates, so both overloads run the
    // same code path.
    return CalcBac(
        fit, band, veMm3, fKHz, in,
        {models::ThermalVolumeTerm(veMm3), models::ThermalFrequencyTerm(b, 1000 * fKHz)});
}

double CalcBac(const models::LossFit& fit, models::BandOffset band, double veMm3, double fKHz,
               const CoreSelectionInputs& in, const models::ThermalOptimumTerms& terms) {
    // The core selection's own thermal factor is passed with the volume, frequency in Hz, ambient
    // and rise.
    const models::ThermalOptimumInputs thermal{veMm3, 1000 * fKHz, in.tAmbC, in.dTK,
                                               models::kCoreSelectionThermalFactor};
    return models::ThermalOptimumSwing(fit.band(band), thermal, terms, fit.bsatLimitT,
                                       in.type == ConverterType::PushPull);
}

double WindingVolumeTerm(double veMm3) {
    return std::pow(1e-9 * veMm3, 0.54);
}

double CalcAwPwPt(const models::LossFit& fit, models::BandOffset band, double bacT, double fKHz,
                  const CoreRow& core, const CoreSelectionInputs& in) {
    return CalcAwPwPt(fit, band, bacT, fKHz, core, in, WindingVolumeTerm(core.veffMm3));
}

double CalcAwPwPt(const models::LossFit& fit, models::BandOffset band, double bacT, double fKHz,
                  const CoreRow& core, const CoreSelectionInputs& in, double windingVolumeTerm) {
    // Copper resistivity is taken at ambient plus allowed rise, the hottest temperature the
    // winding may reach.
    const double rho = models::CalcCopperResistivity(in.tAmbC + in.dTK);
    const double aw = WindingAreaM2(core, in.creepageMm);
    const double lav = MeanTurnLengthMm(core);
    const double y = fit.band(band).y;
    // The winding's share y/(2+y) of the loss ΔT/Rth the core may dissipate.
    const double pcu =
        in.dTK * (y / (2 + y)) * windingVolumeTerm / models::kCoreSelectionThermalFactor;
    // Pt = f·Amin·Bac·√(fill·Pcu·Aw/(lav·ρ)), with f in Hz, Amin in m² and lav in m.
    return 1000 * fKHz * 1e-6 * core.aminMm2 * bacT *
           std::sqrt(in.copperFill * pcu * aw / (1e-3 * lav * rho));
}

double CalcPthrForw(double ptW, const CoreSelectionInputs& in) {
    return (1 / std::sqrt(in.duty)) * 0.5 * ptW;
}

double CalcAirgap(double bacT, double ptW, double muA, double fKHz, const CoreRow& core,
                  double gMm) {
    const double p = (1 / std::sqrt(2.0)) * ptW;
    // The required gap is the energy term 2µ0·P/(B²·f·Ae) minus the path le/µa that the material
    // already provides; P is Pt/√2.
    double lg =
        kTwoMu0 * p / (bacT * bacT * 1000 * fKHz * 1e-6 * core.aeMm2) - 1e-3 * core.leMm / muA;
    // A zero or negative gap, where the material alone stores enough, is held at 1e-10 m.
    if (lg <= 0)
        lg = 1e-10;
    if (0.0008 * gMm <= lg)
        lg = 0.0008 * gMm;
    return lg;
}

double ChooseAirgap(double requiredM, const CoreSelectionInputs& in) {
    // For example, 0.000237 m gives floor(23.7 + 0.5) = 24, times 0.01 = 0.24 mm. roundedA then
    // rounds a to three decimals.
    const double a = std::floor(requiredM * 1000 * 100 + 0.5) * 0.01;
    const double roundedA = std::floor(a * 1000 + 0.5) / 1000;
    double c = in.preferredGapUm ? *in.preferredGapUm / 1000 : roundedA;
    // A preferred gap larger than the required gap is not taken; the rounded required gap replaces
    // it.
    if (a < c)
        c = roundedA;
    return c;
}

double TrafoFringeFactor(double gapMm, const CoreRow& core) {
    if (gapMm <= 0)
        return 1;
    // The 2G of the law is twice the winding breadth.
    const double ratio = 2 * WindingBreadthMm(core) / gapMm;
    // A gap so small that the ratio overflows (a preferred gap typed near the
    // smallest double) fringes as little as the law says, nearly not at all:
    // its logarithm taken as a difference stays finite.
    const double logRatio = std::isfinite(ratio)
                                ? std::log(ratio)
                                : std::log(2 * WindingBreadthMm(core)) - std::log(gapMm);
    return 1 + (gapMm / std::sqrt(core.aeMm2)) * logRatio;
}

double CalcPthrFlyback(double muA, double fringe, double bacT, double gapMm, double fKHz,
                       const CoreRow& core) {
    // k is the stored-energy factor B²·f·Ve/(2µ0) in SI units. s adds the material's 1/µa and the
    // gap's share of the path, divided by the fringing factor.
    const double k = bacT * bacT * 1000 * fKHz * 1e-9 * core.veffMm3 / kTwoMu0;
    const double s = 1 / muA + gapMm / (fringe * core.leMm);
    return k * s;
}

} // namespace kelmora::coresel
