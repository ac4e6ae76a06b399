// Guards the flyback print-out: one split design with an internal supply and
// two auxiliary outputs compared whole (columns, "2*" before every printed
// row's layers, units, the rows that print, the height verdict), and the
// rendered PDF reading back.
#include "common/report/report_renderer.h"
#include "tools/flyback/flyback_sheet.h"
#include "wizard_fixture.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>

namespace kelmora::flyback::test {
namespace {

// A fixed moment keeps the print-out's date and time lines predictable, so the expected rows can
// hold " Mar 4 2010   02:05:06 PM" word for word.
const QDateTime kWhen(QDate(2010, 3, 4), QTime(14, 5, 6));

/// The worked design in the split configuration, on its sheet. With c = 2 the
/// primary's optimum is 1.03·(17.1·22/(42.5·100))^0.333 = 0.459, its maximum
/// (2·17.36/(44.5·1.14))^(1/0.921) = 0.663 and its height
/// (1.09·0.315^0.93 + 0.05)·2·2 = 1.69; the secondary's 0.5 layers give 0.94;
/// used (1.69 + 0.94 + 0.29 + 0.15 + 0.15 + 2·(0.2 + 0.2))·1.07 = 4.3014.
report::Report splitReport() {
    WizardFixture x;
    // The split option is clicked before runTo, so every step the fixture continues computes with
    // that configuration; it is what gives "Split sandwiched" and the "2*" before each row's
    // layers.
    x.form().click("Split_option");
    x.runTo(7);
    // No message at all means no step refused on the way to step 7, so the sheet is filled from a
    // completed design.
    EXPECT_TRUE(x.messages().isEmpty()) << x.messages().join("|").toStdString();
    FlybackSheet sheet;
    sheet.fill(x.wizard);
    return sheet.report(kWhen);
}

TEST(FlybackReport, SplitDesignWithSupplyAndTwoOutputs) {
    const std::vector<std::string> expected = {
        " Flyback transformer winding design:  ETD29/16/10",
        " Mar 4 2010   02:05:06 PM",
        " USER INPUT:",
        " Winding configuration: Split sandwiched",
        " Secondary winding: Wire",
        " Winding type: Fully wound",
        " V in:                    300.0 V",
        " V out:                   12.0 V",
        " Duty factor primary:     0.4",
        " Frequency:               100.0 kHz",
        " V internal supply:       15.0 V",
        " V out aux.(1)            5.0 V",
        " V out aux.(2)            12.0 V",
        " V drop primary + switch: 1.0 V",
        " V drop diode + filter:   0.7 V",
        " B peak optimal:          296.4 mT",
        " B peak used:             198 mT",
        " USED CORE PARAMETERS:",
        " Effective volume Ve:     5470.0 mm\u00B3",
        " Effective length le:     72.0 mm",
        " Effective area Ae:       76.0 mm\u00B2",
        " Minimum area Amin:       71.0 mm\u00B2",
        " Average turn length:     50.0 mm",
        " Length centre-pole leg:  22.0 mm",
        " Winding width:           17.36 mm",
        " Creepage length:         2.0 mm",
        " Interleaving thickness:  0.05 mm",
        " Screen thickness:        0.1 mm",
        " CONSTRUCTION AND PROPERTIES OF WINDING DESIGN:",
        "           Voltage  Turns  Layers  Opt.d.  Sel.d.  Max.d   Parallel  Height",
        "           [V]                     [mm]    [mm]    [mm]    strands   [mm]",
        " Primary   120.0    85.0   2*2.0   0.459   0.315   0.663   1.0       1.69",
        " Secondary 12.0     5.0    2*0.5   0.874   0.8     0.834   3.0       0.94",
        " Int. Sup. 15.0     11.0   2*1.0           0.2                       0.29",
        " Aux.(1)   5.0      4.0    2*0.5           0.2                       0.15",
        " Aux.(2)   12.0     9.0    2*0.5           0.2                       0.15",
        " Available winding height: 4.88 mm",
        " Used winding height: 4.3014 mm",
        " Transformer OK!",
        " Airgap length used:      0.5 mm       Maximum airgap:          2.075 mm",
        " Material grade:          MK25         B peak used:             198 mT",
        " Ambient Temperature:     60.0 \u00B0C      Temperature rise:        7.2 \u00B0C",
        " Total allowable loss:    1.89 W       Thermal resistance:      21.1 K/W",
        " Hysteresis + res. loss:  0.24 W       Eddy current loss:       0.008 W",
        " Total core loss:         0.24 W       Ratio core/total loss:   0.13",
        " Primary winding loss:    0.05 W       Rac: 1.3E+00  Ohm   FR:  1.05",
        " Secondary winding loss:  0.05 W       Rac: 4.2E-03  Ohm   FR:  1.02",
        " Throughput power:        49.1 W",
        " Output power:            46.4 W",
    };
    const report::Report r = splitReport();
    // The whole print-out is compared as lines, so any change of spacing, rounding, unit or row
    // order in a single line fails here.
    EXPECT_EQ(r.toLines(), expected);
    // It starts 250 twips down and puts 250 twips before every later block.
    int gaps = 0;
    for (const report::ReportOp& op : r.ops())
        if (const auto* g = std::get_if<report::GapOp>(&op)) {
            EXPECT_EQ(g->dy, 250);
            ++gaps;
        }
    // Thirteen gaps are one leading gap plus one before each of the twelve later blocks.
    EXPECT_EQ(gaps, 13);
    // Counting alone would not place a gap first; this checks that the report opens with the
    // downward offset.
    EXPECT_TRUE(std::holds_alternative<report::GapOp>(r.ops().front()));
}

TEST(FlybackReport, RenderedPdfReadsBack) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // A missing tool fails the test instead of skipping it, so a machine without pdftotext cannot
    // report a pass.
    if (pdftotext.isEmpty())
        GTEST_FAIL() << "pdftotext (poppler-utils) is not installed, which this test needs";
    const report::Report r = splitReport();
    // QGuiApplication takes argc by reference, so argc and argv are locals that outlive app; the
    // application object must exist before QPdfWriter paints text with fonts.
    int argc = 1;
    char name[] = "flyback_report_test";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("flyback.pdf");
    {
        QPdfWriter writer(path);
        ASSERT_TRUE(report::renderReport(r, writer));
    }
    QProcess text;
    // "-layout" keeps the columns in their printed positions and "-" sends the text to standard
    // output, which is read below.
    text.start(pdftotext, {"-layout", path, "-"});
    // waitForFinished returns false when the process fails to start or does not finish within its
    // default timeout.
    ASSERT_TRUE(text.waitForFinished());
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    // Only fragments are looked for, since pdftotext's spacing need not match the report's own
    // lines.
    for (const char* expected :
         {"Flyback transformer winding design:", "ETD29/16/10", "CONSTRUCTION AND PROPERTIES",
          "2*2.0", "Transformer OK!", "Effective volume Ve:", "Output power:"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(expected))) << expected;
    // The superscript three is checked on its own, showing that a non-ASCII unit survives both
    // rendering and extraction.
    EXPECT_TRUE(out.contains(QString::fromUtf8("5470.0 mm\u00B3")));
}

} // namespace
} // namespace kelmora::flyback::test
