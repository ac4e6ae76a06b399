#include "shell/child_frame.h"

#include "shell/widgets/window_going.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QMdiArea>

namespace kelmora::shell {

ChildFrame::ChildFrame(QMdiArea* area, QWidget* widget, Kind kind) : kind_(kind), held_(widget) {
    setAttribute(Qt::WA_DeleteOnClose, kind == Kind::Secondary);
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (kind == Kind::Secondary)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // The frame takes its flags and its place in the area while it is empty:
    // each of those moves every widget inside it again, which for a tool
    // window of a few hundred controls costs more than building them.
    setWindowFlags(flags);
    area->addSubWindow(this);
    setWidget(widget);
    widget->installEventFilter(this);
}

ChildFrame::~ChildFrame() {
    // Before the frame and the window it holds lose their own parts: a
    // closed secondary window goes with its frame, and nothing inside may
    // act on either meanwhile.
    widgets::markGoing(this);
}

bool ChildFrame::eventFilter(QObject* watched, QEvent* event) {
    if (widgets::isGoing(this))
        return QMdiSubWindow::eventFilter(watched, event);
    // HideToParent: the widget was hidden on its own (hide(), close()), not
    // with its frame; an empty frame must not stay on screen.
    if (watched == held_ && event->type() == QEvent::HideToParent && !isHidden())
        hide();
    return QMdiSubWindow::eventFilter(watched, event);
}

void ChildFrame::childEvent(QChildEvent* event) {
    QMdiSubWindow::childEvent(event);
    if (event->type() == QEvent::ChildRemoved && event->child() == held_) {
        held_ = nullptr;
        // A window that deleted itself leaves nothing to show.
        if (kind_ == Kind::Secondary) {
            hide();
            deleteLater();
        }
    }
}

void ChildFrame::closeEvent(QCloseEvent* event) {
    if (kind_ == Kind::Tool)
        event->ignore();
    else
        QMdiSubWindow::closeEvent(event);
}

void ChildFrame::hideEvent(QHideEvent* event) {
    QMdiSubWindow::hideEvent(event);
    if (widgets::isGoing(this))
        return;
    // Only a frame hidden on its own: one going out of sight with the main
    // window leaves the activation where it is.
    if (isHidden())
        activateFront();
}

bool ChildFrame::focusNextPrevChild(bool next) {
    if (tabOut_ && focusAtEdge(next)) {
        tabOut_(next);
        return true;
    }
    return QMdiSubWindow::focusNextPrevChild(next);
}

bool ChildFrame::focusAtEdge(bool next) const {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !isAncestorOf(focused))
        return false;
    // No control Tab stops at between the focus and the frame, in the
    // order Tab takes the frame's controls from the frame on: a control the
    // focus reached by a click (a locked box) counts where it stands. A
    // control standing in for another (an editable list's edit for its
    // list) is passed over: the focus is on the one it stands for.
    const auto step = [next](QWidget* w) {
        return next ? w->nextInFocusChain() : w->previousInFocusChain();
    };
    for (QWidget* w = step(focused); w && w != this; w = step(w))
        if (isAncestorOf(w) && !w->focusProxy() && w->isEnabled() && w->isVisibleTo(this) &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            return false;
    return true;
}

void ChildFrame::activateFront() {
    QMdiArea* area = mdiArea();
    if (!area)
        return;
    const QList<QMdiSubWindow*> frames = area->subWindowList(QMdiArea::StackingOrder);
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        if (*it != this && !(*it)->isHidden()) {
            area->setActiveSubWindow(*it);
            return;
        }
    }
}

} // namespace kelmora::shell
