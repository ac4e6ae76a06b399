// Guards the printed "Graphs" page of the power inductor tool (File Print):
// the core block's texts, the four charts with their titles, the current
// curve in each chart's plot area, the stored curve and the second legend
// entry only when a curve is stored, no print-out without a curve, and a
// rendered PDF that holds the block's text and four drawn charts.
#include "fixture_catalogue.h"
#include "recording_services.h"
#include "tools/power_inductor/graph_export.h"
#include "tools/power_inductor/graphs_page.h"

#include "common/report/report_renderer.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace graphs_page_test {

using namespace kelmora;
using namespace kelmora::power_inductor;
using report::CanvasOp;

namespace {

// SetUp installs the fixture catalogue as the shared one before the state loads, so the state
// starts on E1 with MK21 at 25 °C. TearDown removes it again, so no later test finds a catalogue
// whose directory is gone. The members are destroyed in reverse order: the state first, then the
// directory, and the recording services last.
class GraphsPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        catalogue::installShared(power_inductor::test::OpenFixtureCatalogue(dir));
        state.load();
    }
    void TearDown() override { catalogue::installShared(nullptr); }
    // The printer is cleared first so that drawings from earlier prints are not counted. Exactly
    // one drawing is expected, and the reference points into the printer's list, so it is only
    // valid until the next clear.
    const report::RecordingCanvas& printed() {
        services.printer.clear();
        printGraphs(state);
        EXPECT_EQ(services.printer.drawings.size(), 1u);
        return services.printer.drawings.front();
    }
    // Counts the lines of one colour whose two ends both lie in r grown by one twip on each side;
    // for r from 0 to 100 the ends may lie anywhere from -1 to 101. Each bool adds 0 or 1.
    static int linesIn(const report::RecordingCanvas& c, const QColor& colour, const QRectF& r) {
        int n = 0;
        for (const CanvasOp& op : c.opsOf(CanvasOp::Kind::Line))
            n += op.color == colour && r.adjusted(-1, -1, 1, 1).contains(op.fromTwips) &&
                 r.adjusted(-1, -1, 1, 1).contains(op.toTwips);
        return n;
    }

    kelmora::test::ScopedRecordingServices services;
    QTemporaryDir dir;
    PowerInductorState state;
};

TEST_F(GraphsPageTest, PageHoldsTheCoreBlockAndFourCharts) {
    const report::RecordingCanvas& page = printed();
    const QStringList texts = page.texts();
    for (const char* t : {"shape",        "E",
                          "E1",           "MK21",
                          "25 \u00BAC",   "24.02 mm",
                          "40 mm\u00B2",  "4100",
                          "979",          "2048.5 nH",
                          "18.6 \u00B5m", "gap length",
                          "B = f (H)",    "\u00B5(incr) = f (H)",
                          "AL = f (NI)",  "I\u00B2L = f (NI)",
                          "H[A/m]",       "AL [nH]",
                          "BH loop",      "I\u00B2L"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(texts.contains("BH loop (II)"));
    EXPECT_FALSE(texts.contains("core data graph II"));
    // Each chart draws its current curve point to point inside its plot area:
    // 1002 points of the loop (1001 lines), 248 of each curve.
    const int lines[kTabCount] = {1001, 247, 247, 247};
    for (int tab = 0; tab < kTabCount; ++tab) {
        EXPECT_GE(linesIn(page, pageCurrentColor(), pagePlotArea(tab)), lines[tab]) << tab;
        // With no curve stored, no line in the stored colour may appear anywhere in the chart's
        // place.
        EXPECT_EQ(linesIn(page, pageStoredColor(), pageChartPlace(tab)), 0) << tab;
        EXPECT_LE(pageChartPlace(tab).right(), kPageWidthTwips);
        EXPECT_LE(pageChartPlace(tab).bottom(), kPageHeightTwips);
    }
    // This holds for every line in the current colour, not only for those inside a plot area.
    for (const CanvasOp& op : page.opsOf(CanvasOp::Kind::Line)) {
        if (op.color == pageCurrentColor()) {
            EXPECT_EQ(op.lineWidth, 2) << "graphs print with line width 2";
        }
    }
}

TEST_F(GraphsPageTest, StoredCurveAndItsLegendEntry) {
    // Storing first keeps the MK21 curve as graph I. Grade 1 is the second of E1's grades, MK22,
    // which then becomes the current curve; reversing the two calls would store MK22 instead.
    state.clickStore();
    state.clickGrade(1);
    const report::RecordingCanvas& page = printed();
    const QStringList texts = page.texts();
    for (const char* t : {"core data graph I", "core data graph II", "BH loop (I)", "BH loop (II)",
                          "AL (II)", "25 \u00B0C.", "MK22"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    for (int tab = 0; tab < kTabCount; ++tab)
        EXPECT_GE(linesIn(page, pageStoredColor(), pagePlotArea(tab)), tab == 0 ? 1001 : 247)
            << tab;
}

TEST_F(GraphsPageTest, NoCurveNoPrintOut) {
    // E1 lists no grade with a BHmath row at 140 °C, so there is no curve. The message box and
    // printer are cleared after the choice so that only the print's output is checked.
    state.chooseTemperature(Temperature::C140);
    services.messages.clear();
    services.printer.clear();
    printGraphs(state);
    EXPECT_EQ(services.messages.texts(), QStringList{nothingToPrintMessage()});
    EXPECT_TRUE(services.printer.drawings.empty());
}

TEST_F(GraphsPageTest, RenderedPdfHoldsTheBlockAndFourDrawnCharts) {
    // findExecutable gives an empty string for a tool that is not on the path; the test then fails
    // instead of being skipped.
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftotext.isEmpty() || pdftoppm.isEmpty())
        GTEST_FAIL() << "poppler-utils is not installed, which this test needs";
    int argc = 1;
    char name[] = "graphs_page_test";
    char* argv[] = {name, nullptr};
    // The PDF writer and its text rendering need a GUI application. argc and argv stay alive as
    // long as app does.
    QGuiApplication app(argc, argv);
    state.clickStore();
    state.clickGrade(1);
    const GraphSheet sheet = graphSheet(state);
    const QString pdf = dir.filePath("graphs.pdf");
    // The paint rectangle in inches gives the page margins, which offset every plot area when
    // twips are mapped to pixels.
    QRectF paint;
    {
        QPdfWriter writer(pdf);
        paint = writer.pageLayout().paintRect(QPageLayout::Inch);
        ASSERT_TRUE(
            report::renderDrawing([&](report::Canvas& c) { drawGraphsPage(c, sheet); }, writer));
    }
    QProcess text;
    text.start(pdftotext, {"-enc", "UTF-8", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished());
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* t : {"shape", "E1", "MK22", "2048.5 nH", "core data graph II", "B = f (H)",
                          "AL = f (NI)", "I\u00B2L = f (NI)"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(t))) << t;

    const int dpi = 100;
    QProcess raster;
    // -singlefile writes page.png without a page number, which is the name read below.
    raster.start(pdftoppm,
                 {"-r", QString::number(dpi), "-png", "-singlefile", pdf, dir.filePath("page")});
    ASSERT_TRUE(raster.waitForFinished());
    const QImage image(dir.filePath("page.png"));
    ASSERT_FALSE(image.isNull());
    // Counts strongly blue pixels (the current curve) or strongly red ones (the stored curve)
    // inside a chart's plot area. A position maps to (margin + twips/1440)·dpi, so 2880 twips with
    // a 0.5 inch margin gives pixel 250.
    const auto pixels = [&](int tab, bool blue) {
        const QRectF r = pagePlotArea(tab);
        const auto px = [&](double twips, double originInch) {
            return static_cast<int>((originInch + twips / 1440) * dpi);
        };
        int n = 0;
        for (int y = px(r.top(), paint.top()); y <= px(r.bottom(), paint.top()); ++y)
            for (int x = px(r.left(), paint.left()); x <= px(r.right(), paint.left()); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += blue ? (c.blue() > 150 && c.red() < 110 && c.green() < 110)
                          : (c.red() > 150 && c.blue() < 110 && c.green() < 110);
            }
        return n;
    };
    // Each chart must show more than 150 pixels of each curve's colour in its plot area.
    for (int tab = 0; tab < kTabCount; ++tab) {
        EXPECT_GT(pixels(tab, true), 150) << tab << ": the current curve";
        EXPECT_GT(pixels(tab, false), 150) << tab << ": the stored curve";
    }
}

} // namespace
} // namespace graphs_page_test
