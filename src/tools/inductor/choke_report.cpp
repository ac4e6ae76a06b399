/*
 * Turns a design and the texts of the window's selections into the printed report: a dated title
 * line, the design parameters, then the output of the last design. Each line is a label at column
 * 3 with its value in the next zone. Lines the chosen core or choke type does not use are left
 * out, and SI values are scaled to mm, µm, mT and similar units for print.
 */
#include "tools/inductor/choke_report.h"

#include "common/numbers/date_time_text.h"
#include "common/numbers/format_mask.h"
#include "common/numbers/format_significant.h"

namespace kelmora::inductor {

namespace {

using report::Tab;
using report::Zone;

std::string fs(double x, int digits) {
    return FormatSignificant(x, digits);
}

std::string gapTypeText(int gapMode) {
    switch (gapMode) {
    case 0:
        return "No airgaps";
    case 1:
        return "Single airgap in center leg";
    default:
        return "Spacer airgap in both legs";
    }
}

} // namespace

report::Report BuildChokeReport(const ChokeReportInput& in) {
    const ChokeDesign& d = in.design;
    report::Report r;
    const auto line = [&r](const std::string& label, const std::string& value) {
        r.print({Tab{3}, label, Zone{}, value});
    };
    const auto heading = [&r](const char* text) { r.print({Tab{3}, text}); };
    const std::string degrees = " \u00B0C";

    r.setY(300);
    r.print({Tab{3}, "Inductor design", Zone{}, DateText(in.when), Zone{}, TimeText(in.when)});
    r.newLine().newLine();
    heading("DESIGN PARAMETERS:");
    r.newLine();
    line("Choke type:       ", in.chokeTypeText);
    // Below 1 mH the value prints in µH: 4.7e-4 H gives 470.0 µH, while 2.2e-3 H gives 2.2 mH.
    line("Nominal inductance: ", d.inductance < 1e-3 ? Format(1e6 * d.inductance, "####0.0 \u00B5H")
                                                     : Format(1e3 * d.inductance, "####0.0 mH"));
    line(d.chokeType == kCommonModeChoke ? "Rated current Irms: " : "Rated current Idc: ",
         Format(d.ratedCurrent, "####0.000 A"));
    r.newLine();
    line("Core Type:       ", d.shapeName);
    r.newLine();
    line("Material:       ", in.gradeName.empty() ? std::string("User defined") : in.gradeName);
    line("Initial permeability \u00B5i: ", Format(d.mui, "####0"));
    if (d.gappable)
        line("Mating face quality:", in.matingFaceText);
    r.newLine();
    line("Ambient temp. Tamb: ", Format(d.tamb, "####0") + degrees);
    line("Max. operating temp.: ", Format(d.tmax, "####0") + degrees);
    // The no-limit constant prints as the word infinite instead of a number.
    if (d.rdcMax != kNoResistanceLimit)
        line("Max. DC resistance Rdcmax: ", fs(d.rdcMax, 2) + "Ohm");
    else
        line("Max. DC resistance: ", "infinite");
    line("Winding type: ", in.windingTypeText);
    // The fill factor is left out only for a ring core whose winding type is other than 1.
    if (!d.ring() || d.windingType == 1)
        line("Copper fill factor: ", Format(d.fillFactor, "####0 %"));
    // Spacing is printed for any choke type above 0, scaled from m to mm.
    if (d.chokeType > 0)
        line("Coil insulation spacing: ", Format(1e3 * d.insulSpacing, "####0.0 mm"));
    if (d.gappable)
        line("Magnetic circuit choice: ", in.optimText);
    r.newLine();
    heading("OUTPUT:");
    r.newLine();
    line("Core size:       ", d.sizeName);
    line("Effective length le:", fs(1e3 * d.coreLe, 3) + " mm");
    line("Effective area Ae:", fs(1e6 * d.coreAe, 3) + " mm\u00B2");
    line("Effective volume Ve:", fs(1e9 * d.coreVe, 3) + " mm\u00B3");
    r.newLine();
    // A gap mode outside 0 to 2 prints no gap type line.
    if (d.gapMode >= 0 && d.gapMode <= 2)
        line("Gap Type:        ", gapTypeText(d.gapMode));
    if (d.gappable) {
        line("Parasitic airgap length: ", Format(1e6 * d.parGap, "####0.0 \u00B5m"));
        // The total gap is printed only when it exceeds the parasitic gap; below 1 mm it is shown
        // in µm, so 0.00025 m prints in µm and 0.0012 m in mm.
        if (d.parasiticGap() < d.totalGap)
            line("Total airgap length: ", d.totalGap < 1e-3 ? fs(1e6 * d.totalGap, 2) + " \u00B5m"
                                                            : fs(1e3 * d.totalGap, 2) + " mm");
        line("Eff. permeability \u00B5e: ", Format(d.mue, "####0"));
        line("Fringing factor: ", Format(d.fringeFactor, "####0.00"));
    }
    line("AL value:         ", Format(1e9 * d.alValue, "###0 nH"));
    line("Number of turns N: ", Format(d.turns, "####0"));
    line("DC resistance Rdc:   ", fs(d.rdc, 2) + " Ohm");
    line("Wire size:      ", Format(1e3 * d.wireCopper, "####0.000 mm"));
    line("Operating temperature: ", Format(d.tempOper, "###0") + degrees);
    line("Winding dissipation: ", fs(d.dissipation, 3) + " W");
    // A bias flux above 0.4, which is 400 mT in the printed unit, is reported as saturation
    // instead of a value.
    if (d.bbias > 0.4)
        line("Flux density B:     ", "Saturation");
    else
        line("Bias flux density Bbias: ", fs(1e3 * d.bbias, 3) + " mT");
    return r;
}

} // namespace kelmora::inductor
