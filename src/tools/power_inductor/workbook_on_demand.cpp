// writeGraphWorkbook for the program: the workbook module loaded from the
// program folder the first time the user exports.
#include "common/codec/entry_file_error.h"
#include "tools/power_inductor/graph_workbook.h"
#include "tools/power_inductor/module_entry.h"
#include "tools/power_inductor/workbook_module.h"

#include <QCoreApplication>

#include <stdexcept>

namespace kelmora::power_inductor {

WorkbookEntry loadWorkbookModule(const QString& folder) {
    QString error;
    // The untyped symbol is cast to WorkbookEntry, whose signature kelmora_write_graph_workbook in
    // workbook_module.cpp matches; `error` holds the loader's description when no entry is found.
    const auto entry = reinterpret_cast<WorkbookEntry>(
        resolveModuleEntry(folder, kWorkbookModuleFile, kWorkbookEntryName, error));
    // A missing module or entry is reported as the same ExportError type the writer itself throws,
    // with number -1.
    if (!entry)
        throw ExportError(error, -1);
    return entry;
}

void writeThrough(WorkbookEntry entry, const GraphSheet& sheet, const QString& path) {
    WorkbookOutcome outcome;
    entry(sheet, path, outcome);
    // Each kind is turned back into the exception type the writer raised inside the module, so
    // callers catch the same types either way.
    switch (outcome.kind) {
    case WorkbookOutcome::Kind::Written:
        return;
    case WorkbookOutcome::Kind::ExportFailed:
        throw ExportError(outcome.description, outcome.number);
    case WorkbookOutcome::Kind::SaveFailed:
        throw codec::EntryFileError::saveFailed();
    case WorkbookOutcome::Kind::Failed:
        throw std::runtime_error(outcome.description.toStdString());
    }
}

void writeGraphWorkbook(const GraphSheet& sheet, const QString& path) {
    // The module is looked for in the folder of the running executable.
    writeThrough(loadWorkbookModule(QCoreApplication::applicationDirPath()), sheet, path);
}

} // namespace kelmora::power_inductor
