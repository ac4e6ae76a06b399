#pragma once
// The drop-down lists of a window that keeps the room of its hidden
// controls: a list's drop-down is a window of its own, whose hidden scroll
// arrows must not keep their room, or the drop-down shows one entry fewer
// than it holds and needs an arrow to reach the last.

class QWidget;

namespace kelmora::forward {

/// Lets the hidden parts of every drop-down list below `root` give up their
/// room again (after widgets::keepRoomWhenHidden(root)).
void ShowWholeDropDowns(QWidget* root);

} // namespace kelmora::forward
