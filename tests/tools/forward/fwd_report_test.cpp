// Guards the forward print-out compared whole: the worked design (no supply or
// auxiliary lines: 43 lines) and the split foil design with a supply and two
// outputs ("2*" before every printed winding's layers), the gaps before their
// lines, an exceeded loss budget printing units only, the height verdict on the
// printed texts; and the rendered PDF reads back.
#include "forward_fixture.h"
#include "recording_services.h"
#include "tools/forward/fwd_report.h"

#include "common/report/report_renderer.h"

#include <QGuiApplication>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace kelmora::forward {
namespace {

// A fixed moment, so the print-out's second line can be compared whole; head expects it printed in
// twelve-hour form with PM.
const QDateTime kWhen{QDate(2010, 3, 4), QTime(14, 5, 6)};

/// A line of texts at their columns (counted from 1, in characters: ° is one).
std::string at(std::initializer_list<std::pair<int, std::string>> items) {
    // Builds the line left to right, padding with blanks up to each item's column before appending
    // its text.
    std::string line;
    for (const auto& [column, text] : items) {
        int width = 0;
        for (const char ch : line)
            width += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
        // When the line already reaches or passes the column, the text is appended straight after
        // with no blank and nothing cut. For example, value("V in:", ...) gives one blank, "V in:"
        // (width 6), then 20 blanks, so the value starts at column 27.
        if (width < column - 1)
            line.append(static_cast<std::size_t>(column - 1 - width), ' ');
        line += text;
    }
    return line;
}

// A labelled value line: label at column 2, value at column 27, the layout of most single values
// in the print-out.
std::string value(const char* label, const std::string& v) {
    return at({{2, label}, {27, v}});
}

// One row of the winding table, with each entry at its heading's column. An empty entry still pads
// the line up to its column, so later entries keep their places.
std::string winding(const char* name, std::array<const char*, 8> c) {
    // voltage, turns, layers, optimum, selected, maximum, strands, height
    return at({{2, name},
               {16, c[0]},
               {25, c[1]},
               {32, c[2]},
               {40, c[3]},
               {48, c[4]},
               {56, c[5]},
               {64, c[6]},
               {74, c[7]}});
}

// The ten opening lines: caption, printed time, then the user inputs that both designs share.
std::vector<std::string> head(const char* caption, const char* config, const char* secondary) {
    return {at({{2, caption}}),
            " Mar 4 2010   02:05:06 PM",
            " USER INPUT:",
            std::string(" Winding configuration: ") + config,
            std::string(" Secondary winding: ") + secondary,
            " Winding type: Fully wound",
            value("V in:", "48.0 V"),
            value("V out:", "5.0 V"),
            value("Duty factor:", "0.4"),
            value("Frequency:", "100.0 kHz")};
}

// Eighteen lines: the voltage drops and flux, the core parameters, then the winding table's two
// heading rows. Only the winding width, creepage length, interleaving and screen thickness differ
// between the designs.
std::vector<std::string> core(const char* bw, const char* cl, const char* interleaving,
                              const char* screen) {
    return {
        value("V drop primary + switch:", "0.5 V"),
        value("V drop diode + filter:", "0.7 V"),
        value("B peak optimal:", "229.6 mT"),
        value("B peak used:", "200 mT"),
        " USED CORE PARAMETERS:",
        value("Ve:", "10000.0 mm\u00B3"),
        value("le:", "100.0 mm"),
        value("Ae:", "100.0 mm\u00B2"),
        value("Amin:", "95.0 mm\u00B2"),
        value("Average turn length:", "60.0 mm"),
        value("Lenght centre-pole leg:", "30.0 mm"),
        value("Winding width:", std::string(bw) + " mm"),
        value("Creepage length:", std::string(cl) + " mm"),
        value("Interleaving thickness:", std::string(interleaving) + " mm"),
        value("Screen thickness:", std::string(screen) + " mm"),
        " CONSTRUCTION AND PROPERTIES OF WINDING DESIGN:",
        at({{16, "Voltage"},
            {25, "Turns"},
            {32, "Layers"},
            {40, "Opt.d."},
            {48, "Sel.d."},
            {56, "Max.d"},
            {64, "Parallel"},
            {74, "Height"}}),
        at({{16, "[V]"}, {40, "[mm]"}, {48, "[mm]"}, {56, "[mm]"}, {64, "strands"}, {74, "[mm]"}})};
}

// Twelve lines: heights, verdict, five fixed left/right pairs, the two winding-loss rows, then
// throughput and output power.
std::vector<std::string> losses(const char* used, const char* primLoss, const char* primRac,
                                const char* primFr, const char* secLoss, const char* secRac,
                                const char* secFr, const char* pthr, const char* pout) {
    // Two label/value pairs on one line, at columns 2/27 and 40/65.
    const auto pair = [](const char* l, const std::string& lv, const char* r,
                         const std::string& rv) {
        return at({{2, l}, {27, lv}, {40, r}, {65, rv}});
    };
    return {" Available winding height: 8.0 mm",
            at({{2, std::string("Used winding height: ") + used + " mm"}}),
            " Transformer OK!",
            pair("Material:", "F1", "B peak used:", "200 mT"),
            pair("Ambient Temperature:", "60.0 \u00B0C", "Temperature rise:", "40.0 \u00B0C"),
            pair("Total allowable loss:", "2.62 W", "Thermal resistance:", "15.2 K/W"),
            pair("Hysteresis + res. loss:", "0.7 W", "Eddy current loss:", "0.035 W"),
            pair("Total core loss:", "0.73 W", "Ratio core/total loss:", "0.28"),
            at({{2, "Primary winding loss:"},
                {27, std::string(primLoss) + " W"},
                {40, "Rac:"},
                {45, std::string(primRac) + "  Ohm"},
                {60, "FR:"},
                {65, primFr}}),
            at({{2, "Secondary winding loss:"},
                {27, std::string(secLoss) + " W"},
                {40, "Rac:"},
                {45, std::string(secRac) + "  Ohm"},
                {60, "FR:"},
                {65, secFr}}),
            value("Throughput power:", std::string(pthr) + " W"),
            value("Output power:", std::string(pout) + " W")};
}

// The fold expression appends each part in argument order, so the expected lines read as the
// print-out does.
template <typename... Parts> std::vector<std::string> join(Parts... parts) {
    std::vector<std::string> all;
    (all.insert(all.end(), parts.begin(), parts.end()), ...);
    return all;
}

// Checks the count first, so the loop's indexes stay within both vectors, then reports any
// mismatch with its line number counted from 1.
void expectLines(const report::Report& r, const std::vector<std::string>& expected) {
    const std::vector<std::string> lines = r.toLines();
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

// Members are built in declaration order, so the catalogue and the recording services exist before
// load runs in the constructor body.
struct Designed {
    test::ForwardCatalogue cat;
    kelmora::test::ScopedRecordingServices services;
    ForwardWizard w;
    Designed() { w.load(); }
};

// The worked design has no supply or auxiliary outputs, so only the primary, demagnetizing and
// secondary rows are printed.
TEST(FwdReport, WorkedDesignWithoutSupplyOrOutputs) {
    Designed x;
    test::TypeWorkedDesign(x.w);
    const report::Report r = BuildFwdReport(x.w.sheet(), kWhen);
    const std::vector<std::string> expected = join(
        head("Forward transformer winding design:  Custom core", "Simple", "Wire"),
        core("28.0", "0.0", "0.0", "0.0"),
        std::vector<std::string>{
            winding("Primary", {"19.2", "10.0", "1.0", "0.881", "0.5", "2.392", "1.0", "0.57"}),
            winding("Demagnetizing",
                    {"19.2", "10.0", "1.0", "0.237", "0.237", "2.392", "", "0.29"}),
            winding("Secondary", {"5.0", "3.0", "1.0", "1.315", "1.0", "7.175", "1.0", "1.09"})},
        losses("2.0865", "0.97", "7.5E-02", "1.02", "0.92", "7.1E-03", "1.11", "102.8", "90.2"));
    expectLines(r, expected);
    // 10 head lines + 18 core lines + 3 winding rows + 12 loss lines = 43.
    EXPECT_EQ(r.toLines().size(), 43u);

    // Gaps in twips before lines 1, 3, 4, 7, 19, 20, 30, 31, 40, 43, 48 and 50
    // of the table, numbered here as printed (lines 11 to 14 and 36 to 39 left out).
    std::vector<std::pair<int, double>> gaps;
    // Counts the print operations seen so far, so a gap can be tied to the printed line that
    // follows it.
    int line = 0;
    for (const report::ReportOp& op : r.ops()) {
        if (const auto* g = std::get_if<report::GapOp>(&op))
            gaps.emplace_back(line + 1, g->dy);
        else if (std::holds_alternative<report::PrintOp>(op))
            ++line;
    }
    // These are print-out line numbers from 1 to 43, the same numbering that expectLines reports.
    EXPECT_EQ(gaps, (std::vector<std::pair<int, double>>{{1, 250},
                                                         {3, 250},
                                                         {4, 250},
                                                         {7, 250},
                                                         {15, 250},
                                                         {16, 250},
                                                         {26, 500},
                                                         {27, 250},
                                                         {32, 250},
                                                         {35, 250},
                                                         {40, 250},
                                                         {42, 250}}));
}

// Split window and foil put "2*" before every winding's layers; the supply and the two outputs add
// three lines and three winding rows.
TEST(FwdReport, SplitFoilWithSupplyAndTwoOutputs) {
    Designed x;
    test::TypeSplitFoilDesign(x.w);
    ASSERT_TRUE(x.w.hasDesign());
    const report::Report r = BuildFwdReport(x.w.sheet(), kWhen);
    std::vector<std::string> top =
        head("Forward transformer winding design:  Custom core", "Split window", "Foil");
    // These three input lines follow the ten head lines, making thirteen before the core block.
    top.push_back(value("V internal supply:", "-12.0 V"));
    top.push_back(value("V out aux.(1)", "12.0 V"));
    top.push_back(value("V out aux.(2)", "15.0 V"));
    const std::vector<std::string> expected = join(
        top, core("26.5", "1.5", "0.05", "0.1"),
        std::vector<std::string>{
            winding("Primary", {"19.2", "10.0", "2*1.0", "0.881", "0.4", "1.32", "2.0", "1.03"}),
            winding("Demagnetizing",
                    {"19.2", "10.0", "2*2.0", "0.237", "0.30", "3.312", "", "0.0"}),
            winding("Secondary", {"5.0", "3.0", "2*3.0", "0.287", "0.2", "", "foil", "0.75"}),
            winding("Int. Supply", {"-12.0", "7", "2*1.0", "", "0.2", "", "", "0.29"}),
            winding("Aux.(1)", {"12.0", "7", "2*1.0", "", "0.2", "", "", "0.29"}),
            winding("Aux.(2)", {"15.0", "8", "2*1.0", "", "0.2", "", "", "0.29"})},
        // Primary: I2²·1.1·0.05754·0.09; secondary I2²·0.0010036.
        losses("3.6915", "1.6", "5.8E-02", "1.01", "0.28", "1.0E-03", "1.08", "151.2", "132.6"));
    expectLines(r, expected);
    // 13 + 18 + 6 winding rows + 12 = 49.
    EXPECT_EQ(r.toLines().size(), 49u);
}

// A sheet with only a few fields set. lines[33] is the verdict: 10 head + 18 core + 3 winding
// rows, then the two height lines.
TEST(FwdReport, ExceededBudgetPrintsUnitsOnlyAndTheVerdictComparesThePrintedHeights) {
    FwdSheet s;
    s.caption = "c";
    // With the loss field holding kLossWarning, the loss and resistance values print empty and
    // only their units remain.
    s[Field::Power] = kLossWarning;
    s[Field::HeightAvail] = "10.0";
    s[Field::HeightUsed] = "10.0"; // 10.00004 printed with "#0.0###"
    const std::vector<std::string> lines = BuildFwdReport(s, kWhen).toLines();
    // The verdict compares the printed texts: "10.0" used against "10.0" available is not too
    // large.
    EXPECT_EQ(lines[33], " Transformer OK!");
    EXPECT_EQ(
        lines[39],
        at({{2, "Primary winding loss:"}, {27, " W"}, {40, "Rac:"}, {45, "  Ohm"}, {60, "FR:"}}));
    // lines[39] and lines[41] are the primary loss row and the throughput line, counted on from
    // the verdict at 33.
    EXPECT_EQ(lines[41], value("Throughput power:", " W"));
    // "10.0001" printed is larger than "10.0", so the verdict turns to the refusal.
    s[Field::HeightUsed] = "10.0001";
    EXPECT_EQ(BuildFwdReport(s, kWhen).toLines()[33],
              " Height used is too large, transformer cannot be created!");
}

// Fails rather than skips when pdftotext is absent, so the PDF path is never left quietly
// untested.
TEST(FwdReport, RenderedPdfReadsBack) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        GTEST_FAIL() << "pdftotext (poppler-utils) is not installed, which this test needs";
    // Static, because QGuiApplication keeps argc and argv for its whole life and is built only
    // once in the process.
    static int argc = 1;
    static char name[] = "fwd_report_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    Designed x;
    test::TypeWorkedDesign(x.w);
    const report::Report r = BuildFwdReport(x.w.sheet(), kWhen);
    const QString pdf = x.cat.dir.filePath("forward.pdf");
    {
        QPdfWriter writer(pdf);
        ASSERT_TRUE(report::renderReport(r, writer));
    }
    QProcess p;
    // -layout keeps the columns on one line each; "-" sends the text to standard output.
    p.start(pdftotext, {"-layout", "-enc", "UTF-8", pdf, "-"});
    // -1 waits without a time limit.
    ASSERT_TRUE(p.waitForFinished(-1));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QStringList lines;
    // Blank lines are dropped and runs of whitespace collapsed on both sides, so the texts and
    // their order are compared, not the exact spacing.
    for (const QString& l : text.split('\n'))
        if (!l.trimmed().isEmpty())
            lines << l.simplified();
    QStringList expected;
    for (const std::string& l : r.toLines())
        expected << QString::fromStdString(l).simplified();
    EXPECT_EQ(lines, expected);
}

} // namespace
} // namespace kelmora::forward
