#pragma once
// Message boxes on QMessageBox: the caption is the program title when the
// message's title is empty, the first button is the default one.

#include "common/platform/services.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace kelmora::platform {

/// The buttons of a box, in the order they are offered.
QMessageBox::StandardButtons standardButtons(Buttons buttons);
/// The first of them, which Enter presses.
QMessageBox::StandardButton defaultButton(Buttons buttons);
QMessageBox::Icon messageIcon(Icon icon);
/// The answer for the button that closed the box. A box closed without a
/// button of its own (Escape, the close box) gives Cancel where there is a
/// Cancel button, No where there is No, and otherwise the single button.
Answer answerFor(QMessageBox::StandardButton clicked, Buttons buttons);

/// The text as the box shows it: a carriage return, alone or before a line
/// feed, is a line break (the messages keep "\r" as they were written; a
/// plain-text label would not break the line at it).
QString displayedText(const QString& text);

/// The width a window needs to show `title` whole in its title bar, the
/// title set in `font` made bold as window managers set it.
int titleBarWidth(const QString& title, const QFont& font);

/// The box that shows `message`, as show() runs it (tests look at it unshown);
/// at least as wide as titleBarWidth() of its title, and no wider than it can
/// be on its screen: a line of the text wider than that is broken at its
/// blanks (see brokenToWidth()), the others stay whole.
std::unique_ptr<QMessageBox> messageBox(const Message& message, QWidget* parent);

class QtMessageService : public MessageService {
public:
    explicit QtMessageService(QWidget* parent = nullptr) : parent_(parent) {}
    void setParentWidget(QWidget* parent) { parent_ = parent; }
    Answer show(const Message& message) override;
    /// The box's parent: the active window, or the parent widget when no
    /// window of the program is active.
    QWidget* owner() const;

private:
    QPointer<QWidget> parent_;
};

} // namespace kelmora::platform
