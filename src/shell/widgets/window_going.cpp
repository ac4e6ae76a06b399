#include "shell/widgets/window_going.h"

#include <QObject>
#include <QVariant>

namespace kelmora::widgets {

namespace {

// The mark is a property of the window itself, so it goes with the window
// and no later object at the same address inherits it. (QWidget's destructor
// sends destroyed() before it deletes the children, so a list of marked
// windows kept by that signal would forget a window too soon.)
const char* const kGoing = "kelmoraWindowGoing";

// No window marked yet in this run: the common case costs no walk.
bool anyMarked = false;

} // namespace

void markGoing(QObject* window) {
    if (!window)
        return;
    anyMarked = true;
    window->setProperty(kGoing, true);
}

bool isGoing(const QObject* object) {
    if (!anyMarked)
        return false;
    for (const QObject* o = object; o; o = o->parent())
        if (o->property(kGoing).isValid())
            return true;
    return false;
}

} // namespace kelmora::widgets
