#pragma once
// Shows a TextGrid in a Qt table view: grid row 0 as the column headings,
// rows 1.. as the table's rows, each column's alignment on its cells. The
// model reads the grid it was given and never writes it; a window hands it
// each new grid whole, which resets the view once (no item per cell, so a
// grid of thousands of rows shows at once).

#include "common/grid/text_grid.h"

#include <QAbstractTableModel>

#include <memory>

namespace kelmora::grid {

class TextGridModel : public QAbstractTableModel {
public:
    explicit TextGridModel(QObject* parent = nullptr);

    /// Shows `grid` (nullptr: an empty table); the view resets.
    void setGrid(std::shared_ptr<const TextGrid> grid);
    const std::shared_ptr<const TextGrid>& grid() const { return grid_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const TextGrid> grid_;
};

/// The Qt alignment of a grid alignment.
Qt::Alignment qtAlignment(Alignment alignment);

} // namespace kelmora::grid
