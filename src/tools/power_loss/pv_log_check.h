#pragma once
// What an opened entry file may put on the picture: only graphs that Draw
// could have drawn. The record holds the graphs, not the boxes, so each
// counted graph is held against the checks its Draw ran: a listed power
// grade, for a sine the frequency and flux checks with that grade's limits,
// for a custom wave a mean its points could have had.

#include "models/loss_band.h"
#include "tools/power_loss/loss_graph_set.h"

#include <QString>

#include <functional>
#include <optional>

namespace kelmora::power_loss {

/// The loss fit of the grade that the window's list offers under a graph's
/// grade label, or nothing when the label names no grade of the list.
using GradeFitOfLabel = std::function<std::optional<models::LossFit>(const QString& gradeLabel)>;

/// Checks decoded graphs before anything is shown; throws
/// codec::EntryFileError::corrupted() for:
///  - more graphs than a picture holds (five);
///  - in any slot, a wave flag other than 0 and −1, or a wave label other
///    than "sin. wave", "custom wave" or none;
///  - in a counted slot, a wave label that does not match the flag, a grade
///    not in the list, a sine graph that the sine checks refuse or that has
///    no loss band, a custom mean that is not 0 and below the floor of the
///    mean in magnitude, or above the grade's flux density limit.
/// The fields a custom graph does not write, and everything in the slots
/// beyond the count but the wave flag and label, are kept as they are.
void CheckPVLogGraphs(const LossGraphSet& set, const GradeFitOfLabel& fitOf);

} // namespace kelmora::power_loss
