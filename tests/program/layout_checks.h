#pragma once
// What a user sees first when a window is laid out badly, as checks over the
// visible controls of a window: a caption wider than the control that shows it,
// a value longer than its box, controls covering each other, a control on the
// border or title of its frame or beyond the window's edge, a grid column
// narrower than its heading or a cell, a grid wider or narrower than its
// columns.

#include <QList>
#include <QStringList>

class QWidget;

namespace kelmora::test {

/// One line per fault found among the controls `window` shows, naming the
/// control, its text and the widths. The controls in `exempt` (and theirs)
/// are left out: a control that is there only to hold the focus, out of sight
/// under a frame.
QStringList layoutFaults(const QWidget* window, const QList<const QWidget*>& exempt = {});

/// The grid faults of the grids over a model (QTableView, not QTableWidget,
/// which layoutFaults() checks): a heading, row heading or cell wider than
/// its column, a grid wider or narrower than its columns.
QStringList gridFaults(const QWidget* window, const QList<const QWidget*>& exempt = {});

/// The caption faults alone (texts wider than their controls).
QStringList captionFaults(const QWidget* window, const QList<const QWidget*>& exempt = {});

} // namespace kelmora::test
