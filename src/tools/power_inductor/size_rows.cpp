/*
 * Reads the catalogue tables behind the window's lists. Each function opens its own record set
 * from the shared catalogue. The size and BHmath names come back in stored order. One size row
 * gives its four dimensions both as box texts and as the 32-bit values read back from those texts.
 */
#include "tools/power_inductor/size_rows.h"

#include "catalogue/catalogue.h"
#include "catalogue/records.h"
#include "tools/power_inductor/finite_values.h"
#include "tools/power_inductor/value_boxes.h"

namespace kelmora::power_inductor {

QStringList readSizeNames(const QString& table) {
    catalogue::RecordSet rows = catalogue::shared().openTable(table.toStdString());
    QStringList names;
    for (; !rows.eof(); rows.moveNext())
        names << rows.field("Size").toQString();
    return names;
}

std::optional<SizeRow> readSizeRow(const QString& table, const QString& size) {
    catalogue::RecordSet rows = catalogue::shared().openTable(table.toStdString());
    if (!rows.findFirst("Size", size.toStdString()))
        return std::nullopt;
    SizeRow row;
    const Box boxes[4] = {Box::Leff, Box::Aeff, Box::Amin, Box::Lleg};
    // The three arrays pair by index: the catalogue field, the box that reads it and the dimension
    // it fills.
    const int fields[4] = {2, 3, 4, 6};
    float* values[4] = {&row.dims.effLength, &row.dims.effArea, &row.dims.minArea,
                        &row.dims.legLength};
    for (std::size_t k = 0; k < 4; ++k) {
        // Reading the value back from its 0.01 text makes dims hold exactly what that shown text
        // gives.
        row.texts[k] = roundedText(rows.field(fields[k]).toReal(), 2);
        // A box holds its value as a 32-bit real, as a typed dimension is held.
        *values[k] = static_cast<float>(readBox(boxes[k], row.texts[k]).value);
        // Throws instead of passing on a dimension that no float can hold.
        requireFinite(*values[k]);
    }
    row.grades = rows.field(13).toQString();
    row.datasheet = rows.field(14).toQString();
    return row;
}

QStringList readBHMaterialNames() {
    catalogue::RecordSet rows = catalogue::shared().openTable(catalogue::kBHmath);
    QStringList names;
    for (; !rows.eof(); rows.moveNext())
        names << rows.field("Material").toQString();
    return names;
}

} // namespace kelmora::power_inductor
