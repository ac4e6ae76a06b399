#pragma once
// The two ways the power inductor tool hands its design on: "export graph"
// writes the workbook under a name the user chooses, File Print prints its
// "Graphs" page. Both need a current curve.

#include "tools/power_inductor/power_inductor_state.h"

#include <QString>

namespace kelmora::power_inductor {

/// The save dialog (starting in the catalogue's folder, proposing
/// defaultWorkbookName), the workbook under workbookPath of the chosen name,
/// then "Data export complete"; a failure to build the workbook shows its
/// description and number instead, one to write it (a folder, a named pipe, a
/// write-protected file) the save error of the entry files. A cancelled
/// dialog does nothing; an existing file of another name than the chosen one
/// is replaced only after the user says Yes to replaceQuestion.
void exportGraphs(const PowerInductorState& state);

/// The name the save dialog proposes for the workbook of `core` (the chosen
/// size, or "Userdefined"): the core's name with every character that is
/// not a letter, a digit or "-" made "_", as the data sheets are named
/// ("E13/7/4" gives "E13_7_4.xlsx"); the tool's name for no core.
QString defaultWorkbookName(const QString& core);
/// The file the workbook is written to for the name the user chose: the
/// workbook's format is ".xlsx", so a name ending in ".xls" (any case) gets
/// ".xlsx" in its place, one ending in ".xlsx" stays, any other gets ".xlsx"
/// added.
QString workbookPath(const QString& chosen);

/// BHprint: the "Graphs" page to the print service, with no workbook written.
void printGraphs(const PowerInductorState& state);

/// Title of the export's messages.
QString exportMessageTitle();
QString exportCompleteMessage();
/// "description (number)" of a failed export.
QString exportFailedMessage(const QString& description, int number);
/// The question before the export replaces `fileName`, a workbook of another
/// name than the one chosen (".xlsx" written for ".xls").
QString replaceQuestion(const QString& fileName);
QString nothingToExportMessage();
QString nothingToPrintMessage();

} // namespace kelmora::power_inductor
