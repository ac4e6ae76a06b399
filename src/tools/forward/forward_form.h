#pragma once
// The controls of the forward design's input window as plain data: every
// box's text, every label's and frame's caption, the options and check
// boxes, the lists with their entries and choice, and whether each control
// is enabled and shown. The wizard works on this state alone; the Qt window
// mirrors it, so checks, handlers, the Enter chain and the file replay are
// tested without widgets.

#include "common/form/form_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace kelmora::forward {

/// Every control of the input window that the wizard reads or changes.
// clang-format off
enum class Ctl : int {
    // Transformerdata_frame
    Input0, Input1, Input2, Input3, Input4, Input5, Input6, Input7, Input8,
    FeriteCombo, CorefamilyCombo, CoretypeList,
    Custom0, Custom1, Custom2, Custom3, Custom4, Custom5, Custom6,
    CustomLabel0, CustomLabel1, CustomLabel2, CustomLabel3, CustomLabel4, CustomLabel5, CustomLabel6,
    ExistingOption, CustomOption, FullOption, IecOption, WireOption, FoilOption,
    SimpleOption, SplitOption,
    // Flux_frame
    FluxText, FluxLabel, InterleavingText, ScreenText,
    // Winding1data_frame
    Winding1Text, Winding1Label, SecLayerText, SecondaryLayerLabel, SecStrandsText,
    Winding2Label, Winding2CaptionLabel, SecOccupationLabel,
    // Winding2data_frame
    PrimLayersText, PrimStrandsText, DemagOneOption, DemagPrimaryOption, PrimOccupationLabel,
    // Options_frame
    RequiredSupplyCheck, SupplyText, SupVoltLabel, SupplyNrOfLayersText, SupLayersLabel,
    SupplyUnitLabel, RequiredOutputsCheck, NrOfOutputsCombo, NumberOfOutputsLabel,
    Output0, Output1, Output2, OutputLabel0, OutputLabel1, OutputLabel2,
    OutputUnitLabel0, OutputUnitLabel1, OutputUnitLabel2, OutputNrOfLayersText,
    OutputNrOfLayersLabel,
    // Wiredata_frame
    WireDiam1, WireDiam2, WireDiam3, PrimDiamLabel, SecondaryWireDiamCombo, FoilText,
    SecFoilDiamLabel, SupplyLabel, AuxOutputsLabel,
    // DemagWireDiam_frame
    DemagWireDiamCombo, DemagWireDiamLabel,
    // The frames of the four option pairs, the seven step frames, the buttons
    CoreFrame, WindingTypeFrame, SecWindingFrame, ConfigurationFrame,
    TransformerFrame, FluxFrame, Winding1Frame, Winding2Frame, OptionsFrame, WiredataFrame,
    DemagFrame, ContinueButton, ReenterButton, DatasheetButton,
    Count
};
// clang-format on

inline constexpr int kCtlCount = static_cast<int>(Ctl::Count);

/// The control i places after `first` (input_text(i), Output_text(i), ...).
constexpr Ctl Nth(Ctl first, int i) {
    return static_cast<Ctl>(static_cast<int>(first) + i);
}

/// The object name of a control ("input_text_0", "Flux_text", "Wirediameter_combo_1").
std::string_view ObjectName(Ctl c);

/// The input window's controls in their state at the window's creation, on
/// the shared widget-free form state. Handlers and the Qt view attach to
/// state(); the typed accessors name controls by Ctl.
class ForwardForm {
public:
    ForwardForm();
    ForwardForm(const ForwardForm&) = delete;
    ForwardForm& operator=(const ForwardForm&) = delete;

    form::FormState& state() { return state_; }
    const form::FormState& state() const { return state_; }

    const form::Control& operator[](Ctl c) const { return state_.control(name(c)); }
    const std::string& text(Ctl c) const { return state_.text(name(c)); }
    bool checked(Ctl c) const { return state_.checked(name(c)); }
    bool empty(Ctl c) const { return text(c).empty(); }
    int index(Ctl c) const { return state_.index(name(c)); }
    const std::vector<std::string>& items(Ctl c) const { return state_.items(name(c)); }
    /// The leading number of a control's text (0 without one).
    double value(Ctl c) const;
    /// Shown and enabled, with the frames it stands in.
    bool usable(Ctl c) const { return state_.isVisible(name(c)) && state_.isEnabled(name(c)); }

    // Changes; the control's handlers and the observers run as FormState says.
    void setText(Ctl c, const std::string& text) { state_.setText(name(c), text); }
    void setVisible(Ctl c, bool on) { state_.setVisible(name(c), on); }
    void setEnabled(Ctl c, bool on) { state_.setEnabled(name(c), on); }
    void setChecked(Ctl c, bool on) { state_.setChecked(name(c), on); }
    void setIndex(Ctl c, int i) { state_.setIndex(name(c), i); }
    void clearItems(Ctl c) { state_.clearItems(name(c)); }
    void addItem(Ctl c, const std::string& item) { state_.addItem(name(c), item); }
    void addItems(Ctl c, const std::vector<std::string>& items) { state_.addItems(name(c), items); }

    static std::string name(Ctl c) { return std::string(ObjectName(c)); }

private:
    form::FormState state_;
};

} // namespace kelmora::forward
