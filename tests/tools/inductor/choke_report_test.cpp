// Guards the inductor print-out: every label and value at its print zone for
// an inductor and a common mode choke, the lines that print only for some
// cores and choke types, the unit switches of inductance and gap, the
// resistance limit printed as a number however large, and the PDF text.
#include "tools/inductor/choke_report.h"

#include "common/report/report_renderer.h"

#include <QGuiApplication>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace kelmora::inductor {
namespace {

// A fixed timestamp keeps the header line the same on every run.
const QDateTime kWhen(QDate(2010, 3, 4), QTime(14, 5, 6));

// Tab(3) is column 3; the value stands at the zone column given (1, 15, 29, 43...).
std::string line(const std::string& label, const std::string& value, int zoneColumn = 29) {
    // The two leading blanks put the label at column 3.
    std::string s = "  " + label;
    int width = 0;
    // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so "µ" and "°" count as one
    // column. For example, "  Choke type:       " measures 20, so 29 - 1 - 20 = 8 blanks put the
    // value at column 29.
    for (unsigned char ch : s)
        width += (ch & 0xC0) != 0x80;
    return s + std::string(static_cast<std::size_t>(zoneColumn - 1 - width), ' ') + value;
}

// A gapped E core designed as an inductor.
ChokeReportInput inductor() {
    // Gap mode 1 and rdcMax 1e9 are the inputs whose expected lines are "Single airgap in center
    // leg" and "infinite".
    ChokeReportInput in;
    in.when = kWhen;
    in.chokeTypeText = "Inductor";
    in.gradeName = "MK25";
    in.matingFaceText = "polished";
    in.windingTypeText = "1 section coil former";
    in.optimText = "Minimum core size with airgap";
    ChokeDesign& d = in.design;
    d.inductance = 0.00047;
    d.ratedCurrent = 1.5;
    d.shapeName = "E cores";
    d.mui = 2000;
    d.faceCount = 2;
    d.gappable = true;
    d.gapMode = 1;
    d.parGap = 0.6e-6;
    d.tamb = 60;
    d.tmax = 115;
    d.rdcMax = 1e9;
    d.fillFactor = 0.5;
    d.sizeName = "E20/10/6";
    d.coreLe = 0.0428;
    d.coreAe = 32.1e-6;
    d.coreVe = 1.37e-6;
    d.totalGap = 0.35e-3;
    d.mue = 123.4;
    d.fringeFactor = 1.234;
    d.alValue = 1.6e-7;
    d.turns = 55;
    d.rdc = 0.0567;
    d.wireCopper = 0.45e-3;
    d.tempOper = 87.6;
    d.dissipation = 0.128;
    d.bbias = 0.2543;
    return in;
}

// A fully wound ring as a common mode choke, grade made user defined.
ChokeReportInput choke() {
    // No grade name or face count is set here. The expected report therefore shows "User defined",
    // has no mating face line and shows "No airgaps".
    ChokeReportInput in;
    in.when = kWhen;
    in.chokeTypeText = "Common mode choke";
    in.windingTypeText = "Fully wound";
    in.optimText = "Minimum core size with airgap";
    in.matingFaceText = "ground";
    ChokeDesign& d = in.design;
    d.chokeType = kCommonModeChoke;
    d.inductance = 0.0022;
    d.ratedCurrent = 0.75;
    d.shapeName = "RING cores";
    d.mui = 5000;
    d.tamb = 40;
    d.tmax = 100;
    d.rdcMax = 0.25;
    d.windingType = 1;
    d.fillFactor = 0.6;
    d.insulSpacing = 0.003;
    d.sizeName = "T25/15/10";
    d.coreLe = 0.0602;
    d.coreAe = 48.9e-6;
    d.coreVe = 2.94e-6;
    d.alValue = 9.8e-6;
    d.turns = 15;
    d.rdc = 0.0123;
    d.wireCopper = 0.6e-3;
    d.tempOper = 45.2;
    d.dissipation = 0.0134;
    d.bbias = 0.45;
    return in;
}

// Builds the header rows shared by both reports: the title with the date at zone 29 and the time
// after four blanks, two blank lines, the parameters heading, then the type, the inductance and a
// current line whose label depends on the type.
std::vector<std::string> head(const char* type, const std::string& inductance,
                              const char* currentLabel, const char* current) {
    return {line("Inductor design", "Mar 4 2010") + "    02:05:06 PM",
            "",
            "",
            "  DESIGN PARAMETERS:",
            "",
            line("Choke type:       ", type),
            line("Nominal inductance: ", inductance),
            line(currentLabel, current),
            ""};
}

// Worked values in metres and SI units: 0.00047 H prints as "470.0 µH", 1.37e-6 m³ as "1370 mm³",
// 0.2543 T as "254 mT" and 0.35e-3 m as "350 µm". The first drawing operation must set Y to 300.
TEST(ChokeReport, InductorWholeReport) {
    std::vector<std::string> expected =
        head("Inductor", "470.0 µH", "Rated current Idc: ", "1.500 A");
    const std::vector<std::string> rest = {
        line("Core Type:       ", "E cores"),
        "",
        line("Material:       ", "MK25"),
        line("Initial permeability µi: ", "2000"),
        line("Mating face quality:", "polished"),
        "",
        line("Ambient temp. Tamb: ", "60 °C"),
        line("Max. operating temp.: ", "115 °C"),
        line("Max. DC resistance: ", "infinite"),
        line("Winding type: ", "1 section coil former"),
        line("Copper fill factor: ", "50 %"),
        line("Magnetic circuit choice: ", "Minimum core size with airgap"),
        "",
        "  OUTPUT:",
        "",
        line("Core size:       ", "E20/10/6"),
        line("Effective length le:", "42.8 mm"),
        line("Effective area Ae:", "32.1 mm²"),
        line("Effective volume Ve:", "1370 mm³"),
        "",
        line("Gap Type:        ", "Single airgap in center leg"),
        line("Parasitic airgap length: ", "0.6 µm"),
        line("Total airgap length: ", "350 µm"),
        line("Eff. permeability µe: ", "123"),
        line("Fringing factor: ", "1.23"),
        line("AL value:         ", "160 nH"),
        line("Number of turns N: ", "55"),
        line("DC resistance Rdc:   ", "0.057 Ohm"),
        line("Wire size:      ", "0.450 mm"),
        line("Operating temperature: ", "88 °C"),
        line("Winding dissipation: ", "0.128 W"),
        line("Bias flux density Bbias: ", "254 mT"),
    };
    // The header rows come first and the design-specific rows are appended after them.
    expected.insert(expected.end(), rest.begin(), rest.end());
    const report::Report r = BuildChokeReport(inductor());
    EXPECT_EQ(r.toLines(), expected);
    ASSERT_FALSE(r.ops().empty());
    EXPECT_EQ(r.ops().front(), report::ReportOp(report::SetYOp{300}));
}

// An rdcMax of 0.25 prints under a longer label at zone 43, with no blank before "Ohm". The
// inductance 0.0022 H prints as "2.2 mH", and the bias line becomes "Flux density B:" showing
// "Saturation".
TEST(ChokeReport, CommonModeChokeWholeReport) {
    std::vector<std::string> expected =
        head("Common mode choke", "2.2 mH", "Rated current Irms: ", "0.750 A");
    const std::vector<std::string> rest = {
        line("Core Type:       ", "RING cores"),
        "",
        line("Material:       ", "User defined"),
        line("Initial permeability µi: ", "5000"),
        "",
        line("Ambient temp. Tamb: ", "40 °C"),
        line("Max. operating temp.: ", "100 °C"),
        line("Max. DC resistance Rdcmax: ", "0.25Ohm", 43),
        line("Winding type: ", "Fully wound"),
        line("Copper fill factor: ", "60 %"),
        line("Coil insulation spacing: ", "3.0 mm"),
        "",
        "  OUTPUT:",
        "",
        line("Core size:       ", "T25/15/10"),
        line("Effective length le:", "60.2 mm"),
        line("Effective area Ae:", "48.9 mm²"),
        line("Effective volume Ve:", "2940 mm³"),
        "",
        line("Gap Type:        ", "No airgaps"),
        line("AL value:         ", "9800 nH"),
        line("Number of turns N: ", "15"),
        line("DC resistance Rdc:   ", "0.012 Ohm"),
        line("Wire size:      ", "0.600 mm"),
        line("Operating temperature: ", "45 °C"),
        line("Winding dissipation: ", "0.0134 W"),
        line("Flux density B:     ", "Saturation"),
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(BuildChokeReport(choke()).toLines(), expected);
}

bool hasLine(const report::Report& r, const std::string& text) {
    const std::vector<std::string> lines = r.toLines();
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// Each case names one line that must appear and one that must not. A total gap of 1.2e-6 equals
// parGap × faceCount (0.6 µm × 2), and there the total line is expected to be left out. Exactly 1
// mH already prints in mH, and 1.2 mm prints in mm rather than µm.
TEST(ChokeReport, LinesThatDependOnTheDesign) {
    struct Case {
        const char* what;
        ChokeReportInput in;
        std::string present, absent;
    };
    std::vector<Case> cases;
    {
        ChokeReportInput in = choke();
        in.design.windingType = 0;
        in.windingTypeText = "Single-layer winding";
        cases.push_back({"single-layer ring: no fill factor", in,
                         line("Winding type: ", "Single-layer winding"),
                         line("Copper fill factor: ", "60 %")});
    }
    {
        ChokeReportInput in = inductor();
        in.design.rdcMax = 20000;
        cases.push_back({"a limit above 1e4 prints as a number", in,
                         line("Max. DC resistance Rdcmax: ", "20000Ohm", 43),
                         line("Max. DC resistance: ", "infinite")});
    }
    {
        ChokeReportInput in = inductor();
        in.design.totalGap = 1.2e-3;
        cases.push_back({"a gap from 1 mm on in mm", in, line("Total airgap length: ", "1.2 mm"),
                         line("Total airgap length: ", "1200 µm")});
    }
    {
        ChokeReportInput in = inductor();
        in.design.totalGap = 1.2e-6; // the mating faces' gap only
        cases.push_back({"no gap beyond the parasitic one", in,
                         line("Parasitic airgap length: ", "0.6 µm"),
                         line("Total airgap length: ", "1.2 µm")});
    }
    {
        ChokeReportInput in = inductor();
        in.design.inductance = 0.001;
        cases.push_back({"1 mH in mH", in, line("Nominal inductance: ", "1.0 mH"),
                         line("Nominal inductance: ", "1000.0 µH")});
    }
    {
        ChokeReportInput in = inductor();
        in.design.bbias = 0.4;
        cases.push_back({"0.4 T is not saturation", in, line("Bias flux density Bbias: ", "400 mT"),
                         line("Flux density B:     ", "Saturation")});
    }
    // Each case builds its own report, and the failure message names the case.
    for (const Case& c : cases) {
        const report::Report r = BuildChokeReport(c.in);
        EXPECT_TRUE(hasLine(r, c.present)) << c.what;
        EXPECT_FALSE(hasLine(r, c.absent)) << c.what;
    }
}

// QPdfWriter needs a QGuiApplication, and argc and argv have to stay alive as long as the
// application does, so they are locals in this scope.
TEST(ChokeReport, RenderedPdfReadsBack) {
    int argc = 1;
    char name[] = "choke_report_test";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("report.pdf");
    {
        QPdfWriter writer(path);
        ASSERT_TRUE(report::renderReport(BuildChokeReport(inductor()), writer));
    }
    QProcess text;
    // pdftotext has to be on the PATH. "-layout" keeps the columns, so the spacing between label
    // and value can be compared.
    text.start("pdftotext", {"-layout", path, "-"});
    ASSERT_TRUE(text.waitForFinished());
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains("Inductor design"));
    // Eight blanks follow "Nominal inductance:", the same gap the zone layout gives in the text
    // lines, which shows the PDF keeps the columns.
    EXPECT_TRUE(out.contains(QString::fromUtf8("Nominal inductance:        470.0 µH")));
    EXPECT_TRUE(out.contains("Max. DC resistance:        infinite"));
    EXPECT_TRUE(out.contains("Bias flux density Bbias:   254 mT")) << out.toStdString();
}

} // namespace
} // namespace kelmora::inductor
