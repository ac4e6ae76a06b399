#pragma once
// A tool window's Open as File Open runs it once the header named the tool:
// the read-and-check step, then the apply step of an accepted file.
#include "shell/tool_window.h"

#include <QString>

namespace kelmora::test {

/// True when the window accepted the file (and applied it).
inline bool openEntryFile(shell::ToolWindow& window, const QString& path) {
    const shell::OpenedFile apply = window.open(path);
    if (!apply)
        return false;
    apply();
    return true;
}

} // namespace kelmora::test
