#pragma once
// A button pressed as the user presses it, not by calling its slot: the mouse,
// the keyboard on the focused button, or Alt and the underlined letter of its
// caption while the keyboard is in its window. A test that calls the slot
// misses a connection that passes the wrong arguments or none at all.

#include <Qt>

class QAbstractButton;
class QWidget;

namespace kelmora::test {

enum class Press {
    Mouse,       ///< a click: a push button in its middle, a check box or option on its mark
    Enter,       ///< Enter with the focus on the button
    Accelerator, ///< Alt and the letter after the caption's "&"
    Space        ///< the space bar with the focus on the button
};

/// Presses `button` as `how` says and returns once it has clicked. For a key
/// its window is made the active one first. For the accelerator (`letter`,
/// where given, must be its caption's) the letter is typed
/// into `from` where given (a box of the same window, as after typing), else
/// into the control of the window that has the keyboard, else the window;
/// the button shows itself pressed and clicks a moment later (a Close button
/// may go with its window meanwhile), which this waits for. A button not on
/// screen or disabled, a caption without an accelerator, or a press after
/// which the button has not clicked exactly once (a click beside its mark, a
/// key it does not take), fails the test.
void pressButton(QAbstractButton* button, Press how, Qt::Key letter = Qt::Key_unknown,
                 QWidget* from = nullptr);

} // namespace kelmora::test
