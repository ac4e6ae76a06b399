// writeGraphWorkbook for the program: the workbook module loaded from the
// program folder the first time the user exports.
#include "tools/power_inductor/graph_workbook.h"
#include "tools/power_inductor/workbook_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <map>
#include <stdexcept>

namespace kelmora::power_inductor {

WorkbookEntry loadWorkbookModule(const QString& folder) {
    // A QLibrary leaves its library loaded when it goes: the entry stays
    // valid for the whole run.
    static std::map<QString, WorkbookEntry> loaded;
    const auto found = loaded.find(folder);
    if (found != loaded.end())
        return found->second;
    QLibrary module(QDir(folder).filePath(QString::fromLatin1(kWorkbookModuleFile)));
    if (!module.load())
        throw ExportError(module.errorString(), -1);
    const auto entry = reinterpret_cast<WorkbookEntry>(module.resolve(kWorkbookEntryName));
    if (!entry)
        throw ExportError(module.errorString(), -1);
    loaded.emplace(folder, entry);
    return entry;
}

void writeThrough(WorkbookEntry entry, const GraphSheet& sheet, const QString& path) {
    WorkbookOutcome outcome;
    entry(sheet, path, outcome);
    switch (outcome.kind) {
    case WorkbookOutcome::Kind::Written:
        return;
    case WorkbookOutcome::Kind::ExportFailed:
        throw ExportError(outcome.description, outcome.number);
    case WorkbookOutcome::Kind::Failed:
        throw std::runtime_error(outcome.description.toStdString());
    }
}

void writeGraphWorkbook(const GraphSheet& sheet, const QString& path) {
    writeThrough(loadWorkbookModule(QCoreApplication::applicationDirPath()), sheet, path);
}

} // namespace kelmora::power_inductor
