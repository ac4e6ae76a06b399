#pragma once
// Flyback_form: the window of tool 2, "Flyback transformer design". A thin
// view over FlybackWizard: it lays out the seven frames and their controls
// at their designed places, binds them to the wizard's state by object name,
// and owns the result sheet, which it fills again from the design every time
// step 7 or Open shows it.

#include "shell/form_binding.h"
#include "shell/tool_window.h"
#include "tools/flyback/flyback_result_window.h"
#include "tools/flyback/flyback_wizard.h"

#include <QPointer>

#include <memory>

namespace kelmora::flyback {

class FlybackWindow : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit FlybackWindow(QWidget* parent = nullptr);
    ~FlybackWindow() override;

    /// The load step: grades and wires from the catalogue.
    void load() override;
    /// Reads the record and checks all of it as typing would (FBRefusal): a
    /// refused one gets the one refusal of an entry file and changes nothing;
    /// a taken one comes back as its apply step, FBLoad.
    shell::OpenedFile open(const QString& path) override;
    /// FBSave: refused before the last step.
    void save(const QString& path) override;
    /// Prints the result sheet; without one, the design of the last step when
    /// there is one (the sheet is made for it), else a message.
    void print() override;
    bool disablesFilePrint() const override { return true; }

    FlybackWizard& wizard() { return wizard_; }
    /// The result sheet while it is open.
    FlybackResultWindow* resultSheet() const { return sheet_; }

private:
    void buildControls();
    void holdWidestValues();
    void showResultSheet();

    FlybackWizard wizard_;
    std::unique_ptr<shell::FormBinding> binding_;
    QPointer<FlybackResultWindow> sheet_;
};

} // namespace kelmora::flyback
