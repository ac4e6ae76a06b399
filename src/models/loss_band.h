#pragma once
// The three-band loss fit of a power ferrite grade and the law of its core-loss
// density. Plain inputs only, so that every tool (core selection, transformer
// designs, power loss) feeds the one model from whatever rows it holds.

#include <array>
#include <optional>

namespace kelmora::models {

/// One loss-fit band: its lower frequency bound and the six fit coefficients.
/// Pv = cm · f^x · B^y · (ct2·T² − ct1·T + ct0), f in Hz, B in T, T in °C, Pv in W/m³.
struct LossBand {
    double startHz = 0;
    double cm = 0;
    double x = 0;
    double y = 0;
    double ct2 = 0;
    double ct1 = 0;
    double ct0 = 0;
};

/// Band offsets as the catalogue row numbers them (the position of the band's lower bound).
enum class BandOffset : int { Band1 = 7, Band2 = 14, Band3 = 21 };

/// The loss fit of one grade: three bands, the upper bound of the third and the flux limit.
struct LossFit {
    std::array<LossBand, 3> bands{};
    double freqMaxHz = 0;
    double bsatLimitT = 0;

    const LossBand& band(BandOffset offset) const;
    LossBand& band(BandOffset offset);
};

/// Chooses the band for a frequency in Hz: a bound belongs to the band it starts,
/// the upper bound itself to band 3; below the first bound or above the upper
/// bound there is no band.
std::optional<BandOffset> SelectLossBand(double fHz, const LossFit& fit);

/// The fit with its four band bounds rounded to whole hertz, halves to even:
/// the graph compares whole-hertz point frequencies against these.
LossFit WithWholeHertzBounds(const LossFit& fit);

/// Temperature factor CT(T) = ct2·T² − ct1·T + ct0 (ct1 enters with a minus sign).
double TemperatureFactor(const LossBand& band, double tC);

/// Core-loss density Pv in W/m³ for a frequency in Hz, a peak AC flux density in T
/// and a core temperature in °C.
double CoreLossDensity(const LossBand& band, double fHz, double bPeakT, double tC);

} // namespace kelmora::models
