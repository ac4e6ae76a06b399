// The input checks and refusals of the flyback and forward wizards: critical,
// with the program title.

#include "program_messages.h"

namespace kelmora::test {

using platform::Buttons;
using platform::Icon;
using platform::Message;

namespace {

// The wizards' checks as their boxes show them, with sample limits filled in. Texts that differ
// only in a blank, a letter or a word are separate entries, because each one is laid out and
// measured on its own. Runs of blanks before numbers, as in "occupies    87 %", are part of the
// text. Where a line fits, the fit test requires it to be shown unchanged; where a line is broken,
// only one blank may give way at each break. The last group holds the refusals of a design that
// cannot be computed.
const char* const kWizardChecks[] = {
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
    "Please select a core family!",
    "Please select a core type!",
    "Please select a coretype!",
    "Please make sure that all custom core parameters are entered!",
    "The AC input has to be greater than zero",
    "The DC output has to be greater than zero.",
    "The voltage drop has to be less than 12.5",
    "Pleas enter a value for the peak flux.",
    "Pleas enter a value for the maximum flux.",
    "The peak flux has to be greater than zero",
    "Please enter a value for the interleaving distance.",
    "Please enter a value for the screen thickness.",
    "The interleaving distance has to be greater than 0!",
    "The screen thickness has to be greater than 0!",
    "Please enter a value greater than zero for the screen thickness.",
    "Please enter a value for the primary number of windings.",
    "Please enter a value for the primary number of layers.",
    "Please enter a value for the primary number of strands.",
    "The number of primary windings has to be greater than 1!",
    "The number of primary layers has to be greater than 1!",
    "The number of primary strands has to be greater than 1!",
    "The entered value for primary layers is not valid.",
    "The entered value for primary strands is not valid.",
    "The entered value for primary windings is not valid.",
    "Please enter a value greater than zero for the primary number of layers.",
    "Please enter a value greater than zero for the primary number of strands.",
    "Please enter a valid value for the primary number of layers.",
    "Please enter a valid value for the primary number of strands.",
    "Please enter a value for the winding turns.",
    "Please enter a value greater than zero for the winding turns.",
    "Please enter a valid value for the winding turns.",
    "Please enter a value for the secondary number of layers.",
    "Please enter a value for the secondary number of strands.",
    "Please enter a value greater than zero for the secondary number of strands.",
    "The value you have entered for the secondary number of layers is not valid.",
    "Please enter a valid value for the secondary number of layers.",
    "Please enter a value for the supply voltage.",
    "Please enter a value other than zero for the supply voltage.",
    "Please enter a value for the supply voltage number of layers.",
    "Number of outputs cannot exceed 3.",
    "Please make sure that all auxilliary outputs are entered.",
    "Please enter a value for the auxilliary outputs number of layers.",
    "Please make a selection for the demagnetization.",
    "Please enter a value for the primary wire diameter.",
    "The primary wire diameter should be >0 but <  1.25.",
    "Please enter a value for the foil thickness.",
    "Please enter a value >0 for the foil thickness.",
    "Please enter a value greater than zero for the foil thickness.",
    "Please enter a value for the secondary wire diameter.",
    "The secondary wire diameter should be >0.",
    "Secondary wire diameter should be >0 but <0.750.",
    "Secondary wire diameter should be >0 but < 0.75.",
    "Please enter a value for the internal supply wire diameter.",
    "Internal supply wire diameter should be >0 but < 0.5.",
    "Internal supply wire diameter should be >0 but <  0.5.",
    "Please enter a value for the auxilliary output wire diameter.",
    "The auxilliary output wire diameter should be >0 but < 0.8125.",
    "Please enter a value for the demagnetization wire diameter.",
    "Please enter a value for the airgap width.",
    // What a design that cannot be computed says.
    "The flyback design gives a value that is not a finite number",
    "The frequency lies outside the grade's loss fit",
    "The grade has no amplitude permeability",
    "SelectLossBand: the frequency lies outside the grade's loss fit",
    "GetPrimSecLoss: the remaining loss budget is negative",
};

} // namespace

// Called by programMessages after the power inductor's messages and before addToolChecks. It only
// appends, so earlier entries keep their places and their row numbers in the fit test.
void addWizardChecks(std::vector<Message>& all) {
    // Each check becomes a critical box with OK only and an empty title, which the message service
    // fills with the program's caption. QString::fromUtf8 turns each literal into the text the box
    // lays out.
    for (const char* text : kWizardChecks)
        all.push_back({QString::fromUtf8(text), Buttons::Ok, Icon::Critical, {}});
    // Adjacent literals join into one text containing \r\r. Since each \r shows as a line break,
    // the box shows the height line, the available line, an empty line and the question, above Yes
    // and No. The fit test splits the shown text at \n and measures each piece against the label's
    // width.
    all.push_back({"The total height 12.345 mm occupied by the secondary winding is too high.\r"
                   "Available is  10.5 mm.\r\rDou you wish to reenter the foilthickness?",
                   Buttons::YesNo,
                   Icon::Critical,
                   {}});
    // The same message with single blanks, "foil thickness" as two words and no icon. The fit test
    // works out the room beside the label anew for each box, so the text is checked both with and
    // without an icon.
    all.push_back({"The total height 12.345 mm occupied by the secondary winding is too high.\r"
                   "Available is 10.5 mm.\r\rDou you wish to reenter the foil thickness?",
                   Buttons::YesNo,
                   Icon::None,
                   {}});
}

} // namespace kelmora::test
