/*
 * Builds the printed report of the core selection. It starts with a heading that has the date and
 * time, then the design parameters as label, trimmed value and unit. After that comes a table of
 * the result grid's rows, columns 0 through ColBmax, at fixed tab stops. The airgap line is
 * printed only for flyback entries. The table has only its headings when the first data row's
 * shape cell is empty.
 */
#include "tools/core_selection/trafo_report.h"

#include "common/numbers/date_time_text.h"

namespace kelmora::coresel {

namespace {
using report::Tab;
using report::Zone;

// Removes only the leading spaces and keeps any trailing ones.
std::string leftTrimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string{} : std::string(s.substr(first));
}
} // namespace

report::Report BuildTrafoReport(const TrafoEntries& e, const std::string& typeText,
                                const ResultGrid& grid, const QDateTime& when) {
    report::Report r;
    r.setY(300);
    r.print({Tab{3}, "Transformer core selection", Zone{}, DateText(when), Zone{}, TimeText(when)});
    r.newLine().newLine();
    r.print({Tab{3}, "DESIGN PARAMETERS:"});
    r.newLine();
    const std::string degrees = " \u00B0C";
    // The value is trimmed at both ends before the unit is added, so an empty box prints just the
    // unit, for example " W".
    const auto line = [&](const char* label, const std::string& value, const std::string& unit) {
        r.print({Tab{3}, label, Zone{}, TrimBlanks(value) + unit});
    };
    line("Minimum power:                ", e.minPower, " W");
    line("Maximum power:                ", e.maxPower, " W");
    line("Converter operating frequency:", e.frequency, " kHz");
    line("Ambient temperature:          ", e.temperature, degrees);
    line("Allowed temperature rise:     ", e.tempRise, degrees);
    line("Type:                       ", typeText, "");
    line("Total creepage distance:    ", e.creepage, " mm");
    line("Copperfill factor:          ", e.copperFill, "");
    line("Effective duty factor:      ", e.duty, "");
    if (e.typeIndex == static_cast<int>(ConverterType::Flyback))
        line("Preffered airgap length:    ", e.airgap, "");
    r.gap(500);
    r.print({Tab{3}, "SUITABLE CORES TO DESIGN A TRANSFORMER FOR THE REQUESTED POWER:"});
    r.newLine();
    r.print({Tab{3}, "Nr.", Tab{10}, "Core type", Tab{30}, "Core size", Tab{40}, "Ferrite", Tab{50},
             "Pthr [W]", Tab{60}, "BPeak [mT]"});
    r.rule(); // across the page, under the headings
    // Row 0 is the grid's heading row, so an empty shape in row 1 means there are no results.
    if (grid.cell(1, ColShape).empty())
        return r;
    for (int row = 1; row < grid.rowCount(); ++row) {
        std::vector<report::PrintItem> items;
        // One tab stop for each printed column, so ColBmax must stay below six.
        const int tabs[] = {3, 10, 30, 40, 50, 60};
        for (int c = 0; c <= ColBmax; ++c) {
            items.emplace_back(Tab{tabs[c]});
            items.emplace_back(leftTrimmed(grid.cell(row, c)));
        }
        r.print(std::move(items));
    }
    return r;
}

} // namespace kelmora::coresel
