// Guards the print-out: the whole report of the worked example (labels with
// their blanks, values in the next print zone, 3 significant digits, the flux
// swing with one decimal), the drawing placed and the space left for it, the
// one row of a design with Nmin = Nmax (the grid shows it, so the print-out
// lists it), no rows without an admissible N, and a PDF that reads back.
#include "regulator_fixture.h"
#include "tools/magnetic_regulator/regulator_report.h"

#include "common/report/report_renderer.h"

#include <QGuiApplication>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace kelmora::regulator::regulator_report_test {
namespace {

const QDateTime kWhen{QDate(2010, 3, 4), QTime(14, 5, 6)};

RegulatorReportInput ReportOf(const RegulatorInputs& in) {
    RegulatorReportInput r;
    r.when = kWhen;
    r.toroidSize = "T10";
    r.inputs = in;
    r.Tcore = in.Tamb + in.DeltaTmax;
    r.rows = test::Design(in).rows;
    r.picturePath = QStringLiteral("/program/sk61.svg");
    return r;
}

RegulatorInputs Example() {
    RegulatorInputs in = test::ExampleInputs();
    in.CyclePeriod = 1e-5;
    in.OnTime = 4.5e-6;
    return in;
}

// The expected text was laid out by hand: labels at column 3, values at the
// next print zone (column 29), a tab moving to the next zone (15, 29, ...).
const char* const kExpected = R"(  Magnetic Regulator        Mar 4 2010    02:05:06 PM


  FIXED CONDITIONS:

  Hc:                       25 A/m

  DESIGN INPUT:

  Core type:                T10- SK61

  Voltage Vin:              20.0 V
  Voltage Vout:             5.00 V
  Current I:                2.00 A
  Frequency f:              100.0 kHz
  T:                        10.0 µs
  ton:                      4.50 µs
  duty:                     0.450
  T ambient:                60.0 °C
  delta T max:              40.0 °C
  Temperature:              100 °C

  OUTPUT:

   N          deltaB        dCumax        Ireset        td            tb            td + tb       deltaT
              [mT]          [mm]          [mA]          [µs]          [µs]          [µs]          [°C]

   14         357.1         1.10          43            0.321         1.68          2.00          39.0
   15         333.3         1.04          37            0.349         1.65          2.00          35.9
   16         312.5         0.985         32            0.378         1.62          2.00          33.3
   17         294.1         0.936         28            0.408         1.59          2.00          31.0
   18         277.8         0.892         24            0.437         1.56          2.00          28.9
   19         263.2         0.851         21            0.468         1.53          2.00          27.1
   20         250.0         0.815         19            0.498         1.50          2.00          25.5
   21         238.1         0.781         17            0.529         1.47          2.00          24.1
   22         227.3         0.750         15            0.560         1.44          2.00          22.8
   23         217.4         0.721         13            0.592         1.41          2.00          21.7
)";

TEST(RegulatorReport, WholeReportOfTheWorkedExample) {
    const report::Report r = BuildRegulatorReport(ReportOf(Example()));
    EXPECT_EQ(r.toText(), kExpected);
}

TEST(RegulatorReport, DrawingBelowTheCoreTypeAndTheTableInSmallerType) {
    const report::Report r = BuildRegulatorReport(ReportOf(Example()));
    const auto& ops = r.ops();
    ASSERT_TRUE(std::holds_alternative<report::SetYOp>(ops.front()));
    EXPECT_EQ(std::get<report::SetYOp>(ops.front()).y, 300);
    std::size_t picture = 0;
    while (picture < ops.size() && !std::holds_alternative<report::PictureOp>(ops[picture]))
        ++picture;
    ASSERT_GE(picture, 2u);
    ASSERT_LT(picture + 2, ops.size());
    // Core type line, an empty line, then the drawing at x + 500, y − 50 at its
    // own size, and 1695 + 1500 twips down to the first input.
    EXPECT_EQ(std::get<report::PrintOp>(ops[picture - 2]).items.back(),
              report::PrintItem("T10- SK61"));
    EXPECT_TRUE(std::get<report::PrintOp>(ops[picture - 1]).items.empty());
    EXPECT_EQ(std::get<report::PictureOp>(ops[picture]),
              (report::PictureOp{"/program/sk61.svg", 500, -50, 0, 0}));
    EXPECT_EQ(std::get<report::GapOp>(ops[picture + 1]), report::GapOp{3195});
    // The nine-column table (104 columns wide) in 8 points, from its headings on.
    std::size_t font = 0;
    while (font < ops.size() && !std::holds_alternative<report::FontSizeOp>(ops[font]))
        ++font;
    ASSERT_LT(font + 1, ops.size());
    EXPECT_EQ(std::get<report::FontSizeOp>(ops[font]).points, 8);
    EXPECT_EQ(std::get<report::PrintOp>(ops[font + 1]).items.back(),
              report::PrintItem(" N\tdeltaB\tdCumax\tIreset\ttd\ttb\ttd + tb\tdeltaT"));
}

TEST(RegulatorReport, RowsAsTheGridShowsThem) {
    // 4.5 A: Nmin = Nmax = 15, one grid row and one printed row.
    RegulatorInputs in = Example();
    in.Iout = 4.5;
    std::vector<std::string> lines = BuildRegulatorReport(ReportOf(in)).toLines();
    EXPECT_EQ(lines.back(), "   15         333.3         1.04          35            0.423         "
                            "1.58          2.00          38.0");
    EXPECT_EQ(lines[lines.size() - 2], "");
    // 5 A: no admissible N, the headings without rows.
    in.Iout = 5;
    lines = BuildRegulatorReport(ReportOf(in)).toLines();
    EXPECT_EQ(lines.back(), "");
    EXPECT_NE(lines[lines.size() - 2].find("[mT]"), std::string::npos);
}

TEST(RegulatorReport, RenderedPdfReadsBack) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_FAIL() << "pdftotext is not installed, which this test needs";
    int argc = 1;
    char name[] = "regulator_report_test";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("regulator.pdf");
    RegulatorReportInput in = ReportOf(Example());
    in.picturePath = QStringLiteral(KELMORA_PROGRAM_DIR "/sk61.svg");
    {
        QPdfWriter writer(path);
        ASSERT_TRUE(report::renderReport(BuildRegulatorReport(in), writer));
    }
    QProcess text;
    text.start("pdftotext", {"-layout", path, "-"});
    ASSERT_TRUE(text.waitForFinished());
    const QString out = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    EXPECT_TRUE(out.contains("Magnetic Regulator Mar 4 2010 02:05:06 PM")) << out.toStdString();
    EXPECT_TRUE(out.contains("Core type: T10- SK61"));
    EXPECT_TRUE(out.contains(QString::fromUtf8("ton: 4.50 µs")));
    EXPECT_TRUE(out.contains("N deltaB dCumax Ireset td tb td + tb deltaT"));
    // Every column on the page, the last one included.
    EXPECT_TRUE(out.contains("14 357.1 1.10 43 0.321 1.68 2.00 39.0"));
    EXPECT_TRUE(out.contains("23 217.4 0.721 13 0.592 1.41 2.00 21.7"));
}

} // namespace
} // namespace kelmora::regulator::regulator_report_test
