#include "shell/widgets/value_box.h"

#include "shell/widgets/window_going.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>

namespace kelmora::widgets {

int valueBoxWidth(const QLineEdit* box, int characters) {
    // The text, the line edit's own margin of 2 pixels a side, its frame and
    // text margins, and a pixel for the cursor.
    const QMargins m = box->textMargins();
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    return box->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('0'))) + 2 * 2 +
           2 * frame + m.left() + m.right() + 1;
}

bool focusLossIgnored(Qt::FocusReason reason) {
    // A menu opened by mouse takes the focus as a popup, one opened by Alt
    // or its letter first gives it to the menu bar: neither is leaving the
    // box, which has the focus back when the menu closes.
    return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason ||
           reason == Qt::ActiveWindowFocusReason;
}

ValueBox::ValueBox(const QString& objectName, bool result, QWidget* parent) : QLineEdit(parent) {
    setObjectName(objectName);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textEdited, this, [this] { typed_ = true; });
    if (result)
        setLockedGrey(true);
    else
        setGrey(false);
}

void ValueBox::setProgramText(const QString& text) {
    programText_ = text;
    setText(text);
    typed_ = false;
}

void ValueBox::setLockedGrey(bool locked) {
    setReadOnly(locked);
    setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
    setGrey(locked);
}

void ValueBox::setGrey(bool grey) {
    QPalette p = palette();
    p.setColor(QPalette::Base, grey ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white));
    setPalette(p);
}

void ValueBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ValueBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (isGoing(this))
        return;
    if (!focusLossIgnored(event->reason()) && changedByUser())
        emit leftEdited();
}

void ValueBox::leaveIfChanged() {
    if (changedByUser() && isEnabled() && !isReadOnly())
        emit leftEdited();
}

void leaveChangedBoxes(QWidget* window) {
    QList<ValueBox*> boxes = window->findChildren<ValueBox*>();
    if (auto* focused = qobject_cast<ValueBox*>(QApplication::focusWidget());
        focused && boxes.removeOne(focused))
        boxes.prepend(focused);
    // Each handler rewrites the boxes it shows again, so a box is asked as
    // it stands when its turn comes.
    for (ValueBox* box : boxes)
        box->leaveIfChanged();
}

} // namespace kelmora::widgets
