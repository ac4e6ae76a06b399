#pragma once
// The contract between the shell and a tool window.
//
// Every tool is one window that lives for the whole run. The shell creates it
// (through the factory registered in ToolRegistry) the first time it needs it,
// puts it into a child window of the main window's MDI area, calls load() once
// and from then on only hides, places and shows it. The window's caption is
// its windowTitle(). The shell calls the entry-file and print operations only
// from the File menu:
//
//  - open(path): the user chose an entry file whose header names this tool.
//    Read the record and check all of it as typing would check it (the
//    boxes' range and sign checks, texts that are not numbers, a design that
//    would not be finite), changing nothing while you do. A file you refuse
//    gets the program's one refusal (checkedOpen() shows it) and an empty
//    OpenedFile back: the shell then leaves every window as it was, the tool
//    in front included. A file you accept comes back as the step that applies
//    it (restores the entries, recalculates where the tool does); the shell
//    brings your window to the front and then runs that step. Work the
//    state out in open() and only put it in place in the step: a step that
//    throws gets the same refusal from the shell, which puts back the
//    windows in front and the tool in front as they were, but not what the
//    step changed in your window.
//  - save(path): write your record to path, replacing whatever is there
//    (use QSaveFile so a failure leaves the old file). The header is
//    toolHeader() (or inductanceFactorHeader() for tool 0). To refuse (for
//    example a wizard before its last step) show your own message and return
//    without writing: the shell removes a file that it created for the save
//    and that is still empty. Throw (any std::exception) on a failure: the
//    shell shows "Error saving file ...".
//  - print(): ask nothing (File Print has asked already) and print your
//    report through the print service. The flyback and forward designs
//    print their result sheet, creating and filling it first if needed.
//  - printGraph(): tool 1 only: the graph window's print, called instead of
//    print() while AppState::TrafoGraphShown is set.
//
// Secondary windows (the user-defined-core window of tool 0 is created by the
// shell like a tool window, see ToolRegistry; graph windows and result sheets
// are created by their tool) are shown with PlaceToolForm() from shell_host.h.
// A tool reaches other windows only through that header and AppState.
//
// File > Print follows the active child window: whenever a child window is
// activated the shell enables Print exactly when allowsFilePrint() says so
// for the widget it holds. An input window that must not print (the flyback
// and forward wizards) answers true from disablesFilePrint(); its result
// sheet, a plain QWidget shown with PlaceToolForm(), enables Print again on
// its own activation without any code of its own.
//
// Enter on a focused command button (QPushButton) presses it in every tool
// window: ToolWindow does it for the whole window, and PlaceToolForm for any
// other window it shows (a graph window, a result sheet), so a tool writes
// nothing for it (shell/command_button_enter.h). A tool that filters Enter for its Enter chains
// keeps doing so; the chain's last step may move the focus to a button, where the next Enter
// presses it.

#include <QWidget>

#include <functional>

namespace kelmora::shell {

/// What a tool's open() hands back: the step that applies an accepted entry
/// file, or an empty function for a refused one.
using OpenedFile = std::function<void()>;

/// The read-and-check half of every tool's Open: runs `check`, which reads
/// the file and checks every value, and returns the apply step it yields.
/// When `check` throws, shows the program's one refusal of an entry file and
/// returns an empty OpenedFile: codec::EntryFileError with its own text and
/// title ("File not found" for a file that cannot be read), anything else
/// (a value its box would refuse, a numeric error in the check's design) as
/// "Wrong log file or file corrupted" with the title "error".
OpenedFile checkedOpen(const std::function<OpenedFile()>& check);

class ToolWindow : public QWidget {
public:
    explicit ToolWindow(QWidget* parent = nullptr);
    ~ToolWindow() override;

    /// The load step: defaults, lists from the catalogue. Runs once, right after creation.
    virtual void load() {}
    virtual OpenedFile open(const QString& path) = 0;
    virtual void save(const QString& path) = 0;
    virtual void print() = 0;
    /// Tool 1: print the graph window. Others never get this call.
    virtual void printGraph() {}
    /// True for an input window that disables File > Print while it is the
    /// active child window (the flyback and forward wizards).
    virtual bool disablesFilePrint() const { return false; }
    /// The room (without its frame) that the largest of the tool's secondary
    /// windows (a result sheet, a graph window) needs, as far as the tool
    /// can tell once loaded. The shell asks right after load() and makes
    /// the tool area that large, so that the main window's default size
    /// holds those windows too. Empty (the default): they are measured when
    /// they are placed, and the main window grows then if it must.
    virtual QSize secondaryWindowSize() const { return {}; }

protected:
    /// Tab leaves every result grid of the window for the next control, as
    /// Tab does everywhere else in it; the arrow keys move between the
    /// grid's cells. A table view keeps Tab for its cells otherwise, and the
    /// keyboard alone could never leave it.
    bool event(QEvent* event) override;
};

/// Whether File > Print is enabled while the child window holding `window`
/// is active: false only for a ToolWindow whose disablesFilePrint() is true;
/// every other window (a result sheet, a graph window) allows it.
bool allowsFilePrint(const QWidget* window);

/// The window of a tool that is not built yet: empty, with its caption; its
/// operations do nothing.
class PlaceholderToolWindow : public ToolWindow {
public:
    explicit PlaceholderToolWindow(const QString& caption, QWidget* parent = nullptr);
    OpenedFile open(const QString&) override { return {}; }
    void save(const QString&) override {}
    void print() override {}
};

} // namespace kelmora::shell
