/*
 * Turns a result sheet into report lines, each a list of tab stops and texts passed to print, with
 * gap() called before a section heading. Every value is the sheet's text with its unit appended,
 * so the print matches the window. Only the B peak values are left-trimmed. The internal supply
 * and the three auxiliary outputs are dropped, as a line and as a winding-table row, when their
 * voltage text is empty.
 */
#include "tools/forward/fwd_report.h"

#include "common/numbers/date_time_text.h"
#include "common/numbers/leading_number.h"

namespace kelmora::forward {

namespace {

using report::Tab;

std::string leftTrimmed(const std::string& s) {
    // Drops leading blanks only: "  123" gives "123", and an empty or all-blank text gives an
    // empty string.
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string{} : s.substr(first);
}

} // namespace

report::Report BuildFwdReport(const FwdSheet& s, const QDateTime& when) {
    report::Report r;
    const auto field = [&s](Field f) { return s[f]; };
    // value puts the label at column 2 and value plus unit at 27; pair repeats that layout at
    // columns 40 and 65 for a second value on the same line.
    const auto value = [&](const char* label, Field f, const char* unit) {
        r.print({Tab{2}, label, Tab{27}, field(f) + unit});
    };
    const auto pair = [&](const char* left, Field l, const char* leftUnit, const char* right,
                          Field rf, const char* rightUnit) {
        r.print({Tab{2}, left, Tab{27}, field(l) + leftUnit, Tab{40}, right, Tab{65},
                 field(rf) + rightUnit});
    };
    r.gap(250).print({Tab{2}, s.caption});
    r.print({Tab{2}, DateText(when), report::Zone{}, TimeText(when)});
    r.gap(250).print({Tab{2}, "USER INPUT:"});
    r.gap(250).print({Tab{2}, "Winding configuration: " + field(Field::Config)});
    r.print({Tab{2}, "Secondary winding: " + field(Field::SecWinding)});
    r.print({Tab{2}, "Winding type: " + field(Field::Windingtype)});
    r.gap(250);
    value("V in:", Field::Vi, " V");
    value("V out:", Field::Vo, " V");
    value("Duty factor:", Field::Dutyfactor, "");
    value("Frequency:", Field::Frequency, " kHz");
    if (!field(Field::Visup).empty())
        value("V internal supply:", Field::Visup, " V");
    // The printed labels number the auxiliary outputs 1 to 3, while their fields are Voaux0 to
    // Voaux2.
    const char* const auxLabels[3] = {"V out aux.(1)", "V out aux.(2)", "V out aux.(3)"};
    const Field aux[3] = {Field::Voaux0, Field::Voaux1, Field::Voaux2};
    for (int i = 0; i < 3; ++i)
        if (!field(aux[i]).empty())
            value(auxLabels[i], aux[i], " V");
    value("V drop primary + switch:", Field::Vidrop, " V");
    value("V drop diode + filter:", Field::Vodrop, " V");
    // Trimmed so that the number starts at column 27 instead of after the padding the sheet gives
    // it.
    r.print({Tab{2}, "B peak optimal:", Tab{27}, leftTrimmed(field(Field::Bopt)) + " mT"});
    r.print({Tab{2}, "B peak used:", Tab{27}, leftTrimmed(field(Field::Bused)) + " mT"});
    r.gap(250).print({Tab{2}, "USED CORE PARAMETERS:"});
    r.gap(250);
    value("Ve:", Field::Ve, " mm\u00B3");
    value("le:", Field::le, " mm");
    value("Ae:", Field::Ae, " mm\u00B2");
    value("Amin:", Field::Acp, " mm\u00B2");
    value("Average turn length:", Field::lav, " mm");
    value("Lenght centre-pole leg:", Field::lcl, " mm");
    value("Winding width:", Field::bw, " mm");
    value("Creepage length:", Field::cl, " mm");
    value("Interleaving thickness:", Field::Interleaving, " mm");
    value("Screen thickness:", Field::Screen, " mm");
    r.gap(500).print({Tab{2}, "CONSTRUCTION AND PROPERTIES OF WINDING DESIGN:"});
    r.gap(250).print({Tab{16}, "Voltage", Tab{25}, "Turns", Tab{32}, "Layers", Tab{40}, "Opt.d.",
                      Tab{48}, "Sel.d.", Tab{56}, "Max.d", Tab{64}, "Parallel", Tab{74}, "Height"});
    r.print({Tab{16}, "[V]", Tab{40}, "[mm]", Tab{48}, "[mm]", Tab{56}, "[mm]", Tab{64}, "strands",
             Tab{74}, "[mm]"});
    const char* const names[kWindingRows] = {"Primary", "Demagnetizing", "Secondary", "Int. Supply",
                                             "Aux.(1)", "Aux.(2)",       "Aux.(3)"};
    // Field::Count marks the rows that always print (primary, demagnetizing, secondary); each
    // other row prints only when its voltage field is not empty.
    const Field printedWhen[kWindingRows] = {Field::Count, Field::Count,  Field::Count,
                                             Field::Visup, Field::Voaux0, Field::Voaux1,
                                             Field::Voaux2};
    // With wireConfig 2, every printed row gets the prefix, so layers "3" prints as "2*3".
    const std::string layersPrefix = s.wireConfig == 2 ? "2*" : "";
    for (int row = 0; row < kWindingRows; ++row) {
        if (printedWhen[row] != Field::Count && field(printedWhen[row]).empty())
            continue;
        const auto& c = s.table[static_cast<std::size_t>(row)];
        // c[5] goes under Sel.d. and c[4] under Max.d, so the table row holds the maximum diameter
        // before the selected one.
        r.print({Tab{2}, names[row], Tab{16}, c[0], Tab{25}, c[1], Tab{32}, layersPrefix + c[2],
                 Tab{40}, c[3], Tab{48}, c[5], Tab{56}, c[4], Tab{64}, c[6], Tab{74}, c[7]});
    }
    r.gap(250).print({Tab{2}, "Available winding height: " + field(Field::HeightAvail) + " mm"});
    r.print({Tab{2}, "Used winding height: " + field(Field::HeightUsed) + " mm"});
    // Compares the numeric values of the two texts, so equal heights, such as 5.2 available and
    // 5.2 used, still print the OK verdict.
    r.print({Tab{2}, Val(field(Field::HeightAvail)) >= Val(field(Field::HeightUsed))
                         ? "Transformer OK!"
                         : "Height used is too large, transformer cannot be created!"});
    r.gap(250).print({Tab{2}, "Material:", Tab{27}, field(Field::Material), Tab{40},
                      "B peak used:", Tab{65}, leftTrimmed(field(Field::Bpeak)) + " mT"});
    pair("Ambient Temperature:", Field::Tamb, " \u00B0C", "Temperature rise:", Field::Trise,
         " \u00B0C");
    pair("Total allowable loss:", Field::AllowLoss, " W", "Thermal resistance:", Field::Thermres,
         " K/W");
    pair("Hysteresis + res. loss:", Field::HystResloss, " W", "Eddy current loss:", Field::Eddyloss,
         " W");
    pair("Total core loss:", Field::TotalCoreLoss, " W", "Ratio core/total loss:", Field::Ratio,
         "");
    r.gap(250).print({Tab{2}, "Primary winding loss:", Tab{27}, field(Field::PrimaryLoss) + " W",
                      Tab{40}, "Rac:", Tab{45}, field(Field::PrimaryRac) + " " + " Ohm", Tab{60},
                      "FR:", Tab{65}, field(Field::PrimaryFR)});
    r.print({Tab{2}, "Secondary winding loss:", Tab{27}, field(Field::SecondaryLoss) + " W",
             Tab{40}, "Rac:", Tab{45}, field(Field::SecRac) + " " + " Ohm", Tab{60}, "FR:", Tab{65},
             field(Field::SecFR)});
    r.gap(250);
    // The two powers close the report after one gap.
    value("Throughput power:", Field::Pthrough, " W");
    value("Output power:", Field::Pout, " W");
    return r;
}

} // namespace kelmora::forward
