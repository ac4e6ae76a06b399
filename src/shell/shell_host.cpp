/*
 * Forwards each free call to the host held in one global pointer.
 */
#include "shell/shell_host.h"

#include <QWidget>

namespace kelmora::shell {

namespace {
// Not owned; must be cleared before the host is destroyed.
ShellHost* gHost = nullptr;
}

void setShellHost(ShellHost* host) {
    gHost = host;
}

ShellHost* shellHost() {
    return gHost;
}

void ShowTool(int index) {
    if (gHost)
        gHost->showTool(index);
}

void PlaceToolForm(QWidget* window) {
    if (gHost)
        gHost->placeToolForm(window);
    else if (window)
        window->show();
}

void OpenDatasheet(const QString& fileName) {
    if (gHost)
        gHost->openDatasheet(fileName);
}

} // namespace kelmora::shell
