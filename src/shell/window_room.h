#pragma once
// How much room the child windows of the main window need, and how large the
// main window is made to give it to them.
//
// Every child window (tool window, result sheet, graph window) is placed at
// 0,0 with one size, the tool area: the designed 11832 x 6982 twips, or more
// where a window's controls need more in the program's font. So a window
// placed later covers the ones beneath it whole, a result sheet its wizard
// included. The main window's default size is the one that shows the tool
// area without scrolling, kept inside the screen's available area.

#include <QSize>

class QMdiSubWindow;
class QWidget;

namespace kelmora::shell {

/// The designed size of every child window: 11832 x 6982 twips.
QSize designedToolArea();
/// The designed size of the main window: 12035 x 8700 twips.
QSize designedMainWindow();

/// The room `widget` needs to show all its controls whole, without its
/// frame: its layout's minimum size, or, for a window whose controls are
/// placed by hand, the extent of the controls it shows with as much margin
/// right and below as left and above; never less than its own minimum size.
/// Polishes the widget first, so that its style and font apply.
QSize neededContentSize(QWidget* widget);

/// The room a child window needs, its title bar and border included.
QSize neededFrameSize(QMdiSubWindow* frame);

/// The main window's default size (without the window manager's frame):
/// `wanted`, the size that shows the whole tool area and the button strip,
/// as far as `room` (the screen's available area less the frame) allows, and
/// never smaller than the designed size.
QSize defaultMainWindowSize(QSize wanted, QSize room);

} // namespace kelmora::shell
