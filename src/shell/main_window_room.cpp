// The room the main window gives its child windows: the tool area, and the
// main window's default size that shows it.
#include "shell/main_window.h"

#include "shell/window_room.h"

#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>

#include <cmath>

namespace kelmora::shell {

namespace {

// Where a logical pixel is not a whole number of device pixels (a desktop
// scaled to 150 or 175 %), the window system sizes a window in steps of its
// own: Qt asks an X window manager for a size increment of one logical pixel
// in whole device pixels (2 at 150 %), and the manager cuts the size asked for
// down to the next step, which reads back as up to one logical pixel less.
// One pixel more than needed is asked for there, so that the cut size still
// holds the tool area and the designed size.
int windowSystemSlack(const QWidget* window) {
    const qreal ratio = window->devicePixelRatioF();
    return ratio == std::floor(ratio) ? 0 : 1;
}

// The window system's answer to the size `asked` for: the size itself, or
// one of its steps around it.
bool answers(QSize size, QSize asked, int slack) {
    return std::abs(size.width() - asked.width()) <= slack &&
           std::abs(size.height() - asked.height()) <= slack;
}

} // namespace

void MainWindow::makeRoomFor(QMdiSubWindow* frame) {
    growToolArea(neededFrameSize(frame));
}

void MainWindow::growToolArea(QSize needed) {
    const QSize area = toolArea_.expandedTo(needed);
    if (area == toolArea_)
        return;
    toolArea_ = area;
    applyDefaultSize();
}

void MainWindow::applyDefaultSize() {
    // A size the user chose stays; the window system's answer to the size
    // asked for is no choice of the user's, even before it has come.
    const int slack = windowSystemSlack(this);
    if (isMaximized() || isFullScreen() || isMinimized() ||
        (defaultSize_.isValid() && !answers(size(), askedSize_, slack)))
        return;
    const int border = 2 * mdi_->frameWidth();
    QSize wanted(std::max(toolArea_.width() + border, stripWidth_),
                 menuBar()->sizeHint().height() + panMainMenu_->height() + toolArea_.height() +
                     border);
    const QSize room = roomOnScreen();
    QSize fitted = defaultMainWindowSize(wanted, room);
    // On a screen too narrow (or too low) for the tool area the area scrolls
    // that way: room for its scroll bar, so that it need not scroll the other
    // way too.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, mdi_);
    if (fitted.width() < wanted.width())
        wanted.rheight() += bar;
    if (fitted.height() < wanted.height())
        wanted.rwidth() += bar;
    fitted = defaultMainWindowSize(wanted, room);
    defaultSize_ = (fitted + QSize(slack, slack)).boundedTo(room).expandedTo(fitted);
    askedSize_ = defaultSize_;
    resize(defaultSize_);
    // The MDI area at its new size now, not once the window system has
    // answered: a child window placed next must not get scroll bars for the
    // old size.
    if (QLayout* frame = layout())
        frame->activate();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The size the window system gave for the one asked for is the default.
    if (askedSize_.isValid() && answers(event->size(), askedSize_, windowSystemSlack(this)))
        defaultSize_ = event->size();
}

QSize MainWindow::roomOnScreen() const {
    const QScreen* shown = screen();
    if (!shown)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    QSize frame = frameGeometry().size() - size();
    // Before the window manager has framed the window: its title bar and a
    // border, as the style draws them on child windows.
    if (frame.isEmpty()) {
        const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight);
        constexpr int kBorder = 4;
        frame = QSize(2 * kBorder, title + 2 * kBorder);
    }
    return shown->availableGeometry().size() - frame;
}

} // namespace kelmora::shell
