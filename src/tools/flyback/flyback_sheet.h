#pragma once
// FBResult_form without its widgets: the result sheet of the flyback design.
// fill() pulls everything from the wizard's accessors: the inputs, the core
// parameters, the winding table (six windings by voltage, turns, layers,
// optimum, maximum and selected diameter, strands and height), the height
// check, the losses, the temperature rise, the powers and the primary
// inductance. Two warnings blink while they apply.
//
// The sheet is filled again from the design in the wizard every time step 7
// or Open shows it, so that what it shows and prints is that design.

#include "common/form/blink_timer.h"
#include "common/form/form_state.h"
#include "tools/flyback/flyback_report.h"

#include <string>

namespace kelmora::flyback {

class FlybackWizard;

inline constexpr const char* kHeightWarning =
    "Required height > Available height, please try another!!";
inline constexpr const char* kPowerWarning =
    "Core powerloss > Allowed powerloss, there is no throughput power!!";

class FlybackSheet {
public:
    FlybackSheet();
    FlybackSheet(const FlybackSheet&) = delete;
    FlybackSheet& operator=(const FlybackSheet&) = delete;

    form::FormState& form() { return form_; }
    const form::FormState& form() const { return form_; }
    const WindingTable& table() const { return table_; }
    form::BlinkTimer& blinkTimer() { return blink_; }
    const std::string& caption() const { return caption_; }
    int wireConfig() const { return wireConfig_; }
    /// The print-out of what the sheet shows.
    report::Report report(const QDateTime& when) const {
        return BuildFlybackReport(form_, table_, caption_, wireConfig_, when);
    }

    /// Fills every label and the winding table from the wizard's design and
    /// takes its caption. A value that cannot be computed stays empty.
    void fill(const FlybackWizard& wizard);
    /// Shows row r of the winding table in the row labels (the output selector).
    void showRow(int r);

private:
    void buildControls();
    void fillTable(const FlybackWizard& wizard);

    form::FormState form_;
    form::BlinkTimer blink_;
    WindingTable table_{};
    std::string caption_;
    int wireConfig_ = 1;
};

} // namespace kelmora::flyback
