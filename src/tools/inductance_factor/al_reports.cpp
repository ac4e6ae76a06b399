/*
 * Builds the printed reports of the two inductance factor windows as report models, line by line,
 * from values already held in the input structs. Nearly every line goes through labelled(), which
 * puts a caption at tab 3 and its value in the next zone. heading() always opens the report. Both
 * builders share the results block and the gap block. The user-defined report first prints one of
 * three sources: direct input, dimensions with the shape's drawing, or a rod coil.
 */
#include "tools/inductance_factor/al_reports.h"

#include "common/numbers/date_time_text.h"
#include "common/numbers/format_mask.h"
#include "common/numbers/format_significant.h"
#include "tools/inductance_factor/al_units.h"

namespace kelmora::inductance_factor {
namespace {

using report::Report;
using report::Tab;
using report::Zone;

// The heading's vertical position in twips, set absolutely so the caption, date and time always
// open the page at the same height.
constexpr double kTopTwips = 300;
constexpr double kPictureLeftTwips = 500;
// Passed negated, so the drawing is placed 50 twips above the current line; the lines after it
// start the picture height plus kPictureGapTwips lower.
constexpr double kPictureRaiseTwips = 50;
constexpr double kPictureGapTwips = 500;

// Every plain quantity prints with three significant digits.
std::string S(double x) {
    return FormatSignificant(x, 3);
}

void labelled(Report& r, const std::string& label, const std::string& value) {
    r.print({Tab{3}, label, Zone{}, value});
}

// Two blank lines follow, which separates the caption from the first labelled line.
void heading(Report& r, const QString& caption, const QDateTime& when) {
    r.setY(kTopTwips);
    r.print({Tab{3}, caption, Zone{}, DateText(when), Zone{}, TimeText(when)});
    r.newLine();
    r.newLine();
}

std::string material(const std::string& grade) {
    return grade.empty() ? "User defined" : grade;
}

// Bpeak is held in mT and compared directly against kSaturationBpeakMt. Bbias below is held in
// tesla, compared in tesla, and only then converted, so 0.25 T prints "250 mT".
std::string bpeakText(const ALCoreData& d) {
    return d.Bpeak > kSaturationBpeakMt ? "Saturation" : S(d.Bpeak) + " mT";
}

std::string bbiasText(const ALCoreData& d) {
    return d.Bbias > kSaturationBbiasT ? "Saturation"
                                       : S(ToBox(BoxUnit::MilliteslaOfTesla, d.Bbias)) + " mT";
}

// Strips blanks at both ends, so a blank-padded "middle    " becomes "middle"; an empty or
// all-blank string gives "".
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The shared results block. L is held in nH and printed in µH (4700 nH prints "4.7 µH"). turnsMask
// chooses N's format: "####0" for standard cores, "###0" for user-defined ones.
void results(Report& r, const ALCoreData& d, const char* turnsMask) {
    labelled(r, "Eff. permeability µe:", S(d.mue));
    labelled(r, "Fringing factor:", S(d.F));
    labelled(r, "AL value:     ", S(d.AL) + " nH");
    labelled(r, "Inductance L: ", S(ToBox(BoxUnit::MicrohenryOfNanohenry, d.L)) + " µH");
    labelled(r, "Number of turns N:", Format(d.N, turnsMask));
    r.newLine();
    labelled(r, "Voltage:      ", S(d.Vrms) + " V");
    labelled(r, "Frequency:    ", S(d.freq) + " kHz");
    labelled(r, "Flux density Bpeak: ", bpeakText(d));
    r.newLine();
    labelled(r, "Current Idc: ", S(d.Idc) + " A");
    labelled(r, "Magnetic bias field Hbias: ", S(d.Hbias) + " A/m");
    labelled(r, "Bias flux density Bbias: ", bbiasText(d));
}

// lg and parGap are held in mm and printed in µm: 0.25 mm prints "250 µm" with the "###0" mask,
// and 0.0123 mm prints "12.3 µm".
void gapBlock(Report& r, const ALCoreData& d, bool withPosition) {
    labelled(r, "Total airgap length: ",
             Format(ToBox(BoxUnit::MicrometreOfMillimetre, d.lg), "###0") + " µm");
    labelled(r, "Parasitic airgap: ",
             Format(ToBox(BoxUnit::MicrometreOfMillimetre, d.parGap), "###0.0") + " µm");
    if (withPosition)
        labelled(r, "Gap position: ", trimmed(d.gapPosition) + " of the leg");
}

} // namespace

report::Report BuildStandardReport(const StandardReportInput& in) {
    const ALCoreData& d = in.core;
    Report r;
    heading(r, kStandardCaption, in.when);
    labelled(r, "Core shape :      ", in.shapeName);
    labelled(r, "Core size:        ", in.sizeName);
    r.newLine();
    labelled(r, "Material:       ", material(in.gradeName));
    labelled(r, "Initial permeability µi:", S(d.mui));
    // The mating face and, further down, the gap block appear only for gapped cores.
    if (d.gapped)
        labelled(r, "Mating face quality:", in.matingFace);
    r.newLine();
    labelled(r, "Effective length le:", S(d.le) + " mm");
    labelled(r, "Effective area Ae:", S(d.Ae) + " mm²");
    labelled(r, "Effective volume Ve:", S(d.Ve) + " mm³");
    labelled(r, "Core factor C1", S(d.C1) + " mm⁻¹");
    r.newLine();
    results(r, d, "####0");
    r.newLine();
    if (d.gapped)
        gapBlock(r, d, true);
    return r;
}

report::Report BuildUserDefinedReport(const UserDefinedReportInput& in) {
    const ALCoreData& d = in.core;
    Report r;
    heading(r, kUserDefinedCaption, in.when);
    if (in.directInput) {
        r.print({Tab{3}, "Direct input:"});
        labelled(r, "Effective length le:", S(in.leIn) + " mm");
        labelled(r, "Effective area Ae:", S(in.AeIn) + " mm²");
        labelled(r, "Core shape:       ", in.shapeTypeText);
        if (d.gapped) {
            labelled(r, "Gap type:          ", in.gapTypeText);
            labelled(r, "Gap position:      ", in.gapPositionChoice);
            labelled(r, "Core window height:", S(in.windowHeightIn) + " mm");
        }
    } else {
        labelled(r, "Core type :      ", in.shapeName);
        r.print({Tab{3}, "Core dimensions:"});
        r.newLine();
        if (!in.picturePath.isEmpty())
            r.picture(in.picturePath, kPictureLeftTwips, -kPictureRaiseTwips, in.pictureWidthTwips,
                      in.pictureHeightTwips);
        // The space is reserved even when no drawing is printed. With an empty path and a height
        // of 0, the dimension lines still start 500 twips lower.
        r.gap(in.pictureHeightTwips + kPictureGapTwips);
        for (int k = 0; k < in.dimCount; ++k) {
            // Dimensions are named from 'A' upward, so a dimCount of 6 gives A to F.
            const std::string name = std::string("Dimension ") + static_cast<char>('A' + k);
            r.print({Tab{3}, name, Zone{}, ":", Zone{}, S(in.dimensions[k]) + " mm"});
        }
    }
    r.newLine();
    labelled(r, "Material:       ", material(in.gradeName));
    labelled(r, "Initial permeability µi:", S(d.mui));
    if (d.gapped)
        labelled(r, "Mating face quality:     ", in.matingFace);
    r.newLine();
    // In rod mode, the rod's own values replace the core geometry and the results block. rod.L is
    // printed as held, with no unit conversion.
    if (in.rodMode) {
        labelled(r, "Coil length:   ", S(in.rod.lcoil) + " mm");
        labelled(r, "Inductance L: ", S(in.rod.L) + " µH");
        labelled(r, "Number of turns N: ", Format(in.rod.N, "###0"));
        r.newLine();
        labelled(r, "Permeability µe: ", S(in.rod.murod));
        labelled(r, "Rod area Arod:     ", S(in.rod.Arod) + " mm²");
    } else {
        // Direct input has already printed its own le and Ae above, and it prints no Amin.
        if (!in.directInput) {
            labelled(r, "Effective length le:", S(d.le) + " mm");
            labelled(r, "Effective area Ae:", S(d.Ae) + " mm²");
            labelled(r, "Minimum area Amin:", S(d.Amin) + " mm²");
        }
        labelled(r, "Effective volume Ve:", S(d.Ve) + " mm³");
        labelled(r, "Core factor C1:", S(d.C1) + " mm-1");
        r.newLine();
        results(r, d, "###0");
    }
    r.newLine();
    if (d.gapped)
        gapBlock(r, d, !in.directInput);
    return r;
}

} // namespace kelmora::inductance_factor
