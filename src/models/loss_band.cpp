/*
 * Works on a grade's three-band loss fit: finds a band by its catalogue offset, chooses the band
 * for a frequency, rounds the band bounds, and evaluates the temperature factor and the loss
 * density.
 */
#include "models/loss_band.h"

#include <cmath>

namespace kelmora::models {

namespace {
std::size_t indexOf(BandOffset offset) {
    // Offsets 7, 14 and 21 map to indices 0, 1 and 2.
    return static_cast<std::size_t>(offset) / 7 - 1;
}
} // namespace

const LossBand& LossFit::band(BandOffset offset) const {
    return bands[indexOf(offset)];
}
LossBand& LossFit::band(BandOffset offset) {
    return bands[indexOf(offset)];
}

// The bounds are assumed to be in ascending order. With bounds 20k, 100k and 300k and a maximum of
// 1M, 100000 Hz gives Band2 and 1000000 Hz gives Band3. A frequency below 20k or above 1M gives no
// band.
std::optional<BandOffset> SelectLossBand(double fHz, const LossFit& fit) {
    if (fHz < fit.bands[0].startHz)
        return std::nullopt;
    if (fHz < fit.bands[1].startHz)
        return BandOffset::Band1;
    if (fHz < fit.bands[2].startHz)
        return BandOffset::Band2;
    if (fHz <= fit.freqMaxHz)
        return BandOffset::Band3;
    return std::nullopt;
}

LossFit WithWholeHertzBounds(const LossFit& fit) {
    LossFit rounded = fit;
    // In the default rounding mode, nearbyint rounds halves to even: 2.5 becomes 2 and 3.5 becomes
    // 4.
    for (LossBand& b : rounded.bands)
        b.startHz = std::nearbyint(b.startHz);
    rounded.freqMaxHz = std::nearbyint(fit.freqMaxHz);
    return rounded;
}

double TemperatureFactor(const LossBand& band, double tC) {
    return band.ct2 * tC * tC - band.ct1 * tC + band.ct0;
}

double CoreLossDensity(const LossBand& band, double fHz, double bPeakT, double tC) {
    return band.cm * std::pow(fHz, band.x) * std::pow(bPeakT, band.y) * TemperatureFactor(band, tC);
}

} // namespace kelmora::models
