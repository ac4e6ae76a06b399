#pragma once
// The two ways the power inductor tool hands its design on: "export graph"
// writes the workbook under a name the user chooses, File Print prints its
// "Graphs" page. Both need a current curve.

#include "tools/power_inductor/power_inductor_state.h"

#include <QString>

namespace kelmora::power_inductor {

/// The save dialog (starting in the catalogue's folder), the workbook under the
/// chosen name with ".xlsx" added when it lacks it, then "Data export
/// complete"; a failure shows its description and number instead. A cancelled
/// dialog does nothing.
void exportGraphs(const PowerInductorState& state);

/// BHprint: the "Graphs" page to the print service, with no workbook written.
void printGraphs(const PowerInductorState& state);

/// Title of the export's messages.
QString exportMessageTitle();
QString exportCompleteMessage();
/// "description (number)" of a failed export.
QString exportFailedMessage(const QString& description, int number);
QString nothingToExportMessage();
QString nothingToPrintMessage();

} // namespace kelmora::power_inductor
