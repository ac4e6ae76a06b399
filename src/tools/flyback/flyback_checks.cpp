// The step checks CheckDataSet1..7: each tests the rules of its frame in
// order and shows the message of the first that fails (texts as the window
// has always shown them, spelling included). Each box is read when its rule
// is reached, so that a number beyond a double in a box further on (which
// is the calculation error) never hides the message of a rule before it.
#include "tools/flyback/flyback_texts.h"
#include "tools/flyback/flyback_wizard.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/number_text.h"
#include "common/numbers/whole_numbers.h"
#include "models/winding_height.h"

#include <cmath>

namespace kelmora::flyback {

namespace {

/// Whole as the checks test it: Int(x)/x = 1.
bool whole(double x) {
    // Zero gives 0/0, which compares false, so 0 is never whole. 3 gives 3/3 = 1 and passes; 2.5
    // gives 2/2.5 = 0.8 and fails.
    return std::floor(x) / x == 1;
}

/// The number of a box, read now.
double number(const form::FormState& f, const std::string& box) {
    return Val(f.text(box));
}

} // namespace

// Shows the message in a critical box with only Ok, then returns false, so each rule can end its
// check with a single return fail(...).
bool FlybackWizard::fail(const std::string& message) {
    show({QString::fromStdString(message), platform::Buttons::Ok, platform::Icon::Critical, {}});
    return false;
}

// The rules run in this order: the four option pairs, the ferrite, then either the catalogue
// choice or the seven custom values, then the nine transformer boxes for presence before any of
// them is read as a number, then their ranges.
bool FlybackWizard::CheckDataSet1() {
    const form::FormState& f = form_;
    if (!f.checked("Existing_option") && !f.checked("Custom_option"))
        return fail("Please select 'existing core' or 'custom core'!");
    if (!f.checked("IEC_option") && !f.checked("Full_option"))
        return fail("Please select a winding type 'Full wound' or 'IEC 2 complient'.");
    if (!f.checked("foil_option") && !f.checked("wire_option"))
        return fail("Please select secondary winding 'Wire' or 'Foil type'.");
    if (!f.checked("Split_option") && !f.checked("Simple_option"))
        return fail("Please select a winding comfiguration 'Simple' or 'Split winding'.");
    if (f.index("Ferite_combo") < 0)
        return fail("Please select a ferrite.");
    const bool standard = f.checked("Existing_option");
    // Family and type are asked only for an existing core; a custom core skips them.
    if (standard && f.index("Corefamily_combo") < 0)
        return fail("Please select a core family!");
    if (standard && f.index("Coretype_list") < 0)
        return fail("Please select a core type!");
    if (!standard) {
        // Presence of all seven custom values is tested before any is tested for sign, so an empty
        // box reports missing even if an earlier box holds a negative value.
        for (int i = 0; i < 7; ++i)
            if (f.isEmpty(indexed("CustomInput_text", i)))
                return fail("Please make sure that all custom core parameters are entered!");
        for (int i = 0; i < 7; ++i)
            if (Val(f.text(indexed("CustomInput_text", i))) <= 0)
                return fail("Please make sure that all custom core parameters are greater than "
                            "zero!");
    }
    for (int i = 0; i < 9; ++i)
        if (f.isEmpty(indexed("input_text", i)))
            return fail("Please make sure that all transformer parameters are entered!");
    // materials_ is dereferenced without a test, so this step needs a material table to be set.
    const catalogue::MaterialRecord grade = catalogue::readMaterial(*materials_);
    // The box holds kHz and the grade's range is in Hz: 100 in the box gives 100000 Hz. A
    // frequency equal to either limit passes.
    const double fHz = 1000 * number(f, "input_text_0");
    if (fHz < grade.freqMin() || fHz > grade.freqMax)
        return fail("The frequency has to be greater than " + BlankLed(grade.freqMin()) +
                    " Hz, and less than " + BlankLed(grade.freqMax) + " Hz.");
    const double vi = number(f, "input_text_1");
    if (vi <= 0)
        return fail("The AC input has to be greater than zero");
    if (number(f, "input_text_2") <= 0)
        return fail("The DC output has to be greater than zero.");
    // Both drops must be strictly below the AC input; the message quotes the input box as typed,
    // unformatted.
    if (vi <= number(f, "input_text_3"))
        return fail("The voltage drop has to be less than " + f.text("input_text_1"));
    if (vi <= number(f, "input_text_4"))
        return fail("The resistive voltage drop has to be less than " + f.text("input_text_1"));
    const double duty = number(f, "input_text_5");
    // Duty must lie in (0, 0.5]: 0.5 passes, while 0.51 and 0 fail. Later steps divide by 1 -
    // duty, which this range keeps away from zero.
    if (duty > 0.5 || duty <= 0)
        return fail("The dutyfactor has to be less than 0.5, and greater than 0.");
    // The rise box (7) is read before the ambient box (6), so a bad rise is reported first.
    const double rise = number(f, "input_text_7");
    if (rise <= 0)
        return fail("Allowed temperature rise has to be greater than 0.");
    const double ambient = number(f, "input_text_6");
    if (ambient <= 0)
        return fail("Ambient temperature has to be greater than 0.");
    // The sum may reach 140 exactly: a rise of 60 with an ambient of 80 passes, while 60 with 85
    // fails.
    if (rise + ambient > 140)
        return fail("'Temperature rise' + 'Ambient temperature' cannot exceed 140\u00B0!");
    // A creepage path as wide as the coil former leaves no breadth to wind on.
    const double creepage = number(f, "input_text_8");
    // The limit comes from breadthLimit() at the time of the check; a limit of 10 rejects a
    // creepage of 10 but passes 9.99.
    const double bcf = breadthLimit();
    if (creepage < 0 || creepage >= bcf)
        return fail("The creepage distance has to be greater than zero, and less than " +
                    BlankLed(bcf));
    return true;
}

bool FlybackWizard::CheckDataSet2() {
    const form::FormState& f = form_;
    if (f.isEmpty("Flux_text"))
        return fail("Pleas enter a value for the peak flux.");
    // The grade's bsatLimit is scaled by 1000 to the flux box's scale; a flux equal to the limit
    // passes.
    const double limit = 1000 * catalogue::readMaterial(*materials_).bsatLimit;
    const double flux = Val(f.text("Flux_text"));
    if (flux <= 0 || flux > limit)
        return fail("The peak flux has to be greater than zero" + std::string(" and less than ") +
                    BlankLed(limit) + ".");
    // Both boxes are tested for presence before either is tested for sign, and zero passes for
    // both.
    if (f.isEmpty("Interleaving_text"))
        return fail("Please enter a value for the interleaving distance.");
    if (f.isEmpty("Screen_text"))
        return fail("Please enter a value for the screen thickness.");
    if (Val(f.text("Interleaving_text")) < 0)
        return fail("The interleaving distance has to be greater than 0!");
    if (Val(f.text("Screen_text")) < 0)
        return fail("The screen thickness has to be greater than 0!");
    return true;
}

bool FlybackWizard::CheckDataSet3() {
    const form::FormState& f = form_;
    if (f.isEmpty("PrimWindings_text"))
        return fail("Please enter a value for the primary number of windings.");
    if (f.isEmpty("PrimLayers_text"))
        return fail("Please enter a value for the primary number of layers.");
    if (f.isEmpty("PrimStrands_text"))
        return fail("Please enter a value for the primary number of strands.");
    const double n1 = number(f, "PrimWindings_text");
    if (n1 < 1)
        return fail("The number of primary windings has to be greater than 1!");
    const double layers = number(f, "PrimLayers_text");
    if (layers < 1)
        return fail("The number of primary layers has to be greater than 1!");
    const double strands = number(f, "PrimStrands_text");
    if (strands < 1)
        return fail("The number of primary strands has to be greater than 1!");
    // With a split winding the layers are counted per half, so 2 × layers must be whole: 1.5
    // passes as 3, and 1.25 fails as 2.5. A simple winding needs whole layers.
    if (!whole(f.checked("Simple_option") ? layers : 2 * layers))
        return fail("The entered value for primary layers is not valid.");
    if (!whole(strands))
        return fail("The entered value for primary strands is not valid.");
    if (!whole(n1))
        return fail("The entered value for primary windings is not valid.");
    // Uses the same ratio as CalcSecTurns, from boxes 1 to 5, and relies on CheckDataSet1 having
    // ranged them. With 300 V in, a 10 V resistive drop, duty 0.4, 12 V out and a 0.5 V drop, r =
    // 116 / 7.5 ≈ 15.47. Then 7 primary turns give 0.45 + 0.5, whole part 0, and fail, while 8
    // turns give 1.02 and pass.
    const double duty = number(f, "input_text_5");
    const double r = (number(f, "input_text_1") - number(f, "input_text_4")) * duty /
                     ((number(f, "input_text_2") + number(f, "input_text_3")) * (1 - duty));
    if (Int(n1 / r + 0.5) < 1)
        return fail("The primary winding turns are too low to create a transformation ratio. ");
    return true;
}

bool FlybackWizard::CheckDataSet4() {
    const form::FormState& f = form_;
    // Strands are asked only for a wire secondary; foil skips them and goes straight to the
    // layers.
    const bool wire = !f.checked("foil_option");
    if (f.isEmpty("SecLayer_text"))
        return fail("Please enter a value for the secondary number of layers.");
    if (wire) {
        if (f.isEmpty("SecStrands_text"))
            return fail("Please enter a value for the secondary number of strands.");
        const double strands = number(f, "SecStrands_text");
        if (strands <= 0)
            return fail("Please enter a value greater than zero for the secondary number of "
                        "strands.");
        if (!whole(strands))
            return fail("The value you have entered for the secondary number of strands is not "
                        "valid.");
    }
    const double layers = number(f, "SecLayer_text");
    if (layers <= 0)
        return fail("Please enter a value greater than zero for the secondary number of layers.");
    // Applies the same per-half layer rule as the primary.
    if (!whole(f.checked("Simple_option") ? layers : 2 * layers))
        return fail("The value you have entered for the secondary number of layers is not valid.");
    return true;
}

bool FlybackWizard::CheckDataSet5() {
    const form::FormState& f = form_;
    if (f.checked("RequiredSupply_check")) {
        if (f.isEmpty("Supply_text"))
            return fail("Please enter a value for the supply voltage.");
        // Only zero is rejected, so a negative supply passes; CalcSupplyMaxdiam uses its absolute
        // value.
        if (number(f, "Supply_text") == 0)
            return fail("Please enter a value other than zero for the supply voltage.");
        if (f.isEmpty("SupplyNrOfLayers_text"))
            return fail("Please enter a value for the supply voltage number of layers.");
        if (number(f, "SupplyNrOfLayers_text") <= 0)
            return fail("Please enter a value greater than zero for the supply voltage number "
                        "of layers.");
    }
    if (f.checked("RequiredOutputs_check")) {
        // The outputs are counted by the list's choice, which a typed count
        // sets; a count box showing anything else (0, 2.5, 4, a letter) would
        // leave the design counting other outputs than the box shows.
        const int k = f.index("NrOfOutputs_combo") + 1;
        // The box text is read as a number and compared with the list count. Choice index 1 gives
        // k = 2, so the box must read 2; a box reading 4 gets the cannot-exceed-3 message, and one
        // reading 2.5 or 0 gets the 1, 2 or 3 message.
        const double shown = number(f, "NrOfOutputs_combo");
        if (k < 1 || shown != k)
            return fail(shown > 3 ? "Number of outputs cannot exceed 3."
                                  : "Please choose a number of outputs of 1, 2 or 3.");
        // Only the first k output boxes are checked; boxes beyond the count may hold anything.
        for (int i = 0; i < k; ++i) {
            const std::string box = indexed("Output_text", i);
            if (f.isEmpty(box))
                return fail("Please make sure that all auxilliary outputs are entered.");
            if (number(f, box) <= 0)
                return fail("Please make sure that all auxilliary outputs are greater than zero.");
        }
        if (f.isEmpty("OutputNrOfLayers_text"))
            return fail("Please enter a value for the auxilliary outputs number of layers.");
        if (number(f, "OutputNrOfLayers_text") <= 0)
            return fail("Please enter a value greater than zero for the auxilliary outputs "
                        "number of layers.");
    }
    return true;
}

bool FlybackWizard::CheckDataSet6() {
    const form::FormState& f = form_;
    // The maxima tested below are whatever the design state holds when this check runs.
    const FlybackDesignState& s = design_.state();
    if (f.isEmpty("PrimaryWireDiameter_combo"))
        return fail("Please enter a value for the primary wire diameter.");
    const double primWire = number(f, "PrimaryWireDiameter_combo");
    // A diameter equal to the maximum passes.
    if (primWire <= 0 || primWire > s.PrimMaxdiam)
        return fail("Primary wire diameter should be >0 but <" + Format(s.PrimMaxdiam, "0.000") +
                    ".");
    if (f.checked("foil_option")) {
        if (f.isEmpty("foil_text"))
            return fail("Please enter a value for the foil thickness.");
        const double foilT = number(f, "foil_text");
        if (foilT <= 0)
            return fail("Please enter a value >0 for the foil thickness.");
        const double interleave = number(f, "Interleaving_text");
        const int sections = f.checked("Simple_option") ? 1 : 2;
        // Height check for foil: the primary takes (layer height + interleave) × layers ×
        // sections, each foil turn takes interleave + thickness, and the room left is the whole
        // part of hw - hp. With hw 10 and hp 3.4, 6 is available; 20 turns of 0.1 + 0.2 need 6 and
        // pass, while a 0.21 foil needs 6.2 and triggers the question.
        const double hp = (models::WireLayerHeight(primWire) + interleave) *
                          number(f, "PrimLayers_text") * sections;
        const double hf = number(f, "secondaryWinding_label") * (interleave + foilT);
        const double available = Int(s.hw - hp);
        if (available < hf) {
            const std::string question = "The total height " +
                                         BlankLed(Int(1000 * hf + 0.5) / 1000) +
                                         " mm occupied by the secondary winding is too high." +
                                         kCR + "Available is " + BlankLed(available) + " mm." +
                                         kCR + kCR + "Dou you wish to reenter the foilthickness?";
            // Yes keeps the user on this step without a further message; No accepts the overfull
            // foil and goes on to the remaining checks.
            if (show({QString::fromStdString(question),
                      platform::Buttons::YesNo,
                      platform::Icon::None,
                      {}}) == platform::Answer::Yes)
                return false;
        }
    } else {
        if (f.isEmpty("WireDiameter_combo_1"))
            return fail("Please enter a value for the secondary wire diameter.");
        const double secWire = number(f, "WireDiameter_combo_1");
        if (secWire <= 0)
            return fail("The secondary wire diameter should be >0.");
        // Zero or negative values and values that are too large get separate messages here, unlike
        // the primary.
        if (secWire > s.SecMaxdiam)
            return fail("Secondary wire diameter should be >0 but <" +
                        Format(s.SecMaxdiam, "0.000") + ".");
    }
    if (f.checked("RequiredSupply_check")) {
        if (f.isEmpty("WireDiameter_combo_2"))
            return fail("Please enter a value for the internal supply wire diameter.");
        const double supplyWire = number(f, "WireDiameter_combo_2");
        // The supply and aux limits are shown with BlankLed rather than the 0.000 mask used for
        // primary and secondary.
        if (supplyWire <= 0 || supplyWire > s.SupplyMaxdiam)
            return fail("Internal supply wire diameter should be >0 but <" +
                        BlankLed(s.SupplyMaxdiam) + ".");
    }
    if (f.checked("RequiredOutputs_check")) {
        if (f.isEmpty("WireDiameter_combo_3"))
            return fail("Please enter a value for the auxilliary output wire diameter.");
        const double auxWire = number(f, "WireDiameter_combo_3");
        if (auxWire <= 0 || auxWire > s.AuxMaxdiam)
            return fail("The auxilliary output wire diameter should be >0 but <" +
                        BlankLed(s.AuxMaxdiam) + ".");
    }
    return true;
}

bool FlybackWizard::CheckDataSet7() {
    if (form_.isEmpty("Airgap_text"))
        return fail("Please enter a value for the airgap width.");
    const double gap = number(form_, "Airgap_text");
    // A gap equal to AirgapMax passes.
    if (gap <= 0 || gap > design_.state().AirgapMax)
        return fail("The airgap length should be >0 but <" +
                    Format(design_.state().AirgapMax, "0.000") + ".");
    return true;
}

} // namespace kelmora::flyback
