#pragma once
// The checks of a sine graph's entries (checkinput), in their order; the
// first that fails gives its message and nothing is drawn. The same checks
// stand between an entry file and the picture: a sine graph stored with
// numbers these refuse is a graph Draw could never have drawn.

#include "models/loss_band.h"

#include <QString>

#include <optional>

namespace kelmora::power_loss {

/// The three boxes of a sine graph, as typed.
struct SineEntries {
    QString frequencyKHz;
    QString acFluxMT;
    QString dcFluxMT;
};

/// The message of the first failed check, or nothing when the entries pass.
/// The frequency is compared exactly with the grade's fit range, so that
/// every accepted frequency has a loss band.
std::optional<QString> CheckSineEntries(const SineEntries& entries, const models::LossFit& fit);

/// The checks of the numbers a drawn sine graph keeps (frequency in kHz, AC
/// peak and DC flux density in mT): those of CheckSineEntries but for the two
/// that look for an empty box.
std::optional<QString> CheckSineValues(double fKHz, double acMT, double dcMT,
                                       const models::LossFit& fit);

} // namespace kelmora::power_loss
