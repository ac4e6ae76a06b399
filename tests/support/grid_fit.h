#pragma once
// What a user sees of a grid whose columns are too narrow: the texts the grid
// elides when it draws them.

#include <QStringList>

class QTableView;

namespace kelmora::test {

/// The texts `view` draws elided (with "\u2026"), its cells and headings,
/// with every row and column scrolled into sight in turn. The view's scroll
/// position is restored.
QStringList elidedGridTexts(QTableView* view);

} // namespace kelmora::test
