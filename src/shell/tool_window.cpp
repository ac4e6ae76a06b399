#include "shell/tool_window.h"

#include "shell/command_button_enter.h"
#include "shell/widgets/window_going.h"

#include "common/codec/entry_file_error.h"
#include "common/platform/services.h"

#include <QAbstractItemView>
#include <QEvent>

#include <exception>

namespace kelmora::shell {

ToolWindow::ToolWindow(QWidget* parent) : QWidget(parent) {
    CommandButtonEnter::install(this);
}

ToolWindow::~ToolWindow() {
    // The last moment before QWidget's destructor hides the window and
    // deletes its controls, moving the focus among them: a window destroyed
    // on its own, outside a frame or main window that marked it first.
    widgets::markGoing(this);
}

bool ToolWindow::event(QEvent* event) {
    // Each time the window shows, so that a grid a tool builds after its
    // constructor is covered too.
    if (event->type() == QEvent::Show)
        for (QAbstractItemView* view : findChildren<QAbstractItemView*>())
            view->setTabKeyNavigation(false);
    return QWidget::event(event);
}

OpenedFile checkedOpen(const std::function<OpenedFile()>& check) {
    try {
        return check();
    } catch (const codec::EntryFileError& e) {
        platform::showCritical(e.message(), e.title());
    } catch (const std::exception&) {
        platform::showCritical(codec::kCorruptEntryFileMessage, codec::kCorruptEntryFileTitle);
    }
    return {};
}

bool allowsFilePrint(const QWidget* window) {
    const auto* tool = dynamic_cast<const ToolWindow*>(window);
    return !(tool && tool->disablesFilePrint());
}

PlaceholderToolWindow::PlaceholderToolWindow(const QString& caption, QWidget* parent)
    : ToolWindow(parent) {
    setWindowTitle(caption);
    setObjectName(QStringLiteral("placeholder"));
}

} // namespace kelmora::shell
