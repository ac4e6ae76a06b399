#pragma once
// FwdResultWindow (FwdResult_form), the result sheet of the forward design:
// the fields of a FwdSheet on labels named as the sheet's fields, the winding
// panel with its output list, and the two red warnings, which blink with the
// shared 1-second blink timer while either holds a text. The sheet is placed
// like a tool window; its activation enables File > Print (the shell's rule
// for every window that is not an input window).

#include "common/form/blink_timer.h"
#include "common/form/form_state.h"
#include "tools/forward/forward_sheet.h"

#include <QWidget>

#include <map>
#include <memory>
#include <string>

namespace kelmora::shell {
class FormBinding;
}

namespace kelmora::forward {

class FwdResultWindow : public QWidget {
public:
    explicit FwdResultWindow(QWidget* parent = nullptr);
    ~FwdResultWindow() override;

    /// Shows a design as a new sheet: every field, the caption, both warnings
    /// visible, the panel on the primary, the timer running when a warning holds a text.
    void fill(const FwdSheet& sheet);
    /// FWDPrint: the sheet's contents as the report.
    void FWDPrint();
    /// Close: the sheet goes (with the main window's child window that holds it).
    void closeSheet();

    const FwdSheet& sheet() const { return sheet_; }
    form::FormState& state() { return state_; }
    form::BlinkTimer& blinkTimer() { return *timer_; }

private:
    void buildControls();
    void showPanel();
    /// A field's text as its label shows it, in the room of its column. The
    /// sheet and the print-out keep the text of its format.
    std::string inRoom(const std::string& field, const std::string& text) const;

    FwdSheet sheet_;
    /// The characters each value label holds, by name.
    std::map<std::string, std::size_t> rooms_;
    form::FormState state_;
    std::unique_ptr<form::BlinkTimer> timer_;
    std::unique_ptr<shell::FormBinding> binding_;
};

} // namespace kelmora::forward
