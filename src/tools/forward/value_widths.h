#pragma once
// The room a value control needs for the widest texts its value can take:
// a box is as wide as its longest value in the program's font, at whatever
// scale the screen draws it, so no digit is ever cut off (a cut "146.4975"
// reads as "46.4975").

#include <QStringList>

class QWidget;

namespace kelmora::forward {

/// The width `control` (a bordered QLabel, a QLineEdit or an editable
/// QComboBox) needs to show each of `texts` whole in its own font, clear of
/// its frame by the room a text box keeps around its text.
int WidthForValues(const QWidget* control, const QStringList& texts);

/// Makes the controls one width, the widest any of them needs for `texts`
/// and never narrower than the widest they are now, so that a column of
/// boxes keeps its edges in line. Fixed-width controls stay fixed.
void FitValueColumn(const QList<QWidget*>& controls, const QStringList& texts);

} // namespace kelmora::forward
