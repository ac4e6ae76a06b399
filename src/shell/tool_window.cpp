#include "shell/tool_window.h"

namespace kelmora::shell {

ToolWindow::~ToolWindow() = default;

PlaceholderToolWindow::PlaceholderToolWindow(const QString& caption, QWidget* parent)
    : ToolWindow(parent) {
    setWindowTitle(caption);
    setObjectName(QStringLiteral("placeholder"));
}

} // namespace kelmora::shell
