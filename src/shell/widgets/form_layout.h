#pragma once
// The building blocks of the wizard windows and result sheets laid out in the
// program's font: named controls at their designed widths (in twips, a least
// width where a control may grow), frames with a grid inside, caption-box-unit
// rows, the bordered white value labels of the sheets and their red warnings.
// A window puts these into layouts, so every caption takes the room it needs.

#include <QMargins>
#include <QString>
#include <QStringList>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

class QWidget;

namespace kelmora::widgets {

/// Designed sizes are in twips; 15 twips make a pixel.
constexpr int px(int twips) {
    return twips / 15;
}

/// A control of type T below parent, under its object name.
template <typename T> T* make(QWidget* parent, const QString& name) {
    auto* w = new T(parent);
    w->setObjectName(name);
    return w;
}

/// A fixed caption without a name.
QLabel* caption(QWidget* parent, const QString& text);

/// The height of a compact row: a line of text in a box's frame.
int rowHeight(const QWidget* w);

/// A right-aligned text box of the designed width, one compact row high.
QLineEdit* box(QWidget* parent, const QString& name, int widthTwips = 660);

/// A list at least the designed width, as wide as its longest entry, one
/// compact row high; typed texts are never added to its entries (the
/// window's model keeps them).
QComboBox* combo(QWidget* parent, const QString& name, bool editable, int widthTwips = 1035);

/// A computed caption that breaks onto more lines where it needs to, at least
/// as wide as the widest of `lines` (the longest lines it can show), so that
/// it takes no more lines than the room the window keeps for it.
QLabel* wrapped(QWidget* parent, const QString& name, const QStringList& lines);

/// A frame (group box); a frame the window never names has an empty name.
QGroupBox* frame(QWidget* parent, const QString& name, const QString& title);

/// The grid inside a frame, its rows close together. A negative spacing
/// keeps the style's own.
QGridLayout* grid(QGroupBox* frame, const QMargins& margins = {5, 2, 5, 4}, int vertical = 2,
                  int horizontal = 4);

/// Caption, box and unit (when there is one) in row r of a frame's grid.
QLineEdit* boxRow(QGridLayout* g, int r, const QString& text, const QString& name,
                  const QString& unit = {});

/// A bordered white value label of a result sheet, right-aligned, at its
/// designed width.
QLabel* valueLabel(QWidget* parent, const QString& name, int widthTwips);

/// Caption, value label and unit in row r from column c of a grid; a unit
/// with a name is a label the sheet writes itself.
void valueRow(QGridLayout* g, int r, int c, const QString& text, const QString& name,
              const QString& unit, int widthTwips = 900, const QString& unitName = {});

/// A red warning of a result sheet; a wrapped one breaks onto more lines.
QLabel* warning(QWidget* parent, const QString& name, bool wordWrap);

/// Widens a list, where it needs to, to show each of `entries` whole beside
/// its scroll bar, so that the window's room is known before the list is filled.
void widenForEntries(QListWidget* list, const QStringList& entries);

/// Every control below root keeps its room while hidden, so that nothing moves
/// when the window shows a frame, a row or a blinking warning. The windows of
/// their own below it (a list's drop-down) are left as they are.
void keepRoomWhenHidden(QWidget* root);

} // namespace kelmora::widgets
