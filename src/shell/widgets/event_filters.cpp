/*
 * Installs event filters that turn Enter, focus loss and focus gain on a control into callbacks;
 * each filter is a child of the control it watches. Also changes list and combo selections with
 * signals blocked. Each filter only passes events on when the watched window is being destroyed.
 */
#include "shell/widgets/event_filters.h"

#include "shell/widgets/value_box.h"
#include "shell/widgets/window_going.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>

namespace kelmora::widgets {

KeyFocusFilter::KeyFocusFilter(QObject* target, std::function<void()> onEnter,
                               std::function<void()> onLeave)
    : QObject(target), onEnter_(std::move(onEnter)), onLeave_(std::move(onLeave)) {
    target->installEventFilter(this);
}

bool KeyFocusFilter::eventFilter(QObject* watched, QEvent* event) {
    // A window being destroyed moves the focus among its controls as they go; events are only
    // passed on then, so no callback runs.
    if (isGoing(watched))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && onEnter_) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            onEnter_();
            // Enter is consumed here, so the watched control itself never receives it.
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && onLeave_) {
        // FocusOut is never consumed. onLeave runs only when the focus really leaves, not when a
        // popup, the menu bar or a change of active window takes it.
        if (!focusLossIgnored(static_cast<QFocusEvent*>(event)->reason()))
            onLeave_();
    }
    return QObject::eventFilter(watched, event);
}

FocusInFilter::FocusInFilter(QObject* target, std::function<void()> onFocus)
    : QObject(target), onFocus_(std::move(onFocus)) {
    target->installEventFilter(this);
}

bool FocusInFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && !isGoing(watched))
        onFocus_();
    return QObject::eventFilter(watched, event);
}

void selectRowQuietly(QListWidget* list, int row) {
    // The blocker lasts until the function returns, so no current-row or selection signal reaches
    // the list's handlers.
    const QSignalBlocker block(list);
    list->setCurrentRow(row);
    // For -1 the selection is cleared as well, so no row stays highlighted.
    if (row < 0)
        list->clearSelection();
}

void selectIndexQuietly(QComboBox* combo, int index) {
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(index);
}

} // namespace kelmora::widgets
