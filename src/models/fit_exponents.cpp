/*
 * HK41's frequency-dependent fit exponents and their copy into a fit.
 */
#include "models/fit_exponents.h"

#include <cmath>

namespace kelmora::models {

FitExponents Hk41FitExponents(double fKHz) {
    // At 100 kHz: x = 1000·6.4e-6 = 0.0064, y = 20·(1e5)^−0.14 ≈ 3.99.
    return {1000 * (1e-9 * 64 * fKHz), 20 * std::pow(1000 * fKHz, -0.14)};
}

void ApplyFitExponents(LossFit& fit, FitExponents exponents) {
    for (LossBand& b : fit.bands) {
        b.x = exponents.x;
        b.y = exponents.y;
    }
}

} // namespace kelmora::models
