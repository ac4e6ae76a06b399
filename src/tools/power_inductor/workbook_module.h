#pragma once
// The workbook writer as a module of its own. The workbook library (and the
// libraries it needs) take a few milliseconds to load, and only the export
// uses them, so the program does not link them: it loads the module the first
// time the user exports (writeGraphWorkbook in workbook_on_demand.cpp). The
// module and the program come from one build, so they share the GraphSheet
// and QString layouts.

#include "tools/power_inductor/graph_sheet.h"

#include <QString>

namespace kelmora::power_inductor {

/// What the module's entry reports: nothing thrown crosses the module's edge.
struct WorkbookOutcome {
    /// SaveFailed: the target could not be written (codec::EntryFileError).
    enum class Kind { Written, ExportFailed, SaveFailed, Failed };
    Kind kind = Kind::Written;
    int number = 0;      ///< ExportFailed: the ExportError's number
    QString description; ///< ExportFailed: its description; Failed: what() of the exception
};

/// The module's entry: writeGraphWorkbook(sheet, path), its outcome in `outcome`.
using WorkbookEntry = void (*)(const GraphSheet& sheet, const QString& path,
                               WorkbookOutcome& outcome);

/// The entry's name and the module's file name in the program folder.
inline constexpr const char* kWorkbookEntryName = "kelmora_write_graph_workbook";
inline constexpr const char* kWorkbookModuleFile = "libkelmora_workbook.so";

/// The entry of the module in `folder`, loaded once per folder and kept
/// loaded. Throws ExportError (the loader's description, number -1) when the
/// module is missing or has no entry.
WorkbookEntry loadWorkbookModule(const QString& folder);

/// Runs `entry` and turns its outcome back into what writeGraphWorkbook
/// throws: ExportError with the same description and number, the save error
/// of the entry files, or std::runtime_error for any other failure.
void writeThrough(WorkbookEntry entry, const GraphSheet& sheet, const QString& path);

} // namespace kelmora::power_inductor
