#pragma once
// Layout helpers of the inductance factor windows: rows of caption, box and
// unit inside a frame, with the caption labels named so that the enabling
// rules can reach them.

#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace kelmora::inductance_factor {

/// Twips to pixels (15 twips per pixel).
inline int px(int twips) {
    return twips / 15;
}

struct RowLabels {
    QLabel* caption = nullptr;
    QLabel* unit = nullptr; ///< nullptr when the row has no unit
};

/// Adds caption | field | unit at (row, column group) of the grid; a column
/// group takes three grid columns.
RowLabels addRow(QGridLayout* grid, int row, int group, const QString& caption, QWidget* field,
                 const QString& unit = {});
/// The same from grid column `column` on.
RowLabels addRowAt(QGridLayout* grid, int row, int column, const QString& caption, QWidget* field,
                   const QString& unit = {});

} // namespace kelmora::inductance_factor
