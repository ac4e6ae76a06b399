#pragma once
// Event hooks of the tool windows' lists and combo boxes: Enter, leaving and
// getting the focus, and selections made by the program without the signals
// that a user's choice sends.

#include <QObject>
#include <functional>

class QComboBox;
class QListWidget;

namespace kelmora::widgets {

/// Calls `onEnter` for Enter in `target` and `onLeave` when it loses the focus
/// (not to a popup or a message box). Either may be empty. Neither runs on
/// a window being destroyed (window_going.h).
class KeyFocusFilter : public QObject {
public:
    KeyFocusFilter(QObject* target, std::function<void()> onEnter, std::function<void()> onLeave);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onEnter_;
    std::function<void()> onLeave_;
};

/// Calls `onFocus` when `target` receives the focus, but not on a window
/// being destroyed.
class FocusInFilter : public QObject {
public:
    FocusInFilter(QObject* target, std::function<void()> onFocus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onFocus_;
};

/// Selects row `row` of the list (-1: none) without emitting signals.
void selectRowQuietly(QListWidget* list, int row);
/// Selects entry `index` of the combo box without emitting signals.
void selectIndexQuietly(QComboBox* combo, int index);

} // namespace kelmora::widgets
