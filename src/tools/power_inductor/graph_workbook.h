#pragma once
// The workbook of the power inductor export, written in code with
// libxlsxwriter: the sheets "Graphs" (active) and "Graph data", the core block,
// the header row, the data rows with the number format "#,##0", and four
// native scatter charts of two series each on "Graphs".

#include "tools/power_inductor/graph_sheet.h"

#include <QString>

#include <stdexcept>

namespace kelmora::power_inductor {

/// A failed export: its description and number, as the export's message shows them.
class ExportError : public std::runtime_error {
public:
    ExportError(const QString& description, int number)
        : std::runtime_error(description.toStdString()), description_(description),
          number_(number) {}
    const QString& description() const { return description_; }
    int number() const { return number_; }

private:
    QString description_;
    int number_;
};

/// Writes the workbook to `path`. The workbook is built in a scratch folder and
/// takes its place through a temporary file beside `path` that is renamed
/// over it, so a failure leaves an earlier file at `path` as it was. Throws
/// ExportError when the workbook cannot be built, codec::EntryFileError
/// ("Error saving file ...") when the built workbook cannot be read back whole
/// or `path` cannot be written.
void writeGraphWorkbook(const GraphSheet& sheet, const QString& path);

/// The names of the two sheets.
inline constexpr const char* kGraphsSheet = "Graphs";
inline constexpr const char* kGraphDataSheet = "Graph data";

} // namespace kelmora::power_inductor
