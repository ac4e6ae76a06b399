// The tools' input checks and refusals: critical, with the program title
// unless a title is named.

#include "program_messages.h"

namespace kelmora::test {

using platform::Buttons;
using platform::Icon;
using platform::Message;

namespace {

const char* const kChecks[] = {
    // The range checks of tools 0, 4 and 5.
    "Value should be greater than  0",
    "Inductance should be greater than  0",
    "Current  should be greater than  0",
    "Dimension B should be equal or greater than  12.5",
    "Value should be greater than -20\rand smaller than 150",
    "Tmax should be greater than 25\rand smaller than or equal to 180",
    "wire diameter smaller than 0.050 mm not available !",
    "There is no solution for this core size\rChoose a larger or free (not fixed) core size",
    "The winding of this core size heats up without limit (thermal runaway)\rChoose a larger or "
    "free (not fixed) core size",
    "No size selected yet, click Go button",
    "condition: Vout/Vin < duty factor < 1 does not apply (Vout/Vin=0.96)",
    "fill in all dimensions",
    // Tool 1.
    "Allowed temperature rise has to be greater than 0.",
    "Ambient temperature has to be greater than 0.",
    "'Temperature rise' + 'Ambient temperature' cannot exceed 140\u00B0!",
    "Please enter a value for the minimum throughput power.",
    "The minimum throughput power has to be greater than zero.",
    "The maximum throughput power has to be greater than zero.",
    "Please enter a value for the converter operating frequency.",
    "The operating frequency has to be greater than 1 kHz.",
    "The Dutyfactor has to be greater than 0, and less than 0.5.",
    "The creepage distance has to be greater than 0.",
    "Please enter a value for the copperfill factor.",
    "please enter a value less than one and greater than zero for the copperfill factor.",
    "The airgap has to be greater than 0.",
    "Please select a core family.",
    "Please click on 'Go' first",
    "The core or the ferrite of this row is no longer in the catalogue. Please click on 'Go' "
    "again.",
    "The frequency range of ferrite HK41 is too small to draw a graph.",
    // The flyback and forward wizards.
    "Please select 'existing core' or 'custom core'!",
    "Please select a winding type 'Full wound' or 'IEC 2 complient'.",
    "Please select secondary winding 'Wire' or 'Foil type'.",
    "Please select a winding comfiguration 'Simple' or 'Split winding'.",
    "Please make sure that all custom core parameters are greater than zero!",
    "Please make sure that all transformer parameters are entered!",
    "The frequency has to be greater than  25000 Hz, and less than  1000000 Hz.",
    "The resistive voltage drop has to be less than 12.5",
    "The dutyfactor has to be less than 0.5, and greater than 0.",
    "The creepage distance has to be greater than zero, and less than  12.35",
    "The peak flux has to be greater than zero and less than  0.3125.",
    "The maximum flux has to be greater than zero and less than 312.5.",
    "The primary winding turns are too low to create a transformation ratio. ",
    "The value you have entered for the secondary number of strands is not valid.",
    "Please enter a value greater than zero for the secondary number of layers.",
    "Please enter a value greater than zero for the supply voltage number of layers.",
    "Please enter a value greater than zero for the auxilliary outputs number of layers.",
    "Please make sure that all auxilliary outputs are greater than zero.",
    "Please choose a number of outputs of 1, 2 or 3.",
    "Please enter a value greater than zero for the interleaving distance.",
    "Please enter a valid value for the secondary number of strands.",
    "Primary wire diameter should be >0 but <1.250.",
    "The auxilliary output wire diameter should be >0 but <  0.8125.",
    "Please enter a value >0 but <  0.625 for the demagnetization wire diameter.",
    "The airgap length should be >0 but <2.500.",
    "The optimum wire diameter for the complete primary winding occupies    87 % of the "
    "available breadth.",
    "The optimum wire diameter for the complete auxiliary output winding occupies   123 % of the "
    "available breadth.",
    "The secondary winding gets 0 turns at this flux density. Please enter a lower maximum flux.",
    "The primary winding has 0 turns. Please enter more winding turns.",
    "The primary wire leaves no room for the demagnetization winding on the primary layers. "
    "Please choose a thinner primary wire.",
    "Required height > Available height, please try another!!",
    "Core powerloss > Allowed powerloss, there is no throughput power!!",
    "Allowable loss < than total core loss, there is no throughput power!!",
    "Please enter all data before saving.",
    "Please enter all data before printing.",
    // The power loss tool.
    "Please enter a frequency greater than 25 kHz, and less than 1000 kHz.",
    "DCFlux cannot be greater than the saturation 390, or less than - saturation.",
    "DCFlux + ACFlux cannot be greater than the saturation 390",
    "Please enter a value less than the saturation 390",
    "Time 12 has to be greater than time 11",
    "Time 12 has to be less than 1",
    "please enter a value greater than zero, and less than one.",
    "Overflow occured. Graph may not be accurate.",
    "The catalogue holds no power ferrite to draw a graph for.",
    "The ferrite HK41 is not in the catalogue.",
    "Please draw a graph before bolprinting.",
    "Please finish or cancel the custom waveform first.",
};

} // namespace

void addToolChecks(std::vector<Message>& all) {
    for (const char* text : kChecks)
        all.push_back({QString::fromUtf8(text), Buttons::Ok, Icon::Critical, {}});
    const QString error = QStringLiteral("Error");
    for (const char* text :
         {"Coil length <= 0 : impossible !", "Coil length > rod length =  125.5 :\rimpossible !",
          "Picture UI_core_shape_of_a_very_long_name.bmp not found",
          "Database Error, data not found", "Database Error"})
        all.push_back({QString::fromUtf8(text), Buttons::Ok, Icon::Critical, error});
    all.push_back({"Fill in effective length le", Buttons::OkCancel, Icon::Critical, {}});
    all.push_back({"The total height 12.345 mm occupied by the secondary winding is too high.\r"
                   "Available is  10.5 mm.\r\rDou you wish to reenter the foilthickness?",
                   Buttons::YesNo,
                   Icon::Critical,
                   {}});
    all.push_back({"Maximum number of graphs reached.\rIf you wish to continue, click 'OK'.\rAll "
                   "previously drawn graphs will be deleted.",
                   Buttons::OkCancel,
                   Icon::None,
                   {}});
    all.push_back({"You have entered a complete cycle.", Buttons::Ok, Icon::None, {}});
}

} // namespace kelmora::test
