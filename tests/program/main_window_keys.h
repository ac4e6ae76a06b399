#pragma once
// The main window as a keyboard user meets it: keys go to the menu open or
// the control with the focus, the child window in front, the strip's buttons
// by their tool and walked by Tab.

#include "shell/main_window.h"

#include <QString>

class QMdiSubWindow;
class QPushButton;
class QWidget;

namespace kelmora::test {

/// The question File Print asks first.
QString printQuestion();
/// The child window on top of the tools' area.
QMdiSubWindow* frontFrame(const shell::MainWindow& m);
/// A key as the user presses it: to the menu open, else to the control that
/// has the keyboard, else to the main window.
void pressKey(shell::MainWindow& m, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
/// A control's name and class, for the messages of a failed check.
QString nameOf(const QWidget* w);
/// The strip's button of a tool.
QPushButton* stripButton(const shell::MainWindow& m, int tool);
/// Tab, or Shift+Tab, along the strip from the button with the focus to `to`.
void alongStrip(shell::MainWindow& m, const QWidget* to, bool next);

} // namespace kelmora::test
