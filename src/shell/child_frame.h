#pragma once
// The MDI frame around every child window of the main window. A frame is the
// window the user sees, so it follows the widget it holds: a widget that hides
// itself (a tool window switching to its other window) hides its frame, and a
// widget that closes and deletes itself (a graph window's "Close" button)
// takes its frame with it, as the frame's own close box does. When a frame
// goes out of sight the child window in front of the others is activated, as
// the user sees it in front. Tab past the last control of the window, and
// Shift+Tab before its first, leave it for the controls outside the area.

#include <QMdiSubWindow>

#include <functional>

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

    /// Where Tab goes past the window's last control (`next`) or Shift+Tab
    /// before its first; without it the focus goes round inside the window.
    void setTabOut(std::function<void(bool next)> tabOut) { tabOut_ = std::move(tabOut); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void activateFront();
    /// True when the focus is in the window past its last control that Tab
    /// reaches (`next`), or before its first.
    bool focusAtEdge(bool next) const;

    Kind kind_;
    QWidget* held_;
    std::function<void(bool)> tabOut_;
};

} // namespace kelmora::shell
