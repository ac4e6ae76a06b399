// The step checks CheckDataSet1..7: each tests the rules of its frame in
// order and shows the message of the first that fails (texts as the window
// has always shown them, spelling included).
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
    return std::floor(x) / x == 1;
}

} // namespace

bool FlybackWizard::fail(const std::string& message) {
    show({QString::fromStdString(message), platform::Buttons::Ok, platform::Icon::Critical, {}});
    return false;
}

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
    if (standard && f.index("Corefamily_combo") < 0)
        return fail("Please select a core family!");
    if (standard && f.index("Coretype_list") < 0)
        return fail("Please select a core type!");
    if (!standard) {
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
    const catalogue::MaterialRecord grade = catalogue::readMaterial(*materials_);
    const FlybackInputs in = inputs();
    const double fHz = 1000 * in.fKHz;
    if (fHz < grade.freqMin() || fHz > grade.freqMax)
        return fail("The frequency has to be greater than " + BlankLed(grade.freqMin()) +
                    " Hz, and less than " + BlankLed(grade.freqMax) + " Hz.");
    if (in.vi <= 0)
        return fail("The AC input has to be greater than zero");
    if (in.vo <= 0)
        return fail("The DC output has to be greater than zero.");
    if (in.vi <= in.vodrop)
        return fail("The voltage drop has to be less than " + f.text("input_text_1"));
    if (in.vi <= in.vidrop)
        return fail("The resistive voltage drop has to be less than " + f.text("input_text_1"));
    if (in.duty > 0.5 || in.duty <= 0)
        return fail("The dutyfactor has to be less than 0.5, and greater than 0.");
    if (in.dTMax <= 0)
        return fail("Allowed temperature rise has to be greater than 0.");
    if (in.tAmb <= 0)
        return fail("Ambient temperature has to be greater than 0.");
    if (in.dTMax + in.tAmb > 140)
        return fail("'Temperature rise' + 'Ambient temperature' cannot exceed 140\u00B0!");
    // A creepage path as wide as the coil former leaves no breadth to wind on.
    const double bcf = breadthLimit();
    if (in.creepage < 0 || in.creepage >= bcf)
        return fail("The creepage distance has to be greater than zero, and less than " +
                    BlankLed(bcf));
    return true;
}

bool FlybackWizard::CheckDataSet2() {
    const form::FormState& f = form_;
    if (f.isEmpty("Flux_text"))
        return fail("Pleas enter a value for the peak flux.");
    const double limit = 1000 * catalogue::readMaterial(*materials_).bsatLimit;
    const double flux = Val(f.text("Flux_text"));
    if (flux <= 0 || flux > limit)
        return fail("The peak flux has to be greater than zero" + std::string(" and less than ") +
                    BlankLed(limit) + ".");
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
    const FlybackInputs in = inputs();
    if (in.n1 < 1)
        return fail("The number of primary windings has to be greater than 1!");
    if (in.primLayers < 1)
        return fail("The number of primary layers has to be greater than 1!");
    if (in.primStrands < 1)
        return fail("The number of primary strands has to be greater than 1!");
    if (!whole(in.sections == 1 ? in.primLayers : 2 * in.primLayers))
        return fail("The entered value for primary layers is not valid.");
    if (!whole(in.primStrands))
        return fail("The entered value for primary strands is not valid.");
    if (!whole(in.n1))
        return fail("The entered value for primary windings is not valid.");
    const double r = (in.vi - in.vidrop) * in.duty / ((in.vo + in.vodrop) * (1 - in.duty));
    if (Int(in.n1 / r + 0.5) < 1)
        return fail("The primary winding turns are too low to create a transformation ratio. ");
    return true;
}

bool FlybackWizard::CheckDataSet4() {
    const form::FormState& f = form_;
    const bool wire = !f.checked("foil_option");
    if (f.isEmpty("SecLayer_text"))
        return fail("Please enter a value for the secondary number of layers.");
    const FlybackInputs in = inputs();
    if (wire) {
        if (f.isEmpty("SecStrands_text"))
            return fail("Please enter a value for the secondary number of strands.");
        if (in.secStrands <= 0)
            return fail("Please enter a value greater than zero for the secondary number of "
                        "strands.");
        if (!whole(in.secStrands))
            return fail("The value you have entered for the secondary number of strands is not "
                        "valid.");
    }
    if (in.secLayers <= 0)
        return fail("Please enter a value greater than zero for the secondary number of layers.");
    if (!whole(in.sections == 1 ? in.secLayers : 2 * in.secLayers))
        return fail("The value you have entered for the secondary number of layers is not valid.");
    return true;
}

bool FlybackWizard::CheckDataSet5() {
    const form::FormState& f = form_;
    const FlybackInputs in = inputs();
    if (in.supply) {
        if (f.isEmpty("Supply_text"))
            return fail("Please enter a value for the supply voltage.");
        if (in.supplyV == 0)
            return fail("Please enter a value other than zero for the supply voltage.");
        if (f.isEmpty("SupplyNrOfLayers_text"))
            return fail("Please enter a value for the supply voltage number of layers.");
        if (in.supplyLayers <= 0)
            return fail("Please enter a value greater than zero for the supply voltage number "
                        "of layers.");
    }
    if (in.outputs) {
        // The outputs are counted by the list's choice, which a typed count
        // sets; a count box showing anything else (0, 2.5, 4, a letter) would
        // leave the design counting other outputs than the box shows.
        const int k = f.index("NrOfOutputs_combo") + 1;
        const double shown = Val(f.text("NrOfOutputs_combo"));
        if (k < 1 || shown != k)
            return fail(shown > 3 ? "Number of outputs cannot exceed 3."
                                  : "Please choose a number of outputs of 1, 2 or 3.");
        for (int i = 0; i < k; ++i) {
            const std::string box = indexed("Output_text", i);
            if (f.isEmpty(box))
                return fail("Please make sure that all auxilliary outputs are entered.");
            if (Val(f.text(box)) <= 0)
                return fail("Please make sure that all auxilliary outputs are greater than zero.");
        }
        if (f.isEmpty("OutputNrOfLayers_text"))
            return fail("Please enter a value for the auxilliary outputs number of layers.");
        if (in.outputLayers <= 0)
            return fail("Please enter a value greater than zero for the auxilliary outputs "
                        "number of layers.");
    }
    return true;
}

bool FlybackWizard::CheckDataSet6() {
    const form::FormState& f = form_;
    const FlybackDesignState& s = design_.state();
    const FlybackInputs in = inputs();
    if (f.isEmpty("PrimaryWireDiameter_combo"))
        return fail("Please enter a value for the primary wire diameter.");
    if (in.primWire <= 0 || in.primWire > s.PrimMaxdiam)
        return fail("Primary wire diameter should be >0 but <" + Format(s.PrimMaxdiam, "0.000") +
                    ".");
    if (in.foil) {
        if (f.isEmpty("foil_text"))
            return fail("Please enter a value for the foil thickness.");
        if (in.foilT <= 0)
            return fail("Please enter a value >0 for the foil thickness.");
        const double hp =
            (models::WireLayerHeight(in.primWire) + in.interleave) * in.primLayers * in.sections;
        const double hf = in.n2 * (in.interleave + in.foilT);
        const double available = Int(s.hw - hp);
        if (available < hf) {
            const std::string question = "The total height " +
                                         BlankLed(Int(1000 * hf + 0.5) / 1000) +
                                         " mm occupied by the secondary winding is too high." +
                                         kCR + "Available is " + BlankLed(available) + " mm." +
                                         kCR + kCR + "Dou you wish to reenter the foilthickness?";
            if (show({QString::fromStdString(question),
                      platform::Buttons::YesNo,
                      platform::Icon::None,
                      {}}) == platform::Answer::Yes)
                return false;
        }
    } else {
        if (f.isEmpty("WireDiameter_combo_1"))
            return fail("Please enter a value for the secondary wire diameter.");
        if (in.secWire <= 0)
            return fail("The secondary wire diameter should be >0.");
        if (in.secWire > s.SecMaxdiam)
            return fail("Secondary wire diameter should be >0 but <" +
                        Format(s.SecMaxdiam, "0.000") + ".");
    }
    if (in.supply && f.isEmpty("WireDiameter_combo_2"))
        return fail("Please enter a value for the internal supply wire diameter.");
    if (in.supply && (in.supplyWire <= 0 || in.supplyWire > s.SupplyMaxdiam))
        return fail("Internal supply wire diameter should be >0 but <" + BlankLed(s.SupplyMaxdiam) +
                    ".");
    if (in.outputs && f.isEmpty("WireDiameter_combo_3"))
        return fail("Please enter a value for the auxilliary output wire diameter.");
    if (in.outputs && (in.auxWire <= 0 || in.auxWire > s.AuxMaxdiam))
        return fail("The auxilliary output wire diameter should be >0 but <" +
                    BlankLed(s.AuxMaxdiam) + ".");
    return true;
}

bool FlybackWizard::CheckDataSet7() {
    if (form_.isEmpty("Airgap_text"))
        return fail("Please enter a value for the airgap width.");
    const double gap = Val(form_.text("Airgap_text"));
    if (gap <= 0 || gap > design_.state().AirgapMax)
        return fail("The airgap length should be >0 but <" +
                    Format(design_.state().AirgapMax, "0.000") + ".");
    return true;
}

} // namespace kelmora::flyback
