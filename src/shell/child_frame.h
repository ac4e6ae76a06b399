#pragma once
// The MDI frame around every child window of the main window. A frame is the
// window the user sees, so it follows the widget it holds: a widget that hides
// itself (a tool window switching to its other window) hides its frame, and a
// widget that closes and deletes itself (a graph window's "Close" button)
// takes its frame with it, as the frame's own close box does. When a frame
// goes out of sight the child window in front of the others is activated, as
// the user sees it in front.

#include <QMdiSubWindow>

namespace kelmora::shell {

class ChildFrame : public QMdiSubWindow {
public:
    enum class Kind {
        /// A tool window: title bar only; it is hidden and shown, never closed.
        Tool,
        /// A window a tool placed (graph window, result sheet): a close box,
        /// no minimise or maximise button; closing it deletes frame and window.
        Secondary
    };

    /// Puts `widget` into a new frame of `kind` inside `area`.
    ChildFrame(QMdiArea* area, QWidget* widget, Kind kind);
    ~ChildFrame() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void activateFront();

    Kind kind_;
    QWidget* held_;
};

} // namespace kelmora::shell
