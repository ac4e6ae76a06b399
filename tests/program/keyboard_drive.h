#pragma once
// The program driven by the keyboard alone, as a user without a mouse drives
// it: every key goes to the control that has the focus, and after each key
// the focus must stand in a control of the child window in front (the tool,
// or the secondary window it brought up), never nowhere, in the main
// window's strip or in a covered window.
#include "program_fixture.h"

#include <QString>
#include <Qt>

class QWidget;

namespace kelmora::test {

class KeyDrive {
public:
    explicit KeyDrive(ProgramFixture& f) : f_(f) {}

    /// Shows tool `tool` from the main window's strip by keys: the focus on
    /// button 0, Tab along the strip to the tool's button (the covered
    /// buttons of tools 2 and 3 included), Space, and Tab on out of the
    /// strip: the focus must come to `first`, the tool's first input.
    /// Returns the tool window, which is the window in front from then on.
    QWidget* showTool(int tool, const char* first);

    /// The window in front whose controls the focus must stay in.
    QWidget* front() const { return front_; }
    void setFront(QWidget* window) { front_ = window; }
    QWidget* focus() const;
    /// The object name of the control with the focus ("" for none).
    QString focusName() const;
    /// Fails the test unless the focus is in a control of the window in
    /// front and that window's child window is the active one.
    void checkFocusInFront() const;

    /// A key (with modifiers) to the control with the focus; the focus
    /// must then be in front.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// Alt and `letter`, the accelerator of a button of the window in front,
    /// which shows itself pressed and clicks a moment later: waited for.
    void accelerator(Qt::Key letter);
    /// A key that brings another child window to the front (a secondary
    /// window, or its tool once it closes): the window `window` must then be
    /// in front, with the focus in one of its controls.
    void keyInto(Qt::Key key, const char* window);
    /// The same for an accelerator.
    void acceleratorInto(Qt::Key letter, const char* window);
    /// A key that brings up a window of its own above the main window (a
    /// modeless entry window): it must be the active window, with the focus
    /// in one of its controls.
    void keyIntoWindow(Qt::Key key, const char* window);
    /// Tab, and the focus must be on `expected`; backTab likewise with Shift+Tab.
    void tab(const char* expected);
    void backTab(const char* expected);
    /// Tab past the window's last control: the focus must go to the main
    /// window's first button, with the window still in front.
    void tabOutToStrip();
    /// Tab until the focus is on `control`, at most once round the window.
    void tabTo(const char* control);
    /// Enter, and the focus must be on `expected`.
    void enter(const char* expected);
    /// Selects the focused box's text with Ctrl+A and types `text` over it.
    void typeOver(const QString& text);
    /// Picks `entry` of the focused list (a drop-down list or a list box)
    /// with Home and the arrow keys.
    void choose(const QString& entry);

    /// Ctrl+S, the file dialog answered with `path`; the file must be there.
    void save(const QString& path);
    /// Ctrl+O, the file dialog answered with `path`.
    void open(const QString& path);
    /// Ctrl+O of `path` with tool `tool`'s window already in front: Open
    /// leaves the focus on the tool's button of the strip, from which Tab
    /// along the strip comes back to `first`, the window's first control.
    void openToStrip(const QString& path, int tool, const char* first);
    /// Ctrl+P, its question answered Ok: one more print-out (a report or a
    /// drawing) must be kept.
    void print();

private:
    void sendKey(Qt::Key key, Qt::KeyboardModifiers modifiers);
    void cameToFront(const char* window);

    ProgramFixture& f_;
    QWidget* front_ = nullptr;
};

} // namespace kelmora::test
