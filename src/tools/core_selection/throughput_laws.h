#pragma once
// The laws that turn a core, a grade band and the entries into the power the
// core passes as a transformer: the thermally allowed flux swing, the
// winding-limited power, the forward/push-pull throughput and, for flyback,
// the air gap, its fringing and the throughput from the stored energy.

#include "models/loss_band.h"
#include "models/thermal.h"
#include "tools/core_selection/core_row.h"
#include "tools/core_selection/core_selection_inputs.h"

namespace kelmora::coresel {

/// 2µ0 as the laws write it, H/m.
inline constexpr double kTwoMu0 = 2.513272e-6;

/// Thermal-optimum flux swing in T (push-pull ×√2, capped at the grade's limit).
double CalcBac(const models::LossFit& fit, models::BandOffset band, double veMm3, double fKHz,
               const CoreSelectionInputs& in);

/// The same with the one-sided powers of the thermal law computed already
/// (models::ThermalOptimumTerms); the same result to the last digit.
double CalcBac(const models::LossFit& fit, models::BandOffset band, double veMm3, double fKHz,
               const CoreSelectionInputs& in, const models::ThermalOptimumTerms& terms);

/// Winding-limited power in W at the swing bacT.
double CalcAwPwPt(const models::LossFit& fit, models::BandOffset band, double bacT, double fKHz,
                  const CoreRow& core, const CoreSelectionInputs& in);
/// (1e-9·Ve)^0.54, the core's own power in CalcAwPwPt.
double WindingVolumeTerm(double veMm3);
/// CalcAwPwPt with WindingVolumeTerm(Ve) computed already; the same result.
double CalcAwPwPt(const models::LossFit& fit, models::BandOffset band, double bacT, double fKHz,
                  const CoreRow& core, const CoreSelectionInputs& in, double windingVolumeTerm);

/// Forward and push-pull throughput: Pt/(2·√D).
double CalcPthrForw(double ptW, const CoreSelectionInputs& in);

/// The gap in m that stores the winding-limited power; at least 1e-10 m, at most 0.0008·G.
double CalcAirgap(double bacT, double ptW, double muA, double fKHz, const CoreRow& core,
                  double gMm);

/// The chosen gap in mm: the required gap rounded half up to 0.01 mm, or the
/// preferred gap when that is smaller.
double ChooseAirgap(double requiredM, const CoreSelectionInputs& in);

/// The core selection's fringing factor: 1 + (gap/√Ae)·ln(2G/gap), 1 without a gap.
double TrafoFringeFactor(double gapMm, const CoreRow& core);

/// Flyback throughput in W from the energy stored in the material and the fringed gap.
double CalcPthrFlyback(double muA, double fringe, double bacT, double gapMm, double fKHz,
                       const CoreRow& core);

} // namespace kelmora::coresel
