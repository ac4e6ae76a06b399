#pragma once
// The calls a tool makes into the main window. The main window installs
// itself as the host at start-up; without a host (a tool's own tests) the
// calls do nothing, or, for PlaceToolForm, show the window on its own.

#include <QString>

class QWidget;

namespace kelmora::shell {

class ToolWindow;

class ShellHost {
public:
    virtual ~ShellHost() = default;
    /// Hides tools 1..7, places the window of tool index in front, makes it current.
    virtual void showTool(int index) = 0;
    /// Puts window (any child window: a tool window, a graph window, a result
    /// sheet) at 0,0 with the size of the tool area (11832 x 6982 twips, or
    /// more where this or another child window needs more room, so that it
    /// covers the windows beneath it) and shows it in front. A window
    /// the MDI area does not hold yet becomes a closable child window (a close
    /// box, no minimise or maximise button); the window closing itself, with
    /// WA_DeleteOnClose, removes it whole, and hiding itself hides it whole.
    virtual void placeToolForm(QWidget* window) = 0;
    /// The window of tool index (0..7), created and loaded on first use.
    virtual ToolWindow* toolWindow(int index) = 0;
    /// Tool 0's user-defined-core window, created and loaded on first use.
    virtual ToolWindow* userDefinedCoreWindow() = 0;
    /// Opens a data sheet (a bare "*.pdf" file name) or "Help.pdf".
    virtual void openDatasheet(const QString& fileName) = 0;
};

/// Installs the host (nullptr removes it); the caller keeps ownership.
void setShellHost(ShellHost* host);
ShellHost* shellHost();

void ShowTool(int index);
void PlaceToolForm(QWidget* window);
void OpenDatasheet(const QString& fileName);

} // namespace kelmora::shell
