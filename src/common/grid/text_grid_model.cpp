/*
 * Adapts a shared, read-only TextGrid to Qt's table model: grid row 0 supplies the horizontal
 * headings, and model row r reads grid row r + 1. data and headerData turn the grid's UTF-8 texts
 * into QStrings on each request and map each column's alignment through qtAlignment. setGrid swaps
 * the whole grid inside a model reset, so views ask again for counts and contents.
 */
#include "common/grid/text_grid_model.h"

#include <algorithm>

namespace kelmora::grid {

TextGridModel::TextGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void TextGridModel::setGrid(std::shared_ptr<const TextGrid> grid) {
    // The reset brackets the swap so that no view reads old indexes against the new grid.
    beginResetModel();
    grid_ = std::move(grid);
    endResetModel();
}

int TextGridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !grid_)
        return 0;
    // A grid holding only headings gives 0 rows, and a grid of 0 rows also gives 0 rather than -1.
    return std::max(0, grid_->rows() - 1);
}

int TextGridModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !grid_)
        return 0;
    return grid_->columns();
}

QVariant TextGridModel::data(const QModelIndex& index, int role) const {
    if (!grid_ || !index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(grid_->text(index.row() + 1, index.column()));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(qtAlignment(grid_->alignment(index.column())));
    return {};
}

QVariant TextGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers, and any header without a grid, get the base class's answer.
    if (!grid_ || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(grid_->text(0, section));
    // A heading takes the same alignment as the cells of its column.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(qtAlignment(grid_->alignment(section)));
    return {};
}

Qt::Alignment qtAlignment(Alignment alignment) {
    switch (alignment) {
    case Alignment::LeftTop:
        return Qt::AlignLeft | Qt::AlignTop;
    case Alignment::LeftCenter:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Alignment::LeftBottom:
        return Qt::AlignLeft | Qt::AlignBottom;
    case Alignment::CenterTop:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Alignment::CenterCenter:
        return Qt::AlignCenter;
    case Alignment::CenterBottom:
        return Qt::AlignHCenter | Qt::AlignBottom;
    case Alignment::RightTop:
        return Qt::AlignRight | Qt::AlignTop;
    case Alignment::RightCenter:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::RightBottom:
        return Qt::AlignRight | Qt::AlignBottom;
    // General, like any value not listed, ends as left and vertically centred.
    case Alignment::General:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace kelmora::grid
