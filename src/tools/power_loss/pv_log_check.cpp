/*
 * Holds every one of the six slots to its wave flag and wave label. For the counted slots it also
 * requires a label that matches the flag, a grade the list knows, and the sine or custom checks
 * with that grade's fit. Any failure throws through refuse, so a record passes whole or not at
 * all.
 */
#include "tools/power_loss/pv_log_check.h"

#include "common/codec/entry_file_error.h"
#include "tools/power_loss/loss_curves.h"
#include "tools/power_loss/pv_log_refusal.h"
#include "tools/power_loss/sine_check.h"

#include <cmath>

namespace kelmora::power_loss {

namespace {

// A flag of 0 is a sine wave, and any flag other than 0 or -1 is refused.
constexpr std::int16_t kCustomFlag = -1;

// The mean of a wave lies between its lowest and its highest point, and no
// point lies above the limit; the margin covers the rounding of the sums
// that give the mean.
constexpr double kMeanRounding = 1e-9;

// The band is looked up in Hz: a graph at 100 kHz asks for 100000.
void checkSine(const LossGraph& g, const models::LossFit& fit) {
    if (CheckSineValues(g.freqKHz, g.acFlux, g.dcFlux, fit))
        refuse();
    if (!models::SelectLossBand(1000 * g.freqKHz, fit))
        refuse();
}

// For a custom graph dcFlux holds the mean. A mean of 0 passes; otherwise its magnitude must reach
// kMeanFloorMT and it may not exceed the limit. For a 0.4 T limit that is 400 mT, plus a margin of
// 4e-7.
void checkCustom(const LossGraph& g, const models::LossFit& fit) {
    const double m = g.dcFlux;
    if (m != 0 && std::abs(m) < kMeanFloorMT)
        refuse();
    const double limit = 1000 * fit.bsatLimitT;
    if (m > limit + std::abs(limit) * kMeanRounding)
        refuse();
}

} // namespace

void CheckPVLogGraphs(const LossGraphSet& set, const GradeFitOfLabel& fitOf) {
    // The count may lie from 0 to kGraphsPerPicture, which is tighter than the six slots the
    // decoder allows.
    if (set.graphCount < 0 || set.graphCount > kGraphsPerPicture)
        refuse();
    for (int i = 0; i < kGraphSlots; ++i) {
        const LossGraph& g = set.graphs[static_cast<std::size_t>(i)];
        const bool custom = g.isCustom == kCustomFlag;
        if (!custom && g.isCustom != 0)
            refuse();
        const QString wave = ShownLabel(g.waveLabel);
        if (!wave.isEmpty() && wave != kSineWaveLabel && wave != kCustomWaveLabel)
            refuse();
        // Slots past the count are held only to the flag and label checks above.
        if (i >= set.graphCount)
            continue;
        if (wave != (custom ? kCustomWaveLabel : kSineWaveLabel))
            refuse();
        const std::optional<models::LossFit> fit = fitOf(g.gradeLabel);
        if (!fit)
            refuse();
        if (custom)
            checkCustom(g, *fit);
        else
            checkSine(g, *fit);
    }
}

} // namespace kelmora::power_loss
