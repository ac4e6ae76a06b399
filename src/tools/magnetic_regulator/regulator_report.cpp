/*
 * Gathers what the window holds into a RegulatorReportInput and lays it out as a Report.
 * ReportInputOf copies the rows only when the state has a design, so a print-out without one has
 * the table headings but no rows. BuildRegulatorReport prints from top to bottom: the title with
 * date and time, the fixed Hc, the inputs below the ring drawing, and the result table in a
 * smaller font.
 */
#include "tools/magnetic_regulator/regulator_report.h"

#include "common/numbers/date_time_text.h"
#include "common/numbers/format_mask.h"
#include "common/numbers/format_significant.h"
#include "common/numbers/number_text.h"

namespace kelmora::regulator {

namespace {

using report::Tab;
using report::Zone;

// The drawing's top left corner from the print position, twips.
constexpr double kPictureLeft = 500;
// The drawing sits 50 twips above the print position, measured from the current line.
constexpr double kPictureRaise = 50;
constexpr double kGapBelowPicture = 1500;
// The result table reaches column 104: at 8 points it fits the printable
// width of an A4 or Letter page, at the report's 10 points it would not.
constexpr double kTablePoints = 8;

std::string sig3(double x) {
    return FormatSignificant(x, 3);
}

} // namespace

RegulatorReportInput ReportInputOf(const RegulatorState& state, const QDateTime& when,
                                   const QString& picturePath) {
    RegulatorReportInput in;
    in.when = when;
    in.toroidSize = state.ToroidSize();
    in.inputs = state.inputs();
    in.Tcore = state.Tcore();
    if (const RegulatorDesign* d = state.design())
        in.rows = d->rows;
    in.picturePath = picturePath;
    return in;
}

report::Report BuildRegulatorReport(const RegulatorReportInput& in) {
    const RegulatorInputs& v = in.inputs;
    report::Report r;
    const auto line = [&r](const char* label, const std::string& value) {
        r.print({Tab{3}, label, Zone{}, value});
    };
    const auto heading = [&r](const char* text) { r.print({Tab{3}, text}); };

    r.setY(300);
    r.print({Tab{3}, "Magnetic Regulator", Zone{}, DateText(in.when), Zone{}, TimeText(in.when)});
    r.newLine().newLine();
    heading("FIXED CONDITIONS:");
    r.newLine();
    line("Hc:                 ", Format(kCoerciveField, "#### A/m"));
    r.newLine();
    heading("DESIGN INPUT:");
    r.newLine();
    line("Core type:   ", in.toroidSize + "- SK61");
    r.newLine();
    if (!in.picturePath.isEmpty())
        r.picture(in.picturePath, kPictureLeft, -kPictureRaise, 0, 0);
    // Reserves the drawing's room even when no picture path is given, so the inputs start at the
    // same height either way.
    r.gap(kPictureHeightTwips + kGapBelowPicture);
    line("Voltage Vin:         ", sig3(v.Vin) + " V");
    line("Voltage Vout:         ", sig3(v.Vout) + " V");
    line("Current I:         ", sig3(v.Iout) + " A");
    // The frequency is shown in kHz with one decimal rather than significant digits, so 100000 Hz
    // prints as 100.0.
    line("Frequency f:     ", Format(v.FreqHz / 1000, "###0.0") + " kHz");
    line("T:               ", sig3(1e6 * v.CyclePeriod) + " \u00B5s");
    line("ton:           ", sig3(1e6 * v.OnTime) + " \u00B5s");
    line("duty:        ", sig3(v.DutyFactor));
    line("T ambient:           ", sig3(v.Tamb) + " \u00B0C");
    line("delta T max:           ", sig3(v.DeltaTmax) + " \u00B0C");
    line("Temperature:           ", sig3(in.Tcore) + " \u00B0C");
    r.newLine();
    heading("OUTPUT:");
    r.newLine();
    r.fontSize(kTablePoints);
    heading(" N\tdeltaB\tdCumax\tIreset\ttd\ttb\ttd + tb\tdeltaT");
    heading("\t[mT]\t[mm]\t[mA]\t[\u00B5s]\t[\u00B5s]\t[\u00B5s]\t[\u00B0C]");
    r.newLine();
    for (const RegulatorRow& row : in.rows) {
        // One tab-separated line per row, in the grid's units. ΔB uses a one-decimal mask here,
        // where the grid uses 3 significant digits, and td + tb is again formed from the row's Td
        // and Tb.
        const std::string text =
            BlankLed(row.N) + "\t" + Format(row.DeltaB, "###.0") + "\t" + sig3(1000 * row.DcuMax) +
            "\t" + FormatSignificant(1000 * row.Ireset, 2) + "\t" + sig3(1e6 * row.Td) + "\t" +
            sig3(1e6 * row.Tb) + "\t" + sig3(1e6 * (row.Td + row.Tb)) + "\t" +
            Format(row.DeltaT, "###0.0");
        r.print({Tab{3}, text});
    }
    return r;
}

} // namespace kelmora::regulator
