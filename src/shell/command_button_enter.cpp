#include "shell/command_button_enter.h"

#include "shell/widgets/window_going.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace kelmora::shell {

namespace {
const char* const kInstalled = "kelmoraCommandButtonEnter";
}

void CommandButtonEnter::install(QWidget* window) {
    if (!window || window->property(kInstalled).toBool())
        return;
    window->setProperty(kInstalled, true);
    window->installEventFilter(new CommandButtonEnter(window));
}

bool CommandButtonEnter::eventFilter(QObject* watched, QEvent* event) {
    // A key that the focused widget leaves unhandled travels up to its
    // parents, so the window sees Enter only after the button ignored it.
    if (event->type() != QEvent::KeyPress || widgets::isGoing(watched))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    auto* window = qobject_cast<QWidget*>(watched);
    if (!button || !window || !window->isAncestorOf(button) || !button->isEnabled() ||
        !button->isVisible())
        return false;
    button->click();
    return true;
}

} // namespace kelmora::shell
