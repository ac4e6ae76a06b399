#pragma once
// A window checked for a shown NaN or infinity: its boxes, labels, list and
// combo entries and the cells of its tables and grids.

#include <QString>
#include <QStringList>

class QWidget;

namespace kelmora::test {

/// "<control> shows <text>" for the first control of `window` (or the window
/// itself) that shows a NaN or an infinity, "" when none does. Controls named
/// in `passedOver` (or standing in one so named) show texts of an entry file as
/// stored and are not looked at.
QString NonFiniteShown(const QWidget& window, const QStringList& passedOver = {});

} // namespace kelmora::test
