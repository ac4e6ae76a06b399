#include "shell/widgets/window_going.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace kelmora::widgets {

namespace {

// The windows being destroyed now: a handful at most, and only while their
// destructors run. A guarded pointer lets go of its window in QObject's own
// destructor, once the children are gone, so no later object at the same
// address is taken for it. (QWidget's destructor sends destroyed() before
// it deletes the children: a list kept by that signal would forget the
// window too soon.) Only the GUI thread, where windows live and go, uses it.
QList<QPointer<QObject>>& going() {
    static QList<QPointer<QObject>> windows;
    return windows;
}

} // namespace

void markGoing(QObject* window) {
    if (!window)
        return;
    QList<QPointer<QObject>>& windows = going();
    windows.removeIf([](const QPointer<QObject>& w) { return w.isNull(); });
    windows.append(window);
}

bool isGoing(const QObject* object) {
    QList<QPointer<QObject>>& windows = going();
    windows.removeIf([](const QPointer<QObject>& w) { return w.isNull(); });
    for (const QObject* o = object; o && !windows.isEmpty(); o = o->parent())
        for (const QPointer<QObject>& w : windows)
            if (w.data() == o)
                return true;
    return false;
}

} // namespace kelmora::widgets
