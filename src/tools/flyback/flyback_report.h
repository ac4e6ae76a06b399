#pragma once
// The print-out of the flyback result sheet: what the sheet shows, as one
// text report (heading, user input, core parameters, winding table, height
// verdict, transformer parameters). It computes nothing but the height verdict.

#include "common/form/form_state.h"
#include "common/report/report.h"

#include <QDateTime>

#include <array>
#include <string>

namespace kelmora::flyback {

/// Rows: 0 primary, 1 secondary main, 2 internal supply, 3..5 auxiliary
/// outputs. Columns: 0 voltage, 1 turns, 2 layers, 3 optimum, 4 maximum,
/// 5 selected diameter (foil thickness), 6 strands ("foil"), 7 height.
using WindingTable = std::array<std::array<std::string, 8>, 6>;

/// Whether the used height is too large, compared as the two texts show it
/// (their leading numbers): the sheet and the print-out give the same verdict.
bool HeightTooLarge(const std::string& availableText, const std::string& usedText);

/// The report of a sheet: `sheet` holds the sheet's labels by name
/// (Vi_label, ...), `table` its winding table; wireConfig is 1 "Simple" or
/// 2 "Split / sandwiched" (its layers print as "2*" and the count).
report::Report BuildFlybackReport(const form::FormState& sheet, const WindingTable& table,
                                  const std::string& caption, int wireConfig,
                                  const QDateTime& when);

} // namespace kelmora::flyback
