#pragma once
// Room for the widest value a control of the flyback windows shows. The
// designed widths (in twips) were chosen for the values of a small design; a
// value of the tool's whole range in its format (four decimals of a voltage
// up to 999.9999, a count of five digits, an E-format resistance with its
// sign) needs more in the program's font, which differs between screens and
// scales. Each value control is therefore widened, where it must be, to
// hold the widest texts of its value whole and clear of its frame, measured
// in its own font when the window is built.

#include <QList>
#include <QStringList>

class QWidget;

namespace kelmora::flyback {

/// Widens `control` (a framed value label, a text box or an editable list)
/// so that each of `widest` shows whole inside it, 2 px clear of its lines;
/// a control whose designed width holds them keeps it.
void holdValues(QWidget* control, const QStringList& widest);

/// Gives every control of `column` the width of the widest of them, so that
/// a column of value boxes keeps one right edge.
void alignColumn(const QList<QWidget*>& column);


} // namespace kelmora::flyback
