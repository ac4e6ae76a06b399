#pragma once
// Forward_form, the window of tool 3 "Forward transformer design": the thin
// Qt view of the widget-free wizard (ForwardWizard). Its widgets carry the
// controls' object names and mirror the wizard's form state through the
// shared FormBinding; the result sheet is a FwdResultWindow it creates and
// refills whenever the wizard shows a design.

#include "shell/tool_window.h"
#include "tools/forward/forward_wizard.h"

#include <QPointer>

#include <memory>

namespace kelmora::shell {
class FormBinding;
}

namespace kelmora::forward {

class FwdResultWindow;

class ForwardWindow : public shell::ToolWindow {
public:
    explicit ForwardWindow(QWidget* parent = nullptr);
    ~ForwardWindow() override;

    /// The power grades and the wire diameters from the catalogue, step 1.
    void load() override;
    /// FWDload: reads and checks the file, changing nothing; the step it
    /// returns puts the design back and shows its sheet.
    shell::OpenedFile open(const QString& path) override;
    /// FWDSave: refuses before step 7 (after its message).
    void save(const QString& path) override;
    /// FWDPrint of the result sheet, which is created and filled first when none is open.
    void print() override;
    /// The input window disables File > Print while it is the active window.
    bool disablesFilePrint() const override { return true; }

    ForwardWizard& wizard() { return wizard_; }
    /// The result sheet, nullptr before a design was shown or after it was closed.
    FwdResultWindow* resultSheet() const { return sheet_; }

private:
    void buildControls();
    void fitValueBoxes();
    void showResultSheet();
    FwdResultWindow* ensureSheet();

    ForwardWizard wizard_;
    std::unique_ptr<shell::FormBinding> binding_;
    int frameObserver_ = -1;
    QPointer<FwdResultWindow> sheet_;
};

} // namespace kelmora::forward
