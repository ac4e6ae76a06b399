#pragma once
// Enter on a focused command button presses it, as Space does, in every
// window of the program. Qt presses a button on Enter only inside a dialog;
// the tool windows are child windows of the main window, so the key would
// otherwise do nothing there. ToolWindow installs this on itself, and the
// shell on every child window it places, so no tool writes code for it.

#include <QObject>

class QWidget;

namespace kelmora::shell {

class CommandButtonEnter : public QObject {
public:
    /// Watches `window`: an Enter that a focused QPushButton inside it leaves
    /// unhandled clicks that button. Owned by `window`; installing twice on
    /// one window adds nothing.
    static void install(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace kelmora::shell
