#pragma once
// Grade HK41 has no constant loss-fit exponents: x and y follow the frequency
// and are written into all three bands of its catalogue row before any tool
// evaluates the loss law at that frequency.

#include "models/loss_band.h"

#include <string_view>

namespace kelmora::models {

/// The grade whose exponents are rewritten for every frequency.
inline constexpr std::string_view kFrequencyDependentGrade = "HK41";

/// One pair of fit exponents.
struct FitExponents {
    double x = 0;
    double y = 0;
    bool operator==(const FitExponents&) const = default;
};

/// The HK41 pair at a frequency in kHz: x = 1000·(1e-9·64·f), y = 20·(1000·f)^(−0.14).
FitExponents Hk41FitExponents(double fKHz);

/// Writes the pair into all three bands of a fit (what the catalogue rewrite stores).
void ApplyFitExponents(LossFit& fit, FitExponents exponents);

} // namespace kelmora::models
