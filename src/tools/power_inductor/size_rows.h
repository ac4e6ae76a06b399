#pragma once
// What the power inductor window reads of the catalogue for its lists: the
// sizes of a shape, the dimensions and grades of one size, the BHmath names.

#include "tools/power_inductor/gap_laws.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kelmora::power_inductor {

/// One size of a family table as the window takes it.
struct SizeRow {
    /// le, Ae, Amin and G as their boxes show them: to 0.01 mm or mm².
    std::array<QString, 4> texts;
    /// The same values read back from those texts, as the calculation takes them.
    CoreDimensions dims;
    QString grades;    ///< GradeList
    QString datasheet; ///< DatasheetFile
};

/// The `Size` of every row of a family table, in stored order.
QStringList readSizeNames(const QString& table);

/// The first row of `table` whose size is `size`; none when there is no such row.
/// Throws NumericError for a dimension that no box can hold: one whose step of
/// 0.01 no double reaches, or one beyond a 32-bit real.
std::optional<SizeRow> readSizeRow(const QString& table, const QString& size);

/// The `Material` of every `BHmath` row, in stored order.
QStringList readBHMaterialNames();

} // namespace kelmora::power_inductor
