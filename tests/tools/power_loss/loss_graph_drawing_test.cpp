// Guards the loss density graph on a recording canvas: RoundUpAxisMax, the
// grid and axes, the value labels (every grid line its own value, also for
// the large maxima the 1e23 cap reaches), the segments of one curve with their
// y rounded half to even and held within 16 bits, the legend texts and places
// (clear of the plot and inside the surface, by the canvas's own metrics),
// and the printer's wider label gap. The axes' texts are placed by fixed
// metrics of 96 twips a character and 195 a line.
#include "qstring_printer.h"
#include "tools/power_loss/loss_graph_drawing.h"

#include "common/report/recording_canvas.h"

#include <gtest/gtest.h>

namespace kelmora::power_loss {
namespace {

using report::CanvasOp;

const TextMeasure kMeasure = FixedTextMeasure(96, 195);

std::vector<CanvasOp> linesIn(const report::RecordingCanvas& c, const QColor& colour) {
    std::vector<CanvasOp> out;
    for (const CanvasOp& op : c.opsOf(CanvasOp::Kind::Line))
        if (op.color == colour)
            out.push_back(op);
    return out;
}

const CanvasOp* textOp(const report::RecordingCanvas& c, const QString& text) {
    for (const CanvasOp& op : c.ops)
        if (op.kind == CanvasOp::Kind::Text && op.text == text)
            return &op;
    return nullptr;
}

TEST(RoundUpAxisMax, NextStepAboveTheValue) {
    const std::pair<double, double> cases[] = {
        {0, 10},      {0.5, 10},      {9.99, 10},     {10, 20},
        {95, 100},    {99.9, 100},    {100, 200},     {150, 200},
        {999, 1000},  {1000, 2000},   {2e14, 3e14},   {2.5e21, 3e21},
        {1e22, 2e22}, {2.5e22, 3e22}, {1e23, 1.1e23}, {1.0000001e23, 0},
    };
    for (const auto& [v, expected] : cases)
        EXPECT_EQ(RoundUpAxisMax(v), expected) << v;
}

TEST(DrawLossGrid, GreyGridAndBlackFrame) {
    report::RecordingCanvas c;
    GraphPen pen{c, kMeasure};
    DrawLossGrid(pen);
    const auto grey = linesIn(c, QColor(192, 192, 192));
    ASSERT_EQ(grey.size(), 23u);
    EXPECT_EQ(grey[0].from, QPointF(1250, 1000));
    EXPECT_EQ(grey[13].to, QPointF(7750, 5500));
    EXPECT_EQ(grey[14].from, QPointF(750, 1450));
    EXPECT_EQ(grey[22].to, QPointF(7750, 5050));
    const auto frame = linesIn(c, Qt::black);
    ASSERT_EQ(frame.size(), 4u);
    EXPECT_EQ(frame[0].from, QPointF(750, 1000));
    EXPECT_EQ(frame[1].to, QPointF(7750, 5500));
    EXPECT_EQ(frame[3].to, QPointF(750, 1000));
}

TEST(DrawLossAxes, TemperatureLabelsCaptionAndTitle) {
    report::RecordingCanvas c;
    GraphPen pen{c, kMeasure};
    DrawLossAxes(pen);
    const CanvasOp* caption = textOp(c, QStringLiteral("Temperature (\u00B0C)"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->from, QPointF(3500, 6000));
    EXPECT_EQ(caption->fontSize, 9);
    // " 10" is 3 characters: centred on 1250.
    const CanvasOp* ten = textOp(c, QStringLiteral(" 10"));
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->from, QPointF(1250 - 144, 5600));
    const CanvasOp* last = textOp(c, QStringLiteral(" 140"));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->from, QPointF(7750 - 192, 5600));
    const QString titleText = QStringLiteral("Curve of power loss density (kW/m³ or mW/cm³)");
    const CanvasOp* title = textOp(c, titleText);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->fontSize, 13);
    EXPECT_EQ(title->from, QPointF(3500 - 96.0 * titleText.size() / 2, 300));
}

QStringList valueLabels(double max, double* after = nullptr) {
    report::RecordingCanvas c;
    GraphPen pen{c, kMeasure};
    DrawLossValueAxis(pen, max);
    if (after)
        *after = max;
    return c.texts();
}

TEST(DrawLossValueAxis, ElevenLabelsFromTheMaximumDownToZero) {
    EXPECT_EQ(valueLabels(200), (QStringList{" 200", " 180", " 160", " 140", " 120", " 100", " 80",
                                             " 60", " 40", " 20", " 0"}));
    EXPECT_EQ(valueLabels(2e7),
              (QStringList{"2.0e+07", "1.8e+07", "1.6e+07", "1.4e+07", "1.2e+07", "1.0e+07",
                           "8.0e+06", "6.0e+06", "4.0e+06", "2.0e+06", "0.0e+00"}));
    EXPECT_EQ(valueLabels(1e7).first(), QStringLiteral(" 10000000"));
    double after = 0;
    EXPECT_EQ(valueLabels(0, &after).first(), QStringLiteral(" 10"));
    EXPECT_EQ(after, 10);
}

// Counting down by repeated subtraction leaves less than a step before the
// last grid line above the bottom for maxima like these, which then read 0.
TEST(DrawLossValueAxis, LargeMaximaLabelEveryGridLineWithItsValue) {
    EXPECT_EQ(valueLabels(3e22),
              (QStringList{"3.0e+22", "2.7e+22", "2.4e+22", "2.1e+22", "1.8e+22", "1.5e+22",
                           "1.2e+22", "9.0e+21", "6.0e+21", "3.0e+21", "0.0e+00"}));
    EXPECT_EQ(valueLabels(1.1e23),
              (QStringList{"1.1e+23", "9.9e+22", "8.8e+22", "7.7e+22", "6.6e+22", "5.5e+22",
                           "4.4e+22", "3.3e+22", "2.2e+22", "1.1e+22", "0.0e+00"}));
}

TEST(DrawLossValueAxis, LabelsRightAlignedBesideThePlot) {
    report::RecordingCanvas screen;
    GraphPen onScreen{screen, kMeasure, Surface::Screen};
    double max = 200;
    DrawLossValueAxis(onScreen, max);
    const auto texts = screen.opsOf(CanvasOp::Kind::Text);
    ASSERT_EQ(texts.size(), 11u);
    // y = 1000 - 195/2 = 902.5, rounded half to even: 902; then 450 apart.
    EXPECT_EQ(texts[0].from, QPointF(750 - 4 * 96 - 50, 902));
    EXPECT_EQ(texts[10].from, QPointF(750 - 2 * 96 - 50, 902 + 4500));
    EXPECT_EQ(texts[0].fontSize, 9);
    EXPECT_EQ(texts[0].color, QColor(Qt::black));

    report::RecordingCanvas paper;
    GraphPen onPaper{paper, kMeasure, Surface::Printer};
    DrawLossValueAxis(onPaper, max);
    EXPECT_EQ(paper.opsOf(CanvasOp::Kind::Text)[0].from, QPointF(750 - 4 * 96 - 150, 902));
}

// A picture box larger than designed stretches the graph; the value labels
// keep their places beside their grid lines, in twips, as at the designed size.
TEST(DrawLossValueAxis, LabelsKeepTheirPlacesInAStretchedBox) {
    const auto topLabel = [](QSizeF box) {
        report::RecordingCanvas c;
        SetScreenLossGraphScale(c, box);
        const TextMeasure measure = StretchedTextMeasure(kMeasure, c);
        GraphPen pen{c, measure, Surface::Screen};
        double max = 200;
        DrawLossValueAxis(pen, max);
        const CanvasOp label = c.opsOf(CanvasOp::Kind::Text).front();
        // From the top of the plot (its left end) to the label's top-left corner.
        return label.fromTwips - c.toTwips({750, 1000});
    };
    const QPointF designed = topLabel(kLossPictureTwips);
    // 195 / 2 above the line, 4 * 96 + 50 left of the plot, in user units of 0.97 × 0.89 twips.
    EXPECT_NEAR(designed.y(), -98 * 0.8942179, 0.01);
    EXPECT_NEAR(designed.x(), -(4 * 96 + 50) * 0.9716522, 0.01);
    for (const QSizeF box : {QSizeF(2 * 9375, 2 * 5775), QSizeF(11000, 9000)}) {
        SCOPED_TRACE(box.width());
        const QPointF stretched = topLabel(box);
        EXPECT_NEAR(stretched.y(), designed.y(), 2);
        // The gap to the plot stretches with the graph; the label's width does not.
        EXPECT_LT(stretched.x(), designed.x());
        EXPECT_GT(stretched.x(), designed.x() - 50 * 2 * 0.9716522);
    }
}

TEST(DrawLossCurves, SegmentsOfOneCurve) {
    LossGraphSet set;
    set.graphCount = 1;
    set.axisMax = 200;
    for (int j = 0; j < kCurvePoints; ++j)
        set.curves[0][static_cast<std::size_t>(j)] = j;
    set.curves[1].fill(50); // not drawn: only graph 0 is asked for
    report::RecordingCanvas c;
    GraphPen pen{c, kMeasure};
    DrawLossCurves(pen, set, 0);
    const auto lines = c.opsOf(CanvasOp::Kind::Line);
    ASSERT_EQ(lines.size(), 140u);
    for (const CanvasOp& l : lines)
        EXPECT_EQ(l.color, QColor(0, 0, 255));
    // y(v) = 5500 - 4500 v: 5500 - 22.5 = 5477.5 goes to 5478, 5432.5 to 5432.
    EXPECT_EQ(lines[0].from, QPointF(750, 5500));
    EXPECT_EQ(lines[0].to, QPointF(800, 5478));
    EXPECT_EQ(lines[2].to, QPointF(900, 5432));
    EXPECT_EQ(lines[139].from, QPointF(750 + 50 * 139, 2372)); // 2372.5 to even
    EXPECT_EQ(lines[139].to, QPointF(7750, 2350));
}

TEST(DrawLossCurves, FlatWhileNoMaximumAndHeldWithin16Bits) {
    EXPECT_EQ(LossAxisY(-1e21), 32767);
    EXPECT_EQ(LossAxisY(1e21), -32768);
    EXPECT_EQ(LossAxisY(-0.1), 5950);
    LossGraphSet set;
    set.curves[0].fill(7);
    report::RecordingCanvas c;
    GraphPen pen{c, kMeasure};
    DrawLossCurves(pen, set, 0);
    for (const CanvasOp& l : c.opsOf(CanvasOp::Kind::Line)) {
        EXPECT_EQ(l.from.y(), 5500);
        EXPECT_EQ(l.to.y(), 5500);
    }
}

// The legend is placed by the canvas's own metrics (108 twips a character and
// 216 a line at 9 points on the recording canvas), not by the window's.
TEST(DrawLossLegend, SineAndCustomEntries) {
    LossGraphSet set;
    set.graphs[0] = {FixedLabel("sin. wave"), FixedLabel("MK21"), 100, 0, 100, 0};
    set.graphs[1] = {FixedLabel("custom wave"), FixedLabel("HK41"), 0, 100, 0, -1};
    set.graphs[2] = {FixedLabel("custom wave"), FixedLabel("P1"), 0, 0, 0, -1};
    report::RecordingCanvas c;
    GraphPen pen{c, kMeasure};
    DrawLossLegend(pen, set, 2);
    EXPECT_EQ(c.texts(),
              (QStringList{"MK21", "sin. wave 100 kHz", " 100/ 0 mT", "HK41", "custom wave",
                           "bias 100.0 mT", "P1", "custom wave", "bias 0.0 mT"}));
    const auto texts = c.opsOf(CanvasOp::Kind::Text);
    // The lines start 120 right of the frame (7750); the texts end, without
    // their units, at the end of the widest ("sin. wave 100", 13 characters):
    // 7870 + 13 * 108 = 9274. Rows a - h/2, a + h/2, a + 1.5h.
    EXPECT_EQ(texts[0].from, QPointF(9274 - 4 * 108, 1000 - 108));
    EXPECT_EQ(texts[1].from, QPointF(7870, 1000 + 108));
    EXPECT_EQ(texts[2].from, QPointF(9274 - 7 * 108, 1000 + 324));
    EXPECT_EQ(texts[5].from, QPointF(9274 - 10 * 108, 2000 + 324));
    for (const CanvasOp& t : texts)
        EXPECT_EQ(t.fontSize, 9);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(texts[static_cast<std::size_t>(3 * i)].color, GraphColour(i));
    const auto lines = c.opsOf(CanvasOp::Kind::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].from, QPointF(7870, 2000));
    EXPECT_EQ(lines[1].to, QPointF(8370, 2000));
    EXPECT_EQ(lines[1].color, QColor(168, 171, 0));
    EXPECT_EQ(GraphColour(2), QColor(255, 0, 0));
    EXPECT_EQ(GraphColour(3), QColor(0, 128, 128));
    EXPECT_EQ(GraphColour(4), QColor(255, 0, 255));
    EXPECT_EQ(GraphColour(5), QColor(0, 0, 0));
}

// A longer frequency text moves the common right edge out, never the texts
// into the plot; a surface without room for the legend gets it in a smaller
// size, whole inside its edge; a page with room keeps 9 points.
TEST(DrawLossLegend, StandsClearOfThePlotAndInsideTheSurface) {
    LossGraphSet set;
    set.graphs[0] = {FixedLabel("sin. wave"), FixedLabel("MK21"), 100, 0, 100, 0};
    set.graphs[1] = {FixedLabel("sin. wave"), FixedLabel("MK21"), 199.99, 0, 100, 0};
    struct Case {
        double surfaceWidth; // 0: a canvas that does not know its surface
        double fontSize;     // 0: smaller than 9 points
    };
    for (const Case k : {Case{0, 9}, Case{10772, 9}, Case{9500, 0}}) {
        SCOPED_TRACE(k.surfaceWidth);
        report::RecordingCanvas c;
        if (k.surfaceWidth > 0)
            c.setSurfaceTwips({k.surfaceWidth, 15704});
        GraphPen pen{c, kMeasure, Surface::Printer};
        DrawLossLegend(pen, set, 1);
        const auto texts = c.opsOf(CanvasOp::Kind::Text);
        ASSERT_EQ(texts.size(), 6u);
        ASSERT_EQ(texts[4].text, QStringLiteral("sin. wave 199.99 kHz"));
        const double size = texts[4].fontSize;
        if (k.fontSize > 0) {
            EXPECT_EQ(size, k.fontSize);
        } else {
            EXPECT_LT(size, 9);
        }
        const double perChar = 12 * size;
        for (const CanvasOp& t : texts) {
            SCOPED_TRACE(t.text.toStdString());
            EXPECT_GE(t.from.x(), 7870);
            if (k.surfaceWidth > 0) {
                EXPECT_LE(t.from.x() + perChar * static_cast<double>(t.text.size()),
                          k.surfaceWidth - 60);
            }
        }
        // The longest text without its unit starts at the legend's left edge.
        EXPECT_DOUBLE_EQ(texts[4].from.x(), 7870);
        EXPECT_DOUBLE_EQ(texts[1].from.x() + perChar * 13, 7870 + perChar * 16);
    }
}

TEST(RedrawLossCurves, NothingWithoutGraphsAndTenForCurvesThatStayAtZero) {
    LossGraphSet set;
    report::RecordingCanvas empty;
    GraphPen pen{empty, kMeasure};
    RedrawLossCurves(pen, set);
    EXPECT_TRUE(empty.ops.empty());

    set.graphCount = 2;
    set.graphs[0].gradeLabel = FixedLabel("P1");
    set.graphs[1].gradeLabel = FixedLabel("P2");
    report::RecordingCanvas c;
    GraphPen pen2{c, kMeasure};
    RedrawLossCurves(pen2, set);
    EXPECT_EQ(set.axisMax, 10);
    EXPECT_EQ(c.texts().first(), QStringLiteral(" 10"));
    EXPECT_TRUE(c.texts().contains(QStringLiteral("P2")));
    EXPECT_EQ(c.opsOf(CanvasOp::Kind::Line).size(), 2u * 140 + 2);
}

} // namespace
} // namespace kelmora::power_loss
