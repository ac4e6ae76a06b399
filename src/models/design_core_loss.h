#pragma once
// The core loss of a transformer design at its own flux, frequency and
// temperature, split into the eddy-current part (from the ferrite's
// resistivity) and the hysteresis-plus-residual part (the loss-fit law), as
// the flyback and forward designs compute it.

#include "models/loss_band.h"

namespace kelmora::models {

/// The lowest resistivity a loss is computed with, Ω·m. The built-in tables
/// give the resistivity of several grades as a straight line in temperature
/// that reaches zero and turns negative within the temperatures the designs
/// allow (MK21 below 200 kHz near 137.5 °C, MK22 near 125 °C, HK44 above
/// 1 MHz at 125 °C); the line is then far outside its fit. A quarter of the
/// lowest value the tables give a hot power ferrite (0.4 Ω·m) keeps every
/// such loss finite and positive.
inline constexpr double kMinLossResistivity = 0.1;

/// The resistivity a loss uses: rho, but not below kMinLossResistivity.
double LossResistivity(double rhoOhmM);

struct CoreLossParts {
    double eddyW = 0; ///< eddy-current loss, W
    double hystW = 0; ///< hysteresis and residual loss, W
    bool operator==(const CoreLossParts&) const = default;
};

/// With f in kHz, the AC flux amplitude Bac in mT, T in °C, Ae in mm², Ve in mm³
/// and rho from the resistivity table (floored by LossResistivity):
/// - eddy  = 1e-15·(1000·f)²·(3.1416/(4·ρ))·(Bac/1000)²·Ae·Ve,
/// - hyst  = 1e-9·Cm·(1000·f)^x·(Bac/1000)^y·(ct2·T² − ct1·T + ct0)·Ve.
/// Throws NumericError when a part is not a finite number.
CoreLossParts DesignCoreLoss(const LossBand& band, double fKHz, double bacMt, double tC,
                             double rhoOhmM, double aeMm2, double veMm3);

} // namespace kelmora::models
