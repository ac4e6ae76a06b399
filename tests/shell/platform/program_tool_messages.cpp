// The input checks and refusals of tools 0, 1 and 4 to 7: critical, with the
// program title unless a title is named.

#include "program_messages.h"

namespace kelmora::test {

using platform::Buttons;
using platform::Icon;
using platform::Message;

namespace {

// Plain literals, turned into QStrings by addToolChecks. The doubled blanks, as in "greater than
// 0", are kept. The fit test accepts a shown text only if the changes are blanks turned into
// breaks and breaks put between characters. A \r in an entry is shown as a line break.
const char* const kToolChecks[] = {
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
    "a law of the core search is not finite",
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
    "Please enter a value for the AC flux.",
    "Please enter a value for the DC flux.",
    "ACFlux cannot be less than zero.",
    "Please enter a value for the periodtime.",
    "The period time has to be greater than 0.001",
};

} // namespace

// Runs after addWizardChecks in programMessages, so the fit test's row numbers for these entries
// depend on the length of both lists.
void addToolChecks(std::vector<Message>& all) {
    // Each check becomes a critical box with OK only; the empty title {} lets the box show the
    // program's caption.
    for (const char* text : kToolChecks)
        all.push_back({QString::fromUtf8(text), Buttons::Ok, Icon::Critical, {}});
    // These five share the title "Error", while the single database message further down is titled
    // "error"; both are kept because a box is made at least as wide as its bold title.
    const QString error = QStringLiteral("Error");
    for (const char* text :
         {"Coil length <= 0 : impossible !", "Coil length > rod length =  125.5 :\rimpossible !",
          "Picture UI_core_shape_of_a_very_long_name.bmp not found",
          "Database Error, data not found", "Database Error"})
        all.push_back({QString::fromUtf8(text), Buttons::Ok, Icon::Critical, error});
    // Only these three pair the critical icon with OK and Cancel, so this button row is measured
    // beside that icon.
    for (const char* text :
         {"Fill in effective length le", "Fill in effective area Ae", "Fill in Core Window Height"})
        all.push_back({QString::fromUtf8(text), Buttons::OkCancel, Icon::Critical, {}});
    all.push_back({"Database error", Buttons::Ok, Icon::Critical, "error"});
    // Two carriage returns give three displayed lines, with no icon beside them and OK and Cancel
    // below.
    all.push_back({"Maximum number of graphs reached.\rIf you wish to continue, click 'OK'.\rAll "
                   "previously drawn graphs will be deleted.",
                   Buttons::OkCancel,
                   Icon::None,
                   {}});
    // A single short line: where the widest line fits in the room left, the fit test requires the
    // box to show the text unchanged.
    all.push_back({"You have entered a complete cycle.", Buttons::Ok, Icon::None, {}});
}

} // namespace kelmora::test
