#pragma once
// mdiMain: the frame of the program. A strip of tool buttons and the Help
// button over an MDI area that holds one child window per tool, and the menus
// File, Tools and Help. It is the ShellHost of the tools: ShowTool,
// PlaceToolForm and OpenDatasheet go through it.

#include "shell/file_commands.h"
#include "shell/shell_host.h"
#include "shell/tool_registry.h"
#include "shell/volumes.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;

namespace kelmora::shell {

class ChildFrame;

/// When start-up builds the hidden windows of tools 1 to 7.
enum class StartUpLoads {
    /// In startUp(), hidden, in tool order, and then tool 0: ShowTool(0) as it stands.
    BeforeFirstPaint,
    /// Tool 0 in startUp(); tools 1 to 7 right after the main window's first
    /// paint, in tool order, and always before the program handles any input.
    AfterFirstPaint,
};

class MainWindow : public QMainWindow, public ShellHost {
public:
    /// volumes: the drives the data-sheet search looks at (the system's when nullptr).
    explicit MainWindow(const Volumes* volumes = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// The load step: takes the current folder as the program folder, loads
    /// the icon, reads the settings file, places the window and shows tool 0.
    /// Installs this window as the tools' host. With AfterFirstPaint the main
    /// window and tool 0 are shown first; the windows of tools 1 to 7 are
    /// built once the main window has been painted, or at the first input
    /// event or use of a tool window if that comes sooner.
    void startUp(StartUpLoads loads = StartUpLoads::BeforeFirstPaint);
    /// Builds the windows of tools 1 to 7 now if start-up left them for later.
    void finishStartUp();
    /// True while start-up has left the windows of tools 1 to 7 for later.
    bool startUpPending() const { return startUpPending_; }

    void showTool(int index) override;
    void placeToolForm(QWidget* window) override;
    ToolWindow* toolWindow(int index) override;
    ToolWindow* userDefinedCoreWindow() override;
    void openDatasheet(const QString& fileName) override;

    /// The size every child window is placed with: the designed 11832 x 6982
    /// twips, or more where a window built or placed so far needs more room.
    QSize toolArea() const { return toolArea_; }
    /// The main window's default size: the one that shows the tool area and
    /// the button strip whole, kept inside the screen's available area and
    /// never smaller than the designed 12035 x 8700 twips. The window takes
    /// it at start-up and again whenever the tool area grows, unless the user
    /// has resized, maximised or full-screened it since. Where the window
    /// system gives a size in steps of device pixels, the size it gave for
    /// the one asked for.
    QSize defaultSize() const { return defaultSize_; }

    FileCommands& fileCommands() { return fileCommands_; }
    QMdiArea* mdiArea() const { return mdi_; }
    /// The child window that holds a slot's window, nullptr before it exists.
    QMdiSubWindow* subWindow(ToolSlot slot) const { return windows_[static_cast<size_t>(slot)]; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    /// Gives the global thread pool its size back after the first paint (once).
    void restorePool();
    void buildButtons();
    void buildMenus();
    /// Places the strip's buttons for their captions in the program's font.
    void layOutStrip();
    /// The strip's first button in its keyboard order (`first`) or its last.
    QPushButton* stripEnd(bool first) const;
    /// Gives a child frame the way back to the strip by Tab and Shift+Tab.
    void tabBackToStrip(ChildFrame* frame);
    /// Makes the tool area at least `needed` and the main window as large
    /// as its default size for it.
    void growToolArea(QSize needed);
    /// Measures a child window and grows the tool area to hold it.
    void makeRoomFor(QMdiSubWindow* frame);
    void applyDefaultSize();
    /// Gives the child windows in sight at 0,0 the tool area's size.
    void fitShownWindowsToToolArea();
    /// The room the screen's available area leaves the window inside its frame.
    QSize roomOnScreen() const;
    ToolWindow* ensureWindow(ToolSlot slot);
    void updatePrintEnabled(QMdiSubWindow* active);
    /// A child window larger than the MDI area (on a screen too small for
    /// the main window's default size, or in a main window the user made
    /// smaller) scrolls so that the control taking the focus is in sight: Tab
    /// and the Enter chains reach the controls beyond the area's edge, and
    /// the chain's last Enter brings the Continue button back.
    void scrollToFocus(QWidget* focused);
    void showAbout();

    std::unique_ptr<Volumes> ownVolumes_;
    const Volumes& volumes_;
    QMdiArea* mdi_ = nullptr;
    QWidget* panMainMenu_ = nullptr;
    std::array<QPushButton*, 8> cmdMain_{};
    QPushButton* cmdHelp_ = nullptr;
    QAction* mnuFilePrint_ = nullptr;
    std::array<QMdiSubWindow*, kSlotCount> windows_{};
    QSize toolArea_;
    QSize defaultSize_;
    QSize askedSize_; ///< the size applyDefaultSize() last asked the window system for
    int stripWidth_ = 0;
    bool startUpPending_ = false;
    bool finishQueued_ = false;
    int poolThreads_ = 0; ///< the global thread pool's size, while start-up keeps it at one
    FileCommands fileCommands_;
};

} // namespace kelmora::shell
