// Guards the placing of a report on paper: column and line positions in twips,
// gaps, pictures beside the print position, page breaks, a value too long for
// the page wrapped inside it, and (through a PDF read back as text) that the
// real renderer puts the texts where the model says.

#include "common/report/painter_canvas.h"
#include "common/report/recording_canvas.h"
#include "common/report/report_renderer.h"
#include "pdf_words.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace report_renderer_test {

using namespace kelmora::report;
using Kind = CanvasOp::Kind;

namespace {

QGuiApplication& app() {
    static int argc = 1;
    static char name[] = "report_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication instance(argc, argv);
    return instance;
}

// RecordingCanvas at 10 points: a column is 120 twips, a line 240 twips.
TEST(DrawReport, PlacesTextsAtColumnsAndLines) {
    Report r;
    r.setY(300).print({Tab(3), "CAP", Zone(), "d"}).gap(250).print({Tab(2), "x", Join()});
    r.picture("ring.png", 500, -50, 1695, 1695).print({"y"});
    RecordingCanvas c;
    int pages = 0;
    drawReport(r, c, 16000, [&] { ++pages; });
    ASSERT_EQ(c.ops.size(), 5u);
    EXPECT_EQ(c.ops[0].text, "CAP");
    EXPECT_EQ(c.ops[0].from, QPointF(240, 300));
    EXPECT_EQ(c.ops[1].from, QPointF(14 * 120, 300));
    EXPECT_EQ(c.ops[2].from, QPointF(120, 300 + 240 + 250));
    // The picture sits 500 right of the print position (after "x", column 3).
    EXPECT_EQ(c.ops[3].kind, Kind::Picture);
    EXPECT_EQ(c.ops[3].from, QPointF(2 * 120 + 500, 790 - 50));
    EXPECT_EQ(c.ops[3].to, QPointF(1695, 1695));
    EXPECT_EQ(c.ops[4].from, QPointF(240, 790));
    EXPECT_EQ(pages, 0);
}

TEST(DrawReport, FontSizeChangesColumnsAndLineHeight) {
    Report r;
    r.fontSize(20).print({Tab(2), "a"}).print({"b"});
    RecordingCanvas c;
    drawReport(r, c, 16000, {});
    EXPECT_EQ(c.ops[0].from, QPointF(240, 0));
    EXPECT_EQ(c.ops[1].from, QPointF(0, 480));
    EXPECT_EQ(c.ops[1].fontSize, 20);
}

TEST(DrawReport, BreaksThePageWhenALineWouldNotFit) {
    Report r;
    r.setY(300).print({"1"}).print({"2"}).print({"3"}).newPage().print({"4"});
    RecordingCanvas c;
    int pages = 0;
    drawReport(r, c, 1000, [&] { ++pages; });
    ASSERT_EQ(c.ops.size(), 4u);
    EXPECT_EQ(c.ops[1].from.y(), 540);
    EXPECT_EQ(c.ops[2].from.y(), 0); // 780 + 240 > 1000
    EXPECT_EQ(c.ops[3].from.y(), 0);
    EXPECT_EQ(pages, 2);
}

TEST(DrawReport, LinesAndLineWidthReachTheCanvas) {
    Report r;
    r.lineWidth(2).line(100, 200, 300, 400);
    RecordingCanvas c;
    drawReport(r, c, 16000, {});
    ASSERT_EQ(c.ops.size(), 1u);
    EXPECT_EQ(c.ops[0].lineWidth, 2);
    EXPECT_EQ(c.ops[0].to, QPointF(300, 400));
}

// A rule lies at the print position after the heading line, reaches the
// printable width (or its own x2) and moves the position by its gap.
TEST(DrawReport, RuleFollowsThePrintPosition) {
    Report r;
    r.setY(300).print({"Nr."}).rule(60).print({"1"}).rule(100, 900, 0).print({"2"});
    RecordingCanvas c;
    drawReport(r, c, 11000, 16000, {});
    ASSERT_EQ(c.ops.size(), 5u);
    EXPECT_EQ(c.ops[1].kind, Kind::Line);
    EXPECT_EQ(c.ops[1].from, QPointF(0, 540));
    EXPECT_EQ(c.ops[1].to, QPointF(11000, 540));
    EXPECT_EQ(c.ops[2].from, QPointF(0, 600));
    EXPECT_EQ(c.ops[3].from, QPointF(100, 840));
    EXPECT_EQ(c.ops[3].to, QPointF(900, 840));
    EXPECT_EQ(c.ops[4].from, QPointF(0, 840));
}

// A value longer than the page's width (a screen of 1e300 mm, 303
// characters) once ran past the right edge: it wraps, under the column it
// was placed at (or under column 1 where that leaves less than half the
// line), its unit after it, and the text that follows on the next line.
TEST(DrawReport, ALongValueWrapsInsideThePage) {
    const std::string value = "1" + std::string(300, '0') + ".0";
    struct Case {
        const char* what;
        int column;   ///< where the value is placed
        int hang;     ///< where its next lines start
        double width; ///< of the page, twips
    } cases[] = {{"under its column", 27, 27, 11000},
                 {"under column 1 from the right half", 65, 1, 11000},
                 {"at 8 points, from the last zone", 99, 1, 10772}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Report r;
        if (c.column == 99)
            r.fontSize(8);
        r.print({Tab(2), "Screen thickness:", Tab(c.column), value, Join()}).print({" mm"});
        r.print({Tab(2), "next"});
        RecordingCanvas canvas;
        drawReport(r, canvas, c.width, 16000, {});
        const double column = c.column == 99 ? 96 : 120;
        const double line = c.column == 99 ? 192 : 240;
        const int lastColumn = static_cast<int>(c.width / column);
        QString printed;
        ASSERT_GE(canvas.ops.size(), 4u);
        EXPECT_EQ(canvas.ops[1].from, QPointF((c.column - 1) * column, 0));
        for (std::size_t i = 1; i + 1 < canvas.ops.size(); ++i) {
            const CanvasOp& op = canvas.ops[i];
            SCOPED_TRACE(op.text.toStdString());
            EXPECT_LE(op.from.x() + op.text.size() * column, c.width);
            if (i > 1 && op.text != " mm") { // each further piece on a line of its own
                EXPECT_EQ(op.from.x(), (c.hang - 1) * column);
                EXPECT_EQ(op.from.y(), canvas.ops[i - 1].from.y() + line);
            }
            if (i + 3 < canvas.ops.size()) { // every line of the value but its last is full
                EXPECT_EQ(op.from.x() / column + op.text.size(), lastColumn);
            }
            printed += op.text;
        }
        EXPECT_EQ(printed, QString::fromStdString(value + " mm"));
        EXPECT_EQ(canvas.ops.back().text, "next");
        EXPECT_EQ(canvas.ops.back().from.y(), canvas.ops[canvas.ops.size() - 2].from.y() + line);
    }
}

// A text that a line holds goes whole onto the next line: a time that a
// long caption put in the last zone ran past the edge of the page.
TEST(DrawReport, ATextPastTheEdgeThatALineHoldsGoesOnWhole) {
    Report r;
    r.print({Tab(3), std::string(60, 'c'), Zone(), "Mar 4 2010", Zone(), "02:05:06 PM"});
    r.print({Tab(3), "next"});
    RecordingCanvas canvas;
    drawReport(r, canvas, 11000, 16000, {}); // 91 columns
    ASSERT_EQ(canvas.texts(), QStringList({QString(60, 'c'), "Mar 4 2010", "02:05:06 PM", "next"}));
    EXPECT_EQ(canvas.ops[1].from, QPointF(70 * 120, 0)); // the zone at column 71
    EXPECT_EQ(canvas.ops[2].from, QPointF(0, 240));
    EXPECT_EQ(canvas.ops[3].from, QPointF(2 * 120, 480));
}

using kelmora::test::PdfWord;

// The words of a PDF with their boxes in points, as pdftotext -bbox gives them.
std::vector<PdfWord> readWords(const QString& pdf) {
    QString error;
    std::vector<PdfWord> words = kelmora::test::pdfWords(pdf, error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return words;
}

// A picture fills its box with its proportions kept, from the top-left
// corner: a wide picture leaves the lower part of a square box empty, and a
// drawing is rendered at the size shown.
TEST(PainterCanvas, PictureFitsItsBoxKeepingItsProportions) {
    app();
    QTemporaryDir dir;
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    ASSERT_TRUE(wide.save(dir.filePath("wide.png")));
    QFile svg(dir.filePath("tall.svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='40'>"
              "<rect width='10' height='40' fill='blue'/></svg>");
    svg.close();

    const auto paint = [&](const QString& file) {
        QImage page(120, 120, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        PainterCanvas canvas(painter, PainterCanvas::screenUnitsPerTwip(), QFont());
        canvas.picture(dir.filePath(file), 150, 150, 1500, 1500); // 100 x 100 px at 10, 10
        painter.end();
        return page;
    };
    const QImage a = paint("wide.png");
    EXPECT_EQ(a.pixelColor(12, 12), QColor(Qt::red));
    EXPECT_EQ(a.pixelColor(105, 55), QColor(Qt::red));
    EXPECT_EQ(a.pixelColor(50, 65), QColor(Qt::white)); // below the picture, inside the box
    EXPECT_EQ(a.pixelColor(5, 5), QColor(Qt::white));

    const QImage b = paint("tall.svg"); // 25 x 100 px
    EXPECT_EQ(b.pixelColor(20, 100), QColor(Qt::blue));
    EXPECT_EQ(b.pixelColor(40, 50), QColor(Qt::white));
}

TEST(RenderReport, PdfPutsEveryWordAtItsColumnAndLine) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        GTEST_FAIL() << "pdftotext (poppler-utils) is not installed, which this test needs";
    app();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    Report r;
    r.setY(300).print({Tab(3), "Inductor design", Zone(), "Mar 4 2010", Zone(), "02:05:06 PM"});
    r.newLine().print({Tab(3), "Initial permeability µi:", Zone(), "2000"});
    r.print({Tab(3), "Ambient:", Zone(), "25 °C", Join()}).print({" mm²"});
    r.newPage().print({Tab(3), "Second page"});
    QRectF paint;
    {
        QPdfWriter writer(pdf);
        paint = writer.pageLayout().paintRectPoints();
        ASSERT_TRUE(renderReport(r, writer));
    }
    const auto words = readWords(pdf);
    ASSERT_EQ(words.size(), 17u);
    ASSERT_EQ(words[0].text, "Inductor");
    const double column = (words[0].xMax - words[0].xMin) / 8; // fixed pitch
    EXPECT_NEAR(column, 6.0, 0.1);                             // DejaVu Sans Mono at 10 points
    struct Expected {
        const char* text;
        int page, column, line;
    };
    // Zones: "Inductor design" ends before column 18, so the date goes to 29
    // and the time to 43; "µi:" ends before 27, so "2000" goes to 29.
    const std::vector<Expected> expected{
        {"Inductor", 1, 3, 0}, {"design", 1, 12, 0}, {"Mar", 1, 29, 0},
        {"4", 1, 33, 0},       {"2010", 1, 35, 0},   {"02:05:06", 1, 43, 0},
        {"PM", 1, 52, 0},      {"Initial", 1, 3, 2}, {"permeability", 1, 11, 2},
        {"µi:", 1, 24, 2},     {"2000", 1, 29, 2},   {"Ambient:", 1, 3, 3},
        {"25", 1, 15, 3},      {"°C", 1, 18, 3},     {"mm²", 1, 21, 3},
        {"Second", 2, 3, 0},   {"page", 2, 10, 0}};
    const auto find = [&](const char* text) {
        for (const PdfWord& w : words)
            if (w.text == QString::fromUtf8(text))
                return w;
        ADD_FAILURE() << "no word " << text;
        return PdfWord{};
    };
    const double lineHeight = (find("Initial").yMin - words[0].yMin) / 2; // an empty line between
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        const PdfWord w = find(expected[i].text);
        EXPECT_EQ(w.page, expected[i].page);
        EXPECT_NEAR((w.xMin - paint.left()) / column, expected[i].column - 1, 0.05);
        const double top = expected[i].page == 1 ? words[0].yMin : find("Second").yMin;
        EXPECT_NEAR(w.yMin - top, expected[i].line * lineHeight, 0.5);
    }
    // The first line starts 300 twips (15 points) below the printable top; the
    // glyph box starts a little below the line's top.
    EXPECT_NEAR(words[0].yMin - paint.top(), 15, 3);
    EXPECT_NEAR(find("Second").yMin - paint.top(), 0, 3);
}

TEST(RenderDrawing, PdfHoldsTheDrawnTextAtItsTwips) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        GTEST_FAIL() << "pdftotext (poppler-utils) is not installed, which this test needs";
    app();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("graph.pdf");
    QRectF paint;
    {
        QPdfWriter writer(pdf);
        paint = writer.pageLayout().paintRectPoints();
        ASSERT_TRUE(renderDrawing(
            [](Canvas& c) {
                c.setLineWidth(2);
                c.line(1000, 1000, 6500, 1000);
                c.setFontSize(9);
                c.moveTo(3500, 6000); // 175 x 300 points
                c.print("f (kHz)");
            },
            writer));
    }
    const auto words = readWords(pdf);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].text, "f");
    EXPECT_NEAR(words[0].xMin - paint.left(), 175, 1.5);
    EXPECT_NEAR(words[0].yMin - paint.top(), 300, 3);
}

} // namespace
} // namespace report_renderer_test
