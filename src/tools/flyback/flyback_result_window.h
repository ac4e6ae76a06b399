#pragma once
// FBResult_form: the result sheet of the flyback design, a thin view over
// FlybackSheet. A child window that can be closed; File > Print is enabled
// while it is the active window (it is no input window).

#include "shell/form_binding.h"
#include "tools/flyback/flyback_sheet.h"

#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>
#include <string>

namespace kelmora::flyback {

class FlybackWizard;

class FlybackResultWindow : public QWidget {
    Q_OBJECT
public:
    explicit FlybackResultWindow(QWidget* parent = nullptr);
    ~FlybackResultWindow() override;

    /// Fills the sheet from the wizard's design and takes its caption.
    void refill(const FlybackWizard& wizard);
    FlybackSheet& sheet() { return sheet_; }
    /// Makes room for the names of the grades the wizard offers.
    void holdGradeNames(const QStringList& grades);

private:
    void buildControls();
    void holdWidestValues(const QStringList& grades);
    /// Shows a value label's text in the room of its column.
    void showInRoom(const std::string& name);

    FlybackSheet sheet_;
    std::unique_ptr<shell::FormBinding> binding_;
    /// The characters each value label holds, by name.
    std::map<std::string, std::size_t> rooms_;
    int fitObserver_ = -1;
};

} // namespace kelmora::flyback
