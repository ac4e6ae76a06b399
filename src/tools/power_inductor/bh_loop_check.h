#pragma once
// What a `BHmath` row must give for the gapped-core curves to mean anything:
// a loop whose branches rise strictly over the whole table, whose three model
// branches meet without a jump in B or in its slope (a kink there is a step in
// the permeability and AL curves), whose power terms stay defined, and whose tip
// stays below the grade's saturation; and, across the three temperatures of a
// grade, a coercive field and a remanence that fall as the core warms.

#include "tools/power_inductor/bh_model.h"

#include <string>
#include <vector>

namespace kelmora::power_inductor {

/// The largest step of B (T) allowed where two model branches meet.
inline constexpr double kJunctionTolerance = 1e-6;

/// The largest step of dB/dH allowed where two model branches meet, relative to
/// the steeper side.
inline constexpr double kSlopeTolerance = 0.01;

/// What the loop check reads off one row's table.
struct LoopFigures {
    double coercive = 0;  ///< field where the ascending branch crosses B = 0, A/m
    double remanence = 0; ///< descending branch at H = 0, T
    double tip = 0;       ///< ascending branch at 250 A/m, T
};

LoopFigures loopFigures(const BHTable& table);

/// The faults of one row, each a sentence naming the row; empty when it
/// passes. `saturation` is the grade's saturation flux density at the row's
/// temperature in T.
std::vector<std::string> checkBHLoop(const BHRow& row, double saturation);

/// The faults of one grade's rows at 25, 100 and 140 °C, in that order:
/// coercive field and remanence must fall from each temperature to the next.
std::vector<std::string> checkTemperatureOrder(const std::string& grade, const LoopFigures& at25,
                                               const LoopFigures& at100, const LoopFigures& at140);

} // namespace kelmora::power_inductor
