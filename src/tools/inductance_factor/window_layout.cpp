/*
 * Places caption, field and an optional unit label in one grid row and returns the labels it
 * created, so callers can enable or disable them.
 */
#include "tools/inductance_factor/window_layout.h"

#include <QGridLayout>
#include <QLabel>

namespace kelmora::inductance_factor {

RowLabels addRow(QGridLayout* grid, int row, int group, const QString& caption, QWidget* field,
                 const QString& unit) {
    // Each group spans three grid columns, so group 1 starts at column 3.
    return addRowAt(grid, row, group * 3, caption, field, unit);
}

RowLabels addRowAt(QGridLayout* grid, int row, int column, const QString& caption, QWidget* field,
                   const QString& unit) {
    RowLabels labels;
    labels.caption = new QLabel(caption);
    grid->addWidget(labels.caption, row, column);
    grid->addWidget(field, row, column + 1);
    if (!unit.isEmpty()) {
        labels.unit = new QLabel(unit);
        grid->addWidget(labels.unit, row, column + 2);
    }
    return labels;
}

} // namespace kelmora::inductance_factor
