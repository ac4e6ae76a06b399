// The step checks. Each stops at its first failing rule with that rule's
// message (critical icon, the program title) and leaves the focus alone.
// Each box is read when its rule is reached, so that a number beyond a
// double in a box further on (which is the calculation error) never hides
// the message of a rule before it.
#include "tools/forward/forward_wizard.h"

#include "catalogue/catalogue.h"
#include "common/numbers/format_mask.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/number_text.h"
#include "common/numbers/whole_numbers.h"
#include "common/platform/services.h"

namespace kelmora::forward {

namespace {

/// A count box that shows no count of 1 to 3.
constexpr const char* kOutputsCount = "Please choose a number of outputs of 1, 2 or 3.";

/// Int(v)/v = 1.
bool whole(double v) {
    // Callers test the value for > 0 first, so the divisor is never zero here.
    return Int(v) / v == 1;
}

} // namespace

// In silent mode (a restore), the first failing rule throws RestoreRefused carrying its message,
// so the restore stops. Otherwise the message box is shown and false is returned, so a check can
// `return fail(...)` in one step.
bool ForwardWizard::fail(const std::string& message) {
    if (silent_)
        throw RestoreRefused(message);
    platform::showCritical(QString::fromStdString(message));
    return false;
}

// Picks the check by s_.step. Any step outside 1–6 is treated as step 7.
bool ForwardWizard::CheckCurrentDataSet() {
    switch (s_.step) {
    case 1:
        return CheckDataSet1();
    case 2:
        return CheckDataSet2();
    case 3:
        return CheckDataSet3();
    case 4:
        return CheckDataSet4();
    case 5:
        return CheckDataSet5();
    case 6:
        return CheckDataSet6();
    default:
        return CheckDataSet7();
    }
}

// The breadth comes from the custom Bcf box (Custom3) for a custom core, and from the catalogue
// record of the chosen size set otherwise.
double ForwardWizard::formerBreadth() const {
    if (form_.checked(Ctl::CustomOption))
        return num(Ctl::Custom3);
    return catalogue::readCoreSize(*s_.coreSizeSet).bcf;
}

// The option pairs and lists are checked before any box is read as a number. Family and type are
// required only for a standard core, and the custom boxes only for a custom core.
bool ForwardWizard::CheckDataSet1() {
    const ForwardForm& f = form_;
    if (!f.checked(Ctl::ExistingOption) && !f.checked(Ctl::CustomOption))
        return fail("Please select 'existing core' or 'custom core'!");
    if (!f.checked(Ctl::IecOption) && !f.checked(Ctl::FullOption))
        return fail("Please select a winding type 'Full wound' or 'IEC 2 complient'.");
    if (!f.checked(Ctl::FoilOption) && !f.checked(Ctl::WireOption))
        return fail("Please select secondary winding 'Wire' or 'Foil type'.");
    if (!f.checked(Ctl::SplitOption) && !f.checked(Ctl::SimpleOption))
        return fail("Please select a winding comfiguration 'Simple' or 'Split winding'.");
    if (f.index(Ctl::FeriteCombo) < 0)
        return fail("Please select a ferrite.");
    const bool standard = f.checked(Ctl::ExistingOption);
    if (standard && f.index(Ctl::CorefamilyCombo) < 0)
        return fail("Please select a core family!");
    if (standard && f.index(Ctl::CoretypeList) < 0)
        return fail("Please select a coretype!");
    if (f.checked(Ctl::CustomOption)) {
        // All seven boxes are tested for being empty before any is read, so a blank box reports
        // the missing-parameter message, not the zero message.
        for (int i = 0; i < 7; ++i)
            if (f.empty(Nth(Ctl::Custom0, i)))
                return fail("Please make sure that all custom core parameters are entered!");
        for (int i = 0; i < 7; ++i)
            if (!(num(Nth(Ctl::Custom0, i)) > 0))
                return fail("Please make sure that all custom core parameters are greater than "
                            "zero!");
    }
    for (int i = 0; i < 9; ++i)
        if (f.empty(Nth(Ctl::Input0, i)))
            return fail("Please make sure that all transformer parameters are entered!");
    const catalogue::MaterialRecord g = grade();
    // The box holds thousands of hertz: 25 becomes 25000 Hz, which is then compared with the
    // grade's limits, both of which pass.
    const double fHz = 1000 * num(Ctl::Input0);
    if (fHz < g.freqMin() || fHz > g.freqMax)
        return fail("The frequency has to be greater than " + plain(g.freqMin()) +
                    " Hz, and less than " + plain(g.freqMax) + " Hz.");
    const double vi = num(Ctl::Input1);
    if (!(vi > 0))
        return fail("The AC input has to be greater than zero");
    if (!(num(Ctl::Input2) > 0))
        return fail("The DC output has to be greater than zero.");
    // The drop must be strictly below the input voltage: with 230 V input, a drop of 230 fails.
    // The message quotes the input box's text as typed.
    if (!(vi > num(Ctl::Input4)))
        return fail("The voltage drop has to be less than " + f.text(Ctl::Input1));
    if (!(vi > num(Ctl::Input3)))
        return fail("The resistive voltage drop has to be less than " + f.text(Ctl::Input1));
    const double duty = num(Ctl::Input5);
    // The duty factor range is (0, 0.5]: 0.5 passes and 0.51 fails.
    if (!(duty > 0) || duty > 0.5)
        return fail("The dutyfactor has to be less than 0.5, and greater than 0.");
    const double rise = num(Ctl::Input7);
    if (!(rise > 0))
        return fail("Allowed temperature rise has to be greater than 0.");
    const double ambient = num(Ctl::Input6);
    if (!(ambient > 0))
        return fail("Ambient temperature has to be greater than 0.");
    // The form's defaults (60 ambient + 40 rise = 100) pass. A sum of exactly 140 passes; 141
    // fails.
    if (rise + ambient > 140)
        return fail("'Temperature rise' + 'Ambient temperature' cannot exceed 140\u00B0!");
    // A creepage path equal to the breadth would leave no breadth to wind on.
    const double creepage = num(Ctl::Input8);
    const double breadth = formerBreadth();
    // The creepage range is 0 ≤ creepage < breadth. With a breadth of 10, 9.99 passes and 10
    // fails.
    if (creepage < 0 || !(creepage < breadth))
        return fail("The creepage distance has to be greater than zero, and less than " +
                    plain(breadth));
    return true;
}

// The limit is the grade's bsatLimit times 1000 and is inclusive. A bsatLimit of 0.4 gives a limit
// of 400, so 400 passes and 400.1 fails.
bool ForwardWizard::checkMaximumFlux() {
    const ForwardForm& f = form_;
    if (f.empty(Ctl::FluxText))
        return fail("Pleas enter a value for the maximum flux.");
    const double flux = num(Ctl::FluxText);
    const double limit = 1000 * grade().bsatLimit;
    if (!(flux > 0) || flux > limit)
        return fail("The maximum flux has to be greater than zero and less than " + plain(limit) +
                    ".");
    return true;
}

// Both boxes are tested for emptiness before either is read. A zero passes (the form's default is
// "0"); only a negative value fails.
bool ForwardWizard::checkInsulation() {
    const ForwardForm& f = form_;
    if (f.empty(Ctl::ScreenText))
        return fail("Please enter a value for the screen thickness.");
    if (f.empty(Ctl::InterleavingText))
        return fail("Please enter a value for the interleaving distance.");
    if (num(Ctl::ScreenText) < 0)
        return fail("Please enter a value greater than zero for the screen thickness.");
    if (num(Ctl::InterleavingText) < 0)
        return fail("Please enter a value greater than zero for the interleaving distance.");
    return true;
}

// The strands box is checked only for a wire secondary; with foil it is not read.
bool ForwardWizard::CheckDataSet3() {
    const ForwardForm& f = form_;
    const bool wire = !f.checked(Ctl::FoilOption);
    if (f.empty(Ctl::Winding1Text))
        return fail("Please enter a value for the winding turns.");
    if (f.empty(Ctl::SecLayerText))
        return fail("Please enter a value for the secondary number of layers.");
    if (wire) {
        if (f.empty(Ctl::SecStrandsText))
            return fail("Please enter a value for the secondary number of strands.");
        const double strands = num(Ctl::SecStrandsText);
        if (!(strands > 0))
            return fail("Please enter a value greater than zero for the secondary number of "
                        "strands.");
        if (!whole(strands))
            return fail("Please enter a valid value for the secondary number of strands.");
    }
    const double turns = num(Ctl::Winding1Text);
    if (!(turns > 0))
        return fail("Please enter a value greater than zero for the winding turns.");
    if (!whole(turns))
        return fail("Please enter a valid value for the winding turns.");
    const double layers = num(Ctl::SecLayerText);
    if (!(layers > 0))
        return fail("Please enter a value greater than zero for the secondary number of layers.");
    // A split winding doubles the layer count before the whole-number test, so half layers are
    // allowed. With split, 1.5 becomes 3 and passes; with simple, 1.5 fails.
    if (!whole(f.checked(Ctl::SplitOption) ? 2 * layers : layers))
        return fail("Please enter a valid value for the secondary number of layers.");
    return true;
}

bool ForwardWizard::CheckDataSet4() {
    const ForwardForm& f = form_;
    if (!f.checked(Ctl::DemagPrimaryOption) && !f.checked(Ctl::DemagOneOption))
        return fail("Please make a selection for the demagnetization.");
    if (f.empty(Ctl::PrimLayersText))
        return fail("Please enter a value for the primary number of layers.");
    if (f.empty(Ctl::PrimStrandsText))
        return fail("Please enter a value for the primary number of strands.");
    const double layers = num(Ctl::PrimLayersText);
    if (!(layers > 0))
        return fail("Please enter a value greater than zero for the primary number of layers.");
    const double strands = num(Ctl::PrimStrandsText);
    if (!(strands > 0))
        return fail("Please enter a value greater than zero for the primary number of strands.");
    // Both counts are checked for being positive before either is checked for being whole, so -1.5
    // reports the greater-than-zero message.
    if (!whole(layers))
        return fail("Please enter a valid value for the primary number of layers.");
    if (!whole(strands))
        return fail("Please enter a valid value for the primary number of strands.");
    return true;
}

// Each group is checked only while its check box is set. The supply voltage only has to be
// non-zero.
bool ForwardWizard::CheckDataSet5() {
    const ForwardForm& f = form_;
    if (f.checked(Ctl::RequiredSupplyCheck)) {
        if (f.empty(Ctl::SupplyText))
            return fail("Please enter a value for the supply voltage.");
        if (num(Ctl::SupplyText) == 0)
            return fail("Please enter a value other than zero for the supply voltage.");
        if (f.empty(Ctl::SupplyNrOfLayersText))
            return fail("Please enter a value for the supply voltage number of layers.");
        if (!(num(Ctl::SupplyNrOfLayersText) > 0))
            return fail("Please enter a value greater than zero for the supply voltage number of "
                        "layers.");
    }
    if (f.checked(Ctl::RequiredOutputsCheck)) {
        // The outputs are counted by the list's choice, which a typed count
        // sets; a count box showing anything else (0, 2.5, 4, a letter) would
        // leave the design counting other outputs than the box shows.
        const int k = f.index(Ctl::NrOfOutputsCombo) + 1;
        // The box's number must equal the chosen count. "2" with index 1 passes. "4" gives the
        // too-many message; "2.5" or "0" gives the 1-to-3 message.
        if (k < 1 || num(Ctl::NrOfOutputsCombo) != k)
            return fail(num(Ctl::NrOfOutputsCombo) > 3 ? std::string(kTooManyOutputs)
                                                       : std::string(kOutputsCount));
        // Only the first k output boxes are read; boxes beyond the count are not checked.
        for (int i = 0; i < k; ++i) {
            const Ctl output = Nth(Ctl::Output0, i);
            if (f.empty(output))
                return fail("Please make sure that all auxilliary outputs are entered.");
            if (!(num(output) > 0))
                return fail("Please make sure that all auxilliary outputs are greater than zero.");
        }
        if (f.empty(Ctl::OutputNrOfLayersText))
            return fail("Please enter a value for the auxilliary outputs number of layers.");
        if (!(num(Ctl::OutputNrOfLayersText) > 0))
            return fail("Please enter a value greater than zero for the auxilliary outputs number "
                        "of layers.");
    }
    return true;
}

bool ForwardWizard::CheckDataSet6() {
    const ForwardForm& f = form_;
    const ForwardDesign& d = s_.design;
    if (f.checked(Ctl::FoilOption)) {
        if (f.empty(Ctl::FoilText))
            return fail("Please enter a value for the foil thickness.");
        const double t = num(Ctl::FoilText);
        if (!(t > 0))
            return fail("Please enter a value greater than zero for the foil thickness.");
        // The secondary turns as the window shows them.
        const double turns = d.Vo > d.Vi ? Val(f.text(Ctl::Winding2Label)) : num(Ctl::Winding1Text);
        // Each turn takes one foil plus one interleaving. For example, 10 turns × (0.05 + 0.2) =
        // 2.5 mm, which is then compared with the winding height hw.
        const double height = turns * (num(Ctl::InterleavingText) + t);
        // A restore asks nothing: No, the answer that passes, goes on.
        if (height > d.hw && !silent_) {
            const QString question = QString::fromStdString(
                "The total height " + plain(RoundHalfUp(height, 3)) +
                " mm occupied by the secondary winding is too high.\r" + "Available is " +
                plain(d.hw) + " mm.\r\r" + "Dou you wish to reenter the foil thickness?");
            // Yes returns false with no further message, so the user can re-enter the foil
            // thickness. No falls through to the wire checks.
            if (platform::showMessage(question, platform::Buttons::YesNo) == platform::Answer::Yes)
                return false;
        }
    } else {
        if (f.empty(Ctl::SecondaryWireDiamCombo))
            return fail("Please enter a value for the secondary wire diameter.");
        const double dSec = num(Ctl::SecondaryWireDiamCombo);
        // The maximum is inclusive: a diameter equal to SecMaxdiam passes.
        if (!(dSec > 0) || dSec > d.SecMaxdiam)
            return fail("Secondary wire diameter should be >0 but < " +
                        Format(d.SecMaxdiam, "#0.0###") + ".");
    }
    if (f.empty(Ctl::WireDiam1))
        return fail("Please enter a value for the primary wire diameter.");
    const double dPrim = num(Ctl::WireDiam1);
    if (!(dPrim > 0))
        return fail("The primary wire diameter should be >0 ");
    // Zero and over-maximum give separate messages. PrimMaxdiam is inclusive.
    if (dPrim > d.PrimMaxdiam)
        return fail("The primary wire diameter should be >0 but <  " +
                    Format(d.PrimMaxdiam, "#0.0###") + ".");
    // The supply and output diameters are checked only while their step-5 check boxes are set,
    // each against its own maximum from the design.
    if (f.checked(Ctl::RequiredSupplyCheck)) {
        if (f.empty(Ctl::WireDiam2))
            return fail("Please enter a value for the internal supply wire diameter.");
        const double dSup = num(Ctl::WireDiam2);
        if (!(dSup > 0) || dSup > d.SupplyMaxdiam)
            return fail("Internal supply wire diameter should be >0 but <  " +
                        plain(d.SupplyMaxdiam) + ".");
    }
    if (f.checked(Ctl::RequiredOutputsCheck)) {
        if (f.empty(Ctl::WireDiam3))
            return fail("Please enter a value for the auxilliary output wire diameter.");
        const double dAux = num(Ctl::WireDiam3);
        if (!(dAux > 0) || dAux > d.AuxMaxdiam)
            return fail("The auxilliary output wire diameter should be >0 but <  " +
                        plain(d.AuxMaxdiam) + ".");
    }
    return true;
}

// Checks the last step: the demagnetising wire must be entered, above zero and at most
// DemagMaxdiam.
bool ForwardWizard::CheckDataSet7() {
    if (form_.empty(Ctl::DemagWireDiamCombo))
        return fail("Please enter a value for the demagnetization wire diameter.");
    const double dDemag = num(Ctl::DemagWireDiamCombo);
    if (!(dDemag > 0) || dDemag > s_.design.DemagMaxdiam)
        return fail("Please enter a value >0 but <  " + Format(s_.design.DemagMaxdiam, "#0.0##") +
                    " for the demagnetization wire diameter.");
    return true;
}

} // namespace kelmora::forward
