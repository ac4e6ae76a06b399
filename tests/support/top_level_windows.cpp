#include "top_level_windows.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace kelmora::test {

void DeleteTopLevelWindows(const QWidget* keep) {
    // Guarded pointers: deleting one window may delete another (a window that
    // owns a second one closes it when it goes).
    QList<QPointer<QWidget>> windows;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != keep && !top->parentWidget())
            windows << top;
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
}

} // namespace kelmora::test
