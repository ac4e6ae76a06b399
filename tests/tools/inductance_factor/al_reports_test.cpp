// Guards the inductance factor print-outs: labels, values at their print zones,
// the saturation rule at its limits, the gap block and the dimension picture.
#include "tools/inductance_factor/al_reports.h"

#include "common/report/recording_canvas.h"
#include "common/report/report_renderer.h"

#include <QGuiApplication>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace kelmora::inductance_factor {
namespace {

// A fixed timestamp keeps the heading text reproducible; its afternoon hour is expected in 12-hour
// form with PM.
const QDateTime kWhen(QDate(2010, 3, 4), QTime(14, 5, 6));

// A closed E core: le 100, Ae 100, Ve 10000, µi 2000.
StandardReportInput closedStandard() {
    StandardReportInput in;
    in.when = kWhen;
    in.shapeName = "E";
    in.sizeName = "E 30/15/7";
    in.gradeName = "MK25";
    in.matingFace = "polished";
    // d refers to in.core, so the assignments below fill the report input's own core.
    ALCoreData& d = in.core;
    d.le = d.Ae = 100;
    d.Ve = 10000;
    d.C1 = 1;
    d.mui = d.mue = 2000;
    d.F = 1;
    d.AL = 2513.274;
    d.N = 100;
    // L is held in nH: the report shows 25132740/1000 rounded, 25133 µH, while AL 2513.274 shows
    // as 2513 nH.
    d.L = 25132740;
    d.Vrms = 1;
    d.freq = 10;
    d.Bpeak = 2.250792;
    return in;
}

// Columns: Tab(3) is column 3; zones start at 1, 15, 29, 43, 57.
std::string line(const std::string& label, const std::string& value, int zoneColumn) {
    std::string s = "  " + label;
    // Width counts UTF-8 code points by skipping continuation bytes of the form 10xxxxxx, so µ or
    // ² takes one column. Padding to zoneColumn − 1 starts the value at that column: "  Core shape
    // :      " is 20 wide, so zone 29 adds 8 spaces.
    int width = 0;
    for (unsigned char ch : s)
        width += (ch & 0xC0) != 0x80;
    return s + std::string(static_cast<std::size_t>(zoneColumn - 1 - width), ' ') + value;
}

TEST(ALReports, ClosedStandardCoreWholeReport) {
    // With its indent the Hbias label is 29 columns wide, more than the 28 that zone 29 leaves, so
    // its value moves to the next zone, 43. Every other value starts at 29, and the date starts at
    // 71.
    const std::vector<std::string> expected = {
        line("Inductance factor calculations - Orvantix standard cores", "Mar 4 2010", 71) +
            "    02:05:06 PM",
        "",
        "",
        line("Core shape :      ", "E", 29),
        line("Core size:        ", "E 30/15/7", 29),
        "",
        line("Material:       ", "MK25", 29),
        line("Initial permeability µi:", "2000", 29),
        "",
        line("Effective length le:", "100 mm", 29),
        line("Effective area Ae:", "100 mm²", 29),
        line("Effective volume Ve:", "10000 mm³", 29),
        line("Core factor C1", "1.00 mm⁻¹", 29),
        "",
        line("Eff. permeability µe:", "2000", 29),
        line("Fringing factor:", "1.00", 29),
        line("AL value:     ", "2513 nH", 29),
        line("Inductance L: ", "25133 µH", 29),
        line("Number of turns N:", "100", 29),
        "",
        line("Voltage:      ", "1.00 V", 29),
        line("Frequency:    ", "10.0 kHz", 29),
        line("Flux density Bpeak: ", "2.25 mT", 29),
        "",
        line("Current Idc: ", "0 A", 29),
        line("Magnetic bias field Hbias: ", "0 A/m", 43),
        line("Bias flux density Bbias: ", "0 mT", 29),
        "",
    };
    const report::Report r = BuildStandardReport(closedStandard());
    EXPECT_EQ(r.toLines(), expected);
    ASSERT_FALSE(r.ops().empty());
    // The first op sets the vertical start to 300 before any text. std::get throws if that op is
    // of another kind.
    EXPECT_EQ(std::get<report::SetYOp>(r.ops().front()).y, 300);
}

TEST(ALReports, GappedStandardCoreAddsFaceAndGapBlock) {
    StandardReportInput in = closedStandard();
    // With no grade name, the Material line reads User defined.
    in.gradeName.clear(); // µi typed: no grade selected
    in.core.gapped = true;
    // A total gap of 0.0012 mm prints as a whole 1 µm, while the parasitic 0.0006 mm keeps one
    // decimal as 0.6 µm.
    in.core.lg = 0.0012;
    in.core.parGap = 0.0006;
    // The short position text is printed in full as middle of the leg.
    in.core.gapPosition = "middle";
    const std::vector<std::string> lines = BuildStandardReport(in).toLines();
    EXPECT_EQ(lines[6], line("Material:       ", "User defined", 29));
    EXPECT_EQ(lines[8], line("Mating face quality:", "polished", 29));
    // Being gapped also adds the mating face line at index 8 and puts the gap block in the last
    // three lines.
    const std::vector<std::string> tail(lines.end() - 3, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{line("Total airgap length: ", "1 µm", 29),
                                              line("Parasitic airgap: ", "0.6 µm", 29),
                                              line("Gap position: ", "middle of the leg", 29)}));
}

TEST(ALReports, SaturationAboveTheLimitsOnly) {
    // Bbias is given in tesla and printed in mT, so 0.4 shows as 400 mT. Both limits include 400
    // mT, and just above them the value is replaced by Saturation.
    struct {
        double Bpeak, Bbias;
        const char* peak;
        const char* bias;
    } const cases[] = {
        {400.0, 0.4, "400 mT", "400 mT"},
        {400.1, 0.4001, "Saturation", "Saturation"},
    };
    for (const auto& c : cases) {
        StandardReportInput in = closedStandard();
        in.core.Bpeak = c.Bpeak;
        in.core.Bbias = c.Bbias;
        const std::vector<std::string> lines = BuildStandardReport(in).toLines();
        // Indexes 22 and 26 are the Bpeak and Bbias lines of the closed-core report.
        EXPECT_EQ(lines[22], line("Flux density Bpeak: ", c.peak, 29));
        EXPECT_EQ(lines[26], line("Bias flux density Bbias: ", c.bias, 29));
    }
}

UserDefinedReportInput dimensionInput() {
    UserDefinedReportInput in;
    in.when = kWhen;
    in.shapeName = "Toroid";
    in.picturePath = "/pics/torrec.png";
    in.pictureWidthTwips = 2295;
    in.pictureHeightTwips = 1335;
    // Only three dimensions are set and counted, so the report lists A to C.
    in.dimCount = 3;
    in.dimensions[0] = 20;
    in.dimensions[1] = 10;
    in.dimensions[2] = 5;
    in.gradeName = "MK25";
    in.core = closedStandard().core;
    in.core.Amin = 24;
    return in;
}

TEST(ALReports, DimensionReportPlacesThePictureAndListsTheDimensions) {
    const report::Report r = BuildUserDefinedReport(dimensionInput());
    const std::vector<std::string> lines = r.toLines();
    EXPECT_EQ(lines[3], line("Core type :      ", "Toroid", 29));
    EXPECT_EQ(lines[4], "  Core dimensions:");
    EXPECT_EQ(lines[5], "");
    // "  Dimension A" is 13 wide, so one space puts the colon at column 15, and 13 more spaces
    // start the value at column 29, the same zone as the other values.
    EXPECT_EQ(lines[6], line("Dimension A", ":", 15) + std::string(13, ' ') + "20.0 mm");
    EXPECT_EQ(lines[8], line("Dimension C", ":", 15) + std::string(13, ' ') + "5.00 mm");
    EXPECT_EQ(lines[15], line("Minimum area Amin:", "24.0 mm²", 29));
    // Unlike the standard report's mm⁻¹, this report writes the core factor with a colon and as
    // mm-1 in plain characters.
    EXPECT_EQ(lines[17], line("Core factor C1:", "1.00 mm-1", 29));
    // The drawing: 500 twips right, 50 up, in the picture box's size; then
    // 1335 + 500 down.
    bool sawPicture = false;
    // Stopping one op short of the end lets the op after a picture be read as its GapOp.
    for (std::size_t i = 0; i + 1 < r.ops().size(); ++i) {
        if (const auto* p = std::get_if<report::PictureOp>(&r.ops()[i])) {
            sawPicture = true;
            EXPECT_EQ(*p, (report::PictureOp{"/pics/torrec.png", 500, -50, 2295, 1335}));
            EXPECT_EQ(std::get<report::GapOp>(r.ops()[i + 1]).dy, 1835);
        }
    }
    EXPECT_TRUE(sawPicture);

    // On paper the lines after the drawing start below its box: none overlaps it.
    report::RecordingCanvas paper;
    // The canvas records each drawing call in paper.ops, so positions on the page can be checked
    // directly.
    report::drawReport(r, paper, 16000, {});
    const auto picture = std::find_if(paper.ops.begin(), paper.ops.end(), [](const auto& op) {
        return op.kind == report::CanvasOp::Kind::Picture;
    });
    ASSERT_NE(picture, paper.ops.end());
    // The recorded picture's to is read as its width and height, so the box spans down and right
    // from its top-left corner.
    const QRectF box(picture->from, QSizeF(picture->to.x(), picture->to.y()));
    for (const report::CanvasOp& op : paper.ops) {
        // Only text that starts below the picture's top is checked, and each such line must start
        // at or past the box's bottom.
        if (op.kind == report::CanvasOp::Kind::Text && op.from.y() > picture->from.y()) {
            EXPECT_GE(op.from.y(), box.bottom()) << op.text.toStdString();
        }
    }
}

TEST(ALReports, RodReportPrintsTheRodQuantities) {
    UserDefinedReportInput in = dimensionInput();
    in.rodMode = true;
    in.rod.lcoil = 50;
    in.rod.L = 622.7097;
    in.rod.N = 100;
    in.rod.murod = 48.133;
    in.rod.Arod = 78.5398;
    // The values keep three significant digits: 622.7097 µH shows as 623, 48.133 as 48.1 and
    // 78.5398 mm² as 78.5.
    const std::vector<std::string> lines = BuildUserDefinedReport(in).toLines();
    const std::vector<std::string> rod(lines.begin() + 13, lines.begin() + 19);
    EXPECT_EQ(rod, (std::vector<std::string>{line("Coil length:   ", "50.0 mm", 29),
                                             line("Inductance L: ", "623 µH", 29),
                                             line("Number of turns N: ", "100", 29), "",
                                             line("Permeability µe: ", "48.1", 29),
                                             line("Rod area Arod:     ", "78.5 mm²", 29)}));
}

TEST(ALReports, DirectInputReportOfAGappedCoreHasNoGapPositionLine) {
    UserDefinedReportInput in;
    in.when = kWhen;
    in.directInput = true;
    in.leIn = 100;
    in.AeIn = 100;
    in.windowHeightIn = 20;
    in.shapeTypeText = "Two core halves";
    in.gapTypeText = "Spacer (double gap)";
    // A gap position is chosen, yet the lines end with the parasitic airgap, so direct input
    // prints no position line; 0.0025 mm shows as 2.5 µm.
    in.gapPositionChoice = "end";
    in.core = closedStandard().core;
    in.core.gapped = true;
    in.core.lg = 0.5;
    in.core.parGap = 0.0025;
    const std::vector<std::string> lines = BuildUserDefinedReport(in).toLines();
    EXPECT_EQ(lines[3], "  Direct input:");
    EXPECT_EQ(lines[6], line("Core shape:       ", "Two core halves", 29));
    EXPECT_EQ(lines[7], line("Gap type:          ", "Spacer (double gap)", 29));
    EXPECT_EQ(lines[9], line("Core window height:", "20.0 mm", 29));
    EXPECT_EQ(lines.back(), line("Parasitic airgap: ", "2.5 µm", 29));
}

TEST(ALReports, RenderedPdfReadsBack) {
    int argc = 1;
    char name[] = "al_reports_test";
    char* argv[] = {name, nullptr};
    // QGuiApplication is created before QPdfWriter so that text can be laid out and painted.
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("report.pdf");
    {
        QPdfWriter writer(path);
        ASSERT_TRUE(report::renderReport(BuildStandardReport(closedStandard()), writer));
    }
    QProcess text;
    // -layout keeps the printed columns in the extracted text, and - sends that text to standard
    // output.
    text.start("pdftotext", {"-layout", path, "-"});
    // waitForFinished also returns false when pdftotext cannot be started, so a missing tool fails
    // here rather than at the text checks.
    ASSERT_TRUE(text.waitForFinished());
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains("Inductance factor calculations - Orvantix standard cores"));
    EXPECT_TRUE(out.contains(QString::fromUtf8("Initial permeability µi:")));
    EXPECT_TRUE(out.contains("2513 nH"));
}

} // namespace
} // namespace kelmora::inductance_factor
