#pragma once
// What the "Graphs" page of the power inductor tool holds, as the workbook
// export and the print-out both show it: the core block (A1:E13), the header
// row 15 and the points of the current and the stored curves.

#include "tools/power_inductor/power_inductor_state.h"

#include <QString>

#include <array>

namespace kelmora::power_inductor {

/// Rows of the core block and of the data: sheet row 15 + k holds point k.
inline constexpr int kBlockRows = 13;
inline constexpr int kHeaderRow = 15;
inline constexpr int kFirstDataRow = 16;
inline constexpr int kLastDataRow = kFirstDataRow + kLoopPoints - 1; ///< 1017
/// The curve columns carry points 1..248 (rows 16..263); point 249 is not exported.
inline constexpr int kExportedCurvePoints = kCurvePoints - 1;
/// The number format "#,##0" covers B16:Q1019.
inline constexpr int kLastFormattedRow = 1019;
inline constexpr const char* kDataNumberFormat = "#,##0";
/// Columns B..Q of the data: 16 columns, two per series.
inline constexpr int kDataColumns = 16;

struct GraphSheet {
    /// A1..A13: the titles of the rows (the workbook's own labels).
    std::array<QString, kBlockRows> labels;
    /// B1..B13 and D1..D13 as entered in the cells: a leading apostrophe makes
    /// the entry a text, a text that is a number is entered as the number.
    /// B1, D1 and D2..D13 stay empty when no curve is stored.
    std::array<QString, kBlockRows> current;
    std::array<QString, kBlockRows> stored;
    bool hasStored = false;
    /// Row 15, columns B..Q; "" where nothing is written.
    std::array<QString, kDataColumns> headers;
    GappedCurves curves;
    StoredCurve storedCurve;

    /// The value at sheet row `row` (16..1017) and data column `column` (0 = B .. 15 = Q);
    /// false where the cell stays empty.
    bool value(int row, int column, double& out) const;
};

/// The sheet of the window's present design. The state must hold a current curve.
GraphSheet graphSheet(const PowerInductorState& state);

/// A cell entry as the sheet shows it: a leading apostrophe is not shown.
QString shownEntry(const QString& entry);
/// The number an entry is taken as; false for a text (or an entry with an apostrophe).
bool entryNumber(const QString& entry, double& out);

/// The chart of tab n on the page: its title, axis titles, and the data
/// columns (0 = B) of its current X and Y; the stored series is the next two.
struct SheetChart {
    QString title;
    QString xTitle;
    QString yTitle;
    int xColumn = 0;
    int lastRow = kLastDataRow;
};
SheetChart sheetChart(int tab);

} // namespace kelmora::power_inductor
