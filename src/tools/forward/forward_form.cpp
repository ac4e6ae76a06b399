/*
 * Builds the forward wizard's form: a table of object names indexed by Ctl, and a constructor that
 * adds every control to the shared FormState in step groups. ObjectName looks a control's name up
 * by its enumerator value, so kNames must list the names in Ctl's order with exactly kCtlCount
 * entries. The constructor gives each control its kind, parent frame, starting text, visibility
 * and checked state. Only the transformer frame, the step-1 input, and the wizard's buttons begin
 * visible; the later steps' frames start hidden. value reads a control's text through Val.
 */
#include "tools/forward/forward_form.h"

#include "common/numbers/leading_number.h"

namespace kelmora::forward {

namespace {

using form::Kind;

// clang-format off
constexpr std::string_view kNames[kCtlCount] = {
    "input_text_0", "input_text_1", "input_text_2", "input_text_3", "input_text_4",
    "input_text_5", "input_text_6", "input_text_7", "input_text_8",
    "Ferite_combo", "Corefamily_combo", "Coretype_list",
    "CustomInput_text_0", "CustomInput_text_1", "CustomInput_text_2", "CustomInput_text_3",
    "CustomInput_text_4", "CustomInput_text_5", "CustomInput_text_6",
    "CustomInput_label_0", "CustomInput_label_1", "CustomInput_label_2", "CustomInput_label_3",
    "CustomInput_label_4", "CustomInput_label_5", "CustomInput_label_6",
    "Existing_option", "Custom_option", "Full_option", "IEC_option", "wire_option", "foil_option",
    "Simple_option", "Split_option",
    "Flux_text", "flux_label", "Interleaving_text", "Screen_text",
    "Winding1_text", "Winding1_label", "SecLayer_text", "SecondaryLayer_label", "SecStrands_text",
    "Winding2_label", "Winding2Caption_label", "SecOccupation_label",
    "PrimLayers_text", "PrimStrands_text", "DemagOne_option", "DemagPrimary_option",
    "PrimOccupation_label",
    "RequiredSupply_check", "Supply_text", "SupVolt_label", "SupplyNrOfLayers_text",
    "SupLayers_label", "SupplyUnit_label", "RequiredOutputs_check", "NrOfOutputs_combo",
    "NumberOfOutputs_label", "Output_text_0", "Output_text_1", "Output_text_2",
    "Output_label_0", "Output_label_1", "Output_label_2",
    "OutputUnit_label_0", "OutputUnit_label_1", "OutputUnit_label_2", "OutputNrOfLayers_text",
    "outputnroflayers_label",
    "Wirediameter_combo_1", "Wirediameter_combo_2", "Wirediameter_combo_3", "PrimDiam_label",
    "SecondaryWireDiam_combo", "foil_text", "SecFoilDiam_label", "supply_label",
    "auxoutputs_label",
    "DemagWireDiam_combo", "DemagWireDiam_label",
    "Core_frame", "WindingType_frame", "SecWinding_frame", "Configuration_frame",
    "Transformerdata_frame", "Flux_frame", "Winding1data_frame", "Winding2data_frame",
    "Options_frame", "Wiredata_frame", "DemagWireDiam_frame",
    "Continue_button", "Reenter_button", "Datasheet_button",
};
// clang-format on

/// The core families of the family list, in its (sorted) order.
const std::vector<std::string> kFamilies = {"E",   "EC", "EFD", "EP",   "EPX",    "ER", "ETD", "P",
                                            "P/I", "PQ", "PT",  "RM/I", "RM/ILP", "U",  "U/I"};

} // namespace

// The enumerator's integer value is the index into kNames, so c must be below kCtlCount.
std::string_view ObjectName(Ctl c) {
    return kNames[static_cast<std::size_t>(c)];
}

// Each frame is added before the controls placed in it. Texts given here are the starting values
// that the step checks and the Enter chain first meet.
ForwardForm::ForwardForm() {
    form::FormState& f = state_;
    // Adds a control under its parent with its text and visibility, and returns it by reference so
    // the caller can set checked, items or sorting on it.
    const auto add = [&f](Ctl c, Kind kind, Ctl parent, const char* text = "",
                          bool visible = true) -> form::Control& {
        form::Control& control = f.add(name(c), kind, name(parent));
        control.text = text;
        control.visible = visible;
        return control;
    };
    // Adds a frame with no parent and the given caption.
    const auto frame = [&f](Ctl c, const char* caption, bool visible) {
        form::Control& control = f.add(name(c), Kind::Frame);
        control.text = caption;
        control.visible = visible;
    };

    // Transformer data (step 1)
    frame(Ctl::TransformerFrame, "Transformer data", true);
    const Ctl data = Ctl::TransformerFrame;
    // The first three boxes start blank, so the emptiness check of step 1 requires them to be
    // filled. The rest hold defaults that pass that check: duty 0.4, ambient 60 and rise 40 (sum
    // 100, under 140), and creepage 0.
    const char* const inputs[9] = {"", "", "", "0", "0", "0.4", "60", "40", "0"};
    for (int i = 0; i < 9; ++i)
        add(Nth(Ctl::Input0, i), Kind::TextBox, data, inputs[i]);
    add(Ctl::FeriteCombo, Kind::ComboBox, data);
    form::Control& families = add(Ctl::CorefamilyCombo, Kind::ComboBox, data);
    // The families are already listed in sorted order, so sorting keeps their positions.
    families.items = kFamilies;
    families.sorted = true;
    add(Ctl::CoretypeList, Kind::ListBox, data);
    const char* const customCaptions[7] = {"Ve:", "Ae:", "Amin:", "Bcf:", "hw:", "lav:", "bl:"};
    // The custom parameter boxes and their labels start hidden while a standard core is chosen.
    for (int i = 0; i < 7; ++i)
        add(Nth(Ctl::Custom0, i), Kind::TextBox, data, "", false);
    for (int i = 0; i < 7; ++i)
        add(Nth(Ctl::CustomLabel0, i), Kind::Label, data, customCaptions[i], false);
    // These four frames sit inside the transformer frame, so they are added with a parent instead
    // of through frame(), which adds none.
    f.add(name(Ctl::CoreFrame), Kind::Frame, name(data)).text = "Core";
    f.add(name(Ctl::WindingTypeFrame), Kind::Frame, name(data)).text = "Winding type";
    f.add(name(Ctl::SecWindingFrame), Kind::Frame, name(data)).text = "Sec. winding";
    f.add(name(Ctl::ConfigurationFrame), Kind::Frame, name(data)).text = "Configuration";
    // In each option pair the first option starts checked, so the option checks of step 1 pass on
    // a fresh form.
    add(Ctl::ExistingOption, Kind::Option, Ctl::CoreFrame, "Standard").checked = true;
    add(Ctl::CustomOption, Kind::Option, Ctl::CoreFrame, "Custom");
    add(Ctl::FullOption, Kind::Option, Ctl::WindingTypeFrame, "Fully wound").checked = true;
    add(Ctl::IecOption, Kind::Option, Ctl::WindingTypeFrame, "IEC 2");
    add(Ctl::WireOption, Kind::Option, Ctl::SecWindingFrame, "Wire").checked = true;
    add(Ctl::FoilOption, Kind::Option, Ctl::SecWindingFrame, "Foil");
    add(Ctl::SimpleOption, Kind::Option, Ctl::ConfigurationFrame, "Simple").checked = true;
    add(Ctl::SplitOption, Kind::Option, Ctl::ConfigurationFrame, "Split / sandwiched");

    // Flux (step 2)
    frame(Ctl::FluxFrame, "", false);
    add(Ctl::FluxText, Kind::TextBox, Ctl::FluxFrame);
    add(Ctl::FluxLabel, Kind::Label, Ctl::FluxFrame, "Max. peak flux density:\r(Max:)");
    // Interleaving and screen start at "0", which checkInsulation accepts.
    add(Ctl::InterleavingText, Kind::TextBox, Ctl::FluxFrame, "0");
    add(Ctl::ScreenText, Kind::TextBox, Ctl::FluxFrame, "0");

    // The winding whose turns follow from the flux (step 3)
    frame(Ctl::Winding1Frame, "", false);
    const Ctl w1 = Ctl::Winding1Frame;
    add(Ctl::Winding1Text, Kind::TextBox, w1);
    add(Ctl::Winding1Label, Kind::Label, w1);
    add(Ctl::SecLayerText, Kind::TextBox, w1);
    add(Ctl::SecondaryLayerLabel, Kind::Label, w1, "Secondary layers:");
    add(Ctl::SecStrandsText, Kind::TextBox, w1);
    add(Ctl::Winding2Label, Kind::Label, w1);
    add(Ctl::Winding2CaptionLabel, Kind::Label, w1);
    add(Ctl::SecOccupationLabel, Kind::Label, w1);

    // The primary and the demagnetising winding (step 4)
    frame(Ctl::Winding2Frame, "", false);
    const Ctl w2 = Ctl::Winding2Frame;
    // One layer and one strand are whole and positive, so they pass the step-4 check as given.
    add(Ctl::PrimLayersText, Kind::TextBox, w2, "1");
    add(Ctl::PrimStrandsText, Kind::TextBox, w2, "1");
    // Separate-layer demagnetisation starts checked, so the step-4 selection check passes by
    // default.
    add(Ctl::DemagOneOption, Kind::Option, w2, "Demagnetization on separate layer.").checked = true;
    add(Ctl::DemagPrimaryOption, Kind::Option, w2,
        "Demagnetization on same layers as primary winding.");
    // This caption holds "xxx" in place of the percentage until a figure is shown.
    add(Ctl::PrimOccupationLabel, Kind::Label, w2,
        "The optimum wire diameter for the complete primary winding  occupies xxx % of the "
        "available breadth.");

    // Options (step 5); all but the two check boxes hidden
    frame(Ctl::OptionsFrame, "Options", false);
    const Ctl o = Ctl::OptionsFrame;
    // Only the two check boxes start visible; the boxes they govern are hidden until checked.
    add(Ctl::RequiredSupplyCheck, Kind::CheckBox, o, " Internal supply required:");
    add(Ctl::SupplyText, Kind::TextBox, o, "", false);
    add(Ctl::SupVoltLabel, Kind::Label, o, "Minimum supply voltage:", false);
    add(Ctl::SupplyNrOfLayersText, Kind::TextBox, o, "1", false);
    add(Ctl::SupLayersLabel, Kind::Label, o, "Number of  supply layers:", false);
    add(Ctl::SupplyUnitLabel, Kind::Label, o, "V", false);
    add(Ctl::RequiredOutputsCheck, Kind::CheckBox, o, "Auxiliary outputs required:");
    // A count typed in becomes the list's choice, so that the design, the
    // sheet and the file count the outputs the box shows.
    form::Control& count = add(Ctl::NrOfOutputsCombo, Kind::ComboBox, o, "", false);
    count.items = {"1", "2", "3"};
    count.editable = true;
    add(Ctl::NumberOfOutputsLabel, Kind::Label, o, "Number of outputs:", false);
    const char* const outputCaptions[3] = {"Output 1:", "Output 2:", "Output 3:"};
    for (int i = 0; i < 3; ++i)
        add(Nth(Ctl::Output0, i), Kind::TextBox, o, "", false);
    for (int i = 0; i < 3; ++i)
        add(Nth(Ctl::OutputLabel0, i), Kind::Label, o, outputCaptions[i], false);
    for (int i = 0; i < 3; ++i)
        add(Nth(Ctl::OutputUnitLabel0, i), Kind::Label, o, "V", false);
    add(Ctl::OutputNrOfLayersText, Kind::TextBox, o, "1", false);
    add(Ctl::OutputNrOfLayersLabel, Kind::Label, o, "Number of output layers:", false);

    // Wire diameters (step 6): lists of the catalogue's diameters that can be typed in
    frame(Ctl::WiredataFrame, "Wire diameters", false);
    const Ctl wd = Ctl::WiredataFrame;
    // Returns a std::ref because a lambda without a stated return type would otherwise return a
    // copy of the control. The wrapper lets .get() change the control stored in the form.
    const auto wireList = [&](Ctl c, const char* text = "") {
        form::Control& list = add(c, Kind::ComboBox, wd, text);
        list.sorted = true;
        list.editable = true;
        return std::ref(list);
    };
    wireList(Ctl::WireDiam1);
    // The supply and auxiliary diameter lists start disabled.
    wireList(Ctl::WireDiam2).get().enabled = false;
    wireList(Ctl::WireDiam3).get().enabled = false;
    add(Ctl::PrimDiamLabel, Kind::Label, wd, "Primary winding:");
    wireList(Ctl::SecondaryWireDiamCombo);
    // The foil box starts hidden, since the wire option is checked by default.
    add(Ctl::FoilText, Kind::TextBox, wd, "", false);
    add(Ctl::SecFoilDiamLabel, Kind::Label, wd, "Secondary winding:");
    add(Ctl::SupplyLabel, Kind::Label, wd, "Supply voltage:");
    add(Ctl::AuxOutputsLabel, Kind::Label, wd, "Auxiliary outputs:");

    // The demagnetising wire (step 7)
    frame(Ctl::DemagFrame, "", false);
    // The demagnetising wire list starts with "0.237" entered, which is above zero.
    form::Control& demag = add(Ctl::DemagWireDiamCombo, Kind::ComboBox, Ctl::DemagFrame, "0.237");
    demag.sorted = true;
    demag.editable = true;
    add(Ctl::DemagWireDiamLabel, Kind::Label, Ctl::DemagFrame, "Demag. winding:");

    // The three buttons are added with no parent frame.
    f.add(name(Ctl::ContinueButton), Kind::Button).text = "&Continue";
    f.add(name(Ctl::ReenterButton), Kind::Button).text = "&Re-enter data";
    f.add(name(Ctl::DatasheetButton), Kind::Button).text = "&Datasheet";
}

// Reads the control's text through Val, so the number comes from the text as typed.
double ForwardForm::value(Ctl c) const {
    return Val(text(c));
}

} // namespace kelmora::forward
