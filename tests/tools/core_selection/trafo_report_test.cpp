// Guards the text report: labels, units, the airgap line only for flyback,
// rows 1 to the last grid row (the trailing empty row as an empty line), none
// without results.
#include "tools/core_selection/trafo_report.h"

#include <gtest/gtest.h>

namespace kelmora::coresel {
namespace {

// Builds entries with the window's default texts. minPower has a leading space, yet the expected
// line shows 10 starting in the same column as 1000000, so that space never reaches the report.
TrafoEntries entries(int type) {
    TrafoEntries e;
    e.minPower = " 10";
    e.maxPower = "1000000";
    e.frequency = "100";
    e.temperature = "60";
    e.tempRise = "40";
    e.creepage = "1.5";
    e.copperFill = "0.5";
    e.duty = "0.4";
    e.airgap = "MAX";
    // The index travels beside the type name given to BuildTrafoReport; the tests pair 0 with
    // "Flyback" and 1 with "Forward".
    e.typeIndex = type;
    return e;
}

// A fixed moment keeps the header line reproducible; its time 14:05:06 appears there on a 12-hour
// clock as 02:05:06 PM.
const QDateTime kWhen{QDate(2010, 3, 4), QTime(14, 5, 6)};

TEST(TrafoReport, WholeReportWithTwoRows) {
    ResultGrid grid;
    grid.reset(ConverterType::Flyback);
    // Only the first six values of a row reach the report: 0.12 and 0.00012 are never printed. The
    // expected text shows 3.3 listed as 4 and 0.2174 as 220 under BPeak [mT], so values are
    // rounded, not printed raw.
    grid.append({"", "ETD", "ETD34", "HK41", 105, 0.2174, 0.12, 0.00012}, ConverterType::Flyback);
    grid.append({"", "E", "E20/10/6", "P1", 3.3, 0.1, 0.05, 0.00005}, ConverterType::Flyback);
    const std::string text = BuildTrafoReport(entries(0), "Flyback", grid, kWhen).toText();
    // Labels at column 3, values at the next print zone (column 43).
    const std::string expected =
        std::string() +
        "  Transformer core selection              Mar 4 2010    02:05:06 PM\n"
        "\n"
        "\n"
        "  DESIGN PARAMETERS:\n"
        "\n"
        "  Minimum power:                          10 W\n"
        "  Maximum power:                          1000000 W\n"
        "  Converter operating frequency:          100 kHz\n"
        "  Ambient temperature:                    60 \u00B0C\n"
        "  Allowed temperature rise:               40 \u00B0C\n"
        "  Type:                                   Flyback\n"
        "  Total creepage distance:                1.5 mm\n"
        "  Copperfill factor:                      0.5\n"
        "  Effective duty factor:                  0.4\n"
        "  Preffered airgap length:                MAX\n"
        "  SUITABLE CORES TO DESIGN A TRANSFORMER FOR THE REQUESTED POWER:\n"
        "\n"
        "  Nr.    Core type           Core size Ferrite   Pthr [W]  BPeak [mT]\n" +
        std::string(69, '-') +
        "\n" // the rule under the headings
        "  1      ETD                 ETD34     HK41      105       220\n"
        "  2      E                   E20/10/6  P1        4         100\n"
        "\n";
    // The whole text is compared at once, so any shifted column, changed unit or lost blank line
    // fails here.
    EXPECT_EQ(text, expected);
}

TEST(TrafoReport, ForwardHasNoAirgapLineAndNoRowsWithoutResults) {
    ResultGrid grid;
    grid.reset(ConverterType::Forward);
    const report::Report r = BuildTrafoReport(entries(1), "Forward", grid, kWhen);
    const std::vector<std::string> lines = r.toLines();
    // Stops the test before lines.size() - 2 could wrap below zero on a short report.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2],
              "  Nr.    Core type           Core size Ferrite   Pthr [W]  BPeak [mT]");
    EXPECT_EQ(lines.back(), std::string(69, '-'));
    // Searching for the label's own spelling proves the airgap line is absent for Forward, while
    // the duty line is still printed.
    EXPECT_EQ(r.toText().find("Preffered"), std::string::npos);
    EXPECT_NE(r.toText().find("  Effective duty factor:                  0.4\n"),
              std::string::npos);
}

} // namespace
} // namespace kelmora::coresel
