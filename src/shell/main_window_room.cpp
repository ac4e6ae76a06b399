// The room the main window gives its child windows: the tool area, and the
// main window's default size that shows it.
#include "shell/main_window.h"

#include "shell/window_room.h"

#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

namespace kelmora::shell {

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
    // A size the user chose stays.
    if (isMaximized() || isFullScreen() || isMinimized() ||
        (defaultSize_.isValid() && size() != defaultSize_))
        return;
    const int border = 2 * mdi_->frameWidth();
    const QSize wanted(std::max(toolArea_.width() + border, stripWidth_),
                       menuBar()->sizeHint().height() + panMainMenu_->height() +
                           toolArea_.height() + border);
    defaultSize_ = defaultMainWindowSize(wanted, roomOnScreen());
    resize(defaultSize_);
    // The MDI area at its new size now, not once the window system has
    // answered: a child window placed next must not get scroll bars for the
    // old size.
    if (QLayout* frame = layout())
        frame->activate();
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
