/*
 * Builds the printable report of a result sheet from its label texts and its winding table, adding
 * lines in the sheet's order. The order is heading, user input, core parameters, winding table,
 * height verdict, transformer parameters, winding losses and powers. Each line is a list of print
 * items in which Tab{n} sets the column of the text that follows. gap(kGap) separates the
 * sections. Optional rows (internal supply, auxiliary outputs) appear only when their sheet label
 * holds a text.
 */
#include "tools/flyback/flyback_report.h"

#include "common/numbers/date_time_text.h"
#include "common/numbers/leading_number.h"

namespace kelmora::flyback {

namespace {

using report::PrintItem;
using report::Tab;
using report::Zone;

constexpr double kGap = 250;

// Drops leading blanks only; e.g. "  12" gives "12", and a text of blanks only gives an empty
// string. Used on the flux values so they start at their tab like the other values.
std::string leftTrimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

} // namespace

// Compares the leading numbers of the two shown texts; equal heights pass, e.g. available "4.2"
// and used "4.35" give true, and "4.2" against "4.20" gives false.
bool HeightTooLarge(const std::string& availableText, const std::string& usedText) {
    return Val(availableText) < Val(usedText);
}

report::Report BuildFlybackReport(const form::FormState& sheet, const WindingTable& table,
                                  const std::string& caption, int wireConfig,
                                  const QDateTime& when) {
    const auto label = [&sheet](const char* name) { return sheet.text(name); };
    report::Report r;
    r.gap(kGap);
    r.print({Tab{2}, caption});
    r.print({Tab{2}, DateText(when), Zone{}, TimeText(when)});
    r.gap(kGap).print({Tab{2}, "USER INPUT:"});
    r.gap(kGap);
    r.print({Tab{2}, "Winding configuration: ", label("Config_label")});
    r.print({Tab{2}, "Secondary winding: ", label("SecWinding_label")});
    r.print({Tab{2}, "Winding type: ", label("WindingType_label")});

    const auto line = [&r](const char* caption, const std::string& value,
                           std::vector<PrintItem> unit) {
        std::vector<PrintItem> items{Tab{2}, caption, Tab{27}, value};
        items.insert(items.end(), unit.begin(), unit.end());
        r.print(std::move(items));
    };
    r.gap(kGap);
    line("V in:", label("Vi_label"), {" V"});
    line("V out:", label("Vo_label"), {" V"});
    line("Duty factor primary:", label("Dutyfactor_label"), {});
    line("Frequency:", label("Frequency_label"), {" kHz"});
    // The internal supply and auxiliary voltages print only when the sheet shows them, i.e. their
    // label is not empty.
    if (!label("Visup_label").empty())
        line("V internal supply:", label("Visup_label"), {" V"});
    const char* const aux[3][2] = {{"V out aux.(1)", "Voaux0_label"},
                                   {"V out aux.(2)", "Voaux1_label"},
                                   {"V out aux.(3)", "Voaux2_label"}};
    // Each entry pairs the printed caption with the sheet label it reads.
    for (const auto& a : aux)
        if (!label(a[1]).empty())
            line(a[0], label(a[1]), {" V"});
    line("V drop primary + switch:", label("Vidrop_label"), {" V"});
    line("V drop diode + filter:", label("Vodrop_label"), {" V"});
    line("B peak optimal:", leftTrimmed(label("Bopt_label")), {" mT"});
    line("B peak used:", leftTrimmed(label("Bused_label")), {" mT"});

    r.gap(kGap).print({Tab{2}, "USED CORE PARAMETERS:"});
    r.gap(kGap);
    line("Effective volume Ve:", label("Ve_label"), {" mm", "\u00B3"});
    line("Effective length le:", label("le_label"), {" mm"});
    line("Effective area Ae:", label("Ae_label"), {" mm", "\u00B2"});
    line("Minimum area Amin:", label("Acp_label"), {" mm", "\u00B2"});
    line("Average turn length:", label("lav_label"), {" mm"});
    line("Length centre-pole leg:", label("lcl_label"), {" mm"});
    line("Winding width:", label("bw_label"), {" mm"});
    line("Creepage length:", label("cl_label"), {" mm"});

    r.gap(kGap);
    line("Interleaving thickness:", label("Interleaving_label"), {" mm"});
    line("Screen thickness:", label("Screen_label"), {" mm"});

    r.gap(kGap).print({Tab{2}, "CONSTRUCTION AND PROPERTIES OF WINDING DESIGN:"});
    r.gap(kGap);
    r.print({Tab{12}, "Voltage", Tab{21}, "Turns", Tab{28}, "Layers", Tab{36}, "Opt.d.", Tab{44},
             "Sel.d.", Tab{52}, "Max.d", Tab{60}, "Parallel", Tab{70}, "Height"});
    r.print({Tab{12}, "[V]", Tab{36}, "[mm]", Tab{44}, "[mm]", Tab{52}, "[mm]", Tab{60}, "strands",
             Tab{70}, "[mm]"});
    const char* const rowNames[6] = {"Primary", "Secondary", "Int. Sup.",
                                     "Aux.(1)", "Aux.(2)",   "Aux.(3)"};
    const char* const rowShown[6] = {nullptr,        nullptr,        "Visup_label",
                                     "Voaux0_label", "Voaux1_label", "Voaux2_label"};
    // Primary and secondary rows (null in rowShown) always print; rows 2..5 are skipped when their
    // voltage label is empty.
    for (std::size_t row = 0; row < 6; ++row) {
        if (rowShown[row] && label(rowShown[row]).empty())
            continue;
        const auto& cells = table[row];
        // A split configuration prints its layers as "2*" and the count, e.g. "3" becomes "2*3".
        const std::string layers = wireConfig == 2 ? "2*" + cells[2] : cells[2];
        // The table holds maximum diameter in column 4 and selected in column 5, so cells[5] goes
        // under "Sel.d." at 44 and cells[4] under "Max.d" at 52.
        r.print({Tab{2}, rowNames[row], Tab{12}, cells[0], Tab{21}, cells[1], Tab{28}, layers,
                 Tab{36}, cells[3], Tab{44}, cells[5], Tab{52}, cells[4], Tab{60}, cells[6],
                 Tab{70}, cells[7]});
    }

    r.gap(kGap);
    r.print({Tab{2}, "Available winding height: ", label("HeightAvail_label"), " mm"});
    r.print({Tab{2}, "Used winding height: ", label("HeightUsed_label"), " mm"});
    // The verdict is taken from the same two texts printed above, so it matches what the sheet
    // shows.
    r.print({Tab{2}, HeightTooLarge(label("HeightAvail_label"), label("HeightUsed_label"))
                         ? "Height used is too large, transformer cannot be created!"
                         : "Transformer OK!"});

    // Two label/value/unit groups on one line: the left at columns 2 and 27, the right at columns
    // 40 and 65.
    const auto pair = [&r](const char* l1, const std::string& v1, std::vector<PrintItem> u1,
                           const char* l2, const std::string& v2, std::vector<PrintItem> u2) {
        std::vector<PrintItem> items{Tab{2}, l1, Tab{27}, v1};
        items.insert(items.end(), u1.begin(), u1.end());
        items.insert(items.end(), {Tab{40}, l2, Tab{65}, v2});
        items.insert(items.end(), u2.begin(), u2.end());
        r.print(std::move(items));
    };
    r.gap(kGap);
    pair("Airgap length used:", label("AirgapLength_label"), {" mm"},
         "Maximum airgap:", label("MaxAirgap_label"), {" mm"});
    pair("Material grade:", label("Material_label"), {},
         "B peak used:", leftTrimmed(label("Bpeak_label")), {" mT"});
    pair("Ambient Temperature:", label("Tamb_label"), {" ", "\u00B0", "C"},
         "Temperature rise:", label("Trise_label"), {" ", "\u00B0", "C"});
    pair("Total allowable loss:", label("AllowLoss_label"), {" W"},
         "Thermal resistance:", label("Thermres_label"), {" K/W"});
    pair("Hysteresis + res. loss:", label("HystResloss_label"), {" W"},
         "Eddy current loss:", label("Eddyloss_label"), {" W"});
    pair("Total core loss:", label("TotalCoreLoss_label"), {" W"},
         "Ratio core/total loss:", label("Ratio_label"), {});

    r.gap(kGap);
    // Loss at column 27, Rac at 45 and FR at 65, so both winding lines share the same columns.
    r.print({Tab{2}, "Primary winding loss:", Tab{27}, label("PrimaryLoss_label"), " W", Tab{40},
             "Rac:", Tab{45}, label("PrimaryRac_label"), " ", " Ohm", Tab{60}, "FR:", Tab{65},
             label("PrimaryFR_label")});
    r.print({Tab{2}, "Secondary winding loss:", Tab{27}, label("SecondaryLoss_label"), " W",
             Tab{40}, "Rac:", Tab{45}, label("SecRac_label"), " ", " Ohm", Tab{60}, "FR:", Tab{65},
             label("SecFR_label")});
    r.gap(kGap);
    // The powers close the report, each with its value at column 27 like the other single lines.
    r.print({Tab{2}, "Throughput power:", Tab{27}, label("Pthrough_label"), " W"});
    r.print({Tab{2}, "Output power:", Tab{27}, label("Pout_label"), " W"});
    return r;
}

} // namespace kelmora::flyback
