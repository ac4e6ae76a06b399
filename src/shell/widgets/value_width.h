#pragma once
// The room a value control needs for the widest texts its value can take. The
// designed widths were chosen for the values of a small design; a value of a
// tool's whole range in its format (four decimals of a voltage up to
// 999.9999, a count of five digits, an E-format value with its sign) needs
// more in the program's font, which differs between screens and scales. So a
// value control is widened where it must be, measured in its own font when
// its window is built, and no digit is ever cut off (a cut "146.4975" reads
// as "46.4975").

#include <QList>
#include <QStringList>

#include <cstddef>

class QWidget;

namespace kelmora::widgets {

/// The width `control` (a framed QLabel, a QLineEdit or an editable
/// QComboBox) needs to show each of `texts` whole in its own font, clear of
/// its lines by the room a text box keeps around its text. Another control:
/// its present width.
int widthForTexts(const QWidget* control, const QStringList& texts);

/// Widens `control` to widthForTexts() where its designed (least) width is
/// less; a control of fixed width stays fixed.
void holdTexts(QWidget* control, const QStringList& texts);

/// Gives every control of `column` the designed width of the widest of them,
/// so that a column of value boxes keeps one right edge.
void alignWidths(const QList<QWidget*>& column);

/// holdTexts() for each control of `column`, then alignWidths().
void fitValueColumn(const QList<QWidget*>& column, const QStringList& texts);

/// The lines a caption with numbers is sized for: `around` ("(max.=",
/// ", opt.=", ")") joined by each widest text a number of `room` characters
/// with `decimals` decimals shows, the fixed-point one ("888.888") and those
/// in E notation in that room (WidestENotation).
QStringList captionLines(const QStringList& around, std::size_t room, std::size_t decimals);

/// Lets `control` (a QLineEdit or an editable QComboBox) hold no more than
/// `characters` characters: the width of the entry-file field its text is
/// saved in, so that a file opens with the text the box showed and the design
/// made from it. A key, paste or drop that would make the text longer is
/// refused whole (the box keeps the text it had), never cut to the room left;
/// a paste that fits is taken as it is. A longer text the program sets
/// is cut to the field. Every text the box holds is acceptable input, so that
/// Enter and leaving the box signal as without the limit. Sets the box's
/// validator.
void keepFieldWidth(QWidget* control, int characters);

} // namespace kelmora::widgets
