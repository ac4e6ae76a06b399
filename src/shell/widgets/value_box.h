#pragma once
// A text box of the tool windows: right-aligned, white for input or locked and
// grey for results, acting on Enter and on losing the focus.

#include <QLineEdit>

namespace kelmora::widgets {

/// The grey of result boxes and locked inputs (&H00C0C0C0&).
inline constexpr unsigned kResultGrey = 0xC0C0C0;

class ValueBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ValueBox(const QString& objectName, bool result, QWidget* parent = nullptr);

    /// Writes a text as the program: the box counts as unchanged until the user edits it.
    void setProgramText(const QString& text);
    /// True when the user typed, pasted or deleted in the box since the
    /// program last wrote it, even back to the same text ("12" typed over
    /// the "12" shown is typed), or when the text differs from what the
    /// program wrote. Enter, leaving the box, Save and Print all go by it.
    bool changedByUser() const { return typed_ || text() != programText_; }
    /// Emits leftEdited() when the box was changed by the user and is open
    /// to typing: what leaving it does, for a box whose focus-out never came.
    void leaveIfChanged();

    /// Locked, grey and out of the tab order, or unlocked, white and in it.
    void setLockedGrey(bool locked);
    /// White or grey background without changing the lock.
    void setGrey(bool grey);

signals:
    /// Enter (key code 13) was pressed in the box.
    void enterPressed();
    /// The box lost the focus to another control of the window after the user
    /// changed it (changedByUser()). Leaving a box that still shows what the
    /// program wrote does nothing, so tabbing through boxes changes nothing.
    /// Never sent from a window being destroyed (window_going.h).
    void leftEdited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString programText_;
    bool typed_ = false;
};

/// Runs what leaving does for every value box of `window` that the user
/// changed and did not leave (leaveIfChanged()), the box with the focus
/// first: a typing that never saw its focus-out (File Save from the menu or
/// Ctrl+S leave the focus in the box) is checked before a command uses the
/// design, so that a file or print-out holds what the boxes show.
void leaveChangedBoxes(QWidget* window);

/// The width a box needs to show a value of `characters` digits whole in its
/// own font (the calculation boxes: L at N = 100000 has ten).
int valueBoxWidth(const QLineEdit* box, int characters = 10);

/// True for a focus change that a handler on leaving a box should ignore:
/// focus lost to a popup, to a menu (opened by key or by mouse) or to a
/// message box of the window.
bool focusLossIgnored(Qt::FocusReason reason);

} // namespace kelmora::widgets
