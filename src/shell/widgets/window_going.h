#pragma once
// Windows on their way out. By the time QWidget's destructor hides a window
// and deletes its controls, the window's own destructor has run, and each of
// those steps moves the keyboard focus and sends focus events: a handler
// hooked to a control would then act on a window whose own part is gone. A
// window marks itself going at the first line of its destructor, and every
// event filter and focus handler of the tool windows asks first.

class QObject;

namespace kelmora::widgets {

/// Marks `window`, and with it everything inside it, as being destroyed.
/// The mark lasts until the object is gone.
void markGoing(QObject* window);

/// True when `object` or any of its parents is marked as being destroyed.
/// Safe on a control whose window is being destroyed: the parents' QObject
/// parts live until their children are gone.
bool isGoing(const QObject* object);

} // namespace kelmora::widgets
