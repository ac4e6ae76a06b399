#include "shell/tool_window.h"

#include "shell/command_button_enter.h"

namespace kelmora::shell {

ToolWindow::ToolWindow(QWidget* parent) : QWidget(parent) {
    CommandButtonEnter::install(this);
}

ToolWindow::~ToolWindow() = default;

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
