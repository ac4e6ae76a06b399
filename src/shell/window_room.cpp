#include "shell/window_room.h"

#include "shell/app_info.h"

#include <QLayout>
#include <QMdiSubWindow>

namespace kelmora::shell {

QSize designedToolArea() {
    return {twips(11832), twips(6982)};
}

QSize designedMainWindow() {
    return {twips(12035), twips(8700)};
}

namespace {

// The controls of a window without a layout stand where the window put them.
QSize placedExtent(const QWidget* widget) {
    QRect extent;
    for (const QWidget* c : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow() && c->isVisibleTo(widget))
            extent |= c->geometry();
    if (extent.isEmpty())
        return {};
    return {extent.right() + 1 + std::max(0, extent.left()),
            extent.bottom() + 1 + std::max(0, extent.top())};
}

} // namespace

QSize neededContentSize(QWidget* widget) {
    widget->ensurePolished();
    QSize needed = widget->minimumSize();
    if (QLayout* layout = widget->layout()) {
        // Layouts keep the sizes of their nested layouts and of the frames
        // in them until they are next activated, which a hidden window's are
        // not: a list widened at load would still count with its old width.
        for (QLayout* nested : widget->findChildren<QLayout*>())
            nested->invalidate();
        for (QWidget* control : widget->findChildren<QWidget*>())
            control->updateGeometry();
        layout->invalidate();
        widget->updateGeometry();
        needed = needed.expandedTo(widget->minimumSizeHint());
    } else {
        needed = needed.expandedTo(placedExtent(widget));
    }
    return needed;
}

QSize neededFrameSize(QMdiSubWindow* frame) {
    frame->ensurePolished();
    QSize needed;
    if (QWidget* held = frame->widget())
        needed = neededContentSize(held).grownBy(frame->contentsMargins());
    needed = needed.expandedTo(frame->minimumSizeHint());
    return needed;
}

QSize defaultMainWindowSize(QSize wanted, QSize room) {
    return wanted.boundedTo(room).expandedTo(designedMainWindow());
}

} // namespace kelmora::shell
