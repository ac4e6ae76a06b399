#include "shell/tool_window.h"

namespace kelmora::shell {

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
