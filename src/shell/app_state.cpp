/*
 * Holds the single AppState as a function-local static and makes AppPath current again.
 */
#include "shell/app_state.h"

#include <QDir>

namespace kelmora::shell {

AppState& appState() {
    static AppState state;
    return state;
}

void restoreCurrentFolder() {
    if (!appState().AppPath.isEmpty())
        QDir::setCurrent(appState().AppPath);
}

} // namespace kelmora::shell
