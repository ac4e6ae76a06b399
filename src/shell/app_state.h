#pragma once
// The program-wide state of the shell, read and written by the shell and the
// tools. It lives for the whole run; appState() is the one instance.

#include <QString>
#include <QtGlobal>

namespace kelmora::shell {

struct AppState {
    /// The program folder (the executable's folder, current from start-up on); ends with "/".
    QString AppPath;
    /// Folder the open and save dialogs start in (no trailing "/").
    QString LastPath;
    /// Index 0..7 of the tool in front; its caption is the header of the entry file it saves.
    qint32 CurrentTool = 0;
    /// Tool 0 shows its user-defined-core window: File Save and File Print act on that window.
    bool UserDefALActive = false;
    /// Tool 1 shows its graph window: File Print prints the graph.
    bool TrafoGraphShown = false;
    /// Data-sheet folder, used as a prefix to a file name (so it ends with "/" when set).
    QString PdfDir;
    /// Name of the PDF opened last ("" at start).
    QString LastPdf;
    /// Path of the PDF reader from the settings file; kept, used by nothing.
    QString AcrobatExe;
};

/// The state in force.
AppState& appState();

/// Makes AppPath the current folder again. Called after every file dialog and
/// by any tool that changed the current folder.
void restoreCurrentFolder();

} // namespace kelmora::shell
