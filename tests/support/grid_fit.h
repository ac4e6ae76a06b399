#pragma once
// What a user sees of a result grid whose columns are too narrow: a cell or a
// heading wider than its column, and the texts the grid elides when it draws.

#include <QStringList>

class QTableView;

namespace kelmora::test {

/// One line per cell (every row of the model) or heading of `view` whose text
/// is wider than its column: QFontMetrics of the view's and the header's font,
/// with the margins the style sets around a cell's text (and the grid line
/// that closes the cell) and around a heading.
QStringList gridTextFaults(const QTableView* view);

/// The texts `view` draws elided ("…"), its cells and headings, with every
/// row and column scrolled into sight in turn. The view's scroll position is
/// restored.
QStringList elidedGridTexts(QTableView* view);

} // namespace kelmora::test
