// The entry of the workbook module (libkelmora_workbook.so): the workbook
// writer linked with the workbook library, loaded by the program on demand.
#include "tools/power_inductor/workbook_module.h"
#include "common/codec/entry_file_error.h"
#include "tools/power_inductor/graph_workbook.h"

#include <exception>

using kelmora::power_inductor::WorkbookOutcome;

// The C-linkage entry the program looks up by name. Every exception from writeGraphWorkbook is
// caught here and reported in `outcome`, so nothing thrown leaves the module.
extern "C" __attribute__((visibility("default"))) void
kelmora_write_graph_workbook(const kelmora::power_inductor::GraphSheet& sheet, const QString& path,
                             WorkbookOutcome& outcome) {
    try {
        kelmora::power_inductor::writeGraphWorkbook(sheet, path);
        // An empty outcome means Written, with number 0 and no description.
        outcome = {};
    } catch (const kelmora::power_inductor::ExportError& error) {
        outcome = {WorkbookOutcome::Kind::ExportFailed, error.number(), error.description()};
    } catch (const kelmora::codec::EntryFileError&) {
        // Only the kind is passed on; writeThrough builds the save error again from it.
        outcome = {WorkbookOutcome::Kind::SaveFailed, 0, {}};
    } catch (const std::exception& error) {
        outcome = {WorkbookOutcome::Kind::Failed, 0, QString::fromUtf8(error.what())};
    } catch (...) {
        outcome = {WorkbookOutcome::Kind::Failed, 0, QStringLiteral("unknown failure")};
    }
}
