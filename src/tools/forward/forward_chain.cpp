// The Enter chain of the input window: Enter only moves the focus, to the
// next input the current choices need.
#include "tools/forward/forward_wizard.h"

namespace kelmora::forward {

// Gives the control that Enter moves the focus to from `from`; returning `from` itself keeps the
// focus where it is.
Ctl ForwardWizard::nextInChain(Ctl from) const {
    const ForwardForm& f = form_;
    // For an option pair, the focus goes to whichever option is checked, and to the second one
    // when the first is not checked. For example, with neither Full nor IEC checked, Enter from
    // ExistingOption lands on IecOption.
    const auto chosen = [&f](Ctl option, Ctl other) { return f.checked(option) ? option : other; };
    const bool custom = f.checked(Ctl::CustomOption);
    const bool supply = f.checked(Ctl::RequiredSupplyCheck);
    const bool outputs = f.checked(Ctl::RequiredOutputsCheck);
    // Working on the enumerator's integer value lets runs of consecutive controls be walked by
    // adding one. This relies on Input0..Input8, Custom0..Custom6 and Output0..Output2 being
    // consecutive in Ctl.
    const int at = static_cast<int>(from);
    // Input0 to Input7 step to the next box; Input8, the last, is handled in the switch and goes
    // on to the ferrite list.
    if (at >= static_cast<int>(Ctl::Input0) && at < static_cast<int>(Ctl::Input8))
        return static_cast<Ctl>(at + 1);
    if (at >= static_cast<int>(Ctl::Custom0) && at < static_cast<int>(Ctl::Custom6))
        return static_cast<Ctl>(at + 1);
    // The list's index counts outputs from zero. With index 1 (two outputs), Output0 goes to
    // Output1, and Output1 goes to OutputNrOfLayersText. With no choice (-1), Output0 goes
    // straight to the layers box.
    if (at >= static_cast<int>(Ctl::Output0) && at <= static_cast<int>(Ctl::Output2)) {
        const int i = at - static_cast<int>(Ctl::Output0);
        return i < f.index(Ctl::NrOfOutputsCombo) ? Nth(Ctl::Output0, i + 1)
                                                  : Ctl::OutputNrOfLayersText;
    }
    switch (from) {
    case Ctl::Input8:
        return Ctl::FeriteCombo;
    case Ctl::FeriteCombo:
        // With a custom core, the focus stays on the ferrite list, because the family and type
        // lists are not used.
        return custom ? from : Ctl::CorefamilyCombo;
    case Ctl::CorefamilyCombo:
        return Ctl::CoretypeList;
    case Ctl::CoretypeList:
        return Ctl::ExistingOption;
    case Ctl::ExistingOption:
    case Ctl::CustomOption:
        return chosen(Ctl::FullOption, Ctl::IecOption);
    case Ctl::FullOption:
    case Ctl::IecOption:
        return chosen(Ctl::WireOption, Ctl::FoilOption);
    case Ctl::WireOption:
    case Ctl::FoilOption:
        return chosen(Ctl::SimpleOption, Ctl::SplitOption);
    case Ctl::SimpleOption:
    case Ctl::SplitOption:
        // A custom core sends the focus through its seven parameter boxes, Custom0 to Custom6,
        // before Continue.
        return custom ? Ctl::Custom0 : Ctl::ContinueButton;
    case Ctl::Custom6:
        return Ctl::ContinueButton;
    case Ctl::FluxText:
        return Ctl::InterleavingText;
    case Ctl::InterleavingText:
        return Ctl::ScreenText;
    case Ctl::ScreenText:
        return Ctl::ContinueButton;
    case Ctl::Winding1Text:
        return Ctl::SecLayerText;
    case Ctl::SecLayerText:
        // The strands box only takes the focus while it is enabled; otherwise the focus stays on
        // the layers box.
        return f[Ctl::SecStrandsText].enabled ? Ctl::SecStrandsText : from;
    case Ctl::SecStrandsText:
        return Ctl::ContinueButton;
    case Ctl::PrimLayersText:
        return Ctl::PrimStrandsText;
    case Ctl::PrimStrandsText:
        return chosen(Ctl::DemagOneOption, Ctl::DemagPrimaryOption);
    case Ctl::DemagOneOption:
    case Ctl::DemagPrimaryOption:
        return Ctl::ContinueButton;
    case Ctl::RequiredSupplyCheck:
        return Ctl::RequiredOutputsCheck;
    case Ctl::RequiredOutputsCheck:
        // The supply boxes come first when checked, then the outputs, and Continue when neither is
        // checked.
        return supply ? Ctl::SupplyText : outputs ? Ctl::Output0 : Ctl::ContinueButton;
    case Ctl::SupplyText:
        return Ctl::SupplyNrOfLayersText;
    case Ctl::SupplyNrOfLayersText:
        return outputs ? Ctl::NrOfOutputsCombo : Ctl::ContinueButton;
    case Ctl::NrOfOutputsCombo:
        return Ctl::Output0;
    case Ctl::OutputNrOfLayersText:
        return Ctl::ContinueButton;
    case Ctl::WireDiam1:
        return f.checked(Ctl::FoilOption) ? Ctl::FoilText : Ctl::SecondaryWireDiamCombo;
    case Ctl::SecondaryWireDiamCombo:
    case Ctl::FoilText:
        // The supply diameter comes next if supply is checked, then the output diameter, each one
        // only when its check box is set.
        return supply ? Ctl::WireDiam2 : outputs ? Ctl::WireDiam3 : Ctl::ContinueButton;
    case Ctl::WireDiam2:
        return outputs ? Ctl::WireDiam3 : Ctl::ContinueButton;
    case Ctl::WireDiam3:
    case Ctl::DemagWireDiamCombo:
        return Ctl::ContinueButton;
    // Any control not listed here, such as a label, a frame or a button, keeps the focus.
    default:
        return from;
    }
}

} // namespace kelmora::forward
